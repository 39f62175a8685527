/*
 * Implements the text-code box: it accepts any text. Leaving it, setmValorCodigo and a list pick
 * each end in ProcurarCodigo. That lookup finds the row whose code column matches, shows its
 * designation and the row's code, and emits mCodigoAlterou with the new and previous codes. A
 * missing row clears both parts.
 */
#include "controls/combo/ComboText.h"

#include "controls/combo/CaixaCodigo.h"
#include "controls/combo/ListaCodigos.h"
#include "controls/combo/ModeloCodigos.h"

namespace {

constexpr int semLimite = 32767;  // QLineEdit's own maximum

}  // namespace

ComboText::ComboText(QWidget* parent) : ComboBase("Texto", 780, parent)
{
    connect(caixa(), &CaixaCodigo::Entrou, this, [this] { aoEntrar(); });
    connect(caixa(), &CaixaCodigo::Saiu, this, [this] { ProcurarCodigo(caixa()->text()); });
}

QString ComboText::mValorCodigo() const
{
    return caixa()->text();
}

void ComboText::setmValorCodigo(const QString& codigo)
{
    caixa()->setText(codigo);
    ProcurarCodigo(caixa()->text());
}

int ComboText::MaxLen() const
{
    // The QLineEdit maximum is reported as 0, which means no limit; setMaxLen maps 0 or less back
    // to it.
    return caixa()->maxLength() == semLimite ? 0 : caixa()->maxLength();
}

void ComboText::setMaxLen(int maximo)
{
    caixa()->setMaxLength(maximo > 0 ? maximo : semLimite);
}

void ComboText::aoEntrar()
{
    // Either everything is selected, or the caret goes to the start with nothing selected.
    if (seleccionaTexto_) {
        caixa()->selectAll();
    } else {
        caixa()->deselect();
        caixa()->setCursorPosition(0);
    }
}

// The code is compared in the rows, never put into a criteria text, so a
// code with an apostrophe ("O'Neil") is found like any other.
void ComboText::ProcurarCodigo(const QString& codigo)
{
    if (!mRecordSet()) {
        caixa()->clear();
        QString novo;
        QString ultimo;
        emit mCodigoAlterou(novo, ultimo, QString());
        return;
    }
    const int linha = mRecordSet()->linhaDoTexto(colunaCodigo(), codigo);
    if (linha < 0) {
        caixa()->clear();
        limparLista();
    } else {
        mostrarLinha(linha);
        // The box then shows the code as stored in the row.
        caixa()->setText(codigoDaLinha(linha).toString());
    }
    // The event carries the sought code, and a handler's change to it is kept as the previous
    // code.
    QString novo = codigo;
    QString ultimo = ultimoCodigo_;
    emit mCodigoAlterou(novo, ultimo, lista()->currentText());
    ultimoCodigo_ = novo;
}

void ComboText::escolheu(int linha)
{
    caixa()->setText(codigoDaLinha(linha).toString());
    ProcurarCodigo(caixa()->text());
}

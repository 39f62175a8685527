/*
 * Implements the numeric code box on top of ComboBase. The public constructor right-aligns the
 * box, starts it at 0 and accepts only typed digits. The protected constructor, shared with
 * ComboCPO, wires entering to aoEntrar and leaving to normalizarAoSair followed by ProcurarNumero.
 * Leaving, setmValorNumero and a list pick each end in ProcurarNumero, which fills both parts and
 * emits mValorAlterou.
 */
#include "controls/combo/ComboNum.h"

#include "controls/combo/CaixaCodigo.h"
#include "controls/combo/ListaCodigos.h"
#include "controls/combo/ModeloCodigos.h"
#include "core/Numeros.h"

ComboNum::ComboNum(QWidget* parent) : ComboNum(780, parent)
{
    caixa()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caixa()->setText(QStringLiteral("0"));
    caixa()->setAceita([](QChar c) { return c >= u'0' && c <= u'9'; });
}

ComboNum::ComboNum(double tamanho, QWidget* parent) : ComboBase("Numero", tamanho, parent)
{
    connect(caixa(), &CaixaCodigo::Entrou, this, [this] { aoEntrar(); });
    connect(caixa(), &CaixaCodigo::Saiu, this, [this] {
        normalizarAoSair();
        ProcurarNumero(numeroDaCaixa());
    });
}

qint32 ComboNum::numeroDaCaixa() const
{
    // A text that yields no value reads as 0.
    return Numeros::ArredondarLong(Numeros::LerNumero(caixa()->text())).value_or(0);
}

void ComboNum::escreverCaixa(const QString& digitos)
{
    caixa()->setText(digitos);
}

void ComboNum::normalizarAoSair()
{
    escreverCaixa(QString::number(numeroDaCaixa()));
}

void ComboNum::aoEntrar()
{
    caixa()->selectAll();
}

qint32 ComboNum::mValorNumero() const
{
    return numeroDaCaixa();
}

void ComboNum::setmValorNumero(qint32 codigo)
{
    escreverCaixa(QString::number(codigo));
    ProcurarNumero(numeroDaCaixa());
}

// No pending events run inside a lookup, so no second lookup can start
// before this one has raised its event.
void ComboNum::ProcurarNumero(qint32 codigo)
{
    // With no rows the box is zeroed and the event carries 0 for both codes, leaving ultimoNumero_
    // unchanged.
    if (!mRecordSet()) {
        escreverCaixa(textoZero());
        qint32 novo = 0;
        qint32 ultimo = 0;
        emit mValorAlterou(novo, ultimo, QString());
        return;
    }
    const int linha = mRecordSet()->linhaDoNumero(colunaCodigo(), codigo);
    // An unknown code resets the box and clears the list, but the event still reports the sought
    // code as new.
    if (linha < 0) {
        escreverCaixa(textoZero());
        limparLista();
    } else {
        mostrarLinha(linha);
    }
    qint32 novo = codigo;
    // Both values go by reference, and whatever the handler leaves in novo becomes the previous
    // code for the next event.
    qint32 ultimo = ultimoNumero_;
    emit mValorAlterou(novo, ultimo, lista()->currentText());
    ultimoNumero_ = novo;
}

void ComboNum::escolheu(int linha)
{
    // The row's code goes through the same parsing as typed text, so a non-numeric code becomes 0.
    const qint32 codigo =
        Numeros::ArredondarLong(Numeros::LerNumero(codigoDaLinha(linha).toString())).value_or(0);
    escreverCaixa(QString::number(codigo));
    ProcurarNumero(numeroDaCaixa());
}

/*
 * Drives the filter dialog from inside its own modal loop. executar queues a zero-delay timer and
 * calls the control's Executar; when the timer fires, the callback looks for the active modal
 * dialog named fFiltro, wraps it and runs the test's steps. The accessors find child widgets by
 * object name plus row number and record a failure when one is missing. linha ticks a row, picks
 * field and operator, then fills whichever value widget is shown. ContadorBeeps counts the
 * library's beeps while it lives.
 */
#include "tests/filter/host/DialogoFiltro.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

DialogoFiltro::DialogoFiltro(QDialog* janela)
    : janela_(janela)
{
}

void DialogoFiltro::executar(Crivex1::Crivador& crivador, const std::function<void(DialogoFiltro&)>& passos)
{
    bool abriu = false;
    QTimer::singleShot(0, [&] {
        auto* janela = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!janela || janela->objectName() != u"fFiltro") {
            ADD_FAILURE() << "fFiltro did not open";
            return;
        }
        abriu = true;
        DialogoFiltro dialogo(janela);
        passos(dialogo);
        // The steps are expected to close the dialog; if they don't, Cancel is clicked so Executar
        // returns and the test does not hang.
        if (janela->isVisible()) {
            ADD_FAILURE() << "fFiltro is still open after the steps";
            dialogo.cancelar();
        }
    });
    crivador.Executar();
    // False means no fFiltro modal dialog was active when the timer fired.
    EXPECT_TRUE(abriu);
}

template <typename T>
T* DialogoFiltro::controlo(const QString& nome) const
{
    // A missing widget is reported with its name, and null is still returned.
    T* encontrado = janela_->findChild<T*>(nome);
    EXPECT_NE(encontrado, nullptr) << nome.toStdString();
    return encontrado;
}

QComboBox* DialogoFiltro::Campo(int i) const
{
    return controlo<QComboBox>(QStringLiteral("Campo_%1").arg(i));
}

QComboBox* DialogoFiltro::Operador(int i) const
{
    return controlo<QComboBox>(QStringLiteral("Operador_%1").arg(i));
}

QLineEdit* DialogoFiltro::vTexto(int i) const
{
    return controlo<QLineEdit>(QStringLiteral("vTexto_%1").arg(i));
}

QComboBox* DialogoFiltro::vLista(int i) const
{
    return controlo<QComboBox>(QStringLiteral("vLista_%1").arg(i));
}

QDateEdit* DialogoFiltro::vData(int i) const
{
    return controlo<QDateEdit>(QStringLiteral("vData_%1").arg(i));
}

QCheckBox* DialogoFiltro::cOper(int i) const
{
    return controlo<QCheckBox>(QStringLiteral("cOper_%1").arg(i));
}

QComboBox* DialogoFiltro::Oper() const
{
    return controlo<QComboBox>(QStringLiteral("Oper"));
}

QPushButton* DialogoFiltro::botao(const char* nome) const
{
    return controlo<QPushButton>(QLatin1String(nome));
}

void DialogoFiltro::linha(int i, const QString& campo, const QString& operador, const QString& valor)
{
    // Row 0 has no tick. Other rows are ticked first, and that tick must be enabled, which in
    // these tests holds only for the row below the last used one.
    if (i > 0 && !cOper(i)->isChecked()) {
        EXPECT_TRUE(cOper(i)->isEnabled()) << "row " << i;
        cOper(i)->click();
    }
    // Text not in the combo gives -1 and leaves nothing chosen, which is how tests leave a list
    // row without an entry.
    Campo(i)->setCurrentIndex(Campo(i)->findText(campo));
    Operador(i)->setCurrentIndex(Operador(i)->findText(operador));
    // The field picked above decides which value widget is shown, so this check must come after
    // it.
    if (!vLista(i)->isHidden())
        vLista(i)->setCurrentIndex(vLista(i)->findText(valor));
    else if (!vData(i)->isHidden())
        vData(i)->setDate(QDate::fromString(valor, QStringLiteral("dd-MM-yyyy")));
    else
        vTexto(i)->setText(valor);
}

void DialogoFiltro::confirmar() const
{
    botao("bConfirmar")->click();
}

void DialogoFiltro::limpar() const
{
    botao("bLimparFiltro")->click();
}

void DialogoFiltro::cancelar() const
{
    botao("bCancelar")->click();
}

QStringList DialogoFiltro::operadores(int i) const
{
    QStringList lista;
    for (int k = 0; k < Operador(i)->count(); ++k)
        lista.append(Operador(i)->itemText(k));
    return lista;
}

ContadorBeeps::ContadorBeeps()
{
    // Beeps are counted from construction on; the destructor installs an empty handler so no beep
    // reaches a destroyed counter.
    Crivex1::setBeepHandler([this] { ++beeps_; });
}

ContadorBeeps::~ContadorBeeps()
{
    Crivex1::setBeepHandler({});
}

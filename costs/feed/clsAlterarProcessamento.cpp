/*
 * Fills the correction window's read-only header from the three members and runs it modally; the
 * window is destroyed when Executar returns.
 */
#include "costs/feed/clsAlterarProcessamento.h"

#include "costs/feed/fProcAltera.h"

#include <QLineEdit>

void clsAlterarProcessamento::Executar(QWidget* dono) const
{
    fProcAltera janela(dono);
    janela.PropNumero->setText(QString::number(Proprietario));
    janela.ExpMarca->setText(Exploracao);
    janela.Auricular->setText(Auricular);
    janela.exec();
}

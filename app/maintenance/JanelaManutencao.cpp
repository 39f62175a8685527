/*
 * Ignores any close while bSair is disabled; a close that goes through stores the window's place.
 */
#include "app/maintenance/JanelaManutencao.h"

#include "ui/LugarJanela.h"

#include <QPushButton>

JanelaManutencao::JanelaManutencao(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void JanelaManutencao::done(int resultado)
{
    // bSair must be set before the first close, because it is dereferenced here.
    if (!bSair->isEnabled())
        return;
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

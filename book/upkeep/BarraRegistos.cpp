/*
 * Creates the status bar pieces of the record windows as named children of the window. Fita starts
 * hidden and can be swapped into the printer's panel.
 */
#include "book/upkeep/BarraRegistos.h"

#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

using ui::named;

BarraRegistos BarraRegistos::Criar(QWidget* janela)
{
    BarraRegistos b;
    b.Estado = named<QStatusBar>(janela, "Estado");
    b.registos = named<QLabel>(b.Estado, "registos", QStringLiteral("Registos: 0"));
    b.impressora = named<QLabel>(b.Estado, "impressora", QStringLiteral("Impressora:"));
    // The count label comes first; the printer label, with stretch 1, takes the rest of the width.
    b.Estado->addWidget(b.registos);
    b.Estado->addWidget(b.impressora, 1);
    b.Fita = named<QProgressBar>(janela, "Fita");
    b.Fita->setTextVisible(false);
    b.Fita->hide();
    return b;
}

void BarraRegistos::MostrarFita(bool mostrar) const
{
    Mod_Geral::ColocarNoPainel(Fita, Estado, impressora, QFrame::Sunken, mostrar);
}

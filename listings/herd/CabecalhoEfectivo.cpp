/*
 * Builds the six heading boxes the herd listing and its livestock-units window share, and lays
 * them out with their labels in the caller's grid. Owner and holding each take a code box and then
 * a name box spanning two columns; sex and reference date share the third row.
 */
#include "listings/herd/CabecalhoEfectivo.h"

#include "controls/listings/CaixaCabecalho.h"

#include <QLabel>

namespace CabecalhoEfectivo {

namespace {

// Every heading box loses its frame. The alignment defaults to left, and the owner number passes
// right alignment.
QLineEdit* caixa(QWidget* pai, const char* nome, Qt::Alignment alinhamento = Qt::AlignLeft)
{
    auto* c = listagens::CaixaCabecalho(pai, nome, alinhamento);
    c->setFrame(false);
    return c;
}

}  // namespace

Caixas Criar(QWidget* pai, QGridLayout* g)
{
    Caixas c{caixa(pai, "PropNumero", Qt::AlignRight), caixa(pai, "PropNome"), caixa(pai, "ExpMarca"),
             caixa(pai, "ExpDesignacao"), caixa(pai, "Sexo"), caixa(pai, "DtReferencia")};
    g->addWidget(new QLabel(QStringLiteral("Proprietário:"), pai), 0, 0);
    g->addWidget(c.PropNumero, 0, 1);
    g->addWidget(c.PropNome, 0, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Exploração:"), pai), 1, 0);
    g->addWidget(c.ExpMarca, 1, 1);
    g->addWidget(c.ExpDesignacao, 1, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Sexo:"), pai), 2, 0);
    g->addWidget(c.Sexo, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Data de Referência:"), pai), 2, 2, Qt::AlignRight);
    g->addWidget(c.DtReferencia, 2, 3);
    // Only column 2 stretches, so the two name boxes widen with the window while the code boxes
    // and labels keep their size.
    g->setColumnStretch(2, 1);
    return c;
}

}  // namespace CabecalhoEfectivo

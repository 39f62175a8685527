/*
 * Builds the two shared layouts without a parent; the caller installs them. The widgets passed in
 * are added in the order given.
 */
#include "documents/guias253/DisposicaoGuia.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace DisposicaoGuia {

QVBoxLayout* ColunaBotoes(const QList<QWidget*>& proprios, QWidget* bGravar, QWidget* bSair)
{
    auto* coluna = new QVBoxLayout;
    // The stretch comes first, so the buttons sit at the bottom of the column.
    coluna->addStretch();
    for (QWidget* w : proprios)
        coluna->addWidget(w);
    coluna->addWidget(bGravar);
    coluna->addWidget(bSair);
    return coluna;
}

QHBoxLayout* BarraGrelha(QWidget* Tb1, QWidget* bColunas, QWidget* bLimpar, const QList<QWidget*>& proprios)
{
    auto* barra = new QHBoxLayout;
    barra->addWidget(Tb1);
    barra->addWidget(bColunas);
    barra->addWidget(bLimpar);
    for (QWidget* w : proprios)
        barra->addWidget(w);
    barra->addStretch();
    return barra;
}

}  // namespace DisposicaoGuia

#pragma once
// The layout pieces the Mod.253 and Mod.255 windows share.

#include <QList>

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace DisposicaoGuia {

// The column beside the frames: free space above, the window's own
// buttons, then "Gravar" and "Sair".
QVBoxLayout* ColunaBotoes(const QList<QWidget*>& proprios, QWidget* bGravar, QWidget* bSair);
// The bar over the grid: the grid's tabs, "Colunas", "Limpar", the
// window's own buttons, free space after them.
QHBoxLayout* BarraGrelha(QWidget* Tb1, QWidget* bColunas, QWidget* bLimpar, const QList<QWidget*>& proprios);

}  // namespace DisposicaoGuia

/*
 * Grid whose Classificacao editor, once the base grid has prepared it, accepts at most 20
 * characters.
 */
#include "herd/slaughter/GrelhaAbate.h"

#include "controls/grid/FlexGrid.h"

#include <QLineEdit>

void GrelhaAbate::prepararEditor(QWidget* editor, const QModelIndex& index) const
{
    GrelhaFlex::prepararEditor(editor, index);
    auto* caixa = qobject_cast<QLineEdit*>(editor);
    if (caixa && flexGrid() && flexGrid()->ColKey(index.column()) == u"Classificacao")
        caixa->setMaxLength(20);
}

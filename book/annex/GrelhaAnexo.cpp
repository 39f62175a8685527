/*
 * Once the base grid has prepared a line editor, its text is replaced by textoInicial's answer for
 * that cell, when the answer is non-null.
 */
#include "book/annex/GrelhaAnexo.h"

#include <QLineEdit>

void GrelhaAnexo::prepararEditor(QWidget* editor, const QModelIndex& index) const
{
    GrelhaFlex::prepararEditor(editor, index);
    auto* caixa = qobject_cast<QLineEdit*>(editor);
    if (!caixa || !textoInicial)
        return;
    const QString texto = textoInicial(index.row() + linhaFixas(), index.column());
    if (!texto.isNull())
        caixa->setText(texto);
}

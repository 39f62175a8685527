#pragma once
// Types into a guide grid's cell as a user does: the editor opened, the
// text, then Enter (or the key given).

#include "documents/guias253/GrelhaGuia253.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// False when the cell cannot be edited.
inline bool digitar(GrelhaGuia253* g, int linha, const QString& chave, const QString& texto,
                    Qt::Key tecla = Qt::Key_Return)
{
    if (!g->editar(linha, chave))
        return false;
    auto* caixa = qobject_cast<QLineEdit*>(g->editorAberto());
    if (!caixa)
        return false;
    caixa->selectAll();
    if (texto.isEmpty())
        QTest::keyClick(caixa, Qt::Key_Delete);
    else
        QTest::keyClicks(caixa, texto);
    QTest::keyClick(caixa, tecla);
    return true;
}

// Picks the entry of a code in a list cell.
inline bool escolher(GrelhaGuia253* g, int linha, const QString& chave, int codigo)
{
    if (!g->editar(linha, chave))
        return false;
    auto* lista = qobject_cast<QComboBox*>(g->editorAberto());
    if (!lista)
        return false;
    lista->setCurrentIndex(lista->findData(codigo));
    emit lista->activated(lista->currentIndex());
    return true;
}

inline QString editorTexto(GrelhaGuia253* g)
{
    auto* caixa = qobject_cast<QLineEdit*>(g->editorAberto());
    return caixa ? caixa->text() : QStringLiteral("<no editor>");
}

#include "ui/CaixaTextoLimitada.h"

#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

CaixaTextoLimitada::CaixaTextoLimitada(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int posicao, int, int acrescentados) { aparar(posicao, acrescentados); });
}

// Takes back the end of what was just put in, as much as passes the
// maximum: the rest of the text stays where it was.
void CaixaTextoLimitada::aparar(int posicao, int acrescentados)
{
    if (maximo_ <= 0 || aAparar_ || acrescentados <= 0)
        return;
    const int comprimento = document()->characterCount() - 1;  // without the closing paragraph mark
    const int excesso = std::min(comprimento - maximo_, acrescentados);
    if (excesso <= 0)
        return;
    // A whole new text is reported with the closing mark counted in.
    const int fim = std::min(posicao + acrescentados, comprimento);
    QScopedValueRollback<bool> emCurso(aAparar_, true);
    QTextCursor cursor(document());
    cursor.setPosition(fim - excesso);
    cursor.setPosition(fim, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

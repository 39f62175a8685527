#pragma once
// The "..." button beside a box, which opens the file or table the box
// chooses from; its tip names that file.

#include <QString>
#include <QToolButton>

namespace ui {

QToolButton* botaoFicha(QWidget* parent, const char* nome, const QString& dica,
                        Qt::FocusPolicy foco = Qt::TabFocus);

}  // namespace ui

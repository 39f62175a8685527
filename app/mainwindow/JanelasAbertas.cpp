/*
 * Scans the application's top-level widgets and answers true as soon as one other than the given
 * widget is visible and is not a tooltip; a null excepto excludes nothing.
 */
#include "app/mainwindow/JanelasAbertas.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace JanelasAbertas {

bool OutraJanelaAberta(const QWidget* excepto)
{
    const QWidgetList janelas = QApplication::topLevelWidgets();
    return std::any_of(janelas.begin(), janelas.end(), [excepto](const QWidget* janela) {
        return janela != excepto && janela->isVisible() && janela->windowType() != Qt::ToolTip;
    });
}

}  // namespace JanelasAbertas

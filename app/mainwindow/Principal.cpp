#include "app/mainwindow/Principal.h"

#include "app/common/ProgramState.h"
#include "app/start/Arranque.h"

#include <QCloseEvent>

Principal::Principal(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Principal"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Arranque::TituloPrograma());
    resize(800, 600);
}

void Principal::closeEvent(QCloseEvent* event)
{
    Arranque::TerminarAplicacao();
    event->accept();
}

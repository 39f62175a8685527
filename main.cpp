#include "app/start/Arranque.h"
#include "platform/msgbox/MessageBoxHandler.h"

#include <QApplication>

// The application keeps the program file's name: the shared settings file
// of the data folder is named after it.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    msgbox::installMessageBoxes();
    Arranque::Main();
    return QApplication::exec();
}

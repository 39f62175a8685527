#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("HXR");
    QMainWindow w;
    w.setWindowTitle("HXR");
    w.resize(800, 600);
    w.show();
    return QApplication::exec();
}

#pragma once
// The main window: the frame the program runs in. Closing it ends the
// program through the shutdown.

#include <QMainWindow>

class Principal : public QMainWindow {
    Q_OBJECT

public:
    explicit Principal(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};

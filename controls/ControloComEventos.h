#pragma once
// A control that passes on the click, key and mouse events of its surface
// under their standard names and arguments (X and Y in twips).

#include <QWidget>

class ControloComEventos : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

signals:
    void Click();
    void DblClick();
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void MouseDown(int Button, int Shift, double X, double Y);
    void MouseMove(int Button, int Shift, double X, double Y);
    void MouseUp(int Button, int Shift, double X, double Y);
};

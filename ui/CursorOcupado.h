#pragma once
// The busy pointer while a window loads or works, never left behind.

#include <QApplication>

class CursorOcupado {
public:
    explicit CursorOcupado(bool ocupado = true) : ocupado_(ocupado)
    {
        if (ocupado_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CursorOcupado()
    {
        if (ocupado_)
            QApplication::restoreOverrideCursor();
    }
    CursorOcupado(const CursorOcupado&) = delete;
    CursorOcupado& operator=(const CursorOcupado&) = delete;

private:
    bool ocupado_;
};

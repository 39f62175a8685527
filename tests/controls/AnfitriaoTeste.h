#pragma once
// A window that hosts one control under test beside a plain text box, shown
// offscreen and active, so that focus moves between them as a user's would.

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

template <typename Controlo>
struct AnfitriaoTeste {
    QWidget janela;
    Controlo* controlo = new Controlo(&janela);
    QLineEdit* outro = new QLineEdit(&janela);

    explicit AnfitriaoTeste(int largura = 320, int altura = 21)
    {
        controlo->setGeometry(0, 0, largura, altura);
        outro->setGeometry(0, altura + 100, 100, 21);
        janela.resize(largura + 20, altura + 140);
        janela.show();
        QApplication::setActiveWindow(&janela);
        QApplication::processEvents();
        outro->setFocus();
        QApplication::processEvents();
    }

    void focar(QWidget* w)
    {
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    void sair() { focar(outro); }
};

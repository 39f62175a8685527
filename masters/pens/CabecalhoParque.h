#pragma once
// The read-only header of the pen card and the pen list: the owner (number,
// name, taxpayer number) and the holding (mark, name, production type).

#include <QString>

class QGridLayout;
class QLineEdit;
class QWidget;

struct CabecalhoParque {
    QLineEdit* PropNumero;
    QLineEdit* PropNome;
    QLineEdit* PropContribuinte;
    QLineEdit* ExpMarca;
    QLineEdit* ExpDesignacao;
    QLineEdit* ExpTipo;

    // The boxes on the window (the holding's name under its own object name)
    // and their layout.
    static CabecalhoParque criar(QWidget* janela, const char* nomeDesignacao, QGridLayout*& grelha);
    // Fills the boxes; db::Error passes.
    void preencher(qint32 proprietario, const QString& exploracao) const;
};

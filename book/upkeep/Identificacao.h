#pragma once
// The owner and holding a book window is about, in read-only boxes named
// as the windows name them: "Proprietário:" number, name and taxpayer
// number, "Exploração:" mark, name and production place. The window's
// children; one frame to place.

#include <QGroupBox>

class QGridLayout;
class QLineEdit;

class Identificacao : public QGroupBox {
    Q_OBJECT

public:
    Identificacao(const QString& titulo, QWidget* janela);

    QLineEdit* PropNumero;
    QLineEdit* PropNome;
    QLineEdit* PropContribuinte;
    QLineEdit* ExpMarca;
    QLineEdit* ExpDesignacao;
    QLineEdit* ExpLocProducao;

    // Room for more rows below the two (the book's numbers).
    QGridLayout* grelha() const { return grelha_; }
    // A read-only box more, labelled, on a row of its own.
    QLineEdit* acrescentar(const char* nome, const QString& rotulo);

    // The numbers and the names looked up; empty where none is found.
    // db::Error passes.
    void Preencher(qint32 proprietario, const QString& exploracao);

private:
    QGridLayout* grelha_;
    QWidget* janela_;
};

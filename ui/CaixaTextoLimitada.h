#pragma once
// A multi-line text box with a maximum length, as a line edit has one: what
// would pass it cannot be typed or pasted (a paste keeps what fits). A text
// longer than the maximum that the program put in stays as it is, but does
// not grow. 0 is no limit.

#include <QPlainTextEdit>

class CaixaTextoLimitada : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit CaixaTextoLimitada(QWidget* parent = nullptr);

    int maxLength() const { return maximo_; }
    void setMaxLength(int maximo) { maximo_ = maximo; }

private:
    void aparar(int posicao, int acrescentados);

    int maximo_ = 0;
    bool aAparar_ = false;
};

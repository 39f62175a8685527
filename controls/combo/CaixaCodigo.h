#pragma once
// The code box of the code-and-list boxes: tells its owner when it gets and
// loses the focus (a switch of windows and a pop-up menu excepted) and
// discards every typed character that the owner refuses. Keys that type no
// character always pass.

#include <QLineEdit>

#include <functional>

class CaixaCodigo : public QLineEdit {
    Q_OBJECT

public:
    explicit CaixaCodigo(QWidget* parent = nullptr);

    // Null for no filter.
    void setAceita(std::function<bool(QChar)> aceita) { aceita_ = std::move(aceita); }

signals:
    void Entrou();
    void Saiu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<bool(QChar)> aceita_;
    bool acabouDeEntrar_ = false;
};

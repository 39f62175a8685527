#pragma once
// The list box of the code-and-list boxes: an editable combo box over the
// rows the box owns that never adds what is typed, and that, when locked,
// still takes the focus but neither opens nor changes its choice.

#include <QComboBox>

class ListaCodigos : public QComboBox {
    Q_OBJECT

public:
    explicit ListaCodigos(QWidget* parent = nullptr);

    bool Locked() const { return locked_; }
    void setLocked(bool locked);

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool locked_ = false;
};

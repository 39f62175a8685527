#pragma once
// A small sizable window with a text and two buttons that, as yet, do
// nothing: Esc presses "Cancelar", which leaves the window open. It keeps
// its place and size per user.

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class fEditaTexto : public QWidget {
    Q_OBJECT

public:
    explicit fEditaTexto(QWidget* parent = nullptr);

    QPlainTextEdit* Texto;
    QPushButton* bConfirmar;
    QPushButton* bCancelar;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void dispor();
};

#pragma once
// What the maintenance windows that run long work share: closing is
// refused while a run holds bSair disabled; otherwise the window's place is
// stored.

#include <QDialog>

class QPushButton;

class JanelaManutencao : public QDialog {
    Q_OBJECT

public:
    QPushButton* bSair = nullptr;

    void done(int resultado) override;

protected:
    explicit JanelaManutencao(QWidget* parent, Qt::WindowFlags flags = {});
};

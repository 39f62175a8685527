#pragma once
// "Exemplos de Máscaras": a table of ear-tag masks and what each one lists.

#include <QDialog>

class QPushButton;
class QTableWidget;

class fExempMask : public QDialog {
    Q_OBJECT

public:
    explicit fExempMask(QWidget* parent = nullptr);

    QTableWidget* Grelha;
    QPushButton* bSair;

public slots:
    void done(int resultado) override;
};

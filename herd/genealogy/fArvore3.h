#pragma once
// "Árvore - Legenda": a picture of a tree panel with arrows naming what
// each of its lines shows.

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

class fArvore3 : public QDialog {
    Q_OBJECT

public:
    explicit fArvore3(QWidget* parent = nullptr);

    // The legend picture, 299 x 254 pixels.
    static QPixmap ImagemLegenda();

    QLabel* Imagem;
    QPushButton* bSair;

protected:
    void done(int resultado) override;
};

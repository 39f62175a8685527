#pragma once
// The about box: two pictures and the program's version; its only button
// closes it (there is no close box).

#include "data/schema/ProgramVersion.h"

#include <QDialog>

class Bevel;
class QLabel;
class QPushButton;

class fAcerca : public QDialog {
    Q_OBJECT

public:
    explicit fAcerca(QWidget* parent = nullptr);

    // "Versão 2.3 ", or "Versão 2.3 (Rev.15) " for a revision above 0.
    static QString TextoVersao(const schema::Version& versao);

    QLabel* Image2;
    QLabel* Image1;
    Bevel* Bevel1;
    QLabel* lVersao;
    Bevel* Bevel2;
    QPushButton* bOk;

protected:
    void changeEvent(QEvent* event) override;

private:
    void criarControlos();
    void Activar();
};

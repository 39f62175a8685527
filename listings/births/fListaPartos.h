#pragma once
// The choice of the declared births to list: a period of birth dates and,
// when ticked, one owner and holding (kept while unticked, counting again
// when ticked again); each confirmation opens a new births listing.

#include <QDialog>

class ComboNum;
class ComboText;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QPushButton;
class QToolButton;

namespace prn {
class Printer;
}

class fListaPartos : public QDialog {
    Q_OBJECT

public:
    explicit fListaPartos(QWidget* parent = nullptr);
    void setImpressora(prn::Printer& impressora) { impressora_ = &impressora; }

    QDateEdit* DtNascInf;
    QDateEdit* DtNascSup;
    QCheckBox* cProp;
    QGroupBox* frProp;
    ComboNum* Proprietario;
    QToolButton* bProprietarios;
    ComboText* Exploracao;
    QToolButton* bExploracoes;
    QPushButton* bConfirmar;
    QPushButton* bSair;

public slots:
    void done(int resultado) override;

private:
    void Restringir(bool restringir);
    void Confirmar();

    prn::Printer* impressora_;
};

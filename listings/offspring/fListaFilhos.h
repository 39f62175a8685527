#pragma once
// The offspring of one animal, as dam or as sire by its sex: a row per
// calf in order of birth with its birth declaration and the other parent;
// for a dam the days between calvings and their mean. Printed as shown;
// the columns the user hid are kept per user when the window closes.

#include "controls/listings/JanelaListagem.h"

#include <QString>

class GrelhaListagem;
class QLineEdit;

class fListaFilhos : public JanelaListagem {
    Q_OBJECT

public:
    explicit fListaFilhos(QWidget* parent = nullptr, prn::Printer& impressora = prn::currentPrinter());

    // The parent's tag, written before the window shows.
    QLineEdit* Auricular;
    QLineEdit* NumCasa;
    QLineEdit* Sexo;
    QLineEdit* DtNascimento;
    QLineEdit* Sigla;
    QLineEdit* Proprietario;
    QLineEdit* ProprietarioDes;
    QLineEdit* Exploracao;
    QLineEdit* ExploracaoDes;
    QLabel* intervalo;  // the panel keyed "intervalo"
    GrelhaListagem* Grelha;
    QPushButton* bColunas;
    QPushButton* bListagem;

public slots:
    void done(int resultado) override;

protected:
    void Preencher() override;

private:
    void PrepararGrelha(const QString& sexo);
    void PreencherCabecalho();
    void PreencherGrelha(const QString& auricular);
    void Colunas();
    void Listagem();
    void GravarColunas();
};

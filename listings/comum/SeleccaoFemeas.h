#pragma once
// What the calving map's and the female listing's selections share: the
// frame "Fêmeas:" read as one sentence ("nascidas entre:" two dates, a row
// of the window's own, "pertencentes a:" an owner and one of its holdings
// with their cards), "&Confirmar" and "&Sair" under it, the window's place
// kept, and an engine error told under the window's own title.

#include <QDate>
#include <QString>

class ComboNum;
class ComboText;
class QDateEdit;
class QDialog;
class QGridLayout;
class QGroupBox;
class QPushButton;
class QToolButton;

namespace db {
class Error;
}

namespace SeleccaoFemeas {

// The row of the frame left to the window.
inline constexpr int linhaPropria = 1;

struct Controlos {
    QGroupBox* frFemeas;
    QGridLayout* grelha;
    QDateEdit* DtInf;
    QDateEdit* DtSup;
    ComboNum* Proprietario;
    QToolButton* bProprietarios;
    ComboText* Exploracao;
    QToolButton* bExploracoes;
    QPushButton* bListagem;
    QPushButton* bSair;
};

// The controls laid out in the window, DtInf at `inicio` and DtSup today;
// "&Sair" closes the window. The windows hold them as their own members.
Controlos Criar(QDialog* janela, const QDate& inicio);
// The stored place and the owners listed; an error told under `titulo`.
void Carregar(QDialog* janela, const Controlos& c, const QString& titulo);

// "Ocorreu o Erro: ", its number and, on the next line, its description.
void MostrarErro(const db::Error& erro, const QString& titulo);

}  // namespace SeleccaoFemeas

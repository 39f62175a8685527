#pragma once
// Controls the owner and holding cards build alike: a text box with its
// limit, and the postal-code box with its button to the postal-code table.

class ComboCPO;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ControlosFicha {

// A limit of 0 leaves the box unlimited.
QLineEdit* CaixaTexto(QWidget* dono, const char* nome, int limite = 0);

// The postal-code box over `TbCPO` (wide enough for the whole "0000-000")
// and `bTbCPO` beside it; the list is given by CarregarCodigosPostais.
ComboCPO* CaixaPostal(QWidget* dono, const char* nome, QPushButton*& bTbCPO);
void CarregarCodigosPostais(ComboCPO* caixa);

// Shows the postal-code table, then gives the box the new list and sets its
// code again, to show that code's name from it; that is no change of the
// box (no event). An engine error reloading is told.
void AbrirTabelaPostal(QWidget* dono, ComboCPO* caixa);

}  // namespace ControlosFicha

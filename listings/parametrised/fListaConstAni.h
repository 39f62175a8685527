#pragma once
// Composing a parametrised animal listing: fields picked from the catalogue
// become columns of the transposed columns grid (header, limits, total,
// shown), special columns show the ear tag's last characters, formula
// columns compute from numeric columns to their left; the definition is
// emitted, saved under a number or loaded back. The grid is read in the
// order the user sees it.

#include "listings/parametrised/DefinicaoListagem.h"

#include <QDialog>

class FlexGrid;
class GrelhaFlex;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace prn {
class Printer;
}

class fListaConstAni : public QDialog {
    Q_OBJECT

public:
    explicit fListaConstAni(QWidget* parent = nullptr);
    // The printer the result windows print on (the program's by default).
    void setImpressora(prn::Printer& impressora) { impressora_ = &impressora; }

    // Rows of the columns grid (row 0 is its heading).
    enum Linha { LCabecalho = 0, LInferior, LSuperior, LSomatorio, LMostrar, LCampo, LFormula, LPrimario, NLinhas };

    GrelhaFlex* Grelha;   // the catalogue
    GrelhaFlex* Grelha1;  // the columns, transposed
    QGroupBox* Frame1;
    QLineEdit* tEspecial;
    QPushButton* bEspecial;
    QLineEdit* NomeLista;
    QLabel* lNumLista;
    QPushButton* bLerListagem;
    QLabel* lFontName;
    QLabel* lFontSize;
    QLabel* lLinhas;
    QPushButton* bEliminarColuna;
    QPushButton* bNovaFormula;
    QPushButton* bEditarFormula;
    QPushButton* bTipoLetra;
    QPushButton* bGravarListagem;
    QPushButton* bEmitirListagem;
    QPushButton* bSair;
    QStatusBar* Estado;
    QLabel* campos;
    QLabel* formulas;
    QLineEdit* editorCabecalho = nullptr;  // open over a heading while it is edited

    void IniciarDefinicao();
    void AdicionarColunaCampo(int row);
    void RemoverColunaCampo(int row);
    void ContarColunas();
    QString TipoDoCampo(const QString& campo) const;
    bool CampoUsadoEmFormula(const QString& campo) const;
    int MaiorNumeroEspecial() const;
    int MaiorNumeroFormula() const;

    // The definition on screen, its columns in the order shown.
    ListaParam::Definicao Definicao() const;
    void CarregarListagem(qint32 numero);
    // A formula column added at the right end, or the current one changed.
    void AdicionarFormula(const QString& formula, const QString& cabecalho, int decimais);
    void AlterarFormula(int col, const QString& formula, const QString& cabecalho, int decimais);

    // The print parameters dialog over `pai`, its answer written here.
    void EditarParametros(QWidget* pai);

    // The grids' states of a tick cell.
    int Caixa(int col, int row) const;
    void setCaixa(int col, int row, int estado);

public slots:
    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PrepararCatalogo();
    void PrepararColunas();
    int NovaColuna();
    void Escolher();
    void EliminarColuna();
    void Especial();
    void RemoverColuna(int col);
    int LinhaDoCampo(const QString& campo) const;
    int ColunaDoCampo(const QString& campo) const;
    void CatalogoMudou();
    // The catalogue follows the user's move to a column; a column this
    // window adds or removes moves only the formula button.
    void ColunaMudou();
    void EditarFormulaSegue();
    QString CampoActual() const;
    void AvisoFormula(const QString& nome);
    void EditarCabecalho(int col);
    void ValidarCelula(int row, int col, QString& texto, bool& cancelar);
    void AntesDeEditar(int row, int col, bool& cancelar);
    void Emitir();
    void Gravar();
    void Ler();
    void NovaFormula();
    void EditarFormula();
    void PosColuna(int col, const ListaParam::Coluna& c);

    FlexGrid* catalogo_;
    FlexGrid* colunas_;
    prn::Printer* impressora_;
    bool aMudar_ = false;
};

#pragma once
// The animals a holding sent to slaughter, as the criteria window found
// them: a plain grid the user sorts and rearranges, printed in its current
// order without its hidden columns, and the animal card, the entry or exit
// guide or the slaughterhouse card of a row.

#include "controls/listings/JanelaListagem.h"

#include <QDate>
#include <QString>

class GrelhaListagem;
class QLineEdit;

namespace db {
class Recordset;
}

class fListaAbates1 : public JanelaListagem {
    Q_OBJECT

public:
    explicit fListaAbates1(QWidget* parent = nullptr, prn::Printer& impressora = prn::currentPrinter());

    // Set by the criteria window before the window shows; the result set
    // stays the criteria window's.
    db::Recordset* SN = nullptr;
    qint32 nProprietario = 0;
    QString sExploracao;
    QDate vDtSaidaInf;
    QDate vDtSaidaSup;

    QLineEdit* Proprietario;
    QLineEdit* ProprietarioDes;
    QLineEdit* Exploracao;
    QLineEdit* ExploracaoDes;
    QLineEdit* ctlDtInf;
    QLineEdit* ctlDtSup;
    GrelhaListagem* Grelha;
    QPushButton* bListagem;
    QAction* mnu_FichaAnimal;
    QAction* mnu_GuiaEntrada;
    QAction* mnu_GuiaSaida;
    QAction* mnu_FichaMatadouro;

protected:
    void Preencher() override;
    void PrepararMenu(int linha) override;

private:
    void PreencherCabecalho();
    void PrepararGrelha();
    void PreencherGrelha();
    void Rato(int Button, int nRow, int nCol, int nMouseRow, int nMouseCol);
    void DuploClique(int row, int col);
    void Listagem();
    QString Celula(int row, const QString& chave) const;
    // The current row when it is a data row, else -1.
    int LinhaActual() const;
};

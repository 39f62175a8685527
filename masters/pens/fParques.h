#pragma once
// The pen list "Ficheiro de Parques" of one holding: a read-only grid over
// the holding's pens, from which pens are added, changed (in the pen card,
// over this list's own recordset), deleted, and their animals listed.

#include "masters/pens/CabecalhoParque.h"
#include "platform/db/Recordset.h"

#include <QDialog>

#include <optional>

class ModeloParques;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;

class fParques : public QDialog {
    Q_OBJECT

public:
    explicit fParques(QWidget* parent = nullptr);
    ~fParques() override;

    // Set by the opener before the list shows.
    qint32 nProprietario = 0;
    QString sExploracao;
    qint32 BuscaParque = 0;

    // The header: owner number and holding mark, read by the buttons.
    QLineEdit* PropNumero;
    QLineEdit* ExpMarca;
    QWidget* pGrelha;
    QTableView* Grelha;
    QPushButton* bNovo;
    QPushButton* bAlterar;
    QPushButton* bEliminar;
    QPushButton* bAnimais;
    QPushButton* bSair;
    QStatusBar* Estado;
    QLabel* painelRegistos;

    void CarregarLista();
    void AplicarNivel(qint32 nivel);
    void Novo();
    void Alterar();
    void Eliminar();
    void Animais();
    // The list's recordset (its current record is the grid's current row).
    db::Recordset* lista() { return rs_ ? &*rs_ : nullptr; }

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void abrirFicha(bool novo);
    void mostrarContagem();
    void seleccionarActual();

    CabecalhoParque cabecalho_;
    std::optional<db::Recordset> rs_;
    ModeloParques* modelo_;
    qint32 nivelAcesso_ = 0;  // none until read
    bool primeiraActivacao_ = true;
};

#pragma once
// The list window that every code table shares: the whole table in a
// read-only grid over the window's updatable recordset `Data1`, a header
// click to re-read it in that column's order, and Novo, Alterar, Eliminar
// through the member's edit dialog. A member gives its table, columns and
// dialog, and overrides only what its table does differently.

#include "masters/reference/ModeloGrelha.h"
#include "platform/db/Recordset.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

class QFrame;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableView;
class fTbDialogoBase;

class fTbLista : public QDialog {
    Q_OBJECT

public:
    struct Descricao {
        const char* nome;        // the window's name ("fTbCores")
        QString titulo;          // its caption
        QString tabela;          // the table it keeps
        QString comando;         // the command whose rights it takes
        QList<ColunaLista> colunas;
        QString tituloEliminar = "Eliminar registo";
        int alturaMinima = 2265;        // twips
        int espacoBotoes = 850;         // twips between the grid and the status bar
        bool preencherAoMostrar = false;  // fill at the first activation, not at load
        QString campoInicial = "Codigo";   // the order on opening, and its caption
        QString legendaInicial = "Código";
    };

    ~fTbLista() override;

    // The window's recordset: a caller may position it (a find) between
    // loading the window and showing it. Valid once the list is filled.
    db::Recordset& Data1() { return *Data1_; }
    bool Preenchida() const { return Data1_.has_value(); }

    QFrame* pGrelha;
    QTableView* Grelha;
    QStatusBar* Estado;
    QLabel* painelRegistos;  // "registos"
    QLabel* painelOrdem;     // "ordem"
    QPushButton* bNovo;
    QPushButton* bAlterar;
    QPushButton* bEliminar;
    QPushButton* bSair;

    // The four actions, as their buttons run them.
    void Novo();
    void Alterar();
    void Eliminar();
    // A click on the header of column `coluna`.
    void OrdenarPorColuna(int coluna);

protected:
    fTbLista(Descricao descricao, QWidget* parent);

    // Re-reads the table in the order of the field and writes the count.
    void CarregarGrelha(const QString& campo);

    // The order and its caption for the header of a bound field.
    virtual std::pair<QString, QString> OrdemDoCampo(const QString& campo) const;
    // The record source in that order (the field is one of ours, never typed).
    virtual QString FonteRegistos(const QString& campo) const;
    // The member's edit dialog.
    virtual std::unique_ptr<fTbDialogoBase> NovoDialogo() = 0;
    // A member that refuses some records says so (with its message) here.
    virtual bool PodeAlterar(const db::Recordset&) { return true; }
    virtual bool PodeEliminar(const db::Recordset&) { return true; }

    const Descricao& descricao() const { return descricao_; }

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int resultado) override;

private:
    void Preencher();
    void AbrirDialogo(bool novo);
    void EscreverContagem();
    void MostrarActual();
    void SeguirGrelha();
    void Dispor();
    bool Permitido(const QPushButton* botao, bool (fTbLista::*teste)(const db::Recordset&));

    Descricao descricao_;
    ModeloGrelha* modelo_;
    std::optional<db::Recordset> Data1_;
    bool primeiraActivacao_ = true;
    bool aSincronizar_ = false;
};

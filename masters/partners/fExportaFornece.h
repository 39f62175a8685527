#pragma once
// "Exportação de Fornecedores para Clientes": the suppliers on the left, the
// clients on the right; chosen suppliers are moved into the client list with
// a proposed free number ("&Criar Clientes" then writes them all in one
// transaction, and the moves become plain rows without reading the lists
// again) or put back. The bar between the lists carries the arrow
// buttons and can be dragged; its place is kept per workstation.

#include <QDialog>
#include <QList>

class ModeloExporta;
class QFrame;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableView;

class fExportaFornece : public QDialog {
    Q_OBJECT

public:
    explicit fExportaFornece(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label5;
    QTableView* gFornece;
    QTableView* gClientes;
    QFrame* pBarra;
    QPushButton* Passa1;
    QPushButton* PassaSel1;
    QPushButton* Passa0;
    QPushButton* PassaSel0;
    QPushButton* bCriar;
    QPushButton* bSair;
    QStatusBar* Estado;
    QLabel* painelFornecedores;
    QLabel* painelClientes;
    ModeloExporta* mFornece;
    ModeloExporta* mClientes;

    void FormatarGrelhaFornecedores();
    void FormatarGrelhaClientes();
    void CarregarFornecedores();
    void CarregarClientes();
    // Rows are data rows from 0; a row beyond the list beeps.
    void TransferirFornecedor(int row);
    // Moves the suppliers of these rows not moved yet, each with its number
    // or the first above it that neither the client list nor `Clientes`
    // holds, in the order given.
    void Transferir(const QList<int>& rows);
    void ReporFornecedor(int row);
    void DisporControlos();
    void LimitarTamanho();
    void Criar();
    void PassarSeleccionados();
    void ReporSeleccionados();

    void done(int resultado) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objecto, QEvent* event) override;

private:
    void Abrir();
    void ConcluirCriacao();
    void gravarPosicao();

    int margem() const;
};

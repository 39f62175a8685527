#pragma once
// "Exportação de Fornecedores para Clientes": the suppliers on the left, the
// clients on the right; chosen suppliers are moved into the client list with
// a proposed free number ("&Criar Clientes" then writes them all in one
// transaction) or put back. The bar between the lists carries the arrow
// buttons and can be dragged; its place is kept per workstation.

#include <QDialog>
#include <QSet>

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
    void ReporFornecedor(int row);
    // n, or the first number above it that neither the client list nor
    // `Clientes` holds.
    qint32 NumeroClienteLivre(qint32 n) const;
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
    void gravarPosicao();

    // The numbers of the client list's rows, so a free one is found without
    // reading every row for every number tried.
    QSet<qint32> numerosClientes_;
    int margem() const;
};

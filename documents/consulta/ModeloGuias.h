#pragma once
// The grid of a guide browser over its window's query, however many
// documents it returns: a load counts the documents and reads the first
// page; the documents' numbers in the grid's order are read the first time
// a row past that page is asked for, and the fields of the rows shown a
// page at a time.
// A filter condition and a sort by a column are one query each over the
// window's query as a subquery named after its table, so a condition's
// "Guias255.Proprietario1" finds the query's alias. Each column's text
// comes from the row's fields by the column's rule.

#include "controls/grid/PrintableGrid.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <vector>

class ModeloGuias : public QAbstractTableModel, public grid::PrintableGrid {
    Q_OBJECT

public:
    // The fields of one row, in the order of the definition's campos.
    using Campos = QVariantList;

    struct Coluna {
        QString cabecalho;
        std::function<QString(const Campos&)> texto;
        // What a click on its header sorts by, over the subquery.
        QString ordem;
    };

    struct Definicao {
        // The window's query without ORDER BY.
        QString consulta;
        // The subquery's name: the table the filter's fields name.
        QString tabela;
        // Read for each shown row; the first is the document number.
        QStringList campos;
        std::vector<Coluna> colunas;
    };

    explicit ModeloGuias(Definicao definicao, QObject* parent = nullptr);

    // Runs the query, narrowed by a builder condition (empty for none), in
    // document-number order. db::Error passes, the grid left as it was.
    void Carregar(const QString& condicao);
    // The record count the grid was last given.
    int NumRegistos() const { return total_; }
    QString numero(int linha) const { return numeros(linha).at(linha); }
    const Definicao& definicao() const { return def_; }
    // The column widths the window measured, for the listing.
    void setLarguraTwips(int coluna, int twips);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // By the column's own order, one query; the document number breaks ties.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The text of a cell: the rule of 16.111; empty on any error.
    QString texto(int linha, int coluna) const;

    // grid::PrintableGrid: the header row, then the documents.
    int rows() const override { return NumRegistos() + 1; }
    int fixedRows() const override { return 1; }
    int columns() const override { return static_cast<int>(def_.colunas.size()); }
    bool columnHidden(int) const override { return false; }
    int columnWidthTwips(int column) const override;
    int columnAlignment(int) const override { return grid::AlinhaEsquerda; }
    int columnDataType(int) const override { return 0; }
    QString columnKey(int column) const override;
    int columnIndex(const QString& key) const override;
    bool rowHidden(int) const override { return false; }
    bool rowIsSubtotal(int) const override { return false; }
    int rowOutlineLevel(int) const override { return 0; }
    QString text(int row, int column) const override;

private:
    // The count and the first page, in the order given (empty: by number).
    void ler(const QString& condicao, const QString& ordem);
    QString origem(const QString& condicao) const;
    QString campoNumero() const;
    QString ordenacao(const QString& ordem) const;
    QString colunas() const;
    QStringList lerNumeros(const QString& condicao, const QString& ordem, qsizetype desde, qsizetype quantos) const;
    // The numbers known, those of the rows past the first page read once
    // when the row asked for needs them.
    const QStringList& numeros(int linha) const;
    std::vector<Campos> lerPagina(int pagina) const;
    const Campos* campos(int linha) const;

    Definicao def_;
    QString condicao_;
    QString ordem_;
    int total_ = 0;
    mutable QStringList numeros_;
    mutable bool todosLidos_ = true;
    mutable QHash<int, std::vector<Campos>> paginas_;
    QHash<int, int> larguras_;
};

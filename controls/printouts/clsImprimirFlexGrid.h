#pragma once
// Prints what a grid shows as a paged listing: its visible columns scaled
// to fill the table's width, each cell's displayed text placed by its
// column's alignment, the page frame on every page and the count of rows
// printed at the end.

#include "controls/grid/PrintableGrid.h"
#include "platform/print/Printer.h"

#include <QDate>
#include <QObject>
#include <QString>

namespace printouts {
class PaginaListagem;
}

class clsImprimirFlexGrid : public QObject {
    Q_OBJECT

public:
    explicit clsImprimirFlexGrid(prn::Printer& impressora = prn::currentPrinter(), QObject* parent = nullptr);

    const grid::PrintableGrid* Grelha() const { return grelha_; }
    void setGrelha(const grid::PrintableGrid* grelha) { grelha_ = grelha; }
    QString Titulo() const { return titulo_; }
    void setTitulo(const QString& titulo) { titulo_ = titulo; }
    QString Obs1() const { return obs1_; }
    void setObs1(const QString& obs) { obs1_ = obs; }
    QString Ordenacao() const { return ordenacao_; }
    void setOrdenacao(const QString& ordenacao) { ordenacao_ = ordenacao; }
    // Today unless set.
    void setDataImpressao(const QDate& data) { data_ = data; }
    // The table's font; Times New Roman 7 unless set.
    void setFonte(const QString& nome, double tamanho)
    {
        fonteNome_ = nome;
        fonteTamanho_ = tamanho;
    }
    // A rule under every row printed; none unless set.
    void setLinhasHorizontais(bool linhas) { linhasHorizontais_ = linhas; }
    // Every column heading cut to its column less 1 mm, whatever its
    // alignment, and the title wrapped between the text's start and R.
    void setCabecalhosAjustados(bool ajustados) { cabecalhosAjustados_ = ajustados; }
    // A totals row: printed in italics and left out of the count.
    void setLinhaTotais(int row) { linhaTotais_ = row; }

    // Prints in that orientation (put back afterwards); nHiddenRows leaves
    // out the rows the grid hides.
    void Executar(int nOrientacao, bool nHiddenRows);

signals:
    void Percentagem(double percentagem);

private:
    void imprimir(bool semOcultas);
    void escalaColunas(printouts::PaginaListagem& pagina) const;
    void cabecalhos(printouts::PaginaListagem& pagina) const;
    void linha(printouts::PaginaListagem& pagina, int row) const;
    void colocar(printouts::PaginaListagem& pagina, int column, const QString& texto, bool corpo) const;

    prn::Printer& impressora_;
    const grid::PrintableGrid* grelha_ = nullptr;
    QString titulo_;
    QString obs1_;
    QString ordenacao_;
    QDate data_;
    QString fonteNome_ = QStringLiteral("Times New Roman");
    double fonteTamanho_ = 7;
    bool linhasHorizontais_ = false;
    bool cabecalhosAjustados_ = false;
    int linhaTotais_ = -1;
};

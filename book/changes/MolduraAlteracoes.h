#pragma once
// The page frame the book's change listings share: portrait pages with the
// company block, the listing's title, the date and page, the book's owner,
// holding and number, the column band, boxed rows, the page break, the
// total of rows and the footer. Each listing gives its column boundaries,
// headings and cells; lengths in mm.

#include "controls/printouts/PaginaListagem.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace prn {
class Printer;
}

// What the header shows of the book, read once per document.
struct LivroListado {
    qint32 proprietario = 0;
    QString exploracao;
    QString nome, designacao, livroNumero;
    QDate data;          // "Data de Emissão"
    QString processado;  // the footer's processing line
};

class MolduraAlteracoes {
public:
    MolduraAlteracoes(prn::Printer& impressora, LivroListado livro, const QString& titulo, QStringList cabecalhos);

    // Portrait, the row font, the margins (0 stands for T 10 and L 15).
    void Preparar();
    double L() const { return esquerda_; }
    double T() const { return topo_; }
    double W() const;
    // The boundaries 0 to n; the last is the right edge R.
    void setLimites(std::vector<double> limites) { limites_ = std::move(limites); }
    double X(int k) const { return limites_[std::size_t(k)]; }
    double R() const { return limites_.back(); }

    // The whole body of a document: the boundaries from L and W, the header,
    // each row boxed (with what follows it) and tested for the page's end,
    // then the total and the footer.
    void Imprimir(const std::function<std::vector<double>(double esquerda, double largura)>& limites,
                  std::size_t linhas, const std::function<void(std::size_t)>& celulas,
                  const std::function<void(std::size_t)>& aposLinha = {});

    void Cabecalho();
    void LinhasColunas(double topo, double fundo);
    // The top rule of a row; returns its y, the cells starting 0.1 mm under it.
    double AbrirLinha();
    // The bottom rule at the current y and the column lines from the top.
    void FecharLinha(double topo);
    // After each row: at the foot, the footer, a new page and its header.
    void QuebrarPagina();
    // The total line and the last page's footer.
    void Terminar(long registos);

    prn::Printer& impressora() { return p_; }

private:
    void rodape();

    prn::Printer& p_;
    LivroListado livro_;
    printouts::DadosCabecalho dados_;
    QStringList cabecalhos_;
    double esquerda_ = 15;
    double topo_ = 10;
    std::vector<double> limites_;
};

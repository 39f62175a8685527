#pragma once
// The page frame of the paged listings: header block (company logo and
// name, title, date line with the sort text and page number, observation),
// table top rule, column headings, heading rule, page-break rule, closing
// rule, column lines, totals line and footer. The grid listing, the
// bound-grid listing and the access register listing print it, each with
// the font of its table; lengths in mm.

#include "platform/print/Printer.h"

#include <QDate>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace printouts {

// What the header block and the footer show.
struct DadosCabecalho {
    QString titulo;
    QString obs;         // printed unless blank
    QString ordenacao;   // "ORDENAÇÃO POR " and the text in capitals, unless empty
    QString empresa;     // printed trimmed
    QImage logoEmpresa;  // null: no company logo
    QImage logoPrograma;
    QString tituloPrograma;
    QDate data;
};

// The face and size of the table: headings in italic, body rows and the
// totals line upright, the footer in the same face at 6 points.
struct FonteTabela {
    QString nome;
    double tamanho = 7;
};

// Where a listing's frame departs from the common one.
struct Moldura {
    // An empty line in this font size between the observation and the
    // table.
    std::optional<double> linhaAposObs;
    // The headings end their own lines and draw their own rules; the
    // column lines then run through the body only.
    bool cabecalhoProprio = false;
    // The title wrapped at blanks, each line centred between the text's
    // start (right of the company logo) and R.
    bool tituloQuebrado = false;
};

// The blocks every paged listing draws alike, each listing with its own
// left margin L and right edge R:
// a blank at the page's corner, the company logo and name, an empty line
// and the centred title, then Arial 7 below the logo;
void BlocoEmpresa(prn::Printer& impressora, const DadosCabecalho& dados, double esquerda, double topo,
                  bool tituloQuebrado = false);
// "Total de Registos Listados: " ending 15 mm left of R at y, the count in
// bold ending 1 mm left of R;
void LinhaTotal(prn::Printer& impressora, double y, long registos, double direita);
// whether the next row goes on a new page (its line would reach 15 mm
// above the foot);
bool FimDaPagina(const prn::Printer& impressora);
// the footer: the rule 14 mm above the page's foot, the program's logo, its
// caption centred and the processing text ending at R.
void RodapeListagem(prn::Printer& impressora, const DadosCabecalho& dados, double esquerda, double direita,
                    const QString& processado);

class PaginaListagem {
public:
    // The headings print one line of column headings in the heading font.
    using Cabecalhos = std::function<void(PaginaListagem&)>;

    PaginaListagem(prn::Printer& impressora, DadosCabecalho dados, FonteTabela fonte, double esquerda, double topo,
                   Cabecalhos cabecalhos);

    // Column boundaries from the widths, hidden columns taking no room and
    // the others filling L to R in proportion; when nothing is left to
    // share (no width), every column counts as hidden.
    void EscalaColunas(const std::vector<double>& larguras, const std::vector<bool>& ocultas);
    bool ColunaVisivel(int coluna) const { return visiveis_[std::size_t(coluna)]; }
    int Colunas() const { return int(visiveis_.size()); }
    double X1(int coluna) const { return x_[std::size_t(coluna)]; }
    double X2(int coluna) const { return x_[std::size_t(coluna) + 1]; }

    double L() const { return esquerda_; }
    double R() const { return impressora_.ScaleWidth() - 1; }

    void setMoldura(const Moldura& moldura) { moldura_ = moldura; }
    // The top rule of the table on this page (the body's top once the
    // headings are printed).
    double TopoTabela() const { return topoTabela_; }

    void AbrirPagina();
    // After each printed row: at the foot of the page, closes it and opens
    // the next one.
    void QuebrarPagina();
    // Closing rule, column lines, totals line and footer.
    void Terminar(long registos);

    prn::Printer& impressora() { return impressora_; }

private:
    void cabecalho();
    void linhaData();
    void observacao();
    void fecharTabela();
    void linhasColunas();
    void totais(long registos);
    void rodape();

    prn::Printer& impressora_;
    DadosCabecalho dados_;
    FonteTabela fonte_;
    double esquerda_;
    double topo_;
    Cabecalhos cabecalhos_;
    Moldura moldura_;
    std::vector<double> x_{0.0};
    std::vector<bool> visiveis_;
    double topoTabela_ = 0;
    double fundoTabela_ = 0;
};

}  // namespace printouts

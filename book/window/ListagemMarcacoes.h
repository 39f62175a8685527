#pragma once
// The listing of the marked lines of the book grid, laid out like a page of
// the register book: landscape, 15 columns, 21 rows a page under a
// two-level heading, signature line and page number at the foot.

#include <QString>
#include <QStringList>

class FlexGrid;

namespace prn {
class Printer;
}

namespace ListagemMarcacoes {

// The text broken at single blanks into lines that fit between x1 and x2
// in the printer's current font; a word too wide stands alone; at least
// one line.
QStringList DividirEmLinhas(const QString& texto, double x1, double x2, const prn::Printer& impressora);

// Prints the rows whose Marcacao box is ticked, in grid order, completed by
// the lookups of their lines in Livros; one document, the printer's
// orientation put back. False, with nothing printed, when there is no
// printer (ExisteImpressora has warned). db::Error and prn::Error pass,
// the document discarded.
bool ListarMarcacoes(const FlexGrid& grelha, qint32 proprietario, const QString& exploracao,
                     prn::Printer& impressora);

}  // namespace ListagemMarcacoes

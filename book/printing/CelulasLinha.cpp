// The cells of a row, columns 1 to 13: identification, entry and exit.
#include "book/printing/CorpoLivro.h"

#include "data/lookups/Mod_Data_Configuracao.h"
#include "platform/print/Printer.h"
#include "ui/Mod_Geral_Impressao.h"

namespace CorpoLivro {

namespace {

// Widths in mm: the breed text is cut to LarguraRaca, and each line of a two-line cell is cut to
// LarguraDuasLinhas.
constexpr double LarguraRaca = 18;
constexpr double LarguraDuasLinhas = 13;
// Folga keeps the two lines of a split cell 0.5 mm away from the row's top and bottom rules.
constexpr double Folga = 0.5;

double topoCelula(const Estado& e)
{
    return e.topoLinha + Folga;
}

// The second line of a split cell starts one text height above the row bottom, less the gap, so
// its text ends just above the rule.
double fundoCelula(const Estado& e)
{
    return e.fundoLinha - e.p.TextHeight(QStringLiteral("A")) - Folga;
}

double centradoX(const Estado& e, const QString& t, int coluna)
{
    return Mod_Geral::PosicaoCentradaX(t, X[coluna - 1], X[coluna], e.p);
}

// A number above and its date right-aligned below; the number never cut.
void documento(Estado& e, const QString& numero, const QString& data, int coluna)
{
    // The cell is drawn at 7.5 pt and the caller's size is put back afterwards. The current Y is
    // left on the row's text line, like the other cells leave it.
    const double tamanho = e.p.FontSize();
    e.p.setFontSize(7.5);
    Texto(e.p, numero, X[coluna - 1] + 1, topoCelula(e));
    Texto(e.p, data, Mod_Geral::PosicaoDireitaX(data, X[coluna] - 1, e.p), fundoCelula(e));
    e.p.setCurrentY(e.linhaTexto);
    e.p.setFontSize(tamanho);
}

// A text cut to the column; what does not fit goes to a second line, itself cut.
void duasLinhas(Estado& e, const QString& t, int coluna)
{
    const double x = X[coluna - 1] + 1;
    // Example: if the first 9 of 15 characters fit, resto holds the last 6. When nothing is left
    // over, the text prints once on the centred text line.
    const QString primeira = Cortado(e.p, t, LarguraDuasLinhas);
    const QString resto = t.mid(primeira.size());
    if (resto.isEmpty()) {
        Texto(e.p, primeira, x, e.linhaTexto);
    } else {
        Texto(e.p, primeira, x, topoCelula(e));
        Texto(e.p, Cortado(e.p, resto, LarguraDuasLinhas), x, fundoCelula(e));
    }
    e.p.setCurrentY(e.linhaTexto);
}

void identificacao(Estado& e, const Linha& l)
{
    prn::Printer& p = e.p;
    const QString numero = QString::number(l.numero);
    // The sequence number is right-aligned 2 mm inside column 1. The ear tag is printed bold, and
    // the earlier bold state is then put back.
    Texto(p, numero, Mod_Geral::PosicaoDireitaX(numero, X[1] - 2, p), e.linhaTexto);
    const bool negrito = p.FontBold();
    p.setFontBold(true);
    Texto(p, l.auricular, X[1] + 1, e.linhaTexto);
    p.setFontBold(negrito);
    Texto(p, l.nascimento, centradoX(e, l.nascimento, 3), e.linhaTexto);
    // Each cell is checked after it is drawn. The names passed are the field names looked up in
    // the change log for this line.
    MarcarSeAlterado(e, l, 3, {"dtnascimento"});
    Texto(p, l.sexo, centradoX(e, l.sexo, 4), e.linhaTexto);
    MarcarSeAlterado(e, l, 4, {"sexo"});
    Texto(p, Cortado(p, l.raca, LarguraRaca), X[4] + 1, e.linhaTexto);
    MarcarSeAlterado(e, l, 5, {"raca"});
    Texto(p, l.auricularMae, X[5] + 1, e.linhaTexto);
    MarcarSeAlterado(e, l, 6, {"auricularmae"});
}

void entrada(Estado& e, const Linha& l)
{
    documento(e, l.entDocumento, l.entDocumentoData, 7);
    MarcarSeAlterado(e, l, 7, {"entdocumento", "entdocumentoData"});
    // When the first four letters of the entry holding are "NASC" in any case, the animal was born
    // here. The cell then shows "Nascim." above the holding's own mark instead of the entry
    // holding.
    if (l.entExploracao.left(4).toUpper() == QLatin1String("NASC")) {
        Texto(e.p, Cortado(e.p, QStringLiteral("Nascim."), LarguraDuasLinhas), X[7] + 1, topoCelula(e));
        Texto(e.p, Cortado(e.p, l.exploracao, LarguraDuasLinhas), X[7] + 1, fundoCelula(e));
        e.p.setCurrentY(e.linhaTexto);
    } else {
        duasLinhas(e, l.entExploracao, 8);
    }
    MarcarSeAlterado(e, l, 8, {"EntExploracao"});
    Texto(e.p, l.entDataEntrada, centradoX(e, l.entDataEntrada, 9), e.linhaTexto);
    MarcarSeAlterado(e, l, 9, {"EntDataEntrada"});
}

// The date of exit over "Desaparecido", in column coluna.
void desaparecido(Estado& e, const Linha& l, int coluna)
{
    const double tamanho = e.p.FontSize();
    e.p.setFontSize(7.5);
    Texto(e.p, l.saiDataSaida, centradoX(e, l.saiDataSaida, coluna), topoCelula(e));
    e.p.setFontSize(6);
    const QString rotulo = QStringLiteral("Desaparecido");
    Texto(e.p, rotulo, centradoX(e, rotulo, coluna), fundoCelula(e));
    // The current Y is reset to the row's centre, measured at the 6 pt size still in force, before
    // the caller's size is restored.
    e.p.setCurrentY(Mod_Geral::PosicaoCentradaY(QStringLiteral("A"), e.topoLinha, e.fundoLinha, e.p));
    e.p.setFontSize(tamanho);
}

void saida(Estado& e, const Linha& l)
{
    // The exit document is only drawn when it has a number, but its change mark is still checked.
    if (!l.saiDocumento.isEmpty())
        documento(e, l.saiDocumento, l.saiDocumentoData, 10);
    MarcarSeAlterado(e, l, 10, {"SaiDocumento", "SaiDocumentoData"});
    duasLinhas(e, l.saiMatadouro, 11);
    MarcarSeAlterado(e, l, 11, {"SaiMatadouro"});
    duasLinhas(e, l.saiExploracao, 12);
    MarcarSeAlterado(e, l, 12, {"SaiExpDestino"});
    // When the exit document type is not 255, the exit date goes in column 13. Otherwise a date is
    // printed only for a disappeared animal. ColunaDesaparecidos then picks the column: 0 for
    // column 13, 1 for column 14, 2 for both.
    if (l.saiDocumentoTipo != 255) {
        Texto(e.p, l.saiDataSaida, centradoX(e, l.saiDataSaida, 13), e.linhaTexto);
    } else if (l.desaparecido) {
        const int c = Mod_Data::ColunaDesaparecidos();
        if (c == 0 || c == 2)
            desaparecido(e, l, 13);
        if (c == 1 || c == 2)
            desaparecido(e, l, 14);
    }
    // Column 13's mark is checked whichever branch ran.
    MarcarSeAlterado(e, l, 13, {"SaiDataSaida"});
}

}  // namespace

void CelulasLinha(Estado& e, const Linha& l)
{
    // linhaAlterada is set by MarcarSeAlterado when any cell of this row gets a mark. linhaTexto
    // is the row's centred text line at 7.5 pt, and every single-line cell prints on it.
    e.linhaAlterada = false;
    e.p.setFontSize(7.5);
    e.linhaTexto = Mod_Geral::PosicaoCentradaY(QStringLiteral("A"), e.topoLinha, e.fundoLinha, e.p);
    identificacao(e, l);
    entrada(e, l);
    saida(e, l);
}

}  // namespace CorpoLivro

/*
 * Reads a holding's book lines from Livros, and also from LivrosHST when asked, through bound
 * queries, and turns each line into the grid's cell texts. Dates become yyyy-MM-dd, and a setting
 * chooses where a missing animal's text goes. Leitura counts the lines first and then steps one
 * prepared statement in line order; Proxima's column positions follow camposLinha's order, plus
 * the Historico flag. ColunaDoCampo maps change-log fields to grid column keys, the one-field
 * lookups query Livros by line, PaginaDaLinha scans the grid's Pagina column, and the deletion
 * reason is written inside a transaction.
 */
#include "book/window/LinhasLivro.h"

#include "core/DateText.h"
#include "controls/grid/PrintableGrid.h"
#include "core/Numeros.h"
#include "data/lookups/Consulta.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QDate>

namespace LinhasLivro {

namespace {

// The fields the grid shows, named: Livros and LivrosHST keep them in
// different orders.
const char* const camposLinha =
    "Linha, Auricular, DtNascimento, Sexo, Raca, AuricularMae, EntFornecedor, EntExploracao, EntDocumento, "
    "EntDocumentoData, EntDataEntrada, SaiDocumento, SaiDocumentoData, SaiMatadouro, SaiExploracao, SaiDataSaida, "
    "MorteData, Desaparecido, MortoExploracao, LinhaEliminada";

// Both branches select the same named fields, so UNION ALL lines them up even though the two
// tables order them differently. ?1 and ?2 appear in both halves, so two bound values serve the
// whole query. The caller appends ORDER BY.
QString consultaLinhas(bool historico)
{
    const QString f = QString::fromLatin1(camposLinha);
    QString sql = "SELECT " + f + ", 0 AS Historico FROM Livros WHERE Proprietario = ?1 AND Exploracao = ?2";
    if (historico)
        sql += " UNION ALL SELECT " + f + ", 1 AS Historico FROM LivrosHST WHERE Proprietario = ?1 AND Exploracao = ?2";
    return sql;
}

// Null is false before any parsing. Otherwise the value's text must read as a non-zero number, so
// "0" is false and "1" is true.
bool ligado(const QVariant& v)
{
    return !v.isNull() && Numeros::LerNumero(v.toString()) != 0;
}

// A null field gives an empty QString, so the cells and comparisons built from it see "".
QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// "yyyy-MM-dd" in ASCII digits: a valid date in this form shows as it is.
bool comoSeMostra(const QString& t)
{
    if (t.size() != 10)
        return false;
    for (int i = 0; i < 10; ++i) {
        // Positions 4 and 7 must be '-' and every other position an ASCII digit. Four digits,
        // dash, two digits, dash, two digits passes; a one-digit month or day fails on the length
        // check.
        const bool traco = i == 4 || i == 7;
        if (traco ? t[i] != u'-' : (t[i] < u'0' || t[i] > u'9'))
            return false;
    }
    return true;
}

// One field of a line of Livros, Null when there is no such line.
QVariant campoDaLinha(const char* campo, qint32 proprietario, const QString& exploracao, qint32 linha)
{
    // Only the column name is spliced into the SQL, and every caller in this file passes a fixed
    // literal; the key values are bound. When there is no row, value_or gives a null QVariant,
    // which ligado, texto and DataAnoMesDia all treat as empty.
    return Consulta::primeiroCampo(QStringLiteral("SELECT %1 FROM Livros WHERE Proprietario = ? AND Exploracao = ? "
                                                  "AND Linha = ?")
                                       .arg(QLatin1String(campo)),
                                   {proprietario, exploracao, linha})
        .value_or(QVariant());
}

}  // namespace

QString Chave(Coluna coluna)
{
    // The array is indexed by Coluna, so its order must match the enum exactly. The grid looks
    // columns up by these keys, for example Chave(Pagina) is "Pagina".
    static const char* const chaves[NumeroColunas] = {
        "Estado",          "Pagina",       "Linha",          "Marcacao",         "Auricular",
        "DtNascimento",    "Sexo",         "Raca",           "AuricularMae",     "EntDocumento",
        "EntDocumentoData", "EntExpOrigem", "EntDataEntrada", "SaiDocumento",     "SaiDocumentoData",
        "SaiMatadouro",    "SaiExpDestino", "SaiDataSaida",  "DataMorte"};
    return QString::fromLatin1(chaves[coluna]);
}

qint32 Inteiro(const QString& t)
{
    // Reads the leading number and rounds it. When ArredondarLong gives no value, the result is 0.
    return Numeros::ArredondarLong(Numeros::LerNumero(t)).value_or(0);
}

QString DataAnoMesDia(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    // Only a variant that already holds a QDate is used directly. Any other variant is parsed as
    // text by db::textToDate below.
    QDate d = valor.metaType().id() == QMetaType::QDate ? valor.toDate() : QDate();
    if (d.isValid())
        return DateText::iso(d);
    // The date alone: a local time per cell costs more than the rest of a
    // load. A date stored as it shows is shown as it is, not written anew.
    const QString guardado = valor.toString();
    d = db::textToDate(guardado);
    // A parseable text that already has the exact yyyy-MM-dd shape is returned unchanged, which
    // avoids reformatting most cells. Any other parseable text is rendered anew by DateText::iso.
    return d.isValid() && comoSeMostra(guardado) ? guardado : DateText::iso(d);
}

std::vector<QString> Celulas(const LinhaLivro& l, int colunaDesaparecidos)
{
    // Starts with NumeroColunas empty strings, so Estado, Pagina and Marcacao stay empty for the
    // caller to fill.
    std::vector<QString> c(NumeroColunas);
    c[Linha] = QString::number(l.Linha);
    c[Auricular] = texto(l.Auricular);
    c[DtNascimento] = DataAnoMesDia(l.DtNascimento);
    c[Sexo] = texto(l.Sexo).toUpper();
    c[Raca] = texto(l.Raca);
    c[AuricularMae] = texto(l.AuricularMae);
    const QString origem = texto(l.EntExploracao);
    // The origin counts as a birth when it starts with "NASC" in any case and the line has no
    // supplier, meaning the supplier is null or reads as 0. Then the fixed birth-on-holding text
    // is shown; otherwise the origin text is shown as stored.
    const bool semFornecedor = l.EntFornecedor.isNull() || Numeros::LerNumero(l.EntFornecedor.toString()) == 0;
    c[EntExpOrigem] = semFornecedor && origem.left(4).toUpper() == QLatin1String("NASC") ? nascimentoNaExploracao()
                                                                                          : origem;
    c[EntDocumento] = texto(l.EntDocumento);
    c[EntDocumentoData] = DataAnoMesDia(l.EntDocumentoData);
    c[EntDataEntrada] = DataAnoMesDia(l.EntDataEntrada);
    c[SaiDocumento] = texto(l.SaiDocumento);
    c[SaiDocumentoData] = DataAnoMesDia(l.SaiDocumentoData);
    c[SaiMatadouro] = texto(l.SaiMatadouro);
    c[SaiExpDestino] = texto(l.SaiExploracao);
    c[SaiDataSaida] = DataAnoMesDia(l.SaiDataSaida);
    c[DataMorte] = DataAnoMesDia(l.MorteData);
    // The text is "<exit date> Desaparecido", always built from the exit date. Setting 0 puts it
    // in the exit column and clears the death column, 1 does the reverse, and 2 fills both. Any
    // other value leaves the dates as read.
    if (l.Desaparecido) {
        const QString desaparecido = DataAnoMesDia(l.SaiDataSaida) + QStringLiteral(" Desaparecido");
        switch (colunaDesaparecidos) {
        case 0:
            c[SaiDataSaida] = desaparecido;
            c[DataMorte].clear();
            break;
        case 1:
            c[SaiDataSaida].clear();
            c[DataMorte] = desaparecido;
            break;
        case 2:
            c[SaiDataSaida] = desaparecido;
            c[DataMorte] = desaparecido;
            break;
        default:
            break;
        }
    }
    // This runs after the missing case, so a line with both flags ends with the death date plus "
    // Na Exploração" and an empty exit cell. That overrides whatever the switch wrote.
    if (l.MortoExploracao) {
        c[DataMorte] = DataAnoMesDia(l.MorteData) + QStringLiteral(" Na Exploração");
        c[SaiDataSaida].clear();
    }
    return c;
}

// --- reading the book ----------------------------------------------------------

Leitura::Leitura(qint32 proprietario, const QString& exploracao, bool historico, const db::Database& base)
{
    const QString sql = consultaLinhas(historico);
    // Each book counted on its key's index, not the lines read and thrown away.
    QString contagem = QStringLiteral("SELECT (SELECT COUNT(*) FROM Livros WHERE Proprietario = ?1 AND Exploracao = ?2)");
    if (historico)
        contagem += QStringLiteral(" + (SELECT COUNT(*) FROM LivrosHST WHERE Proprietario = ?1 AND Exploracao = ?2)");
    // Both counts are summed as scalar subqueries in one statement, so Total() is known before the
    // first step. No result gives 0.
    total_ = Consulta::primeiroCampo(contagem, {proprietario, exploracao}, base).value_or(0).toInt();
    // ORDER BY applies to the whole UNION ALL, so history lines are interleaved with current lines
    // by line number.
    consulta_ = std::make_unique<db::Statement>(base.connection(), sql + " ORDER BY Linha");
    consulta_->bindAll({proprietario, exploracao});
}

Leitura::~Leitura() = default;

bool Leitura::Proxima(LinhaLivro& l)
{
    // At the end the LinhaLivro is left untouched and false is returned.
    if (!consulta_->step())
        return false;
    const db::Statement& s = *consulta_;
    // These indices follow camposLinha's order, and index 20 is the Historico constant added by
    // consultaLinhas. Reordering camposLinha needs the same change here.
    l.Linha = s.value(0).toInt();
    l.Auricular = s.value(1);
    l.DtNascimento = s.value(2);
    l.Sexo = s.value(3);
    l.Raca = s.value(4);
    l.AuricularMae = s.value(5);
    l.EntFornecedor = s.value(6);
    l.EntExploracao = s.value(7);
    l.EntDocumento = s.value(8);
    l.EntDocumentoData = s.value(9);
    l.EntDataEntrada = s.value(10);
    l.SaiDocumento = s.value(11);
    l.SaiDocumentoData = s.value(12);
    l.SaiMatadouro = s.value(13);
    l.SaiExploracao = s.value(14);
    l.SaiDataSaida = s.value(15);
    l.MorteData = s.value(16);
    // A flag is set only when its column reads exactly 1; null or any other number gives false.
    l.Desaparecido = s.value(17).toInt() == 1;
    l.MortoExploracao = s.value(18).toInt() == 1;
    l.LinhaEliminada = s.value(19).toInt() == 1;
    l.Historico = s.value(20).toInt() == 1;
    return true;
}

// --- change marks --------------------------------------------------------------

std::map<qint32, QStringList> CamposAlterados(qint32 proprietario, const QString& exploracao,
                                              const db::Database& base)
{
    std::map<qint32, QStringList> campos;
    Consulta::cadaLinha("SELECT Linha, Campo FROM LivrosAlt WHERE Proprietario = ? AND Exploracao = ?",
                        {proprietario, exploracao},
                        [&](const db::Statement& s) {
                            // Several rows for one line are appended in query order, so a field
                            // logged twice appears twice. Campo is stored as read, and
                            // ColunaDoCampo maps it to a column. Returning true keeps the scan
                            // going.
                            campos[s.value(0).toInt()].append(texto(s.value(1)));
                            return true;
                        },
                        base);
    return campos;
}

QString ColunaDoCampo(const QString& campo, const QString& origem)
{
    struct Par {
        const char* campo;
        Coluna coluna;
    };
    // Fifteen pairs, scanned in order and matched case-insensitively. "EntExploracao" maps to the
    // EntExpOrigem column, while the other names match their own column.
    static const Par pares[] = {
        {"DataMorte", DataMorte},       {"SaiDataSaida", SaiDataSaida},         {"SaiDocumento", SaiDocumento},
        {"SaiDocumentoData", SaiDocumentoData}, {"SaiExpDestino", SaiExpDestino}, {"SaiMatadouro", SaiMatadouro},
        {"EntDocumento", EntDocumento}, {"EntDocumentoData", EntDocumentoData}, {"EntExploracao", EntExpOrigem},
        {"EntDataEntrada", EntDataEntrada}, {"DtNascimento", DtNascimento},     {"Sexo", Sexo},
        {"Raca", Raca},                 {"AuricularMae", AuricularMae},         {"Auricular", Auricular},
    };
    for (const Par& p : pares) {
        if (campo.compare(QLatin1String(p.campo), Qt::CaseInsensitive) != 0)
            continue;
        // A birth on the holding has no entry document to mark.
        if ((p.coluna == EntDocumento || p.coluna == EntDocumentoData) && origem == nascimentoNaExploracao())
            return {};
        return Chave(p.coluna);
    }
    return {};
}

// --- one-field lookups ---------------------------------------------------------

bool AnimalDesaparecido(qint32 proprietario, const QString& exploracao, qint32 linha)
{
    return ligado(campoDaLinha("Desaparecido", proprietario, exploracao, linha));
}

bool AnimalMortoNaExploracao(qint32 proprietario, const QString& exploracao, qint32 linha)
{
    return ligado(campoDaLinha("MortoExploracao", proprietario, exploracao, linha));
}

QString DataMorteDaLinha(qint32 proprietario, const QString& exploracao, qint32 linha)
{
    return DataAnoMesDia(campoDaLinha("MorteData", proprietario, exploracao, linha));
}

QString DataSaidaDaLinha(qint32 proprietario, const QString& exploracao, qint32 linha)
{
    return DataAnoMesDia(campoDaLinha("SaiDataSaida", proprietario, exploracao, linha));
}

QString MotivoEliminacaoDaLinha(qint32 proprietario, const QString& exploracao, qint32 linha)
{
    return texto(campoDaLinha("LinhaEliminadaMotivo", proprietario, exploracao, linha));
}

qint32 TipoDocumentoEntrada(qint32 proprietario, const QString& exploracao, qint32 linha)
{
    return Inteiro(texto(campoDaLinha("EntDocumentoTipo", proprietario, exploracao, linha)));
}

qint32 TipoDocumentoSaida(qint32 proprietario, const QString& exploracao, qint32 linha)
{
    return Inteiro(texto(campoDaLinha("SaiDocumentoTipo", proprietario, exploracao, linha)));
}

Documento DocumentoDaLinha(qint32 proprietario, const QString& exploracao, qint32 linha, bool saida)
{
    const QString campos = saida ? QStringLiteral("SaiDocumentoTipo, SaiDocumento")
                                 : QStringLiteral("EntDocumentoTipo, EntDocumento");
    // Livros is tried first, and LivrosHST only when Livros has no such line, so a current line
    // wins. A found row is used even when its fields are null.
    for (const char* tabela : {"Livros", "LivrosHST"}) {
        const auto r = Consulta::primeiraLinha(
            QStringLiteral("SELECT %1 FROM %2 WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?")
                .arg(campos, QLatin1String(tabela)),
            {proprietario, exploracao, linha});
        if (r)
            return {Inteiro(texto(r->at(0))), texto(r->at(1))};
    }
    return {};
}

// --- paging --------------------------------------------------------------------

IntervaloPagina PaginaDaLinha(const grid::PrintableGrid& g, int row)
{
    const int cPagina = g.columnIndex(Chave(Pagina));
    const int cLinha = g.columnIndex(Chave(Linha));
    IntervaloPagina r;
    // Pages are compared as text against the decimal form of this number. A cell such as "3"
    // matches page 3; a cell with padding or other text would not.
    r.pagina = Inteiro(g.text(row, cPagina));
    const QString p = QString::number(r.pagina);
    const QString seguinte = QString::number(r.pagina + 1);
    int primeira = -1;
    // Finds the first data row, past the fixed rows, that carries the page, and stops there.
    for (int i = g.fixedRows(); i < g.rows() && primeira < 0; ++i) {
        if (g.text(i, cPagina) == p)
            primeira = i;
    }
    // When no data row carries that page text, only pagina is set and both lines stay 0.
    if (primeira < 0)
        return r;
    int depois = g.rows();
    // The page ends just before the first later row labelled page + 1, or at the grid's last row.
    // This relies on a page's rows being contiguous. Example: rows 5–25 on page 2 and row 26 on
    // page 3 give the line numbers of rows 5 and 25.
    for (int i = primeira; i < g.rows(); ++i) {
        if (g.text(i, cPagina) == seguinte) {
            depois = i;
            break;
        }
    }
    r.primeira = Inteiro(g.text(primeira, cLinha));
    r.ultima = Inteiro(g.text(depois - 1, cLinha));
    return r;
}

// --- the deleted-line reason ---------------------------------------------------

int GravarMotivoEliminacao(qint32 proprietario, const QString& exploracao, qint32 linha, const QString& motivo)
{
    // Always uses the program's default database.
    db::Connection& ligacao = Arranque::DBase().connection();
    db::Transaction t(ligacao);
    const int n = ligacao.execute("UPDATE Livros SET LinhaEliminadaMotivo = ? WHERE Proprietario = ? AND "
                                  "Exploracao = ? AND Linha = ? AND LinhaEliminada = 1",
                                  {motivo, proprietario, exploracao, linha});
    // The transaction is committed even when no line matched and n is 0.
    t.commit();
    return n;
}

}  // namespace LinhasLivro

// The generator's book data beyond the lines: each holding's book
// parameters with the log of their changes, the change log of current and
// history lines, and the annex book's premium years.
#include "tests/support/GeradorComum.h"

#include "platform/db/Connection.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <vector>

namespace gerador::detalhe {

namespace {

// Holding i takes its issuer from this list, offset by a random draw and wrapped with the modulo,
// so any index stays in range.
const QStringList emissores = {"DRAP Alentejo", "DRAP Centro", "DRAP Norte", "Direcção d'Agricultura"};

// The book parameters of a holding, as text, in the order of the captions.
constexpr int nParametros = 6;
// The captions are the Campo values of the ExploracoesAlt log, and position k matches position k
// of Parametros, so a change to p[k] is logged under legendas[k].
const std::array<const char*, nParametros> legendas = {
    "Número do Livro", "Número do Livro Anexo", "Data de Abertura do Livro", "Número de Autorização de Informatização",
    "Direcção Regional de Agricultura", "Emissor da Autorização de Informatização"};
using Parametros = std::array<QString, nParametros>;

// Day/month/year text; parametros parses LivroDtAbertura back with the same pattern, so this
// format and the one there must stay the same.
QString dataCurta(const QDate& d)
{
    return d.toString("dd/MM/yyyy");
}

// A live line of Livros or LivrosHST, with its fields in the order of the SELECT in ler.
struct Linha {
    qint32 proprietario;
    QString exploracao;
    qint32 linha;
    QString sexo;
    QDate nascimento;
    QString raca;
    QDate entrada;
    QDate saida;
    QString mae;
};

// All draws come from stream 3 of the seed in a fixed order, so the same seed gives the same
// books, and reordering steps or draws changes the data.
class Livros {
public:
    // Keeps a reference to the connection, so the Ampliacao's connection must outlive this object.
    explicit Livros(const Ampliacao& a) : c_(a.c), a_(fluxo(a.semente, 3)), hoje_(a.hoje) {}

    void correr()
    {
        // The holdings' parameters come first; the lines are then read once and shared by the
        // change logs and the annex.
        parametros();
        const std::vector<Linha> livro = ler("Livros"), historico = ler("LivrosHST");
        // One counter serves both change tables, so IDs stay unique across current and history;
        // COALESCE makes it 0 on empty tables, so the first ID written is 1.
        int id = c_.scalar("SELECT COALESCE(MAX(m), 0) FROM (SELECT MAX(ID) AS m FROM LivrosAlt"
                           " UNION ALL SELECT MAX(ID) FROM LivrosAltHST)")
                     .toInt();
        alteracoes("LivrosAlt", livro, id);
        // id comes back advanced from the current lines, so history IDs carry on after them.
        alteracoes("LivrosAltHST", historico, id);
        Insercao anexo(c_, "LivrosAnexo", colunasAnexo());
        // Current lines first, then history, each with a 25 chance of an annex row.
        for (const std::vector<Linha>* ls : {&livro, &historico})
            for (const Linha& l : *ls)
                if (a_.chance(25))
                    premios(anexo, l);
    }

private:
    // A random set of parameters in caption order: LivroDRA is kept as number text because gravar
    // converts it with toInt, and the opening date is 400 to 5000 days back.
    Parametros novos(int i)
    {
        return {QString("%1/%2").arg(1000 + a_.ate(9000)).arg(2000 + a_.ate(20)),
                QString("%1-A").arg(100 + a_.ate(900)),
                dataCurta(hoje_.addDays(-a_.entre(400, 5000))),
                QString::number(20000 + a_.ate(70000)),
                QString::number(1 + a_.ate(7)),
                emissores[(i + a_.ate(2)) % emissores.size()]};
    }

    // Each holding's book data, and for some a log of earlier values: the
    // last logged value of a field is the one the holding holds.
    void parametros()
    {
        // The holdings are in key order, so index i, and with it the issuer, is the same on every
        // run.
        std::vector<std::pair<qint32, QString>> exploracoes;
        cadaLinha(c_, "SELECT Proprietario, Exploracao FROM Exploracoes ORDER BY 1, 2", [&](const db::Statement& st) {
            exploracoes.emplace_back(st.value(0).toInt(), st.value(1).toString());
        });
        Repetida gravar(c_, "UPDATE Exploracoes SET LivroNumero = ?, LivroAnexo = ?, LivroDtAbertura = ?,"
                            " LivroAutorizacao = ?, LivroDRA = ?, LivroEmissor = ?"
                            " WHERE Proprietario = ? AND Exploracao = ?");
        Insercao log(c_, "ExploracoesAlt",
                     {"Proprietario", "Exploracao", "ID", "DtAlteracao", "Utilizador", "Campo", "ValorAnt", "ValorPos"});
        for (int i = 0; i < static_cast<int>(exploracoes.size()); ++i) {
            const auto& [proprietario, exploracao] = exploracoes[i];
            Parametros p = novos(i);
            // The date is parsed back from its text form, and the regional directorate is stored
            // as an integer.
            gravar({p[0], p[1], QDate::fromString(p[2], "dd/MM/yyyy"), p[3], p[4].toInt(), p[5], proprietario,
                    exploracao});
            // Only some holdings get a log; the rest have no ExploracoesAlt rows at all.
            if (!a_.chance(40))
                continue;
            // Walked back from the values held now.
            struct Mudanca {
                int campo;
                QString antes, depois;
            };
            std::vector<Mudanca> mudancas;
            // A second draw with i + 1 gives the earlier values; the shifted index lets the issuer
            // differ too.
            const Parametros outros = novos(i + 1);
            // One to three picks. After a field is changed, p holds the old value, so a second
            // pick of that field is equal and skipped; each field is logged at most once and never
            // as a no-op.
            for (int k = a_.entre(1, 3); k > 0; --k) {
                const int campo = a_.ate(nParametros);
                if (outros[campo] == p[campo])
                    continue;
                mudancas.push_back({campo, outros[campo], p[campo]});
                p[campo] = outros[campo];
            }
            // The log starts 200 to 400 days back; at most three steps of up to 60 days add 180
            // days, so every logged time falls before today.
            QDateTime quando(hoje_.addDays(-a_.entre(200, 400)), QTime(9, 0));
            // Runs from the last change found to the first, so IDs start at 1 for each holding and
            // times rise with them.
            for (int k = static_cast<int>(mudancas.size()) - 1, id = 1; k >= 0; --k, ++id) {
                quando = quando.addSecs(a_.entre(3600, 60 * 86400));
                const Mudanca& m = mudancas[k];
                log({proprietario, exploracao, id, quando, utilizadorGerado(i + id), legendas[m.campo], m.antes,
                     m.depois});
            }
        }
    }

    // Deleted lines are left out, and the key order fixes which line gets which draws.
    std::vector<Linha> ler(const QString& tabela)
    {
        std::vector<Linha> r;
        cadaLinha(c_,
                  "SELECT Proprietario, Exploracao, Linha, Sexo, DtNascimento, Raca, EntDataEntrada, SaiDataSaida,"
                  " AuricularMae FROM " + tabela + " WHERE LinhaEliminada = 0 ORDER BY 1, 2, 3",
                  [&](const db::Statement& st) {
                      r.push_back({st.value(0).toInt(), st.value(1).toString(), st.value(2).toInt(),
                                   st.value(3).toString(), dataDe(st.value(4)), st.value(5).toString(),
                                   dataDe(st.value(6)), dataDe(st.value(7)), st.value(8).toString()});
                  });
        return r;
    }

    // Direct corrections of a few lines: the new value is the one the line
    // holds, under the column keys the book window logs.
    void alteracoes(const QString& tabela, const std::vector<Linha>& linhas, int& id)
    {
        Insercao alt(c_, tabela, {"ID", "Proprietario", "Exploracao", "Linha", "Campo", "DtAlteracao", "ValorAnt",
                                  "ValorPos", "Utilizador", "Obs"});
        for (const Linha& l : linhas) {
            // Only lines with an entry date qualify, because the correction day is drawn from the
            // stay.
            if (!a_.chance(3) || !l.entrada.isValid())
                continue;
            // Four kinds. A birth-date pick without a valid birth date falls through to the
            // mother's tag, and a line with no mother's tag is then skipped.
            const int tipo = a_.ate(4);
            QString campo, antes, depois;
            if (tipo == 0 && l.nascimento.isValid()) {
                campo = "dtnascimento";
                // The old birth date was 1 to 30 days later than the one the line holds.
                antes = dataCurta(l.nascimento.addDays(a_.entre(1, 30)));
                depois = dataCurta(l.nascimento);
            } else if (tipo == 1) {
                campo = "Raca";
                antes = "Cruzado";
                depois = l.raca;
            } else if (tipo == 2) {
                campo = "entdataentrada";
                // The old entry date was 1 to 5 days earlier.
                antes = dataCurta(l.entrada.addDays(-a_.entre(1, 5)));
                depois = dataCurta(l.entrada);
            } else if (!l.mae.isEmpty()) {
                campo = "AuricularMae";
                // antes stays empty: the mother's tag was filled in where there was none.
                depois = l.mae;
            } else {
                continue;
            }
            const QDate fim = l.saida.isValid() ? l.saida : hoje_;
            // The day falls between entry and exit or today; max keeps the range at least 1, so a
            // same-day stay (daysTo 0) draws from ate(1).
            const QDate dia = l.entrada.addDays(a_.ate(static_cast<int>(std::max<qint64>(1, l.entrada.daysTo(fim)))));
            // Pre-increment: the first ID is one past the maximum read in correr, and the time is
            // on the half hour between 8 and 18.
            alt({++id, l.proprietario, l.exploracao, l.linha, campo, QDateTime(dia, QTime(a_.entre(8, 18), 30)), antes,
                 depois, utilizadorGerado(id), "Corrigido no livro d'existências"});
        }
    }

    // 3 keys, 2 male classes, 10 cow years, 10 compensation years and the control date: 26
    // columns, matching the 3 + 22 + 1 values that premios appends.
    static QStringList colunasAnexo()
    {
        QStringList c = {"Proprietario", "Exploracao", "Linha", "PremiosMachos1", "PremiosMachos2"};
        for (const char* premio : {"PremiosVacas", "IndemComp"})
            for (int i = 1; i <= 10; ++i)
                c << QString::fromLatin1(premio) + QString::number(i);
        return c << "DtControlo";
    }

    // The years of the premiums the animal could have had in that stay: a
    // male's two classes at 10 and 22 months, a cow's years from her second
    // birthday on.
    void premios(Insercao& anexo, const Linha& l)
    {
        if (!l.nascimento.isValid() || !l.entrada.isValid())
            return;
        const QDate fim = l.saida.isValid() ? l.saida : hoje_;
        QVariantList v = {l.proprietario, l.exploracao, l.linha};
        // Slots 0–1 are the male classes, 2–11 the cow years and 12–21 the compensation years;
        // unused slots stay 0.
        std::array<int, 22> anos{};
        bool algum = false;
        if (l.sexo == "M") {
            for (int classe = 0; classe < 2; ++classe) {
                // Whichever is later, entry or the age reached. For example, born 2020-01-15 and
                // entered 2020-06-01 gives 2020-11-15 (year 2020) and 2021-11-15 (year 2021).
                const QDate d = std::max(l.entrada, l.nascimento.addMonths(classe == 0 ? 10 : 22));
                if (d <= fim) {
                    anos[classe] = d.year();
                    algum = true;
                }
            }
        } else if (l.sexo == "F") {
            // From the later of the entry year and the year of the second birthday, year by year
            // up to the end year, at most ten years.
            const int de = std::max(l.entrada.year(), l.nascimento.addYears(2).year());
            // For cows drawn here, the compensation columns repeat the premium years.
            const bool indemnizacao = a_.chance(50);
            for (int ano = de, k = 0; ano <= fim.year() && k < 10; ++ano, ++k) {
                anos[2 + k] = ano;
                if (indemnizacao)
                    anos[12 + k] = ano;
                algum = true;
            }
        }
        // No annex row when there is no year, as for a sex that is neither M nor F or an animal
        // that left before the age.
        if (!algum)
            return;
        for (int ano : anos)
            v << ano;
        // The control date falls up to some days after the end, but never after today.
        anexo(v << std::min(hoje_, fim.addDays(a_.ate(30))));
    }

    db::Connection& c_;
    Aleatorio a_;
    QDate hoje_;
};

}  // namespace

void livros(const Ampliacao& a)
{
    Livros(a).correr();
}

}  // namespace gerador::detalhe

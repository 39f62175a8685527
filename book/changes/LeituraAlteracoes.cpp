// The rows of the change listings, read before anything is drawn.
#include "book/changes/ListagensAlteracoes.h"

#include "core/Mod_DataGeral.h"
#include "core/ProgramState.h"
#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"

namespace ListagensAlteracoes {

namespace {

// Every text column goes through Leitura::textoTestado, so all three readers convert database
// values the same way.
QString texto(const db::Statement& s, int coluna)
{
    return Leitura::textoTestado(s.value(coluna));
}

// Moments are read as text and parsed by db::textToDateTime; DataHora prints an empty cell when
// the result is not valid.
QDateTime momento(const db::Statement& s, int coluna)
{
    return db::textToDateTime(texto(s, coluna));
}

QString filtroLinhas(const Intervalo& intervalo)
{
    // The range filter uses the numbered parameters ?3 and ?4, so in the history query the same
    // two values serve both branches of the UNION ALL; without a range nothing is added and only
    // ?1 and ?2 are bound.
    return intervalo ? QStringLiteral(" AND Linha BETWEEN ?3 AND ?4") : QString();
}

QVariantList valores(qint32 proprietario, const QString& exploracao, const Intervalo& intervalo)
{
    // The order must match the placeholders: for the range 10 to 20 the list is {owner, holding,
    // 10, 20}, bound to ?1 to ?4.
    QVariantList v{proprietario, exploracao};
    if (intervalo)
        v << intervalo->first << intervalo->second;
    return v;
}

// The fields of Livros by name; those an older history table lacks come
// as Null from it.
QString camposHistorico(const db::TableDef& livros, const db::TableDef& historico)
{
    // One entry per Livros field, in Livros' order, so both branches of the union have matching
    // columns; a field LivrosHST lacks becomes, for example, NULL AS LinhaEliminadaMotivo.
    QStringList campos;
    for (const db::Field& f : livros.fields)
        campos << (historico.field(f.name) ? f.name : QStringLiteral("NULL AS ") + f.name);
    return campos.join(QStringLiteral(", "));
}

int coluna(const db::Statement& s, const QString& nome)
{
    // The name is matched without regard to case; -1 when the statement has no such column.
    for (int i = 0; i < s.columnCount(); ++i)
        if (s.columnName(i).compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

}  // namespace

std::vector<AlteracaoParametro> LerAlteracoesParametros(qint32 proprietario, const QString& exploracao)
{
    std::vector<AlteracaoParametro> linhas;
    // ID orders changes logged at the same moment.
    Consulta::cadaLinha(QStringLiteral("SELECT DtAlteracao, Utilizador, Campo, ValorAnt, ValorPos FROM ExploracoesAlt "
                                       "WHERE Proprietario = ?1 AND Exploracao = ?2 ORDER BY DtAlteracao, ID"),
                        {proprietario, exploracao}, [&](const db::Statement& s) {
                            linhas.push_back({momento(s, 0), texto(s, 1), texto(s, 2), texto(s, 3), texto(s, 4)});
                            return true;
                        });
    return linhas;
}

std::vector<LinhaEliminada> LerLinhasEliminadas(qint32 proprietario, const QString& exploracao, bool historico,
                                                const Intervalo& intervalo)
{
    const QString condicao =
        QStringLiteral(" WHERE Proprietario = ?1 AND Exploracao = ?2 AND LinhaEliminada = 1") + filtroLinhas(intervalo);
    const db::TableDef livros = db::tableDef(Arranque::DBase(), QStringLiteral("Livros"));
    QString sql = QStringLiteral("SELECT ") + Mod_DataGeral::ListaCampos(livros, false, false);
    // With history, each branch tags its rows with Historico 0 or 1, and the single ORDER BY at
    // the end sorts the whole union, so history lines sit among the current ones by number.
    if (historico)
        sql += QStringLiteral(", 0 AS Historico FROM Livros") + condicao + QStringLiteral(" UNION ALL SELECT ") +
               camposHistorico(livros, db::tableDef(Arranque::DBase(), QStringLiteral("LivrosHST"))) +
               QStringLiteral(", 1 AS Historico FROM LivrosHST") + condicao;
    else
        sql += QStringLiteral(" FROM Livros") + condicao;
    sql += QStringLiteral(" ORDER BY Linha");
    std::vector<LinhaEliminada> linhas;
    // Column positions depend on the generated field list, so they are found by name on the first
    // row; -1 marks a column not found.
    int c[5] = {-1, -1, -1, -1, -1};
    Consulta::cadaLinha(sql, valores(proprietario, exploracao, intervalo), [&](const db::Statement& s) {
        // c[0] doubles as the sign that the lookup has been done.
        if (c[0] < 0) {
            const char* nomes[5] = {"Linha", "LinhaEliminadaDt", "DtControlo", "LinhaEliminadaUser",
                                    "LinhaEliminadaMotivo"};
            for (int i = 0; i < 5; ++i)
                c[i] = coluna(s, QString::fromLatin1(nomes[i]));
        }
        // A column missing from the result reads as a null QVariant, so that field gets whatever
        // the Leitura helpers make of null.
        const auto valor = [&](int i) { return c[i] < 0 ? QVariant() : s.value(c[i]); };
        LinhaEliminada l;
        l.linha = Leitura::longPorTexto(valor(0));
        l.momento = db::textToDateTime(Leitura::textoTestado(valor(1)));
        // controlo is kept so the listing can show a date when the annulment moment is not valid.
        l.controlo = Leitura::data(valor(2));
        l.utilizador = Leitura::textoTestado(valor(3));
        l.motivo = Leitura::textoTestado(valor(4));
        linhas.push_back(l);
        return true;
    });
    return linhas;
}

std::vector<RegistoAlterado> LerRegistosAlterados(qint32 proprietario, const QString& exploracao,
                                                  const Intervalo& intervalo)
{
    std::vector<RegistoAlterado> linhas;
    // Linha then ID keeps one line's changes together, in ID order.
    Consulta::cadaLinha(QStringLiteral("SELECT Linha, Campo, DtAlteracao, ValorAnt, ValorPos, Utilizador, Obs "
                                       "FROM LivrosAlt WHERE Proprietario = ?1 AND Exploracao = ?2") +
                            filtroLinhas(intervalo) + QStringLiteral(" ORDER BY Linha, ID"),
                        valores(proprietario, exploracao, intervalo), [&](const db::Statement& s) {
                            // The braces follow the struct's field order, which matches the order
                            // of the SELECT list.
                            linhas.push_back({Leitura::longPorTexto(s.value(0)), texto(s, 1), momento(s, 2),
                                              texto(s, 3), texto(s, 4), texto(s, 5), texto(s, 6)});
                            return true;
                        });
    return linhas;
}

}  // namespace ListagensAlteracoes

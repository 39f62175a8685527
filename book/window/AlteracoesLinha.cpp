/*
 * Reads and rewrites the LivrosAlt change log through Consulta's helpers and the program's
 * connection. Ler turns each row of one line into an Alteracao, Observacao fetches one row's Obs
 * by ID, and GravarObservacao writes it back.
 */
#include "book/window/AlteracoesLinha.h"

#include "data/lookups/Consulta.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace AlteracoesLinha {

namespace {

QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

std::vector<Alteracao> Ler(qint32 proprietario, const QString& exploracao, qint32 linha)
{
    std::vector<Alteracao> linhas;
    // The bound values follow the placeholders: line, then owner, then holding. With only one line
    // asked for, the rows come out ordered by DtAlteracao alone.
    Consulta::cadaLinha("SELECT ID, Linha, DtAlteracao, Campo, ValorAnt, ValorPos, Utilizador, Obs FROM LivrosAlt "
                        "WHERE Linha = ? AND Proprietario = ? AND Exploracao = ? ORDER BY Linha, DtAlteracao",
                        {linha, proprietario, exploracao}, [&](const db::Statement& s) {
                            Alteracao a;
                            a.ID = s.value(0).toInt();
                            a.Linha = s.value(1).toInt();
                            // The moment is stored as text; an empty or unreadable one becomes a
                            // Null DtAlteracao instead of an invalid date.
                            const QDateTime momento = db::textToDateTime(texto(s.value(2)));
                            a.DtAlteracao = momento.isValid() ? QVariant(momento) : QVariant();
                            a.Campo = texto(s.value(3));
                            a.ValorAnt = texto(s.value(4));
                            a.ValorPos = texto(s.value(5));
                            a.Utilizador = texto(s.value(6));
                            a.Obs = texto(s.value(7));
                            linhas.push_back(a);
                            return true;
                        });
    return linhas;
}

std::optional<QString> Observacao(qint32 id)
{
    const auto r = Consulta::primeiraLinha("SELECT Obs FROM LivrosAlt WHERE ID = ?", {id});
    // Only a missing row gives nothing; a row whose Obs is Null gives a null QString.
    if (!r)
        return std::nullopt;
    return texto(r->at(0));
}

bool GravarObservacao(qint32 id, const QString& obs)
{
    db::Connection& ligacao = Arranque::DBase().connection();
    db::Transaction t(ligacao);
    const int n = ligacao.execute("UPDATE LivrosAlt SET Obs = ? WHERE ID = ?", {obs.isNull() ? QString("") : obs, id});
    t.commit();
    // n counts the rows the update touched, so false means no row has this ID.
    return n > 0;
}

}  // namespace AlteracoesLinha

/*
 * Writes the annex grid's year cells to LivrosAnexo. Gravar walks the lines in order and skips the
 * history ones. For each other line it runs an UPDATE keyed by owner, holding and line number, and
 * falls back to an INSERT when the update reports 0. All of these statements share one Comandos,
 * so each distinct SQL text is prepared once and reused. The Comandos block closes, releasing its
 * statements, before the transaction commits.
 */
#include "book/annex/GravacaoAnexo.h"

#include "core/Numeros.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <map>
#include <memory>

namespace GravacaoAnexo {

namespace {

// Shared key of every update, bound as owner, holding and line in that order; actualizar appends
// those three values last to match.
const QString chave = QStringLiteral(" WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?");

// The save's statements, prepared once per shape: one insert, and an
// update per set of typed years.
class Comandos {
public:
    explicit Comandos(db::Connection& ligacao) : ligacao_(ligacao) {}

    // The cache key is the full SQL text. An update's text depends on which years were edited, so
    // lines with the same edited set share one prepared statement. Gravar reads a result of 0 as
    // "no record for this key".
    int executar(const QString& sql, const QVariantList& valores)
    {
        auto& s = preparados_[sql];
        if (!s)
            s = std::make_unique<db::Statement>(ligacao_, sql);
        // Reset first so a statement reused from the cache drops the previous line's state before
        // the new values are bound.
        s->reset();
        s->bindAll(valores);
        return s->execute();
    }

private:
    db::Connection& ligacao_;
    std::map<QString, std::unique_ptr<db::Statement>> preparados_;
};

// Today's date on the record and all its years: the typed ones as typed,
// the others as stored (a colleague's save since the load survives), an
// empty one as 0.
int actualizar(Comandos& comandos, qint32 proprietario, const QString& exploracao, const Linha& l, const QDate& hoje)
{
    // Example with only the first year edited: the SQL reads SET DtControlo = ?, first = ?, second
    // = coalesce(second, 0), and so on for every later year. The values then run date, that year,
    // owner, holding, line.
    QString sql = QStringLiteral("UPDATE LivrosAnexo SET DtControlo = ?");
    QVariantList valores{db::dateToText(hoje)};
    for (int i = 0; i < LinhasAnexo::NumeroAnos; ++i) {
        const QString& campo = LinhasAnexo::Campos()[i];
        if (!l.editados[std::size_t(i)]) {
            // An untouched year is not bound at all. Coalesce keeps the stored value and turns
            // only a NULL into 0.
            sql += QStringLiteral(", ") + campo + QStringLiteral(" = coalesce(") + campo + QStringLiteral(", 0)");
            continue;
        }
        sql += QStringLiteral(", ") + campo + QStringLiteral(" = ?");
        valores << Ano(l.anos[std::size_t(i)]);
    }
    valores << proprietario << exploracao << l.linha;
    return comandos.executar(sql + chave, valores);
}

// Every year is written from the cell text through Ano, so the placeholders are four key and date
// marks plus one per year.
void criar(Comandos& comandos, qint32 proprietario, const QString& exploracao, const Linha& l, const QDate& hoje)
{
    QString sql = QStringLiteral("INSERT INTO LivrosAnexo (Proprietario, Exploracao, Linha, DtControlo");
    QString marcas = QStringLiteral("?, ?, ?, ?");
    QVariantList valores{proprietario, exploracao, l.linha, db::dateToText(hoje)};
    for (int i = 0; i < LinhasAnexo::NumeroAnos; ++i) {
        sql += QStringLiteral(", ") + LinhasAnexo::Campos()[i];
        marcas += QStringLiteral(", ?");
        valores << Ano(l.anos[std::size_t(i)]);
    }
    comandos.executar(sql + QStringLiteral(") VALUES (") + marcas + u')', valores);
}

}  // namespace

qint16 Ano(const QString& texto)
{
    return Numeros::ArredondarInteger(Numeros::LerNumero(texto)).value_or(0);
}

void Gravar(db::Connection& ligacao, qint32 proprietario, const QString& exploracao, const std::vector<Linha>& linhas,
            const QDate& hoje, const std::function<void(int)>& progresso)
{
    // This is also true for an empty list. In that case no transaction is opened and progresso is
    // never called.
    const bool nada = std::all_of(linhas.begin(), linhas.end(), [](const Linha& l) { return l.historico; });
    if (nada)
        return;
    db::Transaction t(ligacao);
    {
        Comandos comandos(ligacao);
        int feitas = 0;
        for (const Linha& l : linhas) {
            // The insert runs only when the update matched nothing. History lines skip both
            // statements but still advance the count below.
            if (!l.historico && actualizar(comandos, proprietario, exploracao, l, hoje) == 0)
                criar(comandos, proprietario, exploracao, l, hoje);
            if (progresso)
                progresso(++feitas);
        }
    }
    // Reached only after every line succeeded; a throw above leaves the transaction uncommitted.
    t.commit();
}

}  // namespace GravacaoAnexo

/*
 * Keeps listing definitions in two tables of the work file under a number. Listagens holds one
 * header row per number; Listagens1 holds one row per column, with its 1-based position in Ordem.
 * A save deletes and rewrites both tables inside one transaction, and a load reads them back with
 * the columns in Ordem order. The formula text and its decimals are stored in separate fields and
 * joined again with "|" on load. Only GravarListagem turns a db::Error into a message; the other
 * functions let it propagate.
 */
#include "listings/parametrised/ListagensGuardadas.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <cmath>

namespace ListaParam {

qint32 MaiorNumeroListagem(const db::Database& base)
{
    // An empty table gives NULL. When that converts to 0, the first new definition is numbered 1.
    return base.connection().scalar(QStringLiteral("SELECT max(Numero) FROM ") + base.qualify("Listagens")).toInt();
}

bool ExisteListagem(const db::Database& base, qint32 numero)
{
    return base.connection()
        .scalar(QStringLiteral("SELECT count(*) FROM ") + base.qualify("Listagens") + QStringLiteral(" WHERE Numero = ?"),
                {numero})
        .toInt()
           > 0;
}

namespace {

void escrever(const db::Database& base, const Definicao& d, qint32 n, const QString& utilizador, const QDate& hoje)
{
    db::Connection& c = base.connection();
    const QString listagens = base.qualify("Listagens");
    const QString colunas = base.qualify("Listagens1");
    // Deleting before inserting makes a rewrite under an existing number replace the old rows
    // instead of duplicating them. For a new number the deletes find nothing.
    c.execute("DELETE FROM " + listagens + " WHERE Numero = ?", {n});
    c.execute("INSERT INTO " + listagens
                  + " (Numero, Nome, Letra, Linhas, Tamanho, Utilizador, DtCriacao) VALUES (?, ?, ?, ?, ?, ?, ?)",
              {n, d.nome.trimmed().left(100), d.letra, d.linhas ? 1 : 0, d.tamanho, utilizador, hoje});
    c.execute("DELETE FROM " + colunas + " WHERE Numero = ?", {n});
    for (int i = 0; i < d.colunas.size(); ++i) {
        const Coluna& col = d.colunas[i];
        int decimais = 0;
        // The formula is cut to 255 characters before SepararDecimais takes the decimals out. Load
        // joins them back as "formula|decimais".
        const QString formula = SepararDecimais(col.formula.left(255), decimais);
        c.execute("INSERT INTO " + colunas
                      + " (Numero, Campo, Ordem, Cabecalho, LimInferior, LimSuperior, Formula, Decimais, Imprimir, "
                        "Somatorio, Primario) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {n, col.campo, i + 1, col.cabecalho.left(100), col.limInferior, col.limSuperior, formula, decimais,
                   col.imprimir, col.somatorio, int(std::nearbyint(ValorNumerico(col.primario)))});
    }
}

}  // namespace

Gravacao GravarListagem(const db::Database& base, const Definicao& definicao, qint32 numero,
                        const QString& utilizador, const QDate& hoje)
{
    Gravacao g;
    try {
        db::Transaction t(base.connection());
        // The next number is taken inside the write transaction, so two concurrent saves cannot
        // pick the same one. A positive numero is written over as given.
        const qint32 n = numero > 0 ? numero : MaiorNumeroListagem(base) + 1;
        escrever(base, definicao, n, utilizador, hoje);
        // The commit comes only after the header and every column row are written. A db::Error
        // thrown earlier leaves the transaction uncommitted and g.numero at 0.
        t.commit();
        g.numero = n;
    } catch (const db::Error& e) {
        g.erro = QStringLiteral("Ocorreu o Erro: ") + QString::number(e.number()) + QStringLiteral("\r\n")
                 + e.description() + QStringLiteral("\r\n\r\nListagem não gravada!");
    }
    return g;
}

ListagemGuardada CarregarListagem(const db::Database& base, qint32 numero)
{
    ListagemGuardada g;
    db::Connection& c = base.connection();
    {
        db::Statement st(c, "SELECT Nome, Letra, Linhas, Tamanho FROM " + base.qualify("Listagens") + " WHERE Numero = ?");
        st.bind(1, numero);
        if (st.step()) {
            g.existe = true;
            g.definicao.nome = st.value(0).toString();
            g.definicao.letra = st.value(1).toString();
            g.definicao.linhas = st.value(2).toInt() == 1;
            g.definicao.tamanho = st.value(3).toDouble();
        }
    }
    // Columns are read even when no header row exists. In that case existe stays false and the
    // definition keeps only its columns.
    db::Statement st(c, "SELECT Campo, Cabecalho, LimInferior, LimSuperior, Formula, Decimais, Imprimir, Somatorio, "
                        "Primario FROM "
                            + base.qualify("Listagens1") + " WHERE Numero = ? ORDER BY Ordem");
    st.bind(1, numero);
    while (st.step()) {
        Coluna col;
        col.campo = st.value(0).toString();
        col.cabecalho = st.value(1).toString();
        col.limInferior = st.value(2).toString();
        col.limSuperior = st.value(3).toString();
        // Stored "{Peso}*2" with 1 decimal comes back as "{Peso}*2|1".
        col.formula = st.value(4).toString() + u'|' + QString::number(st.value(5).toInt());
        col.imprimir = st.value(6).toInt();
        col.somatorio = st.value(7).toInt();
        col.primario = st.value(8).toString();
        g.definicao.colunas << col;
    }
    return g;
}

QList<ResumoListagem> ListagensGuardadas(const db::Database& base)
{
    QList<ResumoListagem> r;
    db::Statement st(base.connection(),
                     "SELECT Numero, Nome, Utilizador, DtCriacao FROM " + base.qualify("Listagens") + " ORDER BY Numero");
    while (st.step())
        r << ResumoListagem{st.value(0).toInt(), st.value(1).toString(), st.value(2).toString(),
                            QDate::fromString(st.value(3).toString().left(10), Qt::ISODate)};
    return r;
}

void EliminarListagem(const db::Database& base, qint32 numero)
{
    // The column rows go before the header, and both deletes commit together.
    db::Transaction t(base.connection());
    base.connection().execute("DELETE FROM " + base.qualify("Listagens1") + " WHERE Numero = ?", {numero});
    base.connection().execute("DELETE FROM " + base.qualify("Listagens") + " WHERE Numero = ?", {numero});
    t.commit();
}

}  // namespace ListaParam

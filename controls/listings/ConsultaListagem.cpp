/*
 * Builds one SELECT statement piece by piece and opens it as a snapshot. The constructor fixes the
 * FROM source. Campos, Nome, Onde and Entre each append to the select list, the joins, or the
 * conditions and their bound values, and each returns the object so calls can chain. Sql assembles
 * these parts in a fixed order, and Abrir sends that text with the collected values. Values are
 * bound by position, so their order is the order in which conditions were added.
 */
#include "controls/listings/ConsultaListagem.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

namespace listagens {

namespace {

// A master's table, its key columns in the order Nome pairs them with the row's columns, and the
// column holding the name shown.
struct TabelaMestre {
    const char* tabela;
    QStringList chaves;
    const char* nome;
};

// A value outside the listed cases falls through to an empty table name with no keys.
TabelaMestre mestre(Mestre m)
{
    switch (m) {
    case Mestre::Proprietario:
        return {"Proprietarios", {"Numero"}, "Nome"};
    case Mestre::Exploracao:
        return {"Exploracoes", {"Proprietario", "Exploracao"}, "Designacao"};
    case Mestre::Parque:
        return {"Parques", {"Proprietario", "Exploracao", "Numero"}, "Designacao"};
    case Mestre::Matadouro:
        return {"Matadouros", {"Codigo"}, "Nome"};
    case Mestre::Cliente:
        return {"Clientes", {"Numero"}, "Nome"};
    case Mestre::Fornecedor:
        return {"Fornecedores", {"Numero"}, "Nome"};
    case Mestre::Transportador:
        return {"Transportadores", {"Numero"}, "Nome"};
    case Mestre::Raca:
        return {"TbRacas", {"Codigo"}, "Designacao"};
    case Mestre::Aptidao:
        return {"TbAptidao", {"Codigo"}, "Designacao"};
    }
    return {"", {}, ""};
}

}  // namespace

// With both bounds over column "Data" this gives "(Data >= ? AND Data < ?)". With one bound it
// gives a single comparison. With none it gives "1", which WHERE treats as true, so nothing is
// filtered. The placeholders appear in the same order that Valores pushes its values.
QString IntervaloDias::Condicao(const QString& coluna) const
{
    QStringList partes;
    if (de_.isValid())
        partes << coluna + " >= ?";
    if (ate_.isValid())
        partes << coluna + " < ?";
    return partes.isEmpty() ? QStringLiteral("1") : '(' + partes.join(" AND ") + ')';
}

// The day after the last one: a stored "YYYY-MM-DD HH:MM:SS" of the last
// day sorts below it, as text.
QVariantList IntervaloDias::Valores() const
{
    QVariantList v;
    if (de_.isValid())
        v << db::dateToText(de_);
    if (ate_.isValid())
        v << db::dateToText(ate_.addDays(1));
    return v;
}

ConsultaListagem::ConsultaListagem(const QString& origem) : origem_(origem) {}

ConsultaListagem& ConsultaListagem::Campos(const QString& campos)
{
    campos_ << campos;
    return *this;
}

ConsultaListagem& ConsultaListagem::Nome(Mestre m, const QString& alias, const QStringList& chaves)
{
    const TabelaMestre t = mestre(m);
    const QString juntado = alias + "_";
    QStringList ligacoes;
    for (int i = 0; i < t.chaves.size() && i < chaves.size(); ++i)
        ligacoes << juntado + '.' + t.chaves[i] + " = " + chaves[i];
    juncoes_ << QStringLiteral("LEFT JOIN %1 AS %2 ON %3").arg(t.tabela, juntado, ligacoes.join(" AND "));
    campos_ << QStringLiteral("%1.%2 AS %3").arg(juntado, t.nome, alias);
    return *this;
}

// The parentheses keep an OR inside the caller's condition from spreading across the AND that
// joins the conditions. The values append in call order to match the placeholders.
ConsultaListagem& ConsultaListagem::Onde(const QString& condicao, const QVariantList& valores)
{
    condicoes_ << '(' + condicao + ')';
    valores_ << valores;
    return *this;
}

ConsultaListagem& ConsultaListagem::Entre(const QString& coluna, const IntervaloDias& dias)
{
    return Onde(dias.Condicao(coluna), dias.Valores());
}

ConsultaListagem& ConsultaListagem::Ordem(const QString& ordem)
{
    ordem_ = ordem;
    return *this;
}

QString ConsultaListagem::Sql() const
{
    // The parts go in this order: select list (or * when Campos was never called), source, every
    // join, WHERE, then ORDER BY.
    QString sql = "SELECT " + (campos_.isEmpty() ? QStringLiteral("*") : campos_.join(", ")) + " FROM " + origem_;
    for (const QString& j : juncoes_)
        sql += ' ' + j;
    if (!condicoes_.isEmpty())
        sql += " WHERE " + condicoes_.join(" AND ");
    if (!ordem_.isEmpty())
        sql += " ORDER BY " + ordem_;
    return sql;
}

QVariantList ConsultaListagem::Valores() const
{
    return valores_;
}

// Sql() and valores_ come from the same object, so the text and the bound values always match in
// count and order.
db::Recordset ConsultaListagem::Abrir(const db::Database& base) const
{
    return db::Recordset::openSnapshot(base, Sql(), valores_);
}

}  // namespace listagens

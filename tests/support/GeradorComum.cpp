/*
 * Holds what the generator's parts share: an insert prepared from a column list, a statement rerun
 * per row, a loop over a query's rows, the reading of stored dates, and the generated user names
 * and ear tags.
 */
#include "tests/support/GeradorComum.h"

#include "core/Mod_Geral_Auricular.h"
#include "platform/db/Connection.h"

namespace gerador::detalhe {

// One placeholder per column, so each row's values must follow the column list in order and count.
Insercao::Insercao(db::Connection& c, const QString& tabela, const QStringList& colunas)
    : st_(c, "INSERT INTO " + tabela + " (" + colunas.join(", ") + ") VALUES ("
                 + QStringList(colunas.size(), "?").join(", ") + ")")
{
}

void Insercao::operator()(const QVariantList& valores)
{
    // Reset before binding again, so the one prepared statement can run for every row.
    st_.reset();
    st_.bindAll(valores);
    st_.execute();
}

void Repetida::operator()(const QVariantList& valores)
{
    st_.reset();
    st_.bindAll(valores);
    st_.execute();
}

void cadaLinha(db::Connection& c, const QString& sql, const std::function<void(const db::Statement&)>& linha,
               const QVariantList& valores)
{
    db::Statement st(c, sql);
    st.bindAll(valores);
    while (st.step())
        linha(st);
}

QDate dataDe(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    if (valor.typeId() == QMetaType::QDate)
        return valor.toDate();
    // A date stored as text may carry a time; only its first ten characters, yyyy-MM-dd, are
    // parsed.
    return QDate::fromString(valor.toString().left(10), Qt::ISODate);
}

QString utilizadorGerado(int i)
{
    // Accents and a cedilla: the user keys fold them.
    static const QStringList nomes = {"Conceição", "João Ção", "ÁGUEDA", "Estêvão"};
    // Repeats every four: i = 5 gives the second name.
    return nomes[i % utilizadoresGerados];
}

QString auricularGerado(int grupo2, int grupo6)
{
    return QString("PT%1%2%3")
        .arg(Mod_Geral::CalcularCD(static_cast<qint16>(grupo2), grupo6))
        .arg(grupo2, 2, 10, QChar('0'))
        .arg(grupo6, 6, 10, QChar('0'));
}

}  // namespace gerador::detalhe

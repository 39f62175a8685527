/*
 * Reads a holding's annex lines from Livros, and from LivrosHST as well when history is asked for,
 * each left-joined to LivrosAnexo on owner, holding and line, so a book line with no annex record
 * still comes back with null annex fields. parte builds one SELECT per table and writes that
 * table's origin in as a constant column. Ler unions the two SELECTs, binds owner, holding and
 * optional bounds, and turns each row into a Linha. Numbers go through inteiro, and birth dates go
 * through a per-call cache in data. Campos fixes the order of the annex columns that follow the
 * first eight.
 */
#include "book/printing/LinhasAnexo.h"

#include "core/DateText.h"
#include "core/Numeros.h"
#include "data/lookups/Consulta.h"
#include "platform/db/Statement.h"

#include <QHash>

#include <cmath>

namespace LinhasAnexo {

namespace {

// historico goes into the SQL as a literal eighth column (0 for Livros, 1 for LivrosHST), so each
// row keeps its origin through the union. Both halves use the same ?1..?4 placeholders, so one set
// of bound values serves both.
QString parte(const QString& livro, int historico, bool intervalo)
{
    QString sql = QStringLiteral("SELECT L.Linha, L.Auricular, L.DtNascimento, L.Sexo, L.Raca, L.AuricularMae, "
                                 "L.LinhaEliminada, %1 AS Historico")
                      .arg(historico);
    // Appended in Campos order, so result column 8 + i holds year i of Linha::anos.
    for (const QString& c : Campos())
        sql += QStringLiteral(", A.") + c;
    sql += QStringLiteral(" FROM %1 L LEFT JOIN LivrosAnexo A ON A.Proprietario = L.Proprietario "
                          "AND A.Exploracao = L.Exploracao AND A.Linha = L.Linha "
                          "WHERE L.Proprietario = ?1 AND L.Exploracao = ?2")
               .arg(livro);
    // BETWEEN is inclusive, so lines ?3 and ?4 themselves are read.
    if (intervalo)
        sql += QStringLiteral(" AND L.Linha BETWEEN ?3 AND ?4");
    return sql;
}

QString texto(const QVariant& v)
{
    // A null field becomes an empty QString.
    return v.isNull() ? QString() : v.toString();
}

qint32 inteiro(const QVariant& v)
{
    // A stored whole number needs no reading as text (22 of them a line).
    if (v.typeId() == QMetaType::LongLong)
        return qint32(v.toLongLong());
    // Other values are read as text and rounded to the nearest whole number with lround, so 2.5
    // becomes 3.
    return qint32(std::lround(Numeros::LerNumero(texto(v))));
}

// A holding's animals share few birth dates, and formatting one costs more
// than the rest of its line: each stored text is formatted once a reading.
QString data(const QVariant& v, QHash<QString, QString>& formatadas)
{
    const QString guardada = texto(v);
    auto it = formatadas.constFind(guardada);
    if (it == formatadas.constEnd()) {
        // An unreadable stored date is cached as an empty string, so it is not parsed again.
        const QDate d = db::textToDate(guardada);
        it = formatadas.insert(guardada, d.isValid() ? DateText::shortDate(d) : QString());
    }
    return it.value();
}

}  // namespace

const QStringList& Campos()
{
    // Built once, on first call, as a function-local static. That gives 2 + 10 + 10 = 22 names,
    // matching NumeroAnos.
    static const QStringList campos = [] {
        QStringList c{QStringLiteral("PremiosMachos1"), QStringLiteral("PremiosMachos2")};
        for (const char* grupo : {"PremiosVacas", "IndemComp"})
            for (int i = 1; i <= 10; ++i)
                c << QString::fromLatin1(grupo) + QString::number(i);
        return c;
    }();
    return campos;
}

std::vector<Linha> Ler(qint32 proprietario, const QString& exploracao, bool historico,
                       std::optional<Intervalo> intervalo)
{
    QString sql = parte(QStringLiteral("Livros"), 0, intervalo.has_value());
    if (historico)
        sql += QStringLiteral(" UNION ALL ") + parte(QStringLiteral("LivrosHST"), 1, intervalo.has_value());
    // Orders by Linha and then by the Historico column, so for equal line numbers the current
    // book's row (0) comes before the history row (1).
    sql += QStringLiteral(" ORDER BY 1, 8");
    QVariantList valores{proprietario, exploracao};
    // The bounds are bound only when the range clause, and with it ?3 and ?4, is in the SQL.
    if (intervalo)
        valores << intervalo->primeira << intervalo->ultima;
    std::vector<Linha> linhas;
    // The date cache lasts for one Ler call only.
    QHash<QString, QString> datas;
    Consulta::cadaLinha(sql, valores, [&](const db::Statement& s) {
        Linha l;
        l.linha = inteiro(s.value(0));
        l.auricular = texto(s.value(1));
        l.nascimento = data(s.value(2), datas);
        l.sexo = texto(s.value(3));
        l.raca = texto(s.value(4));
        l.auricularMae = texto(s.value(5));
        // Only a stored 1 counts as true; any other value reads as false.
        l.eliminada = inteiro(s.value(6)) == 1;
        l.historico = inteiro(s.value(7)) == 1;
        for (int i = 0; i < NumeroAnos; ++i)
            l.anos[std::size_t(i)] = inteiro(s.value(8 + i));
        linhas.push_back(std::move(l));
        return true;
    });
    return linhas;
}

QString Ano(qint32 ano)
{
    // 0 gives an empty text and 7 gives "7".
    return ano == 0 ? QString() : QString::number(ano);
}

}  // namespace LinhasAnexo

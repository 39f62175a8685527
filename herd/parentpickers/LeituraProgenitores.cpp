/*
 * Reads the rows of the four parent lists from the database, with no widgets involved. Ler sends
 * the ancestor lists (Touros, VacasAsc) to one query on TbAscendentes, filtered by sex. It sends
 * the holding lists (Femeas, Machos) to a query on Animais joined to pens, situations and breeds.
 * Each row starts with an empty value for the marker column, then holds one value per column in
 * the order Colunas gives. Null text becomes a null QString, and a null date becomes an invalid
 * QDate.
 */
#include "herd/parentpickers/LeituraProgenitores.h"

#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "documents/picker/LeituraAnimais.h"
#include "platform/db/Database.h"
#include "platform/db/LikePrefix.h"
#include "platform/db/Statement.h"

namespace LeituraProgenitores {

namespace {

// Dates come back as text and are parsed by db::textToDate; a null value gives an invalid QDate
// rather than a parse attempt.
QDate data(const QVariant& v)
{
    return v.isNull() ? QDate() : db::textToDate(v.toString());
}

QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

QList<Linha> animais(Lista lista, qint32 proprietario, const QString& exploracao, const QString& mascara)
{
    const bool femeas = lista == Lista::Femeas;
    // The sixth column is the only one that differs. For dams it is the latest birth date among
    // animals whose AuricularMae is this animal, which is null when she has no offspring. For
    // males it is the situation's designation.
    QString sql = QStringLiteral(
        "SELECT a.Auricular, a.NumCasa, a.Sigla, a.Nome, a.DtNascimento, %1, a.AuricularMae, a.AuricularPai,"
        " r.Designacao, p.Designacao"
        " FROM Animais a"
        " LEFT JOIN Parques p ON a.Parque = p.Numero AND a.Exploracao = p.Exploracao"
        " AND a.Proprietario = p.Proprietario"
        " LEFT JOIN TbSituacoes s ON a.Situacao = s.Codigo"
        " LEFT JOIN TbRacas r ON r.Codigo = a.Raca"
        " WHERE a.Proprietario = ? AND a.Exploracao = ? AND a.Sexo = ?")
                      .arg(femeas ? QStringLiteral("(SELECT MAX(c.DtNascimento) FROM Animais c"
                                                   " WHERE c.AuricularMae = a.Auricular)")
                                  : QStringLiteral("s.Designacao"));
    QVariantList valores = {proprietario, exploracao, femeas ? QStringLiteral("F") : QStringLiteral("M")};
    if (femeas) {
        // Only dams are limited to valid situations. Because s comes from a LEFT JOIN, a dam with
        // no matching situation has a null Valido and is dropped too.
        sql += QStringLiteral(" AND s.Valido = 1");
        // The mask's condition and its values are appended after the three base values, so the
        // placeholders still bind in order.
        if (LeituraAnimais::ComMascara(mascara)) {
            const db::LikeCondition like = db::likeCondition(QStringLiteral("a.Auricular"), db::likePattern(mascara));
            sql += QStringLiteral(" AND ") + like.sql;
            valores.append(like.values);
        }
    }
    sql += QStringLiteral(" ORDER BY a.Auricular");
    db::Statement st(Arranque::DBase().connection(), sql);
    st.bindAll(valores);
    // Today is read once before the loop, so every age in one read uses the same date.
    const QDate hoje = Relogio::Hoje();
    QList<Linha> linhas;
    while (st.step()) {
        const QDate nascimento = data(st.value(4));
        // Twelve values, matching the dam/sire column list: the empty marker, eleven query
        // columns, and the age inserted after the birth date.
        linhas.append({QString(), texto(st.value(0)), texto(st.value(1)), texto(st.value(2)), texto(st.value(3)),
                       nascimento, Idade(nascimento, hoje),
                       femeas ? QVariant(data(st.value(5))) : QVariant(texto(st.value(5))), texto(st.value(6)),
                       texto(st.value(7)), texto(st.value(8)), texto(st.value(9))});
    }
    return linhas;
}

QList<Linha> ascendentes(Lista lista)
{
    db::Statement st(Arranque::DBase().connection(),
                     "SELECT SIA, NumCasa, Nome, DtNascimento, Origem, Criador, Obs FROM TbAscendentes"
                     " WHERE Sexo = ? ORDER BY SIA");
    // Touros asks for sex M; any other list reaching here asks for F.
    st.bind(1, lista == Lista::Touros ? QStringLiteral("M") : QStringLiteral("F"));
    QList<Linha> linhas;
    // Eight values: the empty marker, then the seven selected columns in the order of the
    // ancestors' column list.
    while (st.step())
        linhas.append({QString(), texto(st.value(0)), texto(st.value(1)), texto(st.value(2)), data(st.value(3)),
                       texto(st.value(4)), texto(st.value(5)), texto(st.value(6))});
    return linhas;
}

}  // namespace

QList<Coluna> Colunas(Lista lista)
{
    // Femeas and Machos share twelve columns and differ only at index 7. The ancestor lists break
    // out to the eight-column list below. The third field marks date columns.
    switch (lista) {
    case Lista::Femeas:
    case Lista::Machos:
        return {{"Seleccao", "  "},
                {"Auricular", "Auricular (SIA)"},
                {"NumCasa", "Num.Casa"},
                {"Sigla", "Sigla/Tatuagem"},
                {"Nome", "Nome Animal"},
                {"DtNascimento", "Dt.Nascimento", true},
                {"Idade", "Idade"},
                lista == Lista::Femeas ? Coluna{"UltimoParto", "Último Parto", true} : Coluna{"Situacao", "Situação"},
                {"AuricularMae", "Auricular Mãe"},
                {"AuricularPai", "Auricular Pai"},
                {"Raca", "Raça"},
                {"Parque", "Parque"}};
    case Lista::Touros:
    case Lista::VacasAsc:
        break;
    }
    return {{"Seleccao", "  "},       {"SIA", "S.I.A."},     {"NumCasa", "Num.Casa"}, {"Nome", "Nome Animal"},
            {"DtNascimento", "Dt.Nascimento", true}, {"Origem", "Origem"}, {"Criador", "Criador"}, {"Obs", "Obs"}};
}

QList<Linha> Ler(Lista lista, qint32 proprietario, const QString& exploracao, const QString& mascara)
{
    // The ancestor lists ignore proprietario, exploracao and mascara entirely.
    if (lista == Lista::Touros || lista == Lista::VacasAsc)
        return ascendentes(lista);
    return animais(lista, proprietario, exploracao, mascara);
}

QVariant Idade(const QDate& nascimento, const QDate& hoje)
{
    if (!nascimento.isValid())
        return QVariant();
    // Days are ignored. Born 2020-03-15, today 2021-02-20: 12*1 + (2-3) = 11. Born 2020-01-31,
    // today 2020-02-01: 1. A today before the birth gives a negative number.
    return 12 * (hoje.year() - nascimento.year()) + (hoje.month() - nascimento.month());
}

}  // namespace LeituraProgenitores

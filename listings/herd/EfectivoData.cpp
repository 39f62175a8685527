/*
 * Fills this workstation's temporary herd table for one holding at a reference date. A single
 * INSERT from a SELECT copies the open register-book lines, joined to the animal's house number
 * and situation name. Annulled lines are then deleted and, when asked, lines born outside the
 * chosen range. The same SELECT, with its parameters written in as literals, is also produced as
 * text for the clipboard.
 */
#include "listings/herd/EfectivoData.h"

#include "core/Partilhados.h"
#include "platform/db/Statement.h"

#include <QVariantList>

namespace EfectivoData {

namespace {

QList<db::Field> colunas()
{
    using namespace listagens;
    return {Texto("Auricular", 16),    Data("DtNascimento"),   Texto("Sexo", 1),      Texto("AuricularMae", 16),
            Texto("EntDocumento", 10), Data("EntDataEntrada"), Texto("NumCasa", 10),  Inteiro("Situacao"),
            Texto("Situacao1", 50),    Data("SaiDataSaida"),   Texto("SaiDocumento", 10), Inteiro("LinhaEliminada")};
}

// Names the temporary table's columns in the order the SELECT list fills them. The INSERT pairs
// them by position, so this list and the select list must keep the same order.
const QString camposTabela = QStringLiteral(
    "Auricular, DtNascimento, Sexo, AuricularMae, EntDocumento, EntDataEntrada, NumCasa, Situacao, Situacao1, "
    "SaiDataSaida, SaiDocumento, LinhaEliminada");

// The selection, its values in order.
QString seleccao(const Seleccao& s, QVariantList& valores)
{
    QString sql = QStringLiteral(
        "SELECT L.Auricular, L.DtNascimento, L.Sexo, L.AuricularMae, L.EntDocumento, L.EntDataEntrada, A.NumCasa, "
        "A.Situacao, S.Designacao AS Situacao1, L.SaiDataSaida, L.SaiDocumento, L.LinhaEliminada "
        "FROM Livros AS L LEFT JOIN Animais AS A ON L.Auricular = A.Auricular "
        "LEFT JOIN TbSituacoes AS S ON A.Situacao = S.Codigo "
        "WHERE L.Proprietario = ? AND L.Exploracao = ? AND L.EntDataEntrada < ? "
        "AND (L.SaiDataSaida IS NULL OR L.SaiDataSaida >= ?)");
    // Entered on D at any hour counts; an exit on D at any hour too.
    valores = {s.proprietario, s.exploracao, db::dateToText(s.referencia.addDays(1)), db::dateToText(s.referencia)};
    // A sex filter is added only with its value, so the number of values always equals the number
    // of placeholders.
    if (!s.sexo.isEmpty()) {
        sql += QStringLiteral(" AND L.Sexo = ?");
        valores << s.sexo;
    }
    return sql;
}

}  // namespace

QString NomeTabela()
{
    return listagens::NomeTabelaTemporaria(QStringLiteral("EfectivoData"));
}

std::unique_ptr<listagens::TabelaTemporaria> Construir(db::Connection& ligacao, const Seleccao& s)
{
    auto tabela = std::make_unique<listagens::TabelaTemporaria>(ligacao, QStringLiteral("EfectivoData"), colunas());
    QVariantList valores;
    const QString sql = seleccao(s, valores);
    tabela->Executar(QStringLiteral("INSERT INTO {T} (") + camposTabela + QStringLiteral(") ") + sql, valores);
    // Only a flag equal to 1 deletes a line. A NULL flag fails the comparison, so that line stays.
    tabela->Executar(QStringLiteral("DELETE FROM {T} WHERE LinhaEliminada = 1"));
    if (s.filtrarNascimento) {
        // An invalid date leaves that side of the range open. A NULL birth date fails both
        // comparisons, so its line is never deleted here.
        if (s.nascidosDe.isValid())
            tabela->Executar(QStringLiteral("DELETE FROM {T} WHERE DtNascimento < ?"), {db::dateToText(s.nascidosDe)});
        // The upper bound is inclusive: lines are deleted from the day after nascidosAte onwards,
        // so an animal born on that very day stays.
        if (s.nascidosAte.isValid())
            tabela->Executar(QStringLiteral("DELETE FROM {T} WHERE DtNascimento >= ?"),
                             {db::dateToText(s.nascidosAte.addDays(1))});
    }
    return tabela;
}

QString TextoSeleccao(const Seleccao& s)
{
    QVariantList valores;
    QString sql = seleccao(s, valores);
    QString texto;
    int v = 0;
    for (const QChar c : sql) {
        // Each placeholder takes the next value in order. String values are quoted, with their
        // inner apostrophes doubled; other values are written with toString. A placeholder beyond
        // the last value is left as "?".
        if (c == u'?' && v < valores.size()) {
            const QVariant& valor = valores[v++];
            texto += valor.metaType().id() == QMetaType::QString
                         ? u'\'' + Mod_Geral::DuplicarPlicas(valor) + u'\''
                         : valor.toString();
        } else {
            texto += c;
        }
    }
    // The semicolon makes the copied text a complete statement.
    return texto + u';';
}

}  // namespace EfectivoData

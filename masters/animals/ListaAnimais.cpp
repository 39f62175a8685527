/*
 * Builds the animal list's SQL from the user's choices. The choice of owner, holding and pen
 * decides which columns are hidden, and each hidden column adds an equality filter. The builder's
 * condition and the valid box are added after these, and the order comes from a column's field
 * with a tie-break on the tag. The list is opened as a keyed set on Animais. The file also turns a
 * typed search into a bound condition by field type, and writes the printout's observations.
 */
#include "masters/animals/ListaAnimais.h"

#include "core/DateText.h"
#include "core/Numeros.h"
#include "platform/db/LikePrefix.h"

#include <QDate>
#include <QHash>

namespace ListaAnimais {

namespace {

// The designations of the joined tables, one row each by its key.
const QString racas = "(SELECT Designacao FROM TbRacas WHERE TbRacas.Codigo = Animais.Raca)";
const QString situacoes = "(SELECT Designacao FROM TbSituacoes WHERE TbSituacoes.Codigo = Animais.Situacao)";
// A pen's number repeats across holdings and owners, so the pen is matched on all three keys.
const QString parques = "(SELECT Designacao FROM Parques WHERE Parques.Numero = Animais.Parque"
                        " AND Parques.Exploracao = Animais.Exploracao AND Parques.Proprietario = Animais.Proprietario)";
const QString valido = "(SELECT Valido FROM TbSituacoes WHERE TbSituacoes.Codigo = Animais.Situacao)";
const QString proprietarios = "(SELECT Nome FROM Proprietarios WHERE Proprietarios.Numero = Animais.Proprietario)";
const QString aptidoes = "(SELECT Designacao FROM TbAptidao WHERE TbAptidao.Codigo = Animais.Aptidao)";

// Each designation is returned under a name ending in 1, which the grid columns read. Any sex
// other than 'M' shows as "Fêmea".
const QString selecao = "SELECT Animais.*, CASE WHEN Animais.Sexo = 'M' THEN 'Macho' ELSE 'Fêmea' END AS Sexo1, "
                        + racas + " AS Raca1, " + situacoes + " AS Situacao1, " + parques + " AS Parque1, " + valido
                        + " AS Valido, " + proprietarios + " AS Proprietario1, " + aptidoes + " AS Aptidao1 FROM Animais";

QString pt(const QString& expressao)
{
    return expressao + " COLLATE PT";
}

// A typed date in the short format or a common one; two-digit years from
// 1930 to 2029.
std::optional<QDate> lerData(const QString& texto)
{
    // The formats are tried in order, and the first one that gives a valid date wins.
    const QStringList formatos = {DateText::format(), "d-M-yyyy", "d/M/yyyy", "d.M.yyyy",
                                  "yyyy-M-d", "d-M-yy", "d/M/yy"};
    for (const QString& formato : formatos) {
        QDate dia = QDate::fromString(texto, formato);
        if (!dia.isValid())
            continue;
        // Two-digit years are read in the 1900s, so those before 1930 are moved a century on:
        // "5/3/25" gives 1925 and then 2025, while "5/3/45" stays 1945.
        if (formato.count('y') == 2 && dia.year() < 1930)
            dia = dia.addYears(100);
        return dia;
    }
    return std::nullopt;
}

}  // namespace

const QList<Coluna>& Colunas()
{
    // The order fixes the indices ColunaProprietario (1), ColunaExploracao (2) and ColunaParque
    // (14). Widths are in twips.
    static const QList<Coluna> colunas = {
        {"Auricular", "Auricular", 1800},          {"Proprietario", "Proprietario1", 2700},
        {"Exploração", "Exploracao", 1300},        {"Sexo", "Sexo1", 800},
        {"Dt.Nascimento", "DtNascimento", 1600},   {"Raça", "raca1", 1800},
        {"Nome", "Nome", 1800},                    {"Num.Casa", "NumCasa", 1200},
        {"Sigla/Tatuagem", "sigla", 1800},         {"Id.Electrónica", "Chip", 1800},
        {"Marca da Mãe", "AuricularMae", 1800},    {"Marca do Pai", "AuricularPai", 1800},
        {"Nome do Pai", "NomePai", 1800},          {"Aptidão", "Aptidao1", 1500},
        {"Parque", "Parque1", 1500},               {"Situação", "Situacao1", 1500},
    };
    return colunas;
}

QString ExpressaoOrdem(const QString& ordem)
{
    // Columns that show a designation sort by the looked-up name in PT collation, not by its code.
    // Keys are lower case because the lookup lowers the field name.
    static const QHash<QString, QString> expressoes = {
        {"auricular", "Animais.Auricular"},  {"proprietario1", pt(proprietarios)}, {"sexo1", "Animais.Sexo"},
        {"dtnascimento", "Animais.DtNascimento"}, {"situacao1", pt(situacoes)},  {"raca1", pt(racas)},
        {"parque1", pt(parques)},            {"exploracao", "Animais.Exploracao"}, {"aptidao1", pt(aptidoes)},
        {"nome", pt("Animais.Nome")},
    };
    // A field not in the table orders by its own name, for example "NumCasa".
    return expressoes.value(ordem.toLower(), ordem);
}

QList<int> ColunasEscondidas(const Escolhas& e)
{
    if (e.Proprietario == 0)
        return {};
    // The choices cascade: a holding counts only with an owner, and a pen only with a holding.
    // Owner 5 with an empty holding and pen 3 hides only the owner column.
    if (e.Exploracao.trimmed().isEmpty())
        return {ColunaProprietario};
    if (e.Parque == 0)
        return {ColunaProprietario, ColunaExploracao};
    return {ColunaProprietario, ColunaExploracao, ColunaParque};
}

QString Consulta(const Escolhas& e, const QString& ordem, QVariantList& valores)
{
    valores.clear();
    QStringList condicoes;
    // The filters come from the hidden columns, so a hidden column always has its equality filter.
    const QList<int> escondidas = ColunasEscondidas(e);
    if (escondidas.contains(ColunaProprietario)) {
        condicoes << "Animais.Proprietario = ?";
        valores << e.Proprietario;
    }
    if (escondidas.contains(ColunaExploracao)) {
        condicoes << "Animais.Exploracao = ?";
        valores << e.Exploracao;
    }
    if (escondidas.contains(ColunaParque)) {
        condicoes << "Animais.Parque = ?";
        valores << e.Parque;
    }
    // The builder's condition in brackets, so that an "ou" of its own never
    // lets an animal past the valid box.
    if (!e.Filtro.trimmed().isEmpty())
        condicoes << "(" + e.Filtro + ")";
    if (e.Validos)
        condicoes << valido + " = 1";
    const QString expressao = ExpressaoOrdem(ordem);
    QString sql = selecao;
    if (!condicoes.isEmpty())
        sql += " WHERE " + condicoes.join(" AND ");
    sql += " ORDER BY " + expressao;
    // The tag is added only when it is not already the order, to keep the order of ties stable.
    if (expressao.compare("Animais.Auricular", Qt::CaseInsensitive) != 0)
        sql += ", Animais.Auricular";  // ties always in one order
    return sql;
}

db::Recordset Abrir(const db::Database& db, const Escolhas& e, const QString& ordem)
{
    QVariantList valores;
    const QString sql = Consulta(e, ordem, valores);
    return db::Recordset::openKeyed(db, "Animais", sql, valores);
}

std::optional<Busca> CondicaoBusca(db::FieldType tipo, const QString& campo, const QString& texto)
{
    const QString nome = db::Database::quote(campo);
    const bool curinga = texto.contains('*') || texto.contains('?');
    switch (tipo) {
    case db::FieldType::Date: {
        const std::optional<QDate> dia = lerData(texto);
        if (!dia)
            return std::nullopt;
        // Compares only the date part, so a time stored with the date does not stop a match.
        return Busca{"date(" + nome + ") = ?", {*dia}};
    }
    case db::FieldType::Text:
    case db::FieldType::Memo:
        break;
    default:
        // Without a wildcard a number matches by value. With one, the number is compared as text,
        // so "12*" matches 12, 120 and 1234.
        if (!curinga)
            return Busca{nome + " = ?", {Numeros::LerNumero(texto)}};
        return Busca{"CAST(" + nome + " AS TEXT) LIKE ? ESCAPE '\\'", {db::likePattern(texto)}};
    }
    // The range beside the pattern lets a tag's beginning be sought through
    // the index.
    const db::LikeCondition like = db::likeCondition(nome, db::likePattern(texto));
    return Busca{like.sql, like.values};
}

QString Observacoes(qint32 proprietario, const QString& nome, const QString& exploracao,
                    const QString& designacaoExploracao, qint32 parque, const QString& designacaoParque)
{
    // Zero or negative means no owner, so there are no lines at all. The pen line is added
    // whenever a pen is given, with or without a holding.
    if (proprietario <= 0)
        return QString();
    QString obs = "Proprietário: " + QString::number(proprietario) + " - " + nome;
    if (!exploracao.isEmpty())
        obs += "\r\nExploração: " + exploracao + " - " + designacaoExploracao;
    if (parque > 0)
        obs += "\r\nParque: " + QString::number(parque) + " - " + designacaoParque;
    return obs;
}

}  // namespace ListaAnimais

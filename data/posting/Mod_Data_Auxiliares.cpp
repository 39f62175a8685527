/*
 * Answers read-only questions about animals, holdings, dates and growth with one or a few queries
 * on the shared posting connection. Existence checks look only at whether a query gave back a
 * value, and the local helpers turn a Null or unreadable column into 0 or an invalid date. Date
 * arithmetic works on calendar fields, not on elapsed time.
 */
#include "data/posting/Mod_Data_Auxiliares.h"

#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Codigos.h"
#include "data/lookups/Mod_Data_Pesagens.h"
#include "data/lookups/Mod_Data_Producao.h"
#include "data/lookups/Relogio.h"
#include "data/posting/Mod_Data_Distribuicao.h"
#include "data/posting/Escrita.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"

namespace Mod_Data {

namespace {

bool temLinha(const QString& sql, const QVariantList& valores)
{
    // The queries select the constant 1, so only whether a value came back counts, never what it
    // is.
    return posting::ligacao().scalar(sql, valores).isValid();
}

double numero(const QVariant& v)
{
    bool ok = false;
    const double r = v.toDouble(&ok);
    // A Null or non-numeric value, such as the text "abc", reads as 0.
    return v.isNull() || !ok ? 0 : r;
}

QDate dataDe(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    // Text is trimmed and only its first 10 characters are parsed, so a stored date-time text
    // still gives its date; year-first is tried before the two day-first forms.
    const QString t = v.toString().trimmed();
    for (const char* formato : {"yyyy-MM-dd", "dd-MM-yyyy", "dd/MM/yyyy"}) {
        const QDate d = QDate::fromString(t.left(10), QString::fromLatin1(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

}  // namespace

bool ExisteAnimal(const QString& auricular, bool avisar)
{
    if (temLinha("SELECT 1 FROM Animais WHERE Auricular = ?", {auricular}))
        return true;
    if (avisar)
        msg::MsgBox("Não existe um animal com este número...", msg::OKOnly | msg::Exclamation, "Animal Não Existe");
    return false;
}

double CustoDiarioPorAnimal(qint32 proprietario, const QString& exploracao)
{
    const qint32 animais = EfectivoDaExploracao(proprietario, exploracao);
    // No valid animals gives 0 instead of dividing by zero.
    if (animais <= 0)
        return 0;
    return ArredondarCentimos(CustoDiarioDaExploracao(proprietario, exploracao) / animais);
}

qint32 ContarAnimaisValidos(qint32 proprietario, const QString& exploracao, qint32 parque)
{
    QString sql = "SELECT COUNT(a.Auricular) FROM Animais a JOIN TbSituacoes s ON s.Codigo = a.Situacao"
                  " WHERE a.Proprietario = ? AND a.Exploracao = ? AND s.Valido = 1";
    QVariantList valores = {proprietario, exploracao};
    if (parque != -1) {
        sql += " AND a.Parque = ?";
        valores << parque;
    }
    return posting::ligacao().scalar(sql, valores).toInt();
}

qint32 TempoDecorrido(const QVariant& data, const QString& intervalo)
{
    return TempoDecorrido(data, intervalo, Relogio::Hoje());
}

qint32 TempoDecorrido(const QVariant& data, const QString& intervalo, const QDate& hoje)
{
    const QDate d = dataDe(data);
    if (!d.isValid())
        return 0;
    const QString i = intervalo.toLower();
    if (i == "yyyy")
        return hoje.year() - d.year();
    if (i == "q")
        return (hoje.year() - d.year()) * 4 + ((hoje.month() - 1) / 3 - (d.month() - 1) / 3);
    if (i == "d" || i == "y")
        return static_cast<qint32>(d.daysTo(hoje));
    if (i == "w")
        return static_cast<qint32>(d.daysTo(hoje) / 7);
    if (i == "ww") {
        // Sundays crossed: weeks begin on Sunday.
        const auto domingo = [](const QDate& x) { return x.addDays(-(x.dayOfWeek() % 7)); };
        return static_cast<qint32>(domingo(d).daysTo(domingo(hoje)) / 7);
    }
    // Any other interval, "m" included, counts month numbers only: the last day of one month
    // against the first of the next gives 1.
    return (hoje.year() - d.year()) * 12 + (hoje.month() - d.month());
}

DadosAscendente LerAscendente(const QString& sia)
{
    DadosAscendente r;
    r.SIA = sia;
    db::Statement st(posting::ligacao(), "SELECT Criador, Mae, MaeNome, Pai, PaiNome, NumCasa, Nome, Origem, Sexo,"
                                         " DtNascimento FROM TbAscendentes WHERE SIA = ?");
    st.bind(1, sia);
    if (!st.step())
        return r;
    r.Encontrado = true;
    // Pointer order matches SELECT columns 0 to 8; a Null column leaves its field empty.
    QString* textos[] = {&r.Criador, &r.Mae, &r.MaeNome, &r.Pai, &r.PaiNome, &r.NumCasa, &r.Nome, &r.Origem, &r.Sexo};
    for (int i = 0; i < 9; ++i) {
        if (!st.isNull(i))
            *textos[i] = st.value(i).toString();
    }
    r.DtNascimento = dataDe(st.value(9));
    return r;
}

QDate SomarMeses(const QDate& data, qint16 meses)
{
    if (!data.isValid())
        return data;
    const int total = data.year() * 12 + (data.month() - 1) + meses;
    // Floor division for a negative month count: total -1 gives ano -1 and mes 12, where plain
    // division would give ano 0.
    const int ano = total >= 0 ? total / 12 : (total - 11) / 12;
    const int mes = total - ano * 12 + 1;
    const QDate primeiro(ano, mes, 1);
    // A day the target month lacks rolls over: the 31st plus one month, landing in a 30-day month,
    // gives the 1st of the month after that one.
    if (data.day() <= primeiro.daysInMonth())
        return QDate(ano, mes, data.day());
    return primeiro.addMonths(1);
}

bool ExploracaoTemAnimais(qint32 proprietario, const QString& exploracao)
{
    return temLinha("SELECT 1 FROM Animais WHERE Proprietario = ? AND Exploracao = ?", {proprietario, exploracao});
}

bool ExploracaoTemParques(qint32 proprietario, const QString& exploracao)
{
    return temLinha("SELECT 1 FROM Parques WHERE Proprietario = ? AND Exploracao = ?", {proprietario, exploracao});
}

double CrescimentoDaRaca(qint16 raca)
{
    return CrescimentoDiarioDaRaca(raca);
}

double CrescimentoDoAnimal(const QString& auricular, qint32 proprietario, const QString& exploracao)
{
    CriarConsultasPesagens();
    const QVariantList chave = {proprietario, exploracao, auricular};
    double r = numero(posting::ligacao().scalar(
        "SELECT Crescimento FROM XvwUltimasPesagens WHERE Detentor = ? AND Exploracao = ? AND Auricular = ?", chave));
    // No row, a Null or a zero growth all read as 0 here and send the lookup on to the weighings
    // table.
    if (r == 0)
        r = numero(posting::ligacao().scalar(
            "SELECT Crescimento FROM AnimaisPesagens WHERE Detentor = ? AND Exploracao = ? AND Auricular = ?"
            " AND Crescimento > 0 ORDER BY DtPesagem DESC LIMIT 1",
            chave));
    return r != 0 ? r : CrescimentoDaRaca(RacaDoAnimal(auricular));
}

}  // namespace Mod_Data

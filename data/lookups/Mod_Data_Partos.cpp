/*
 * Checks a new calving against configured rules and answers presence and last-calving questions.
 * ValidarParto looks for the dam's latest other offspring born on or before the new birth. If that
 * birth falls within IntervaloEntrePartos days, intervaloAceite warns; then idadeAceite compares
 * the dam's age in months with IdadeMinimaParir. When RecusarPartosInvalidos is set, each warning
 * is only shown and the calving is refused; otherwise the user's Yes accepts it.
 * AnimalEstavaNaExploracao and DtUltimoPartoDaFemea are plain queries.
 */
#include "data/lookups/Mod_Data_Partos.h"

#include "core/DateText.h"
#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"

namespace Mod_Data {

namespace {

const QString kTituloMae = QStringLiteral("Auricular da Mãe");
const QString kTituloIdade = QStringLiteral("Idade Mínima");
const QString kLinha = QStringLiteral("\r\n");

QString dataCurta(const QDate& data)
{
    return DateText::dashed(data);
}

qint32 mesesEntre(const QDate& de, const QDate& ate)
{
    // Counts calendar months and ignores days: 31 January to 1 March gives 2.
    return 12 * (ate.year() - de.year()) + (ate.month() - de.month());
}

bool sim(const QString& texto, int estilo, const QString& titulo)
{
    return msg::MsgBox(texto, estilo, titulo) == msg::Answer::Yes;
}

// Steps on a previous calving too recent (or on the same day): true to go on.
bool intervaloAceite(const QDate& ultimo, const QString& vitelo, const QDate& nascimento, qint32 intervalo)
{
    // The earlier birth comes from a query limited to dates on or before the new one. So when it
    // is not earlier it is the same day, and the question becomes twins, with Yes as the default;
    // the too-soon case defaults to No.
    if (ultimo < nascimento) {
        const QString aviso = QStringLiteral("Este animal não deverá ter sido a mãe, uma vez que ainda") + kLinha +
                              QStringLiteral("não decorreram %1 dias desde o último parto.").arg(intervalo) + kLinha +
                              kLinha + QStringLiteral("Último parto em: ") + dataCurta(ultimo) + kLinha +
                              QStringLiteral("Vitelo Nascido: ") + vitelo;
        if (RecusarPartosInvalidos()) {
            msg::MsgBox(aviso, msg::OKOnly | msg::Exclamation, kTituloMae);
            return false;
        }
        return sim(aviso + kLinha + kLinha + QStringLiteral("Pretende assumir esta marca como mãe?"),
                   msg::YesNo | msg::Exclamation | msg::DefaultButton2, kTituloMae);
    }
    return sim(QStringLiteral("Este animal já tem partos registados nesta data!...") + kLinha + kLinha +
                   QStringLiteral("Considerar a existência de gémeos?"),
               msg::YesNo | msg::Question | msg::DefaultButton1, kTituloMae);
}

bool idadeAceite(const QString& mae, const QDate& nascimento)
{
    // A setting of 0 means 15 months.
    const qint16 minima = IdadeMinimaParir() == 0 ? 15 : IdadeMinimaParir();
    const auto dtMae = Consulta::procurarCampo(QStringLiteral("Animais"), {QStringLiteral("Auricular")}, {mae},
                                               QStringLiteral("DtNascimento"));
    if (dtMae) {
        const QDate nascida = Leitura::data(*dtMae);
        // A dam with a missing or invalid birth date passes. A dam not found in Animais falls
        // through to the warning. Example: born March 2020, calving May 2021 gives 14 months,
        // below 15, so the warning is shown.
        if (!nascida.isValid() || mesesEntre(nascida, nascimento) >= minima)
            return true;
    }
    const QString aviso = QStringLiteral("O animal <") + mae + QStringLiteral("> em ") + dataCurta(nascimento) +
                          QStringLiteral(" não tinha") + kLinha +
                          QStringLiteral("a idade mínima de %1 meses para poder parir...").arg(minima);
    if (RecusarPartosInvalidos()) {
        msg::MsgBox(aviso, msg::OKOnly | msg::Exclamation, kTituloIdade);
        return false;
    }
    return sim(aviso + kLinha + kLinha + QStringLiteral("Pretende assumir?"),
               msg::YesNo | msg::Question | msg::DefaultButton2, kTituloIdade);
}

}  // namespace

bool AnimalEstavaNaExploracao(const QString& auricular, qint32 proprietario, const QString& exploracao,
                              const QDate& data)
{
    bool presente = false;
    Consulta::cadaLinha(QStringLiteral("SELECT EntDataEntrada, SaiDataSaida FROM Livros "
                                       "WHERE Proprietario = ? AND Exploracao = ? AND Auricular = ?"),
                        {proprietario, exploracao, auricular}, [&](const db::Statement& linha) {
                            const QDate entrada = Leitura::data(linha.value(0));
                            const QDate saida = Leitura::data(linha.value(1));
                            // A line covers the date when entry is on or before it and exit is
                            // missing or on or after it. The callback returns false as soon as one
                            // line covers it.
                            presente = entrada.isValid() && entrada <= data && (!saida.isValid() || saida >= data);
                            return !presente;
                        });
    return presente;
}

bool ValidarParto(const QString& mae, const QDate& nascimento, const QString& vitelo)
{
    const qint32 intervalo = IntervaloEntrePartos();
    // An interval of 0 returns at once, which skips the age check as well.
    if (intervalo == 0)
        return true;
    // Example: interval 300 and birth 2024-06-01. A previous calving strictly later than 300 days
    // before that date triggers the warning.
    const QDate limite = nascimento.addDays(-intervalo);
    const auto ultimo = Consulta::primeiraLinha(
        QStringLiteral("SELECT Auricular, DtNascimento FROM Animais WHERE AuricularMae = ? AND Auricular <> ? "
                       "AND date(DtNascimento) <= ? ORDER BY DtNascimento DESC LIMIT 1"),
        {mae, vitelo, db::dateToText(nascimento)});
    if (ultimo) {
        const QDate data = Leitura::data(ultimo->at(1));
        if (data.isValid() && data > limite &&
            !intervaloAceite(data, Leitura::textoFormatado(ultimo->at(0)), nascimento, intervalo))
            return false;
    }
    return idadeAceite(mae, nascimento);
}

QDate DtUltimoPartoDaFemea(const QString& auricular)
{
    // Counts every offspring with no date limit; an invalid date when the female has none.
    const auto ultimo = Consulta::primeiroCampo(
        QStringLiteral("SELECT DtNascimento FROM Animais WHERE AuricularMae = ? ORDER BY DtNascimento DESC LIMIT 1"),
        {auricular});
    return ultimo ? Leitura::data(*ultimo) : QDate();
}

}  // namespace Mod_Data

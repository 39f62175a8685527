/*
 * Validates an exit guide line's ear tag as it is typed: normalisation, check digit, repetition in
 * the guide, the origin holding, the animal's situation and premium retention, asking through
 * msg::MsgBox where the user may override. VerificarRetencao reaches ValidarAuricular as a
 * function pointer, so the retention step can be replaced by the caller. For a line with an animal
 * the code also tests consanguinity for an internal move and proposes the destination house
 * number. LinhaAindaValida repeats the origin and situation tests quietly, reading the Animais
 * table directly through Registo.
 */
#include "documents/guias253/LinhasSaida253.h"

#include "core/DateText.h"
#include "core/Mod_Geral_Auricular.h"
#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "data/lookups/Mod_Data_Consanguinidade.h"
#include "data/lookups/Mod_Data_Livros.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/lookups/Mod_Data_Retencoes.h"
#include "data/lookups/Mod_Data_Situacoes.h"
#include "data/lookups/Relogio.h"
#include "documents/comum/AnimalDaExploracao.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"

namespace LinhasSaida253 {

namespace {

using Mod_Geral::CrLf;

// One animal's owner, holding and situation as read from Animais; existe stays false when no row
// is found.
struct Registo {
    bool existe = false;
    qint32 proprietario = 0;
    QString exploracao;
    qint16 situacao = 0;
};

// The tag is bound as a parameter; only the first matching row is read.
Registo registo(const QString& auricular)
{
    Registo r;
    db::Statement s(Arranque::DBase().connection(),
                    "SELECT Proprietario, Exploracao, Situacao FROM Animais WHERE Auricular = ?");
    s.bind(1, auricular);
    if (s.step()) {
        r.existe = true;
        r.proprietario = s.value(0).toInt();
        r.exploracao = s.value(1).toString();
        r.situacao = qint16(s.value(2).toInt());
    }
    return r;
}

// The owner must match exactly, the holding regardless of case; an animal not found is never in
// the origin.
bool naOrigem(const Registo& r, qint32 proprietario, const QString& exploracao)
{
    return r.existe && r.proprietario == proprietario && r.exploracao.compare(exploracao, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString NormalizarAuricular(const QString& texto)
{
    const QString t = texto.trimmed();
    // E.g. "  pt0123 " becomes "PT0123".
    return t.left(2).toUpper() + t.mid(2);
}

bool EmRetencao(qint32 proprietario, const QString& auricular, const QDate& dia, QDate& inicio, QDate& fim)
{
    // Only the period of dia's own year is read, so a period recorded under another year is not
    // seen.
    if (!Mod_Data::LerPeriodoRetencao(proprietario, auricular, qint16(dia.year()), inicio, fim))
        return false;
    // Both ends must be valid dates; a read that fills only one counts as no retention.
    return inicio.isValid() && fim.isValid() && inicio <= dia && dia <= fim;
}

bool VerificarRetencao(qint32 proprietario, const QString& auricular, const QDate& data, bool bMensagem)
{
    // An invalid (null) date is replaced by Relogio::Hoje().
    const QDate dia = data.isValid() ? data : Relogio::Hoje();
    QDate inicio, fim;
    // Outside any retention period the exit may go ahead with no message.
    if (!EmRetencao(proprietario, auricular, dia, inicio, fim))
        return true;
    // Inside a period without a message the exit is refused quietly.
    if (!bMensagem)
        return false;
    // Only an explicit Yes overrides the retention; No is the default button.
    return msg::MsgBox("O animal < " + QString(auricular).replace("'", "''") + " > encontra-se em período de retenção"
                           + CrLf + "desde " + DateText::shortDate(inicio) + " até " + DateText::shortDate(fim)
                           + " pelo proprietário:" + CrLf
                           + Mod_Data::NomeDoProprietario(proprietario) + CrLf + CrLf + "Pretende assumir?",
                       msg::YesNo | msg::Information | msg::DefaultButton2, "Período de Retenção")
        == msg::Answer::Yes;
}

bool CheckDigitAssumido(const QString& t, bool entreSetas)
{
    // With the check-digit validation off, or a valid tag, nothing is asked.
    if (!Mod_Geral::ValidacaoCDActiva() || Mod_Geral::AuricularValido(t))
        return true;
    const QString marca = entreSetas ? "< " + t + " >" : "'" + t + "'";
    return msg::MsgBox("Aparentemente, a marca auricular " + marca + " não é válida" + CrLf
                           + "ou o \"checkdigit\" está errado..." + CrLf + CrLf + "Pretende assumir?",
                       msg::YesNo | msg::Exclamation | msg::DefaultButton2, "Auricular Inválido")
        == msg::Answer::Yes;
}

bool RepetidoNaGuia(const QString& auricular, const QStringList& outras)
{
    // Blank lines are skipped; each other tag is trimmed and compared regardless of case, and the
    // first match is reported once.
    for (const QString& outra : outras) {
        if (!outra.trimmed().isEmpty() && outra.trimmed().compare(auricular, Qt::CaseInsensitive) == 0) {
            msg::MsgBox("A marca auricular '" + auricular + "' já foi utilizada nesta guia...",
                        msg::OKOnly | msg::Exclamation, "Auricular Repetido");
            return true;
        }
    }
    return false;
}

Resultado ValidarAuricular(QString& t, const QStringList& outras, const Contexto& c, Retencao retencao)
{
    t = NormalizarAuricular(t);
    // A check-digit refusal does not stop the checks; the later ones still run and show their own
    // messages.
    bool aceite = CheckDigitAssumido(t);
    // A repetition returns Repetido at once, before the origin and retention checks are made.
    for (const QString& outra : outras) {
        if (!outra.trimmed().isEmpty() && outra.compare(t, Qt::CaseInsensitive) == 0) {
            msg::MsgBox("A marca auricular < " + t + " > já foi utilizada nesta guia...",
                        msg::OKOnly | msg::Exclamation, "Auricular Repetido");
            return Resultado::Repetido;
        }
    }
    // Either the origin check or AnimalValido refusing makes the tag refused, while the retention
    // check still runs.
    if (!AnimalDaExploracao::VerificarAnimal(t, c.proprietario, c.exploracao, true) || !Mod_Data::AnimalValido(t, true))
        aceite = false;
    // The exit date is passed as given; with VerificarRetencao an invalid dtSaida means today.
    if (!retencao(c.proprietario, t, c.dtSaida, true))
        aceite = false;
    return aceite ? Resultado::Aceite : Resultado::Recusado;
}

bool RiscoNoDestino(const QString& auricular, const Contexto& c, qint32 parque)
{
    // Only saiPara 2, a move to an internal holding, is tested; a blank tag never carries a risk.
    if (c.saiPara != 2 || auricular.trimmed().isEmpty())
        return false;
    // The opposite sex is passed: "M" for a female, "F" for any other sex.
    const QString sexo = Mod_Data::SexoDoAnimal(auricular) == QLatin1String("F") ? "M" : "F";
    return Mod_Data::RiscoConsanguinidade(auricular, c.destProprietario, c.destExploracao, parque, sexo, "", "", 0);
}

QString NumCasaProposto(const QString& auricular, const Contexto& c, int linha)
{
    // With the house number kept, the animal's own number is used and the grid line is ignored.
    if (Mod_Data::ManterNumeroCasa())
        return Mod_Data::NumCasaDoAnimal(auricular);
    return QString::number(Mod_Data::UltimaLinhaLivro(c.destProprietario, c.destExploracao) + linha);
}

bool LinhaAindaValida(const QString& auricular, const Contexto& c)
{
    const Registo r = registo(auricular);
    // Both the origin and the situation must still hold; an animal no longer in Animais fails.
    return naOrigem(r, c.proprietario, c.exploracao) && Mod_Data::SituacaoValida(r.situacao);
}

}  // namespace LinhasSaida253

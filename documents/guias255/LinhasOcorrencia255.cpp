/*
 * Two checks on a tag typed into a Mod.255 occurrence row. One asks the exit-guide code whether
 * the owner's retention period covers the date and can show a notice. The other asks the database
 * for a recent saved line of the same tag.
 */
#include "documents/guias255/LinhasOcorrencia255.h"

#include "core/DateText.h"
#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/lookups/Relogio.h"
#include "documents/guias253/LinhasSaida253.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/msg/MsgBox.h"

namespace LinhasOcorrencia255 {

namespace {

// Days counted back from the given day; a declaration counts when it was issued after that point.
constexpr qint64 PrazoQuedaBrinco = 15;

}  // namespace

bool AvisarPeriodoRetencao(qint32 proprietario, const QString& auricular, const QDate& data, bool bMensagem)
{
    const QDate dia = data.isValid() ? data : Relogio::Hoje();
    QDate inicio, fim;
    // EmRetencao fills inicio and fim. When the animal is not in retention, or bMensagem is false,
    // nothing is shown.
    if (!LinhasSaida253::EmRetencao(proprietario, auricular, dia, inicio, fim) || !bMensagem)
        return true;
    // Shown as stored: a box is no SQL, so an apostrophe stays single.
    msg::MsgBox("O animal < " + auricular + " > encontra-se em período de retenção " + Mod_Geral::CrLf + "deste "
                    + DateText::shortDate(inicio) + " até " + DateText::shortDate(fim) + " pelo proprietário:"
                    + Mod_Geral::CrLf + Mod_Data::NomeDoProprietario(proprietario),
                msg::OKOnly | msg::Information | msg::DefaultButton2, "Período de Retenção");
    return true;
}

// With dia on day 20 of a month, the limit is day 5: an issue on day 5 does not count, while one
// on day 6 or later does.
bool QuedaBrincoRecente(const QString& auricular, const QDate& dia)
{
    // A later issue date counts too; one that is no date does not.
    return Arranque::DBase()
        .connection()
        .scalar("SELECT 1 FROM Guias255L INNER JOIN Guias255 ON Guias255L.Numero = Guias255.Numero"
                " WHERE Guias255L.TipoMovimento = 1 AND Guias255L.Auricular = ? AND Guias255L.Ocorrencia IN (0, 1)"
                " AND date(Guias255.DtEmissao) > date(?) LIMIT 1",
                {auricular, dia.addDays(-PrazoQuedaBrinco)})
        .isValid();
}

}  // namespace LinhasOcorrencia255

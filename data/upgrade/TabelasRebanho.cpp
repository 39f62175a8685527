/*
 * Creates the herd tables `Reidentificacoes` (old and new ear tag per re-identification),
 * `AnimaisRetencoes` (retention per owner, animal and year) and `AnimaisPesagens` (weighings) when
 * missing, and adds `Inicio` to retentions. The first two creation steps catch nothing and return
 * true when no exception leaves them. The other two show their own message on a `db::Error` and
 * return what `reportingFailure` gives.
 */
#include "data/upgrade/TabelasRebanho.h"

#include "data/schema/TableBuilders.h"
#include "data/upgrade/FieldAdditions.h"
#include "data/upgrade/TableLayout.h"
#include "platform/msg/MsgBox.h"

namespace mod_VerEstruturas {

namespace {

using namespace schema;
using namespace upgrade;

db::TableDef reidentificacoes()
{
    // Keyed on the old tag and date, so one tag can be re-identified on different dates;
    // `iAuricularPos` serves lookups by the new tag.
    return table("Reidentificacoes",
                 {text("AuricularAnt", 16), date("DtReidentificacao"), text("AuricularPos", 16),
                  text("Entidade", 30), longInt("Proprietario"), text("Exploracao", 10),
                  text("Obs", 255), date("DtControlo")},
                 {primaryOnly({"AuricularAnt", "DtReidentificacao"}),
                  plainIndex("iAuricularPos", {"AuricularPos"})});
}

db::TableDef animaisRetencoes()
{
    // One row per owner, animal and year, with the sex indexed beside the tag.
    return table("AnimaisRetencoes",
                 {longInt("Proprietario"), text("Auricular", 16), integer("Ano"), text("Sexo", 1),
                  date("DtRetencao")},
                 {primaryOnly({"Proprietario", "Auricular", "Ano"}),
                  plainIndex("iAuricular", {"Auricular"}), plainIndex("iSexo", {"Sexo"})});
}

db::TableDef animaisPesagens()
{
    return table("AnimaisPesagens",
                 {longInt("Detentor"), text("Exploracao", 10), text("Auricular", 16),
                  date("DtPesagem"), real("Peso"), real("Crescimento"), date("DtControlo")},
                 {primaryOnly({"Detentor", "Exploracao", "Auricular", "DtPesagem"})});
}

}  // namespace

bool AdicionarTabelaReidentificacoes(const db::Database& DBase)
{
    createTableWhenMissing(DBase, reidentificacoes());
    return true;
}

bool AdicionarTabelaAnimaisRetencoes(const db::Database& DBase)
{
    createTableWhenMissing(DBase, animaisRetencoes());
    return true;
}

// Every existing period starts on 1 January of its end year; a period
// without an end date keeps no start.
bool AdicionarCampoAnimaisRetencoesInicio(const db::Database& DBase)
{
    // Any `db::Error` becomes the "Tb Retenções" message.
    return reportingFailure(
        [&] {
            // `strftime` turns a date in year YYYY into "YYYY", and the concatenation gives
            // "YYYY-01-01". A NULL `DtRetencao` makes `strftime` NULL, and NULL concatenated stays
            // NULL.
            addWhenMissing(DBase, "AnimaisRetencoes", {date("Inicio")}, [&] {
                DBase.connection().execute(
                    "UPDATE " + DBase.qualify("AnimaisRetencoes")
                    + " SET Inicio = strftime('%Y', DtRetencao) || '-01-01'");
            });
        },
        [](const db::Error& e) {
            msg::MsgBox(cancelledMessage(e, "ao verificar a Tabela de Retenções..."),
                        msg::OKOnly | msg::Exclamation, "Tb Retenções");
        });
}

bool AdicionarTabelaAnimaisPesagens(const db::Database& DBase)
{
    // Only creation is wrapped here; the message names the weighing table.
    return reportingFailure([&] { createTableWhenMissing(DBase, animaisPesagens()); },
                            [](const db::Error& e) {
                                msg::MsgBox("Erro " + QString::number(e.number())
                                                + " ao criar a tabela de Pesagens de Animais"
                                                + "\r\n\r\n" + e.description(),
                                            msg::OKOnly | msg::Exclamation,
                                            "Reestruturação de Tabelas");
                            });
}

}  // namespace mod_VerEstruturas

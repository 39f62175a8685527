/*
 * Creates the `GuiasIniciais` table and adds the parent fields that came later. Creation goes
 * through Mod_CriarTabelas::CriarTabela with the twenty-field layout built here. Each field
 * addition goes through adicionarCampo, which adds the field when missing and fills every existing
 * row with the given value in the same body. A db::Error there becomes a message naming the field.
 */
#include "data/upgrade/TabelaGuiasIniciais.h"

#include "data/schema/Mod_CriarTabelas.h"
#include "data/schema/TableBuilders.h"
#include "data/upgrade/FieldAdditions.h"
#include "data/upgrade/TableLayout.h"
#include "platform/msg/MsgBox.h"

namespace mod_VerEstruturas {

namespace {

using namespace schema;
using namespace upgrade;

const QString tabela = QStringLiteral("GuiasIniciais");

db::TableDef guiasIniciais()
{
    return table(tabela,
                 {longInt("Proprietario"), text("Exploracao", 10), longInt("Linha"),
                  text("Auricular", 16), date("DtNascimento"), text("Sexo", 5),
                  text("AuricularMae", 16), text("AuricularPai", 16), integer("Raca"),
                  integer("Aptidao"), text("GuiaEntrada", 10), date("DtEntrada"),
                  text("ExpOrigem", 10), text("Passaporte", 20), text("NumCasa", 10),
                  longInt("Parque"), real("PesoOrigem"), real("PesoEntrada"),
                  real("GanhoDiario"), real("PrecoCompra")},
                 {plainIndex("iAuricular", {"Auricular"}),
                  primaryKey({"Proprietario", "Exploracao", "Linha"})});
}

// Adds the field with the value of every existing row, in one transaction;
// false after the message naming the field.
bool adicionarCampo(const db::Database& DBase, const db::Field& campo, const QVariant& valor,
                    const QString& nomeNaMensagem)
{
    return reportingFailure(
        [&] {
            // setEveryRow runs only with the field's addition, so on later starts, once the field
            // is present, rows keep whatever values they have.
            addWhenMissing(DBase, tabela, {campo},
                           [&] { setEveryRow(DBase, tabela, campo.name, valor); });
        },
        [&](const db::Error& e) {
            msg::MsgBox(cancelledMessage(e, "ao verificar a Tabela de Guias Iniciais ("
                                                + nomeNaMensagem + ")..."),
                        msg::OKOnly | msg::Exclamation, "Guias Iniciais");
        });
}

}  // namespace

bool CriarTabelaGuiasIniciais(const db::Database& db)
{
    return Mod_CriarTabelas::CriarTabela(db, guiasIniciais());
}

bool AdicionarTabelaGuiasIniciais(const db::Database& DBase)
{
    // createWhenMissing is given the creator itself, so a missing table gets the same layout and
    // failure message as a direct call.
    return createWhenMissing(DBase, tabela, CriarTabelaGuiasIniciais);
}

// The creation failure of a missing table was reported at its own step.
bool AdicionarCamposGuiasIniciaisNomePaiInseminacao(const db::Database& DBase)
{
    // The && chain stops at the first false. Without the table nothing is tried, and a failed
    // NomePai leaves Inseminacao unattempted.
    return db::tableExists(DBase, tabela)
           && adicionarCampo(DBase, text("NomePai", 25), QString(""), "NomePai")
           && adicionarCampo(DBase, integer("Inseminacao"), 0, "NomePai");
}

bool AdicionarCampoGuiasIniciaisNomeMae(const db::Database& DBase)
{
    return db::tableExists(DBase, tabela)
           && adicionarCampo(DBase, text("NomeMae", 25), QString(""), "NomeMãe");
}

}  // namespace mod_VerEstruturas

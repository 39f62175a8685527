/*
 * Defines and creates the bull, embryo-donor and ancestor tables. Bulls and donors share one
 * seven-field layout keyed on SIA. The ancestor table adds sex and parent columns. When it is
 * created, it is filled from `TbTouros` in the same body through a single INSERT … SELECT.
 */
#include "data/upgrade/TabelasGenealogia.h"

#include "data/schema/Mod_CriarTabelas.h"
#include "data/schema/TableBuilders.h"
#include "data/upgrade/FieldAdditions.h"
#include "data/upgrade/TableLayout.h"
#include "platform/msg/MsgBox.h"

namespace mod_VerEstruturas {

namespace {

using namespace schema;
using namespace upgrade;

// The layout of the bulls and of the embryo donors.
db::TableDef reprodutores(const QString& nome)
{
    return table(nome,
                 {text("SIA", 20), text("Nome", 25), text("NumCasa", 20), text("Origem", 50),
                  date("DtNascimento"), text("Criador", 100), text("Obs", 255)},
                 {primaryKey({"SIA"})});
}

db::TableDef ascendentes()
{
    return table("TbAscendentes",
                 {text("SIA", 20), text("Nome", 25), text("Sexo", 5), text("NumCasa", 20),
                  text("Origem", 50), date("DtNascimento"), text("Criador", 100),
                  text("Obs", 255), text("Mae", 20), text("Pai", 20), text("MaeNome", 25),
                  text("PaiNome", 25)},
                 {primaryOnly({"SIA"})});
}

}  // namespace

bool CriarTabelaTbTouros(const db::Database& db)
{
    return Mod_CriarTabelas::CriarTabela(db, reprodutores("TbTouros"));
}

bool CriarTabelaTbDadorasEmbrioes(const db::Database& db)
{
    // Unlike CriarTabelaTbTouros, this calls db::createTable directly and shows its own message,
    // which names the genetic donors.
    return reportingFailure([&] { db::createTable(db, reprodutores("TbDadorasEmbrioes")); },
                            [](const db::Error& e) {
                                msg::MsgBox("Ocorreu o erro " + QString::number(e.number())
                                                + " ao criar a tabela de Dadores Genéticos!..."
                                                + "\r\n" + e.description(),
                                            msg::OKOnly | msg::Critical, "E R R O");
                            });
}

// Every bull becomes a male ancestor with empty parents.
bool AdicionarTabelaTbAscendentes(const db::Database& DBase)
{
    // Each bull becomes a row with sex 'M' and parents as empty strings, not NULL. The lists match
    // by position: Sexo, the fourth target column, takes the literal 'M' in the fourth source
    // place.
    const QString copiarTouros =
        "INSERT INTO " + DBase.qualify("TbAscendentes")
        + " (SIA, Nome, NumCasa, Sexo, Origem, DtNascimento, Criador, Obs, Mae, Pai, MaeNome, "
          "PaiNome) "
          "SELECT SIA, Nome, NumCasa, 'M', Origem, DtNascimento, Criador, Obs, '', '', '', '' "
          "FROM "
        + DBase.qualify("TbTouros");
    return reportingFailure(
        [&] {
            // The copy runs only together with the creation, so bulls added once the ancestor
            // table exists are not copied on later starts. A failed copy reaches the message below
            // just like a failed creation.
            createTableWhenMissing(DBase, ascendentes(),
                                   [&] { DBase.connection().execute(copiarTouros); });
        },
        [](const db::Error& e) {
            msg::MsgBox("Erro " + QString::number(e.number())
                            + " ao criar/reestruturar a tabela de Ascendentes\r\n\r\n"
                            + e.description(),
                        msg::OKOnly | msg::Exclamation, "Reestruturação de Tabelas");
        });
}

}  // namespace mod_VerEstruturas

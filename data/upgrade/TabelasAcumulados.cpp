#include "data/upgrade/TabelasAcumulados.h"

#include "data/schema/BaseTables.h"
#include "data/schema/Mod_CriarTabelas.h"
#include "data/upgrade/TableLayout.h"

namespace mod_VerEstruturas {

namespace {

using namespace upgrade;

// The work file's own layout of the totals table, whose key this step makes
// primary and unique but not required.
db::TableDef totais(const QString& nome)
{
    db::TableDef def = schema::baseTable(nome);
    for (db::Index& indice : def.indexes)
        indice.required = false;
    return def;
}

// Creates the totals table and fills it from its detail rows in one
// transaction: a failed fill leaves no empty table that later starts would
// take as done.
bool criarTotais(const db::Database& DBase, const QString& nome, const QString& preencher)
{
    createTableWhenMissing(DBase, totais(nome),
                           [&] { DBase.connection().execute(preencher); });
    return true;
}

}  // namespace

bool AdicionarTabelaAnimaisAcumAuto(const db::Database& DBase)
{
    return criarTotais(DBase, "AnimaisAcumAuto",
                       "INSERT INTO " + DBase.qualify("AnimaisAcumAuto")
                           + " (Auricular, Proprietario, Exploracao, DtCalculo, PesoEstimado,"
                             " CustoAdmin)"
                             " SELECT Auricular, Proprietario, Exploracao, Max(DtCalculo),"
                             " Sum(Peso), Sum(CustoAdmin) FROM "
                           + DBase.qualify("AnimaisCalculosAutomaticos")
                           + " GROUP BY Auricular, Proprietario, Exploracao");
}

bool AdicionarTabelaAnimaisAcumLanc(const db::Database& DBase)
{
    return criarTotais(DBase, "AnimaisAcumLanc",
                       "INSERT INTO " + DBase.qualify("AnimaisAcumLanc")
                           + " (Auricular, Proprietario, Exploracao, Parque, DtCalculo,"
                             " CustoExtras, CustoAlimentacao)"
                             " SELECT Auricular, Proprietario, Exploracao, Parque,"
                             " Max(DtLancamento), Sum(CustoExtras), Sum(CustoAlimentacao) FROM "
                           + DBase.qualify("AnimaisLancamentosDiarios")
                           + " GROUP BY Auricular, Proprietario, Exploracao, Parque");
}

bool AdicionarTabelasListagens(const db::Database& DBase)
{
    createWhenMissing(DBase, "Listagens", CriarTabelaListagens);
    createWhenMissing(DBase, "Listagens1", CriarTabelaListagens1);
    return true;
}

bool CriarTabelaListagens(const db::Database& db)
{
    return Mod_CriarTabelas::CriarTabela(
        db, table("Listagens",
                  {longInt("Numero"), text("Nome", 100), text("Letra", 50), integer("Linhas"),
                   real("Tamanho"), text("Utilizador", 50), date("DtCriacao")},
                  {primaryKey({"Numero"})}));
}

bool CriarTabelaListagens1(const db::Database& db)
{
    return Mod_CriarTabelas::CriarTabela(
        db, table("Listagens1",
                  {longInt("Numero"), text("Campo", 100), integer("Ordem"),
                   text("Cabecalho", 100), text("LimInferior", 30), text("LimSuperior", 100),
                   text("Formula", 255), integer("Decimais"), integer("Imprimir"),
                   integer("Somatorio"), integer("TipoDados"), integer("Primario"),
                   integer("Tratado")},
                  {primaryKey({"Numero", "Campo"})}));
}

}  // namespace mod_VerEstruturas

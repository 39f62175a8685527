#include "data/upgrade/TabelasAcumulados.h"

#include "data/schema/BaseTables.h"
#include "data/schema/Mod_CriarTabelas.h"
#include "data/schema/TableBuilders.h"
#include "data/upgrade/TableLayout.h"

namespace mod_VerEstruturas {

namespace {

using namespace schema;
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
// take as done. Each total row sums one group of detail rows.
bool criarTotais(const db::Database& DBase, const QString& nome, const QString& detalhe, const QString& grupo,
                 const QString& colunas, const QString& somas)
{
    const QString preencher = QStringLiteral("INSERT INTO %1 (%3, %4) SELECT %3, %5 FROM %2 GROUP BY %3")
                                  .arg(DBase.qualify(nome), DBase.qualify(detalhe), grupo, colunas, somas);
    createTableWhenMissing(DBase, totais(nome), [&] { DBase.connection().execute(preencher); });
    return true;
}

}  // namespace

bool AdicionarTabelaAnimaisAcumAuto(const db::Database& DBase)
{
    return criarTotais(DBase, "AnimaisAcumAuto", "AnimaisCalculosAutomaticos",
                       "Auricular, Proprietario, Exploracao", "DtCalculo, PesoEstimado, CustoAdmin",
                       "Max(DtCalculo), Sum(Peso), Sum(CustoAdmin)");
}

bool AdicionarTabelaAnimaisAcumLanc(const db::Database& DBase)
{
    return criarTotais(DBase, "AnimaisAcumLanc", "AnimaisLancamentosDiarios",
                       "Auricular, Proprietario, Exploracao, Parque", "DtCalculo, CustoExtras, CustoAlimentacao",
                       "Max(DtLancamento), Sum(CustoExtras), Sum(CustoAlimentacao)");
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

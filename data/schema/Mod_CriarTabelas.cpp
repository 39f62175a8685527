/*
 * Creates tables of the data files from their declarative layouts and reports failures to the
 * user. CriarTabela wraps db::createTable; a db::Error becomes a critical message box and a false
 * return, and any other exception passes through. The per-table functions look up a base layout by
 * name through criar and hand it to CriarTabela. The builders in FileContents.cpp call CriarTabela
 * for each base table and turn a false into an exception.
 */
#include "data/schema/Mod_CriarTabelas.h"

#include "data/schema/BaseTables.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"

namespace Mod_CriarTabelas {

bool CriarTabela(const db::Database& db, const db::TableDef& definicao)
{
    try {
        db::createTable(db, definicao);
        return true;
    } catch (const db::Error& e) {
        // The first arg fills %1 with the error number, and the two-argument arg then fills %2
        // with the table name and %3 with the description, which "\r\n" puts on a line of its own.
        msg::MsgBox(QString("Ocorreu o erro %1 ao criar a tabela %2\r\n%3")
                        .arg(e.number())
                        .arg(definicao.name, e.description()),
                    msg::OKOnly | msg::Critical, "E R R O");
        // The caller gets only true or false; the error details reach the user through the message
        // box alone.
        return false;
    }
}

namespace {

bool criar(const db::Database& db, const char* tabela)
{
    // The name is looked up without regard to case; an unknown name throws std::out_of_range while
    // the argument is built, before CriarTabela's catch is entered, so it escapes uncaught.
    return CriarTabela(db, schema::baseTable(QString::fromLatin1(tabela)));
}

}  // namespace

// Each wrapper differs only in the base table it names and returns CriarTabela's result unchanged.
bool CriarTabelaPerfis(const db::Database& db) { return criar(db, "Perfis"); }
bool CriarTabelaPerfis1(const db::Database& db) { return criar(db, "Perfis1"); }
bool CriarTabelaRegisto(const db::Database& db) { return criar(db, "Registo"); }
bool CriarTabelaTamanhos(const db::Database& db) { return criar(db, "Tamanhos"); }
bool CriarTabelaUtilizadores(const db::Database& db) { return criar(db, "Utilizadores"); }
bool CriarTabelaManutencoes(const db::Database& db) { return criar(db, "Manutencoes"); }
bool CriarTabelaAnimais(const db::Database& db) { return criar(db, "Animais"); }
bool CriarTabelaAnimaisAcumAuto(const db::Database& db) { return criar(db, "AnimaisAcumAuto"); }
bool CriarTabelaAnimaisAcumLanc(const db::Database& db) { return criar(db, "AnimaisAcumLanc"); }
bool CriarTabelaAnimaisCalculosAutomaticos(const db::Database& db) { return criar(db, "AnimaisCalculosAutomaticos"); }
bool CriarTabelaAnimaisLancamentosDiarios(const db::Database& db) { return criar(db, "AnimaisLancamentosDiarios"); }
bool CriarTabelaClientes(const db::Database& db) { return criar(db, "Clientes"); }
bool CriarTabelaDiarioParque(const db::Database& db) { return criar(db, "DiarioParque"); }
bool CriarTabelaExploracoes(const db::Database& db) { return criar(db, "Exploracoes"); }
bool CriarTabelaExploracoesAlt(const db::Database& db) { return criar(db, "ExploracoesAlt"); }
bool CriarTabelaFornecedores(const db::Database& db) { return criar(db, "Fornecedores"); }
bool CriarTabelaGuias253(const db::Database& db) { return criar(db, "Guias253"); }
bool CriarTabelaGuias253L(const db::Database& db) { return criar(db, "Guias253L"); }
bool CriarTabelaGuias255(const db::Database& db) { return criar(db, "Guias255"); }
bool CriarTabelaGuias255L(const db::Database& db) { return criar(db, "Guias255L"); }
bool CriarTabelaLivros(const db::Database& db) { return criar(db, "Livros"); }
bool CriarTabelaLivrosAltHST(const db::Database& db) { return criar(db, "LivrosAltHST"); }
bool CriarTabelaLivrosHST(const db::Database& db) { return criar(db, "LivrosHST"); }
bool CriarTabelaMatadouros(const db::Database& db) { return criar(db, "Matadouros"); }
bool CriarTabelaParques(const db::Database& db) { return criar(db, "Parques"); }
bool CriarTabelaProprietarios(const db::Database& db) { return criar(db, "Proprietarios"); }
bool CriarTabelaTbAptidao(const db::Database& db) { return criar(db, "TbAptidao"); }
bool CriarTabelaTbCPO(const db::Database& db) { return criar(db, "TbCPO"); }
bool CriarTabelaTbProcessar(const db::Database& db) { return criar(db, "TbProcessar"); }
bool CriarTabelaTbRacas(const db::Database& db) { return criar(db, "TbRacas"); }
bool CriarTabelaTbCores(const db::Database& db) { return criar(db, "TbCores"); }
bool CriarTabelaTbSituacoes(const db::Database& db) { return criar(db, "TbSituacoes"); }
bool CriarTabelaTbTerritorio(const db::Database& db) { return criar(db, "TbTerritorio"); }
bool CriarTabelaTbTiposProducao(const db::Database& db) { return criar(db, "TbTiposProducao"); }
bool CriarTabelaTransportadores(const db::Database& db) { return criar(db, "Transportadores"); }

}  // namespace Mod_CriarTabelas

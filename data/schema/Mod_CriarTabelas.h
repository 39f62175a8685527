#pragma once
// The table creators: one per base table, each building its table empty in
// an open data file from the layout in BaseTables. A creator does not test
// whether its table exists; on any failure it tells the user (number and
// description of the error, title "E R R O") and answers false, leaving the
// file as it was.

#include "platform/db/Schema.h"

namespace Mod_CriarTabelas {

// Builds one table; the creators below are this with their own layout.
bool CriarTabela(const db::Database& db, const db::TableDef& definicao);

bool CriarTabelaPerfis(const db::Database& db);
bool CriarTabelaPerfis1(const db::Database& db);
bool CriarTabelaRegisto(const db::Database& db);
bool CriarTabelaTamanhos(const db::Database& db);
bool CriarTabelaUtilizadores(const db::Database& db);
bool CriarTabelaManutencoes(const db::Database& db);
bool CriarTabelaAnimais(const db::Database& db);
bool CriarTabelaAnimaisAcumAuto(const db::Database& db);
bool CriarTabelaAnimaisAcumLanc(const db::Database& db);
bool CriarTabelaAnimaisCalculosAutomaticos(const db::Database& db);
bool CriarTabelaAnimaisLancamentosDiarios(const db::Database& db);
bool CriarTabelaClientes(const db::Database& db);
bool CriarTabelaDiarioParque(const db::Database& db);
bool CriarTabelaExploracoes(const db::Database& db);
bool CriarTabelaExploracoesAlt(const db::Database& db);
bool CriarTabelaFornecedores(const db::Database& db);
bool CriarTabelaGuias253(const db::Database& db);
bool CriarTabelaGuias253L(const db::Database& db);
bool CriarTabelaGuias255(const db::Database& db);
bool CriarTabelaGuias255L(const db::Database& db);
bool CriarTabelaLivros(const db::Database& db);
bool CriarTabelaLivrosAltHST(const db::Database& db);
bool CriarTabelaLivrosHST(const db::Database& db);
bool CriarTabelaMatadouros(const db::Database& db);
bool CriarTabelaParques(const db::Database& db);
bool CriarTabelaProprietarios(const db::Database& db);
bool CriarTabelaTbAptidao(const db::Database& db);
bool CriarTabelaTbCPO(const db::Database& db);
bool CriarTabelaTbProcessar(const db::Database& db);
bool CriarTabelaTbRacas(const db::Database& db);
bool CriarTabelaTbCores(const db::Database& db);
bool CriarTabelaTbSituacoes(const db::Database& db);
bool CriarTabelaTbTerritorio(const db::Database& db);
bool CriarTabelaTbTiposProducao(const db::Database& db);
bool CriarTabelaTransportadores(const db::Database& db);

}  // namespace Mod_CriarTabelas

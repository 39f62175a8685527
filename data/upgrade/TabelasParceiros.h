#pragma once
// The partner tables (suppliers, clients, slaughterhouses): wider marks and
// slaughterhouse codes, the written-out postal code and the country.

namespace db {
class Database;
}

namespace mod_VerEstruturas {

// Each: true when its change was there already or has been committed; false
// after the "Reestruturação da Tabela de ..." message, the table as it was.
bool AlargarCampoFornecedoresMarca(const db::Database& DBase);
bool AdicionarCampoFornecedoresCPOInt(const db::Database& DBase);
bool AdicionarCampoFornecedoresPais(const db::Database& DBase);
bool AlargarCampoClientesMarca(const db::Database& DBase);
bool AdicionarCampoClientesCPOInt(const db::Database& DBase);
bool AdicionarCampoClientesPais(const db::Database& DBase);
bool AlargarCampoMatadourosCodigo(const db::Database& DBase);
bool AdicionarCampoMatadourosCPOInt(const db::Database& DBase);
bool AdicionarCampoMatadourosPais(const db::Database& DBase);

}  // namespace mod_VerEstruturas

#pragma once
// The document tables: printed flags, the exit-guide number, the weight,
// price and pen of a guide line, the declarations' Mod.255-B layout and
// occurrence fields, and the carcass-collection table `Guias376`.

namespace db {
class Database;
}

namespace mod_VerEstruturas {

// These catch nothing: a db::Error reaches the caller with the step's tables
// as they were (each change runs in one transaction under the write lock).
void AdicionarCampoGuias253Impressa(const db::Database& DBase);   // 0 in every row
void AdicionarCampoGuias255Impressa(const db::Database& DBase);   // 0 in every row
// `Guias255L.TipoMovimento`, copied from each line's header (Null without one).
void AdicionarCampoGuias255LTipoMovimento(const db::Database& DBase);
// Header and lines to the Mod.255-B layout, each half marked with the table
// property `ModeloB` = True when done.
void ConverterGuias255ModeloB(const db::Database& DBase);
// `DtOcorrencia` and `Ocorrencia` (2 death, 3 disappearance) in place of
// `DtMorte` and `DtDesaparecimento`.
void ConverterGuias255LOcorrencias(const db::Database& DBase);
// A `PrimaryKey` of `Guias255L` that is not primary (or none) becomes the
// primary index on `Numero`, `TipoMovimento`, `Linha`.
void RefazerChaveGuias255L(const db::Database& DBase);
void AdicionarCamposGuias253GuiaSaida(const db::Database& DBase);
void AdicionarCamposGuias253LPesoPrecoParque(const db::Database& DBase);
void AdicionarCampoGuias376CodINGA(const db::Database& DBase);

// Creates the table (18 fields) when missing; false after its own message
// ("Guias 376-b/DGV") with nothing created.
bool AdicionarTabelaGuias376(const db::Database& DBase);

}  // namespace mod_VerEstruturas

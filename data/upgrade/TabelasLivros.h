#pragma once
// The register-book tables: the change log and annex creators of the table
// pass, and the steps that give older book tables their deletion fields,
// document indexes and history tables.

namespace db {
class Database;
}

namespace mod_VerEstruturas {

// Create their table without looking whether it exists (the table pass
// asks first); false after the "E R R O" message.
bool CriarTabelaLivrosAlt(const db::Database& db);
bool CriarTabelaLivrosAnexo(const db::Database& db);

// Each adds what is missing and catches nothing: a db::Error (a missing
// `Livros` or `LivrosHST`) reaches the caller with the file unchanged.
bool AdicionarCampoLivrosLinhaEliminadaMotivo(const db::Database& DBase);  // Livros only
bool AdicionarCampoLivrosLinhaEliminadaUser(const db::Database& DBase);    // Livros, LivrosHST
bool AdicionarCampoLivrosLinhaEliminadaDt(const db::Database& DBase);      // Livros, LivrosHST
bool AdicionarIndicesLivrosDocumentos(const db::Database& DBase);
bool AdicionarIndicesLivrosHstDocumentos(const db::Database& DBase);

// Make the history table as a structure copy (with indexes) of the live one
// when missing; false after the copy's "ERRO" message.
bool AdicionarTabelaLivrosHST(const db::Database& DBase);
bool AdicionarTabelaLivrosAltHST(const db::Database& DBase);

}  // namespace mod_VerEstruturas

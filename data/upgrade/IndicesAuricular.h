#pragma once
// Indexes added to files of every age, so that reads a user waits for seek
// instead of reading whole tables.

namespace db {
class Database;
}

namespace mod_VerEstruturas {

// Adds whichever is missing, of the tables that exist: `Animais`
// (`AuricularMae`, `AuricularPai`), `AnimaisPesagens`, `Guias376` and the two
// daily tables (`Auricular`); all in
// one transaction. A db::Error reaches the caller with the file unchanged.
bool AdicionarIndicesAuricular(const db::Database& DBase);

// `AnimaisLancamentosDiarios` (`DtLancamento`), when the table exists: the
// main window's last-processing box reads the latest date at each
// activation, one seek with the index. Same transaction and errors.
bool AdicionarIndiceDtLancamento(const db::Database& DBase);

}  // namespace mod_VerEstruturas

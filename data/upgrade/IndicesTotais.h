#pragma once
// Indexes that hold every column the running totals and the list of due
// calculations read from the daily rows, in the order they group them: the
// totals stream their groups and the list takes each animal's last day
// without touching the tables' rows. They cost file space (about the size
// of the daily rows again).

namespace db {
class Database;
}

namespace mod_VerEstruturas {

// Adds whichever is missing, of the tables that exist:
// `AnimaisCalculosAutomaticos` (`iTotais`: Proprietario, Exploracao,
// Auricular, DtCalculo, Peso, CustoAdmin) and `AnimaisLancamentosDiarios`
// (`iTotais`: Proprietario, Exploracao, Parque, Auricular, DtLancamento,
// CustoExtras, CustoAlimentacao); all in one transaction. A db::Error
// reaches the caller with the file unchanged.
bool AdicionarIndicesTotais(const db::Database& DBase);

}  // namespace mod_VerEstruturas

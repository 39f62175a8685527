#pragma once
// Indexes for the running totals, the list of due calculations and the
// per-animal sums of the daily rows. Two per table:
// - `iTotais`, led by the animal, without the costs: an animal's days in
//   order (its last day from the index alone, its sums in date order);
// - `iTotaisDia`, led by the day, with every column the totals read: the
//   whole table's totals stream from it, each animal's rows in date order.
// No index led by the animal holds a cost: spreading a value over one pen
// and day rewrites the costs of thousands of animals, and such an index
// would have them on as many pages; in one led by the day they lie together.
// They cost file space (about the size of the daily rows again).

#include "data/upgrade/Progress.h"

namespace db {
class Database;
}

namespace mod_VerEstruturas {

// Adds whichever is missing, of the tables that exist, and replaces an
// `iTotais` of an older form (one that held the costs):
// `AnimaisCalculosAutomaticos` (`iTotais`: Proprietario, Exploracao,
// Auricular, DtCalculo, Peso; `iTotaisDia`: Proprietario, Exploracao,
// DtCalculo, Auricular, Peso, CustoAdmin) and `AnimaisLancamentosDiarios`
// (`iTotais`: Proprietario, Exploracao, Parque, Auricular, DtLancamento;
// `iTotaisDia`: Proprietario, Exploracao, Parque, DtLancamento, Auricular,
// CustoExtras, CustoAlimentacao); all in one transaction. A db::Error
// reaches the caller with the file unchanged.
bool AdicionarIndicesTotais(const db::Database& DBase);
// The same, telling progress "A actualizar os índices dos totais..." from 0
// when there is work (seconds on an office file, the first start after the
// older form) to 100 when every index is built; nothing when there is none.
bool AdicionarIndicesTotais(const db::Database& DBase, const upgrade::Progress& progress);

}  // namespace mod_VerEstruturas

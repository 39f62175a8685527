#pragma once
// Indexes that let the animal card read an animal's calves, weighings and
// carcass-collection records, and the consanguinity check a sire's
// offspring, through the ear tag instead of whole tables.

namespace db {
class Database;
}

namespace mod_VerEstruturas {

// Adds whichever is missing, of the tables that exist: `Animais`
// (`AuricularMae`, `AuricularPai`), `AnimaisPesagens` and `Guias376` (`Auricular`); all in
// one transaction. A db::Error reaches the caller with the file unchanged.
bool AdicionarIndicesAuricular(const db::Database& DBase);

}  // namespace mod_VerEstruturas

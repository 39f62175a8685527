#pragma once
// The fields that later releases added to the animal record `Animais`.

namespace db {
class Database;
}

namespace mod_VerEstruturas {

// True when the field was there or has been added; false after the step's
// own message, with `Animais` as it was.
bool AdicionarCampoAnimaisCor(const db::Database& DBase);
bool AdicionarCampoAnimaisNome(const db::Database& DBase);
// Catch nothing: a db::Error reaches the caller with `Animais` as it was.
void AdicionarCampoAnimaisSigla(const db::Database& DBase);
void AdicionarCampoAnimaisChip(const db::Database& DBase);
// Add their field and fill every existing animal (0, '', '') in the same
// transaction; false after the "Operação cancelada!..." message.
bool AdicionarCampoAnimaisInseminacao(const db::Database& DBase);
bool AdicionarCampoAnimaisNomeMae(const db::Database& DBase);
bool AdicionarCampoAnimaisNomePai(const db::Database& DBase);
// When `Transferencia` is missing: adds it, `Dadora` and `DadoraNome`, and
// lets every text field of `Animais` take empty values; false after its
// message.
bool AdicionarCamposAnimaisTransferencia(const db::Database& DBase);

}  // namespace mod_VerEstruturas

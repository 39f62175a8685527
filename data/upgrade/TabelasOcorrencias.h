#pragma once
// The occurrence types and the occurrences of each animal, the latter filled
// once from the exit lines of the declarations already stored.

namespace db {
class Database;
}

namespace mod_VerEstruturas {

// Creates `TbOcorrencias` with the types 1 to 3 when missing; catches
// nothing (a db::Error reaches the caller with the file unchanged).
bool AdicionarTabelaTbOcorrencias(const db::Database& DBase);
// Creates `AnimaisOcorrencias` when missing and fills it from the exit lines
// of `Guias255L`, all in one transaction. False after its own message
// ("Criação de Tabelas"), nothing created: the start must end.
bool CriarAnimaisOcorrencias(const db::Database& DBase);
// Adds the type 4 "Morte na Exploração" when missing; false after its own
// message.
bool AdicionarOcorrenciaMorteExploracao(const db::Database& DBase);

}  // namespace mod_VerEstruturas

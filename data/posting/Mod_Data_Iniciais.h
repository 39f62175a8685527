#pragma once
// Initial entries: an animal entering a holding without a document, posted
// into the holding's initial entries, the animal's record and the book
// (document type 999). Each procedure runs inside the caller's write
// transaction and answers true; a failure throws posting::Falha, which the
// caller shows once it has rolled back.

#include "data/posting/DadosGuias.h"

namespace Mod_Data {

// The most characters of an animal's name (Animais.Nome).
inline constexpr int TamanhoNomeAnimal = 20;

// The entry number a new line takes: its own when the holding has no entry
// of that number, else the holding's highest + 1. Run under the write lock.
qint32 NumeroLivreGuiaInicial(qint32 proprietario, const QString& exploracao, qint32 linha);
// Adds or replaces the holding's entry of that number. An entry of that
// number that holds another animal is refused ("Foi impossível gravar
// estes movimentos iniciais", the reason below it).
bool CriarGuiaInicial(const DadosGuiaInicial& dados);
// The animal's record, wherever it was; nothing for an empty ear tag.
bool CriarFichaAnimal999(const DadosGuiaInicial& dados);
// A new book line; nothing for an empty ear tag.
bool AbrirEntradaLivro999(const DadosGuiaInicial& dados);

}  // namespace Mod_Data

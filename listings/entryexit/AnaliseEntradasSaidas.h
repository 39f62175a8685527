#pragma once
// Every line that entered by Mod.253 guide (current book, not its history;
// every owner and holding, whatever its dates), each with its origin (the
// first two characters of the holding it came from, "<Outros>" for "00"),
// sex, breed and destination (the first two characters of the holding it
// left for; Null when it has none). Read in one query: nothing is written
// anywhere.

#include "controls/listings/ConsultaListagem.h"

namespace AnaliseEntradasSaidas {

listagens::ConsultaListagem Consulta();

}  // namespace AnaliseEntradasSaidas

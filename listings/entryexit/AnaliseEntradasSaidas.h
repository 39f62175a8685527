#pragma once
// The lines that entered by Mod.253 guide (current book, not its history),
// each with its origin (the first two characters of the holding it came
// from, "<Outros>" for "00"), sex, breed and destination (the first two
// characters of the holding it left for; Null when it has none). Read in
// one query: nothing is written anywhere.

#include "controls/listings/ConsultaListagem.h"

namespace AnaliseEntradasSaidas {

struct Filtro {
    qint32 proprietario = 0;  // 0: every owner
    QString exploracao;       // empty: every holding
    QDate entradaDe;          // the entry date's range; invalid: open
    QDate entradaAte;
};

listagens::ConsultaListagem Consulta(const Filtro& filtro);

}  // namespace AnaliseEntradasSaidas

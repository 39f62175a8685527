#pragma once
// What the guide grids work out on their lines, shared by the new guide's
// windows and the additions window; and a grid's lines with an ear tag as
// the record's lines, packed from its first line in grid order, each under
// its own line number: an exit's with the animal's own data from its
// record, an entry's from the grid.

#include "data/posting/DadosGuias.h"

class ModeloGrelhaGuia253;

namespace LinhasDaGrelha253 {

// An exit line's animal accepted: its daily gain (the breed's with the
// production control on when none is registered), estimated weight,
// production value in the origin and aptitude.
void ValoresDaSaida(ModeloGrelhaGuia253& grelha, int linha, qint32 proprietario, const QString& exploracao);
// An exit line's final price and result against the animal's cost in the
// origin; a negative result red and bold.
void CalcularResultado(ModeloGrelhaGuia253& grelha, int linha, qint32 proprietario, const QString& exploracao);
// An entry line's breed chosen: its aptitude when the line has none, its
// daily gain with the production control on.
void DefeitosDaRaca(ModeloGrelhaGuia253& grelha, int linha);
// A new entry line's empty cells take the line above's.
void CopiarLinhaAnterior(ModeloGrelhaGuia253& grelha, int linha);

void Saida(const ModeloGrelhaGuia253& grelha, Mod_Data::DadosGuia253& d);
void Entrada(const ModeloGrelhaGuia253& grelha, Mod_Data::DadosGuia253& d);

}  // namespace LinhasDaGrelha253

#pragma once
// A guide grid's lines with an ear tag as the record's lines, packed from
// its first line in grid order, each under its own line number: an exit's
// with the animal's own data from its record, an entry's from the grid.

#include "data/posting/DadosGuias.h"

class ModeloGrelhaGuia253;

namespace LinhasDaGrelha253 {

void Saida(const ModeloGrelhaGuia253& grelha, Mod_Data::DadosGuia253& d);
void Entrada(const ModeloGrelhaGuia253& grelha, Mod_Data::DadosGuia253& d);

}  // namespace LinhasDaGrelha253

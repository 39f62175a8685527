#pragma once
// The first lines of a Mod.253 guide filled with one tag each, as the guide
// benchmarks send their animals: females born on 1 January 2025, breed 1,
// pen 1, 450 kg live.

#include "data/posting/DadosGuias.h"

#include <QStringList>

inline void linhasDeFemeas(Mod_Data::DadosGuia253& d, const QStringList& tags)
{
    for (int i = 0; i < tags.size(); ++i) {
        Mod_Data::DadosGuia253Linha& l = d.Linhas[i];
        l.Linha = i + 1;
        l.Auricular = tags[i];
        l.DtNascimento = QDate(2025, 1, 1);
        l.Sexo = "F";
        l.Raca = 1;
        l.Parque = 1;
        l.PesoVivo = 450;
    }
}

#pragma once
// The document with which an animal last moved, recomputed from the guide
// tables: the Mod.253 guides, Mod.255/255-B declarations and Mod.376-B
// records that name it.

#include "data/posting/Mod_Data_Eliminacoes.h"

#include <QString>

namespace Mod_Data {

// The latest document by date; on a tie of dates the one gathered last
// (Mod.253, then Mod.255, then Mod.376-B; within one kind the highest
// number). Documents without a date count only when none has one, and
// then give a null date. No document: an empty number, type 0 and today.
// With gravar, the record is written to the animal (GravarUltimaGuiaAnimal).
DadosUltimaGuia ActualizarUltimaGuia(const QString& auricular, bool gravar);

// The same choice for every animal whose tag lies from de to ate (in the
// tags' own order), in one statement inside the caller's write
// transaction: each animal's last guide written (no document: "", 0 and a
// null date). Only animals whose fields differ are written. db::Error
// passes. The rows it changed.
int GravarUltimasGuias(const QString& de, const QString& ate);

}  // namespace Mod_Data

#pragma once
// Bringing the three data files to the current structure: the table passes
// that a version change (or a fresh copy of a template) runs, and the steps
// that run at every opening of the files, in their fixed order.

#include "data/upgrade/Progress.h"

namespace db {
class Database;
}

namespace mod_VerEstruturas {

// Create every base table that the file lacks, each under the write lock
// after looking again. True when every table is there afterwards; a creator
// that fails shows its own message and the pass goes on with the next table.
bool VerificarTabelasDados(const db::Database& DBase);
bool VerificarTabelasUtilizadores(const db::Database& DBUsers);
bool VerificarTabelasGlobais(const db::Database& DBGlobais);

// The 72 always-run steps in their order, every one on the work file but the
// listing masks, which go to the globals file. A step that reports its own
// failure does so and the run goes on; a db::Error that a step lets through
// is shown here ("E R R O", naming the step) and the run goes on too. False
// only when `CriarAnimaisOcorrencias` fails: the steps after it do not run
// and the start must end. The long steps tell progress how far they have gone.
bool runStructureSteps(const db::Database& DBase, const db::Database& DBGlobais,
                       const upgrade::Progress& progress = {});

// Users files of older releases keep `Utilizadores.Senha` at 20 characters,
// too small for a password hash: widen it and, in the same transaction,
// replace every clear password by its hash, so none survives the first
// start. Reports its own failure and then changes nothing.
bool AlargarCampoUtilizadoresSenha(const db::Database& DBUsers);

}  // namespace mod_VerEstruturas

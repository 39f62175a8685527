#pragma once
// The four colours of a user's genealogy tree, kept in his own section of
// the shared settings file as decimal text: a stored text that is no whole
// number, or none at all, gives the colour's default.

#include "ui/CorGuardada.h"

struct CoresArvore {
    CorGuardada CorFundo = CorGuardada::DoValor(0xE0E0E0);
    CorGuardada CorLinhaAscendencia = CorGuardada::DoValor(0xFF0000);
    CorGuardada CorLinhaDescendencia = CorGuardada::DoValor(0xFF);
    CorGuardada CorAnimalBase = CorGuardada::DoValor(0x80C0FF);

    friend bool operator==(const CoresArvore&, const CoresArvore&) = default;
};

// The current user's colours.
CoresArvore LerCoresArvore();
// Writes the four in order; a failed write is told by the settings file's
// own message and the next ones are still written.
void GravarCores(const CoresArvore& cores);

#pragma once
// The book grid's six colours, kept in section "Cores" of the shared
// settings file for every workstation: read at every load of the window and
// after the colour dialog closes, written by that dialog.

#include "ui/CorGuardada.h"

struct CoresLivro {
    CorGuardada CorAuricular = CorGuardada::DoValor(0x00FF0000);
    bool CorAuricularBold = false;
    CorGuardada CorEntradas = CorGuardada::DoValor(0x00FFFFC0);
    CorGuardada CorSaidas = CorGuardada::DoValor(0x00C0FFC0);
    CorGuardada CorSeleccao = CorGuardada::DoSistema(22);
    CorGuardada CorHistorico = CorGuardada::DoSistema(16);

    // Each value the number its text begins with (0 for none); the bold
    // setting on when that number is not 0, so "False" and "True" read off.
    static CoresLivro Ler();
    // All six keys, changed or not.
    void Gravar() const;
};

#pragma once
// A data folder as a first start leaves it (no herd), made current and
// opened with "Administrador" logged in: where the benchmarks that build a
// herd of their own start.

#include "core/ProgramState.h"
#include "tests/support/TestDataFolder.h"

class PastaIniciada {
public:
    PastaIniciada()
    {
        pasta_.makeCurrent();
        Arranque::NomeUtilizador = QStringLiteral("Administrador");
        pasta_.openWorkspace();
    }

private:
    TestDataFolder pasta_{TestDataFolder::Started};
};

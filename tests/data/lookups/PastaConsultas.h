#pragma once
// The lookups' test data folder: a fresh installation's files brought to
// the current structure as the start leaves them, open, with the user
// logged in. The structure steps run once per test program; each folder
// gets a copy of their result.

#include "core/ProgramState.h"
#include "data/upgrade/mod_VerEstruturas.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/TestDataFolder.h"

#include <QFile>
#include <QTemporaryDir>

class PastaConsultas : public PastaDadosTeste {
public:
    PastaConsultas() : PastaDadosTeste(Nenhum)
    {
        const TestDataFolder& modelo = actualizada();
        for (const char* nome : {"HXR.db", "Globais.db"}) {
            const QString destino = local() + "/Lumbrexo/HXR/" + nome;
            QFile::remove(destino);
            QFile::copy(modelo.file(nome), destino);
        }
        TestDataFolder::openWorkspace(local());
    }

private:
    static const TestDataFolder& actualizada()
    {
        static const TestDataFolder* pasta = [] {
            auto* nova = new TestDataFolder(TestDataFolder::Started);
            nova->openWorkspace();
            mod_VerEstruturas::runStructureSteps(Arranque::DBase(), Arranque::DBGlobais());
            Arranque::Dados().close();
            return nova;
        }();
        return *pasta;
    }
};

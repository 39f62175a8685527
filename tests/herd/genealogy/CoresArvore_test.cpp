/*
 * Tests reading and writing the genealogy tree's four colours, which are kept in the settings file
 * under the user's name. It covers the defaults for a user with none, how stored text becomes a
 * number, the key's case, and the separation between users.
 */
#include "herd/genealogy/CoresArvore.h"

#include "core/ProgramState.h"
#include "core/Settings.h"
#include "tests/herd/genealogy/GenealogiaFixture.h"

#include <gtest/gtest.h>

namespace {

using CoresArvore_ = GenealogiaFixture;

TEST_F(CoresArvore_, AUserWithoutColoursSeesTheDefaults)
{
    const CoresArvore c = LerCoresArvore();
    // These defaults come back while the user has no colour keys.
    EXPECT_EQ(c.CorFundo.valor(), 14737632);
    EXPECT_EQ(c.CorLinhaAscendencia.valor(), 16711680);
    EXPECT_EQ(c.CorLinhaDescendencia.valor(), 255);
    EXPECT_EQ(c.CorAnimalBase.valor(), 8438015);
}

TEST_F(CoresArvore_, AStoredTextGivesItsNumberOrTheDefault)
{
    struct Caso {
        QString texto;
        qint32 cor;
    };
    // A fraction is rounded half to even (12.5 gives 12, 13.5 gives 14), and spaces are trimmed.
    // Letters, an empty value or a number beyond 32 bits give the default.
    const QList<Caso> casos = {
        {"255", 255},         {"12.5", 12},          {"13.5", 14},         {" 7 ", 7},
        {"abc", 14737632},    {"", 14737632},        {"12abc", 14737632},  {"4294967296", 14737632},
        {"-2147483633", -2147483633},  // a system colour
    };
    for (const Caso& c : casos) {
        GravarIni(Arranque::NomeUtilizador, "CorFundo", c.texto);
        EXPECT_EQ(LerCoresArvore().CorFundo.valor(), c.cor) << c.texto.toStdString();
    }
}

TEST_F(CoresArvore_, TheCentreColourIsWrittenAndReadUnderOneKeyInAnyCase)
{
    CoresArvore c;
    c.CorFundo = CorGuardada::DoValor(1);
    c.CorLinhaAscendencia = CorGuardada::DoValor(2);
    c.CorLinhaDescendencia = CorGuardada::DoValor(3);
    c.CorAnimalBase = CorGuardada::DoValor(4);
    GravarCores(c);
    // The value written for CorAnimalBase is found under the lower-case key, and reading back
    // returns the same four colours.
    EXPECT_EQ(LerIni(Arranque::NomeUtilizador, "corAnimalBase", ""), "4");
    EXPECT_EQ(LerCoresArvore(), c);
}

TEST_F(CoresArvore_, EachUserKeepsHisOwnColours)
{
    CoresArvore vermelho;
    vermelho.CorFundo = CorGuardada::DoValor(255);
    GravarCores(vermelho);
    // Another user sees only the defaults; switching back shows the colour written under the first
    // user's name.
    Arranque::NomeUtilizador = "Outro";
    EXPECT_EQ(LerCoresArvore(), CoresArvore());
    Arranque::NomeUtilizador = "Administrador";
    EXPECT_EQ(LerCoresArvore().CorFundo.valor(), 255);
}

}  // namespace

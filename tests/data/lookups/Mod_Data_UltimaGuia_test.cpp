/*
 * Tests ActualizarUltimaGuia, which finds the newest movement document for a tag across Guias253,
 * Guias255 and Guias376. It returns that document's number, kind and date, and writes them to the
 * animal when asked. The fixture builds each kind of document for a tag, and gravada reads back
 * what is stored in Animais.
 */
#include "data/lookups/Mod_Data_UltimaGuia.h"

#include "data/lookups/Relogio.h"
#include "tests/support/PastaGerada.h"

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

class UltimaGuia : public ::testing::Test {
protected:
    PastaGerada pasta;

    // The animal starts with OLD, 9 and 2000-01-01, so any write shows.
    void SetUp() override
    {
        pasta.exec("INSERT INTO Animais (Auricular, UltimaGuia, UltimaGuiaTipo, DtUltimaGuia) "
                   "VALUES ('PT''1', 'OLD', 9, '2000-01-01')");
    }
    // One header with DtSaida, and lines numbered from 1, one per tag.
    void guia253(const QString& numero, const QVariant& data, const QStringList& auriculares)
    {
        pasta.exec("INSERT INTO Guias253 (Numero, DtSaida) VALUES (?, ?)", {numero, data});
        int linha = 0;
        for (const QString& a : auriculares)
            pasta.exec("INSERT INTO Guias253L (Numero, Linha, Auricular) VALUES (?, ?, ?)", {numero, ++linha, a});
    }
    // One header with DtEmissao and one line of movement type 1.
    void guia255(const QString& numero, const QVariant& data, const QString& auricular)
    {
        pasta.exec("INSERT INTO Guias255 (Numero, DtEmissao) VALUES (?, ?)", {numero, data});
        pasta.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular) VALUES (?, 1, 1, ?)", {numero, auricular});
    }
    // A single row that holds its own date and tag.
    void guia376(const QString& numero, const QVariant& data, const QString& auricular)
    {
        pasta.exec("INSERT INTO Guias376 (Numero, DtCarga, Auricular) VALUES (?, ?, ?)", {numero, data, auricular});
    }
    // Each row's columns are joined with '|', so with one animal the result is one triple.
    QString gravada() { return pasta.linhas("SELECT UltimaGuia, UltimaGuiaTipo, DtUltimaGuia FROM Animais").join(""); }
    static void espera(const DadosUltimaGuia& d, const QString& numero, qint32 tipo, const QDate& data)
    {
        EXPECT_EQ(d.UltimaGuia, numero);
        EXPECT_EQ(d.UltimaGuiaTipo, tipo);
        EXPECT_EQ(d.DtUltimaGuia.date(), data);
    }
};

// The 253 dated 03-10 beats the 255 and the 376 dated earlier, and with true it is written. The
// later R2 is returned, but with false nothing is written, so the stored triple stays G1.
TEST_F(UltimaGuia, LatestDocumentWinsWhateverItsKind)
{
    guia253("G1", "2021-03-10 08:00:00", {"PT'1", "PT2", "pt'1"});  // the animal twice counts once
    guia255("D1", "2021-02-02", "PT'1");
    guia376("R1", "2021-01-05", "PT'1");
    espera(ActualizarUltimaGuia("PT'1", true), "G1", 253, {2021, 3, 10});
    EXPECT_EQ(gravada(), "G1|253|2021-03-10");
    guia376("R2", "2021-04-01", "PT'1");
    espera(ActualizarUltimaGuia("PT'1", false), "R2", 376, {2021, 4, 1});
    EXPECT_EQ(gravada(), "G1|253|2021-03-10");
}

// G9 beats G2 on the same date. A 255 and then a 376 of that date each take over in turn.
TEST_F(UltimaGuia, SameDateTakesTheLastGathered)
{
    guia253("G9", "2021-03-10", {"PT'1"});
    guia253("G2", "2021-03-10", {"PT'1"});
    espera(ActualizarUltimaGuia("PT'1", false), "G9", 253, {2021, 3, 10});
    guia255("D1", "2021-03-10", "PT'1");
    espera(ActualizarUltimaGuia("PT'1", false), "D1", 255, {2021, 3, 10});
    guia376("R1", "2021-03-10", "PT'1");
    espera(ActualizarUltimaGuia("PT'1", false), "R1", 376, {2021, 3, 10});
}

// No document returns an empty number, 0 and today's date, but a null date is written.
TEST_F(UltimaGuia, NoDocumentClearsTheAnimal)
{
    espera(ActualizarUltimaGuia("PT'1", true), "", 0, Relogio::Hoje());
    EXPECT_EQ(gravada(), "|0|<null>");
}

// With both undated, the 255 is chosen, and its null date is written. A dated G2 then wins over
// them.
TEST_F(UltimaGuia, DocumentsWithoutDatesCountOnlyWhenNoneHasOne)
{
    guia253("G1", QVariant(), {"PT'1"});
    guia255("D1", QVariant(), "PT'1");
    espera(ActualizarUltimaGuia("PT'1", true), "D1", 255, QDate());
    EXPECT_EQ(gravada(), "D1|255|<null>");
    guia253("G2", "2020-01-01", {"PT'1"});
    espera(ActualizarUltimaGuia("PT'1", false), "G2", 253, {2020, 1, 1});
}

// PT9 has no Animais row, so the result is found but PT'1's stored triple is unchanged.
TEST_F(UltimaGuia, ATagWithoutAnimalIsSearchedButNothingIsWritten)
{
    guia253("G1", "2021-03-10", {"PT9"});
    espera(ActualizarUltimaGuia("PT9", true), "G1", 253, {2021, 3, 10});
    EXPECT_EQ(gravada(), "OLD|9|2000-01-01");
}

}  // namespace

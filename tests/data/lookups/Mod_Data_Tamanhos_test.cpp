/*
 * Tests restoring and saving window places per user in users.Tamanhos. Restoring returns the
 * stored rectangle kept on kEcra, or kDesenho centred when there is no usable row. Saving keeps
 * one row per user and window. The tests also cover a detached users file and a colleague holding
 * a transaction on it.
 */
#include "data/lookups/Mod_Data_Tamanhos.h"

#include "core/ProgramState.h"
#include "platform/db/Connection.h"
#include "tests/support/PastaDadosTeste.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// The screen extent that every restore is fitted to.
const QSizeF kEcra(19200, 14400);
// The window's designed rectangle, 6000 by 3000.
const QRectF kDesenho(0, 0, 6000, 3000);

class Tamanhos : public ::testing::Test {
protected:
    PastaDadosTeste pasta;

    // Stores a row for the current Arranque::NomeUtilizador, 8000 by 5000 unless the size is
    // given.
    void guardar(const QString& janela, const QVariant& esquerda, const QVariant& topo, double largura = 8000,
                 double altura = 5000)
    {
        pasta.exec("INSERT INTO users.Tamanhos (Utilizador, Janela, Esquerda, Topo, Largura, Altura) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   {Arranque::NomeUtilizador, janela, esquerda, topo, largura, altura});
    }
};

// The window is centred with the designed size: (19200 − 6000) / 2 = 6600 and (14400 − 3000) / 2 =
// 5700.
TEST_F(Tamanhos, AFirstOpeningIsCentredWithItsDesignedSize)
{
    EXPECT_EQ(Mod_Data::RestaurarTamanhoJanela("fX", kDesenho, kEcra, true), QRectF(6600, 5700, 6000, 3000));
}

// A resizable window takes the stored size, while a fixed one keeps its designed size at the
// stored place. An axis is centred with the designed width or height, so left -300 becomes 6600,
// not (19200 − 8000) / 2. A left of exactly 19200 is still kept, and 19201 is not.
TEST_F(Tamanhos, StoredPlaces)
{
    const struct {
        double esquerda;
        double topo;
        bool redimensionavel;
        QRectF esperado;
    } casos[] = {
        {100, 200, true, QRectF(100, 200, 8000, 5000)},
        {100, 200, false, QRectF(100, 200, 6000, 3000)},
        // Each axis off the screen is centred by itself, with the present size.
        {-300, 200, true, QRectF(6600, 200, 8000, 5000)},
        {19200, 200, false, QRectF(19200, 200, 6000, 3000)},
        {19201, 14401, false, QRectF(6600, 5700, 6000, 3000)},
    };
    int n = 0;
    for (const auto& c : casos) {
        const QString janela = QStringLiteral("f%1").arg(++n);
        guardar(janela, c.esquerda, c.topo);
        EXPECT_EQ(Mod_Data::RestaurarTamanhoJanela(janela, kDesenho, kEcra, c.redimensionavel), c.esperado) << n;
    }
}

// The position is kept, and each dimension is cut to the screen's.
TEST_F(Tamanhos, AStoredSizeLargerThanTheScreenIsCut)
{
    guardar("fGrande", 10, 20, 30000, 20000);
    EXPECT_EQ(Mod_Data::RestaurarTamanhoJanela("fGrande", kDesenho, kEcra, true), QRectF(10, 20, 19200, 14400));
}

// A null in any stored coordinate makes the row count as absent, so the window is centred.
TEST_F(Tamanhos, ARowWithANullCountsAsNone)
{
    guardar("fNulo", QVariant(), 20);
    EXPECT_EQ(Mod_Data::RestaurarTamanhoJanela("fNulo", kDesenho, kEcra, true), QRectF(6600, 5700, 6000, 3000));
}

// The second save replaces the first. A false last argument, used for a maximised window, stores
// nothing. The user "O'Neil" gets a row of their own, so the table ends with 2 rows.
TEST_F(Tamanhos, StoreAndReadBackPerUser)
{
    Mod_Data::GravarTamanhoJanela("fSaida253", QRectF(10, 20, 7000, 4000), true);
    Mod_Data::GravarTamanhoJanela("fSaida253", QRectF(30, 40, 7100, 4100), true);
    Mod_Data::GravarTamanhoJanela("fSaida253", QRectF(99, 99, 99, 99), false);  // maximised
    Arranque::NomeUtilizador = "O'Neil";
    Mod_Data::GravarTamanhoJanela("fSaida253", QRectF(1, 2, 3000, 2000), true);
    EXPECT_EQ(Mod_Data::RestaurarTamanhoJanela("fSaida253", kDesenho, kEcra, true), QRectF(1, 2, 3000, 2000));
    Arranque::NomeUtilizador = "Administrador";
    EXPECT_EQ(Mod_Data::RestaurarTamanhoJanela("fSaida253", kDesenho, kEcra, true), QRectF(30, 40, 7100, 4100));
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM users.Tamanhos").toInt(), 2);
}

// Restoring answers with no value, and saving raises nothing.
TEST_F(Tamanhos, NothingWhileTheUsersFileIsClosed)
{
    Arranque::Dados().detach(db::Workspace::Users);
    EXPECT_FALSE(Mod_Data::RestaurarTamanhoJanela("fX", kDesenho, kEcra, true).has_value());
    EXPECT_NO_THROW(Mod_Data::GravarTamanhoJanela("fX", kDesenho, true));
}

// A close under a colleague's lock on the users file waits a moment, keeps
// no place and raises nothing; the connection's usual wait comes back.
TEST_F(Tamanhos, ABusyUsersFileCostsAShortWaitAndThePlace)
{
    db::Connection colega;
    colega.open(Arranque::Dados().connection().path("users"));
    colega.begin();
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_NO_THROW(Mod_Data::GravarTamanhoJanela("fX", kDesenho, true));
    // The save gives up well before the connection's usual busy wait.
    EXPECT_LT(tempo.elapsed(), 3000);
    colega.rollback();
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM users.Tamanhos").toInt(), 0);

    db::Connection& ligacao = Arranque::Dados().connection();
    EXPECT_EQ(ligacao.setBusyTimeout(30000), 30000);
    // The refused save leaves no transaction open, so the next save writes its row.
    EXPECT_FALSE(ligacao.inTransaction());
    Mod_Data::GravarTamanhoJanela("fX", kDesenho, true);
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM users.Tamanhos").toInt(), 1);
}

}  // namespace

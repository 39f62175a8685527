/*
 * Tests the tree colour dialog fArvoreCores, whose Cores hold working copies that reach the user's
 * ini only on Confirmar. SetUp saves the static EscolherCor hook and stores CorFundo 255, and
 * TearDown puts the hook back. Tests can therefore replace the hook to answer colour choices
 * without a real dialog.
 */
#include "herd/genealogy/fArvoreCores.h"

#include "core/ProgramState.h"
#include "core/Settings.h"
#include "tests/herd/genealogy/GenealogiaFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

class fArvoreCores_ : public GenealogiaFixture {
protected:
    void SetUp() override
    {
        GenealogiaFixture::SetUp();
        escolhaAntes_ = fArvoreCores::EscolherCor;
        GravarIni(Arranque::NomeUtilizador, "CorFundo", "255");
    }
    void TearDown() override
    {
        fArvoreCores::EscolherCor = escolhaAntes_;
        GenealogiaFixture::TearDown();
    }
    // Reads a key from the current user's section, returning "-" when the key is absent.
    static QString guardado(const char* chave) { return LerIni(Arranque::NomeUtilizador, chave, "-"); }

    fArvoreCores::Escolha escolhaAntes_;
};

TEST_F(fArvoreCores_, OnlyConfirmarStoresTheWorkingCopies)
{
    struct Caso {
        const char* passos;
        std::function<void(fArvoreCores&)> fazer;
        QString fundo, centro;  // stored afterwards
    };
    // Cancelar, Escape and the close box all discard even the defaults. Confirmar stores the
    // working copies, whether they hold the defaults (14737632 and 8438015) or the loaded values.
    const QList<Caso> casos = {
        {"Default's, Cancelar", [](fArvoreCores& d) { d.bDefault->click(); d.bCancelar->click(); }, "255", "-"},
        {"Default's, Esc", [](fArvoreCores& d) { d.bDefault->click(); QTest::keyClick(&d, Qt::Key_Escape); }, "255",
         "-"},
        {"Default's, close box", [](fArvoreCores& d) { d.bDefault->click(); d.close(); }, "255", "-"},
        {"Default's, Confirmar", [](fArvoreCores& d) { d.bDefault->click(); d.bConfirmar->click(); }, "14737632",
         "8438015"},
        {"Confirmar", [](fArvoreCores& d) { d.bConfirmar->click(); }, "255", "8438015"},
    };
    for (const Caso& c : casos) {
        // Reset before each case, so every dialog loads CorFundo 255 and an empty CorAnimalBase.
        GravarIni(Arranque::NomeUtilizador, "CorFundo", "255");
        GravarIni(Arranque::NomeUtilizador, "CorAnimalBase", "");
        fArvoreCores d;
        d.show();
        EXPECT_EQ(d.Cores.CorFundo.valor(), 255) << c.passos;
        c.fazer(d);
        EXPECT_FALSE(d.isVisible()) << c.passos;
        EXPECT_EQ(guardado("CorFundo"), c.fundo) << c.passos;
        // The key was written as empty, so "-" in the table stands for reading back an empty
        // string.
        EXPECT_EQ(guardado("CorAnimalBase"), c.centro == "-" ? "" : c.centro) << c.passos;
    }
}

TEST_F(fArvoreCores_, EachButtonOffersItsOwnColourAndACancelledChoiceChangesNothing)
{
    fArvoreCores d;
    d.show();
    QList<QColor> oferecidas;
    std::optional<QColor> resposta;
    // The hook records each colour offered and returns resposta; an empty optional acts as a
    // cancelled choice.
    fArvoreCores::EscolherCor = [&](const QColor& actual, QWidget*) {
        oferecidas << actual;
        return resposta;
    };
    for (QToolButton* b : {d.bCorFundo, d.bCorLinhaAsc, d.bCorLinhaDesc, d.bCorCentro})
        b->click();
    // CorFundo 255 is offered as QColor(255,0,0), so valor keeps red in its lowest byte. Each
    // other button offers its own current colour.
    EXPECT_EQ(oferecidas, QList<QColor>({QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 0, 0),
                                         QColor(255, 192, 128)}));
    EXPECT_EQ(d.Cores.CorFundo.valor(), 255);  // all cancelled
    const QImage antes = d.pCorLinhaAsc->pixmap().toImage();
    resposta = QColor(0, 255, 0);
    d.bCorLinhaAsc->click();
    // QColor(0,255,0) stores as 0x00FF00, because green sits in the middle byte.
    EXPECT_EQ(d.Cores.CorLinhaAscendencia.valor(), 0x00FF00);
    const QImage depois = d.pCorLinhaAsc->pixmap().toImage();
    EXPECT_NE(antes, depois);
    // The swatch shows the line on the tree's background.
    EXPECT_EQ(QColor(depois.pixel(depois.width() / 2, depois.height() / 2)), QColor(0, 255, 0));
    // Row 1 at mid width shows the red background, so the swatch draws the line over CorFundo.
    EXPECT_EQ(QColor(depois.pixel(depois.width() / 2, 1)), QColor(255, 0, 0));
    d.bCancelar->click();
    // Cancelar drops the changed line colour, so the key stays absent.
    EXPECT_EQ(guardado("corLinhaAscendencia"), "-");
}

}  // namespace

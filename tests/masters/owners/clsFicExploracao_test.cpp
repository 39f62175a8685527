/*
 * Tests clsFicExploracao, the opener that shows the holding card for one owner. Each case sets
 * Proprietario and BuscaExploracao, arms naJanela to read the card, and calls Executar, whose flag
 * lets a missed search be reported.
 */
#include "masters/owners/clsFicExploracao.h"

#include "masters/owners/fExploracao.h"
#include "tests/masters/owners/OwnersFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class AbridorExploracao : public OwnersFixture {};

// The search is trimmed, matched in any case and keeps its apostrophe. PT'02 belongs to owner 8,
// so for owner 7 it misses, the message quotes the search untrimmed, and the card falls back to
// AB01.
TEST_F(AbridorExploracao, AMarkIsFoundTrimmedInAnyCaseWithItsApostrophe)
{
    proprietario(7, "Ana");
    exploracao(7, "AB01");
    exploracao(7, "PT'01");
    exploracao(8, "PT'02");
    struct Caso {
        QString busca;
        QString mostrada;
        QString mensagem;
    };
    const QList<Caso> casos = {
        {" pt'01 ", "PT'01", {}},
        {"", "AB01", {}},
        {"   ", "AB01", {}},
        {" PT'02 ", "AB01", "Não foi encontrado a Exploração ' PT'02 '\r\n\r\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.busca.toStdString());
        ScriptedMessages messages;
        if (!c.mensagem.isEmpty())
            messages.expect(c.mensagem).exactly().withTitle("Não Encontrado").withStyle(msg::Information);
        QStringList visto;
        naJanela<fExploracao>([&](fExploracao& f) {
            visto << f.MarcaExp->text() << f.DetNumero->text() << f.DetNome->text();
        });
        clsFicExploracao abridor;
        abridor.Proprietario = 7;
        abridor.BuscaExploracao = c.busca;
        abridor.Executar(true);
        EXPECT_EQ(visto, QStringList({c.mostrada, "7", "Ana 7"}));
    }
}

// Another owner's holding does not count. Owner 3 gets a blank card in new mode, and Cancel closes
// it, leaving ModoNovo set on the opener.
TEST_F(AbridorExploracao, AnOwnerWithoutHoldingsGetsANewOne)
{
    proprietario(3);
    exploracao(4, "OUTRA");
    bool visto = false;
    naJanela<fExploracao>([&](fExploracao& f) {
        visto = true;
        EXPECT_TRUE(f.ModoNovo);
        EXPECT_EQ(f.windowTitle(), "Ficha de Exploração [NOVA]");
        EXPECT_EQ(f.DetNumero->text(), "3");
        EXPECT_EQ(f.bNova->text(), "Cancelar");
        f.bNova->click();
        EXPECT_FALSE(f.isVisible());
    });
    ScriptedMessages messages;
    clsFicExploracao abridor;
    abridor.Proprietario = 3;
    abridor.Executar(false);
    EXPECT_TRUE(visto);
    EXPECT_TRUE(abridor.ModoNovo);
}

}  // namespace

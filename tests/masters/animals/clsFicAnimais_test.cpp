/*
 * Drives clsFicAnimais, which opens the animal card modally: each test sets the opener's fields,
 * runs Executar, and inspects the card from inside its modal loop before rejecting it. Together
 * they check when a blank new card opens instead of a browsed one, how the requested tag is
 * trimmed, matched and reported when missing, how the valid-animals flag narrows the opener's own
 * query, and that a recordset passed by the caller is moved by the card and left open.
 */
#include "masters/animals/clsFicAnimais.h"

#include "controls/navigator/VolanteV3.h"
#include "masters/animals/fAnimal.h"
#include "platform/db/Recordset.h"
#include "tests/masters/animals/AnimalFixture.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class clsFicAnimais_ : public AnimalFixture {
protected:
    // Opens the card through the opener and gives back the tag it showed
    // first and its caption.
    struct Visto {
        QString auricular;
        QString legenda;
        // True only when the navigator, the search button and the exit button are all enabled, as
        // they are on a browsed card.
        bool navegavel = false;
    };
    static Visto abrir(clsFicAnimais& abridor, bool mensagem, const std::function<void(fAnimal&)>& accao = {})
    {
        Visto visto;
        // The handler runs while the card is modal, so the values must be read here before reject
        // closes it.
        QuandoModal<fAnimal> ficha([&](fAnimal& f) {
            visto = {f.Auricular->text(), f.windowTitle(), f.Volante->isEnabled() && f.bBuscas->isEnabled()
                                                                && f.bSair->isEnabled()};
            if (accao)
                accao(f);
            f.reject();
        });
        abridor.Executar(mensagem);
        // Fails the test if Executar returned without showing the card.
        EXPECT_TRUE(ficha.visto());
        return visto;
    }
};

TEST_F(clsFicAnimais_, NothingToBrowseOpensANewCardWithoutSearching)
{
    // An empty table, and valid animals asked of a table of one sold animal.
    for (const bool validos : {false, true}) {
        if (validos)
            animal("PT100", 2);
        ScriptedMessages messages;  // no not-found message: nothing is sought
        clsFicAnimais abridor;
        abridor.AnimaisValidos = validos;
        abridor.BuscaAuricular = "PT100";
        const Visto visto = abrir(abridor, true);
        EXPECT_EQ(visto.legenda, "Ficha de Animal [NOVA]") << validos;
        EXPECT_TRUE(visto.auricular.isEmpty()) << validos;
        EXPECT_FALSE(visto.navegavel) << validos;
        EXPECT_TRUE(abridor.ModoNovo) << validos;
    }
}

TEST_F(clsFicAnimais_, PositionsOnTheTagAndTellsANotFoundTagOnlyWhenAsked)
{
    // In tag order PT'200 comes first: the apostrophe sorts below the digits, so PT'200 < PT100 <
    // PT300.
    for (const char* tag : {"PT300", "PT'200", "PT100"})
        animal(tag);
    struct Caso {
        QString busca;
        bool mensagem;
        QString mostrado;
        bool avisa;
    };
    const QList<Caso> casos = {
        {"", false, "PT'200", false},        // blank: the first in tag order
        {"   ", true, "PT'200", false},      // blanks only count as blank
        {"PT'200", true, "PT'200", false},   // an apostrophe is only a character
        {" pt300 ", false, "PT300", false},  // trimmed, case ignored
        {"PT999", false, "PT'200", false},   // not found, not asked: silent
        {" PT999 ", true, "PT'200", true},   // asked: the tag as given
    };
    for (const Caso& c : casos) {
        ScriptedMessages messages;
        if (c.avisa)
            messages.expect("Não foi encontrado o Animal:\r\n\r\n" + c.busca)
                .exactly()
                .withTitle("Não Encontrado")
                .withStyle(msg::OKOnly | msg::Information);
        clsFicAnimais abridor;
        abridor.BuscaAuricular = c.busca;
        const Visto visto = abrir(abridor, c.mensagem);
        EXPECT_EQ(visto.auricular, c.mostrado) << c.busca.toStdString();
        EXPECT_EQ(visto.legenda, "Ficha de Animal") << c.busca.toStdString();
        EXPECT_TRUE(visto.navegavel);
        EXPECT_FALSE(abridor.ModoNovo);
    }
}

TEST_F(clsFicAnimais_, OnlyValidAnimalsWhenAskedAndOnlyWithItsOwnQuery)
{
    animal("PT1", 3);
    animal("PT2", 1);
    animal("PT3", 99);  // a situation TbSituacoes does not have
    ScriptedMessages messages;
    clsFicAnimais validos;
    validos.AnimaisValidos = true;
    QStringList vistos;
    abrir(validos, false, [&](fAnimal& f) {
        for (int i = 0; i < 3; ++i) {
            vistos << f.Auricular->text();
            f.MostrarRegisto(1, 1);
        }
    });
    // Only PT2 passes the valid-only query, so each of the three moves stays on it and beeps once.
    EXPECT_EQ(vistos, QStringList({"PT2", "PT2", "PT2"}));
    EXPECT_EQ(messages.beeps(), 3);

    // With the caller's recordset the flag changes nothing.
    db::Recordset lista = db::Recordset::openDynaset(base(), "SELECT * FROM Animais ORDER BY Auricular DESC");
    clsFicAnimais dado;
    dado.Metodo = 1;
    dado.Tabela = &lista;
    dado.AnimaisValidos = true;
    dado.BuscaAuricular = "PT1";
    // PT1, which the valid-only query left out above, is shown from the caller's recordset.
    EXPECT_EQ(abrir(dado, false).auricular, "PT1");
}

TEST_F(clsFicAnimais_, TheCardMovesTheCallersRecordsetAndLeavesItOpen)
{
    for (const char* tag : {"PT1", "PT2", "PT3", "PT4"})
        animal(tag);
    ScriptedMessages messages;
    db::Recordset lista = db::Recordset::openDynaset(base(), "SELECT * FROM Animais ORDER BY Auricular");
    // The recordset starts on PT4; the opener repositions it on the tag asked for.
    lista.moveLast();
    clsFicAnimais abridor;
    abridor.Metodo = 1;
    abridor.Tabela = &lista;
    abridor.BuscaAuricular = "PT2";
    const Visto visto = abrir(abridor, false, [](fAnimal& f) {
        f.MostrarRegisto(1, 1);
        f.MostrarRegisto(1, 1);
    });
    EXPECT_EQ(visto.auricular, "PT2");
    ASSERT_TRUE(lista.isOpen());
    // Two moves from PT2 reach PT4, the last row, without passing the end, hence no beep; the
    // recordset stays where the card left it.
    EXPECT_EQ(lista.value("Auricular").toString(), "PT4");
    EXPECT_EQ(messages.beeps(), 0);
}

}  // namespace

/*
 * Tests clsFicProprietarios, the opener of the owner card. Executar opens fProprietario modally,
 * either over the owner table or, with Metodo 1, over a recordset handed in through Tabela, and
 * places it on BuscaProprietario. naJanela reads the card while it is open. The cases cover an
 * empty table, found and missing numbers with and without the warning, and a given set browsed and
 * then released.
 */
#include "masters/owners/clsFicProprietarios.h"

#include "masters/owners/Proprietarios.h"
#include "masters/owners/fProprietario.h"
#include "tests/masters/owners/OwnersFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class AbridorProprietarios : public OwnersFixture {};

TEST_F(AbridorProprietarios, AnEmptyTableOpensInNewModeAndCancelCloses)
{
    ScriptedMessages messages;
    bool visto = false;
    naJanela<fProprietario>([&](fProprietario& f) {
        visto = true;
        EXPECT_TRUE(f.ModoNovo);
        EXPECT_EQ(f.windowTitle(), "Ficha de Proprietário [NOVA]");
        EXPECT_EQ(f.Numero->text(), "");
        EXPECT_EQ(f.bNovo->text(), "Cancelar");
        f.bNovo->click();
        EXPECT_FALSE(f.isVisible());
    });
    clsFicProprietarios abridor;
    abridor.Executar(false);
    EXPECT_TRUE(visto);
    EXPECT_TRUE(abridor.ModoNovo);
}

// Number 5 is found. A missing 9 shows the first owner, 3, and warns only when Executar is passed
// true. Numbers 0 and -2 also show owner 3, but never warn.
TEST_F(AbridorProprietarios, AnOwnerNotFoundShowsTheFirstAfterTheMessageAskedFor)
{
    proprietario(3);
    proprietario(5);
    struct Caso {
        int busca;
        bool mensagem;
        QString mostrado;
        bool avisa;
    };
    const QList<Caso> casos = {{5, true, "5", false}, {9, false, "3", false}, {9, true, "3", true},
                               {0, true, "3", false}, {-2, true, "3", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.busca);
        ScriptedMessages messages;
        if (c.avisa)
            messages.expect("Não foi encontrado o Proprietário Nº 9\r\n\r\n")
                .exactly()
                .withTitle("Não Encontrado")
                .withStyle(msg::Information);
        QString mostrado;
        naJanela<fProprietario>([&](fProprietario& f) { mostrado = f.Numero->text(); });
        clsFicProprietarios abridor;
        abridor.BuscaProprietario = c.busca;
        abridor.Executar(c.mensagem);
        EXPECT_EQ(mostrado, c.mostrado);
    }
}

TEST_F(AbridorProprietarios, AGivenRecordsetIsBrowsedAndClosed)
{
    proprietario(1);
    proprietario(2);
    proprietario(4);
    clsFicProprietarios abridor;
    // Metodo 1 makes the opener browse the set in Tabela instead of opening its own.
    abridor.Metodo = 1;
    abridor.Tabela = db::Recordset::openDynaset(base(), "SELECT * FROM Proprietarios WHERE Numero > 1 ORDER BY Numero");
    abridor.BuscaProprietario = 4;
    QStringList vistos;
    naJanela<fProprietario>([&](fProprietario& f) {
        vistos << f.Numero->text();
        // In the set {2, 4}, moving back three from 4 lands on 2, and moving back one from there
        // stays on 2. The two moves give one beep between them.
        f.MostrarRegisto(-3);
        vistos << f.Numero->text();
        f.MostrarRegisto(-1);
        vistos << f.Numero->text();
    });
    ScriptedMessages messages;
    abridor.Executar(false);
    EXPECT_EQ(vistos, QStringList({"4", "2", "2"}));
    EXPECT_EQ(messages.beeps(), 1);
    // The opener releases the set it was handed once the card has closed.
    EXPECT_FALSE(abridor.Tabela.has_value());

    // An empty given set: new-record mode.
    abridor.Tabela = db::Recordset::openDynaset(base(), "SELECT * FROM Proprietarios WHERE Numero > 100");
    bool novo = false;
    naJanela<fProprietario>([&](fProprietario& f) { novo = f.ModoNovo; });
    abridor.Executar(false);
    EXPECT_TRUE(novo);
}

}  // namespace

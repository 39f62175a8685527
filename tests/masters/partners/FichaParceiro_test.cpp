/*
 * Exercises the partner cards (client, carrier and slaughterhouse) over a test database:
 * navigation, new-record numbering, saving, deleting, access levels, country and postal code,
 * search, the openers and the movements button. The fixture adds one postal code and one country.
 * `abrir` opens the card's table the way the opener does and hands the card its recordset and
 * mode. `nivel` sets the profile's access level and `preencher` fills the fields a save requires.
 * Each test creates a `ScriptedMessages` before opening a card, so it can count beeps and answer
 * the card's questions.
 */
#include "masters/partners/FichaParceiro.h"

#include "controls/combo/ComboCPO.h"
#include "controls/navigator/VolanteV3.h"
#include "masters/partners/JanelasPorLigar.h"
#include "masters/partners/clsFicClientes.h"
#include "masters/partners/clsFicMatadouros.h"
#include "masters/partners/fCliente.h"
#include "masters/partners/fMatadouro.h"
#include "masters/partners/fTransportador.h"
#include "platform/db/Recordset.h"
#include "tests/masters/partners/PartnerFixture.h"
#include "tests/support/Fotografia.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using msg::Answer;

class Ficha : public PartnerFixture {
protected:
    void SetUp() override
    {
        // Seeds postal code 1000001 'Lisboa' and country 2 'Espanha', which the country test
        // relies on.
        PartnerFixture::SetUp();
        run("INSERT INTO TbCPO (Codigo, Designacao) VALUES (1000001, 'Lisboa')");
        run("INSERT INTO TbPaises (Codigo, Designacao) VALUES (2, 'Espanha')");
    }

    // The card over its table as the opener leaves it, shown.
    template <typename Janela>
    std::unique_ptr<Janela> abrir(bool novo = false)
    {
        // The table comes from the card's own description, so one helper serves every card type.
        auto janela = std::make_unique<Janela>();
        rs = std::make_unique<db::Recordset>(Parceiros::AbrirTabela(base(), janela->descricao()));
        // An empty table forces new-record mode whatever the caller asked.
        if (rs->recordCount() == 0)
            novo = true;
        else
            rs->moveFirst();
        // The card keeps a raw pointer into `rs`. The next `abrir` replaces `rs`, so each test
        // lets an earlier card go out of scope before opening another.
        janela->DN = rs.get();
        janela->ModoNovo = novo;
        janela->show();
        return janela;
    }

    // Gives the 'Administrador' profile access level `n` to `comando` and marks that command as
    // maintained.
    static void nivel(const QString& comando, int n)
    {
        // Update first, then insert only when no row exists, so the flag ends up 1 without a
        // duplicate row.
        run("UPDATE globais.Manutencoes SET Manutencao = 1 WHERE Comando = ?", {comando});
        if (value("SELECT count(*) FROM globais.Manutencoes WHERE Comando = ?", {comando}).toInt() == 0)
            run("INSERT INTO globais.Manutencoes (Comando, Manutencao) VALUES (?, 1)", {comando});
        // Delete before insert, so calling this once per case in a loop leaves a single row with
        // the latest level.
        run("DELETE FROM users.Perfis1 WHERE Comando = ?", {comando});
        run("INSERT INTO users.Perfis1 (Perfil, Comando, Acede, Nivel) "
            "SELECT Perfil, ?, 1, ? FROM users.Utilizadores WHERE Nome = 'Administrador'",
            {comando, n});
    }

    static void preencher(FichaParceiro& f, const QString& chave)
    {
        f.caixa(f.descricao().chave)->setText(chave);
        f.caixa("Contribuinte")->setText("500000001");
        // Only some cards have a Marca box; `caixa` yields null on the others.
        if (f.caixa("Marca"))
            f.caixa("Marca")->setText("PT01");
        // The surrounding blanks let the tests check that a save trims the name.
        f.caixa("Nome")->setText("  Novo Parceiro ");
    }

    // Owns the recordset behind the card most recently opened by `abrir`.
    std::unique_ptr<db::Recordset> rs;
};

TEST_F(Ficha, TheNavigatorBeepsPastBothEnds)
{
    for (int n = 1; n <= 3; ++n)
        partner("Clientes", n);
    ScriptedMessages messages;
    auto f = abrir<fCliente>();
    EXPECT_EQ(f->caixa("Numero")->text(), "1");
    EXPECT_TRUE(f->caixa("Numero")->isReadOnly());
    qint16 sentido = -1, n = 1;
    // From the first record, one step back has nowhere to go: it beeps once and the card stays on
    // record 1.
    emit f->Volante->Deslocou(sentido, n);
    EXPECT_EQ(messages.beeps(), 1);
    // Ten steps forward from record 1 overshoots three records; the card stops on the last record
    // and beeps.
    sentido = 2, n = 10;
    emit f->Volante->Deslocou(sentido, n);
    EXPECT_EQ(f->caixa("Numero")->text(), "3");
    EXPECT_EQ(messages.beeps(), 2);
    // `MostrarRegisto` takes a relative step: -1 from record 3 shows record 2, with no beep.
    f->MostrarRegisto(-1);
    EXPECT_EQ(f->caixa("Nome")->text(), "Parceiro 2");
    EXPECT_EQ(messages.beeps(), 2);
}

TEST_F(Ficha, NewProposesTheNextNumberAndSavesTrimmedLast)
{
    partner("Clientes", 41);
    partner("Clientes", 50);
    ScriptedMessages messages;
    auto f = abrir<fCliente>();
    f->bNovo->click();
    EXPECT_EQ(f->windowTitle(), "Ficha de Cliente [NOVA]");
    EXPECT_EQ(f->bNovo->text(), "Cancelar");
    // The proposed number is the highest existing one plus one: 41 and 50 give 51.
    EXPECT_EQ(f->caixa("Numero")->text(), "51");
    EXPECT_FALSE(f->bSair->isEnabled());
    EXPECT_FALSE(f->bBuscas->isEnabled());
    // A check that fails beeps, keeps the focus on its box and writes nothing.
    QApplication::setActiveWindow(f.get());
    f->caixa("Numero")->setText("12abc");
    f->caixa("Contribuinte")->setText("5");
    f->caixa("Nome")->setText("Ana");
    f->bGravar->click();
    EXPECT_EQ(messages.beeps(), 1);
    // Marca was left empty, and focus goes to that box.
    EXPECT_TRUE(f->caixa("Marca")->hasFocus());
    EXPECT_EQ(f->caixa("Nome")->text(), "Ana");
    // Saved with key "12abc", the record is stored and shown as number 12.
    preencher(*f, "12abc");
    f->bGravar->click();
    EXPECT_EQ(f->windowTitle(), "Ficha de Cliente");
    EXPECT_EQ(f->caixa("Numero")->text(), "12");
    EXPECT_EQ(f->caixa("Nome")->text(), "Novo Parceiro");
    EXPECT_EQ(value("SELECT Nome FROM Clientes WHERE Numero = 12"), "Novo Parceiro");
    // Added last, whatever its number.
    f->MostrarRegisto(-1);
    // The new record sits at the end of the recordset, so one step back reaches 50 rather than 41.
    EXPECT_EQ(f->caixa("Numero")->text(), "50");
}

TEST_F(Ficha, ATakenNumberKeepsTheCardInNewModeWithWhatWasTyped)
{
    partner("Clientes", 7);
    ScriptedMessages messages;
    auto f = abrir<fCliente>();
    f->bNovo->click();
    preencher(*f, "7");
    // `exactly()` requires this one message with this title. The card then stays in new mode with
    // the untrimmed text, and nothing is written.
    messages.expect("Já existe um Cliente com este Número...").exactly().withTitle("Registo Já Existe");
    f->bGravar->click();
    EXPECT_TRUE(f->ModoNovo);
    EXPECT_EQ(f->caixa("Nome")->text(), "  Novo Parceiro ");
    EXPECT_EQ(value("SELECT count(*) FROM Clientes").toInt(), 1);
    // The close box does nothing in new-record mode; Cancelar goes back.
    f->close();
    EXPECT_TRUE(f->isVisible());
    // Cancelar brings back the record that was shown before, number 7.
    f->bNovo->click();
    EXPECT_FALSE(f->ModoNovo);
    EXPECT_EQ(f->caixa("Numero")->text(), "7");
    f->close();
    EXPECT_FALSE(f->isVisible());
}

TEST_F(Ficha, ARecordDeletedElsewhereIsOfferedAsNew)
{
    partner("Transportadores", 3);
    ScriptedMessages messages;
    auto f = abrir<fTransportador>();
    // The shown record is removed behind the card's back.
    run("DELETE FROM Transportadores");
    f->caixa("Matricula")->setText("AA-00-00");
    // Obs accepts at most 255 characters, so 300 are cut to 255.
    f->Obs->setPlainText(QString(300, u'x'));
    EXPECT_EQ(f->Obs->toPlainText().size(), 255);
    // Answering No leaves the table empty; the next save asks again.
    messages.expect("O registo solicitado já não existe em tabela...\r\n\r\nPretende gravar como Novo?", Answer::No)
        .exactly()
        .withTitle("Registo Não Existe")
        .withStyle(msg::YesNo | msg::Exclamation);
    f->bGravar->click();
    EXPECT_EQ(value("SELECT count(*) FROM Transportadores").toInt(), 0);
    // Yes writes the record as new under its old number 3 and leaves new-record mode.
    messages.expect("Pretende gravar como Novo?", Answer::Yes);
    f->bGravar->click();
    EXPECT_EQ(value("SELECT Matricula FROM Transportadores WHERE Numero = 3"), "AA-00-00");
    EXPECT_FALSE(f->ModoNovo);
    EXPECT_EQ(f->windowTitle(), "Ficha de Transportador");
}

TEST_F(Ficha, DeletingTheLastShowsTheNewLastAndTheOnlyClosesTheCard)
{
    partner("Clientes", 1);
    partner("Clientes", 2);
    ScriptedMessages messages;
    auto f = abrir<fCliente>();
    // Three steps from record 1 go past the end of two records, so the card rests on record 2.
    f->MostrarRegisto(3);
    messages.expect("Confirma a eliminação do registo actual?", Answer::No)
        .withTitle("Eliminar registo")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    f->bEliminar->click();
    messages.expect("Confirma a eliminação do registo actual?", Answer::Yes);
    // Deleting the last record shows the new last one. Deleting the only one closes the card.
    f->bEliminar->click();
    EXPECT_EQ(f->caixa("Numero")->text(), "1");
    messages.expect("Confirma a eliminação do registo actual?", Answer::Yes);
    f->bEliminar->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(value("SELECT count(*) FROM Clientes").toInt(), 0);
}

TEST_F(Ficha, ShowingARecordLetsPendingWindowEventsThrough)
{
    partner("Clientes", 1);
    partner("Clientes", 2);
    ScriptedMessages messages;
    auto f = abrir<fCliente>();
    bool correu = false;
    // The queued call can run only if `MostrarRegisto` processes pending events before it returns.
    QMetaObject::invokeMethod(f.get(), [&correu] { correu = true; }, Qt::QueuedConnection);
    f->MostrarRegisto(1);
    EXPECT_TRUE(correu);
    EXPECT_EQ(f->caixa("Numero")->text(), "2");
}

TEST_F(Ficha, TheRightsLevelRulesTheButtons)
{
    partner("Clientes", 1);
    struct Caso {
        int nivel;
        bool novo, gravar, eliminar;
    };
    // Level 0 allows nothing, level 1 allows new and save, and level 2 also allows delete.
    for (const Caso& c : {Caso{0, false, false, false}, Caso{1, true, true, false}, Caso{2, true, true, true}}) {
        nivel("Clientes", c.nivel);
        ScriptedMessages messages;
        auto f = abrir<fCliente>();
        EXPECT_EQ(f->bNovo->isEnabled(), c.novo) << c.nivel;
        EXPECT_EQ(f->bGravar->isEnabled(), c.gravar) << c.nivel;
        EXPECT_EQ(f->bEliminar->isEnabled(), c.eliminar) << c.nivel;
    }
}

TEST_F(Ficha, ALevelThatCannotBeReadAllowsNothing)
{
    partner("Clientes", 1);
    nivel("Clientes", 2);
    // Dropping the profile table makes the level query fail. The card reports the error and treats
    // the level as 0.
    run("DROP TABLE users.Perfis1");
    ScriptedMessages messages;
    messages.expect("Ocorreu o erro").withTitle("E R R O");
    auto f = abrir<fCliente>();
    EXPECT_EQ(f->NivelAcesso(), 0);
    for (QPushButton* b : {f->bNovo, f->bGravar, f->bEliminar})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(Ficha, AtLevelZeroANewRecordCardHasCancelDisabledAndClosesByItsCloseBox)
{
    // No partner rows exist here, so the card opens empty and therefore in new mode.
    nivel("Clientes", 0);
    ScriptedMessages messages;
    auto f = abrir<fCliente>();
    EXPECT_TRUE(f->ModoNovo);
    EXPECT_EQ(f->caixa("Numero")->text(), "");
    EXPECT_EQ(f->bNovo->text(), "Cancelar");
    EXPECT_FALSE(f->bNovo->isEnabled());
    EXPECT_FALSE(f->bGravar->isEnabled());
    guardarImagem(*f, QStringLiteral("fCliente-nivel0"));
    f->close();
    EXPECT_FALSE(f->isVisible());
}

TEST_F(Ficha, AtLevelOneANewRecordCardRefusesItsCloseBox)
{
    // At level 1 Cancelar is enabled. With no earlier record to go back to, it closes the card
    // that the close box would not.
    nivel("Clientes", 1);
    ScriptedMessages messages;
    auto f = abrir<fCliente>();
    ASSERT_TRUE(f->ModoNovo);
    EXPECT_TRUE(f->bNovo->isEnabled());
    f->close();
    EXPECT_TRUE(f->isVisible());
    f->bNovo->click();
    EXPECT_FALSE(f->isVisible());
}

TEST_F(Ficha, TheCountryChoosesBetweenThePortugueseAndAForeignPostalCode)
{
    partner("Clientes", 1);
    // Record 1 is foreign: country 2 with a free-text postal code. Record 2 has an unknown country
    // 9 and no text.
    run("UPDATE Clientes SET CPOInt = '28001 Madrid', Pais = 2 WHERE Numero = 1");
    partner("Clientes", 2);
    run("UPDATE Clientes SET CPOInt = NULL, Pais = 9 WHERE Numero = 2");
    ScriptedMessages messages;
    auto f = abrir<fCliente>();
    EXPECT_EQ(f->cbbPais->currentText(), "Espanha");
    // The Portuguese code control is hidden for a foreign country, and only the free text shows.
    EXPECT_TRUE(f->Cpo->isHidden());
    EXPECT_EQ(f->CpoInt->text(), "28001 Madrid");
    // An unknown country selects none; a record without CPOInt shows none.
    f->MostrarRegisto(1);
    EXPECT_EQ(f->cbbPais->currentIndex(), -1);
    EXPECT_EQ(f->CpoInt->text(), "");
    f->bGravar->click();
    // Saving with no country selected stores 0.
    EXPECT_EQ(value("SELECT Pais FROM Clientes WHERE Numero = 2").toInt(), 0);
    // Portugal: a postal-code change writes two blanks, the save one.
    f->cbbPais->setCurrentIndex(f->cbbPais->findText("Portugal"));
    EXPECT_FALSE(f->Cpo->isHidden());
    f->Cpo->setmValorNumero(1000001);
    EXPECT_EQ(f->CpoInt->text(), "1000-001  Lisboa");
    f->bGravar->click();
    // CPO keeps the numeric code, and CPOInt keeps the formatted text with a single blank.
    EXPECT_EQ(value("SELECT CPO || '|' || CPOInt FROM Clientes WHERE Numero = 2"), "1000001|1000-001 Lisboa");
    // Abroad, the foreign text is stored as typed and CPO still written.
    f->cbbPais->setCurrentIndex(f->cbbPais->findText("Espanha"));
    f->CpoInt->setText(" 08001 Barcelona ");
    f->bGravar->click();
    // For a foreign country, CPOInt is saved untrimmed and CPO keeps the earlier 1000001.
    EXPECT_EQ(value("SELECT CPO || '|' || CPOInt FROM Clientes WHERE Numero = 2"), "1000001| 08001 Barcelona ");
}

TEST_F(Ficha, TheSearchFindsTheFirstMatchOrStaysSilently)
{
    for (int n = 1; n <= 4; ++n)
        partner("Clientes", n);
    ScriptedMessages messages;
    auto f = abrir<fCliente>();
    f->MostrarRegisto(1);
    // `ProcurarRegisto` takes a SQL condition and moves to the first matching record, here number
    // 3.
    f->ProcurarRegisto("Nome LIKE '%3'");
    EXPECT_EQ(f->caixa("Numero")->text(), "3");
    f->ProcurarRegisto("Nome = 'ninguém'");
    // After a search with no match, re-showing the current record proves the card stayed on 3; no
    // beep is heard.
    f->MostrarRegisto(0);
    EXPECT_EQ(f->caixa("Numero")->text(), "3");
    EXPECT_EQ(messages.beeps(), 0);
}

TEST_F(Ficha, TheOpenerPositionsOnTheKeyOrTheFirstRecord)
{
    // `'B''X'` stores the key B'X, which contains a quote.
    run("INSERT INTO Matadouros (Codigo, Nome, Contribuinte) VALUES ('A', 'Primeiro', '1'), ('B''X', 'Segundo', '2')");
    ScriptedMessages messages;
    const auto nomeMostrado = [](const QString& busca) {
        QString nome;
        // `Executar` shows the card modally, so the check runs from a zero-delay timer inside that
        // loop and closes the card to let `Executar` return.
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<fMatadouro*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            nome = f->caixa("Nome")->text();
            f->close();
        });
        clsFicMatadouros abridor;
        abridor.BuscaMatadouro = busca;
        abridor.Executar();
        return nome;
    };
    // The search text is trimmed and matched regardless of case, and the quote does not break the
    // lookup.
    EXPECT_EQ(nomeMostrado(" b'x "), "Segundo");
    // An unknown key, or no key, opens on the first record.
    EXPECT_EQ(nomeMostrado("Z"), "Primeiro");
    EXPECT_EQ(nomeMostrado(""), "Primeiro");
}

TEST_F(Ficha, AnEmptyTableOpensInNewModeAndCancelCloses)
{
    ScriptedMessages messages;
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<fCliente*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        visto = true;
        EXPECT_EQ(f->windowTitle(), "Ficha de Cliente [NOVA]");
        EXPECT_EQ(f->caixa("Numero")->text(), "");
        // A new record defaults to Portugal. Cancelar closes the card, so `Executar` returns and
        // `visto` can be checked.
        EXPECT_EQ(f->cbbPais->currentText(), "Portugal");
        f->bNovo->click();
    });
    clsFicClientes().Executar();
    EXPECT_TRUE(visto);
}

// The movement analyses are built elsewhere: the button asks for its
// card's window by name with the card's key, and says it is not available
// while no window of that name is registered.
TEST_F(Ficha, TheMovementsButtonAsksForItsCardsWindowWithTheKey)
{
    partner("Clientes", 5);
    partner("Transportadores", 3);
    ScriptedMessages messages;
    QVariant recebida;
    {
        ui::RegistoAbridores registo;
        // The client card asks for "fClienteMovimento" and passes its key, Numero 5.
        registo.registar(JanelasPorLigar::Movimentos(QStringLiteral("fClienteMovimento"), QString()),
                         [&](const QVariant& chave) { recebida = chave; });
        auto f = abrir<fCliente>();
        f->bMovimentos->click();
        EXPECT_EQ(recebida, QVariant(5));
    }
    auto t = abrir<fTransportador>();
    // No window is registered for the carrier card, so its button shows the "not available"
    // message once and nothing else.
    messages.expect("Esta função ainda não está disponível.").exactly().withTitle("Histórico");
    t->bMovimentos->click();
    EXPECT_EQ(messages.pending(), 0);
}

}  // namespace

/*
 * Tests the holding card fExploracao directly, without its opener. abrir does the opener's part:
 * it opens the owner's holdings through Exploracoes::AbrirExploracoes, moves to the first row if
 * there is one, hands the recordset and owner number to the card, sets new mode when the owner has
 * none, and shows the card. SetUp fixes the clock at 12/12/2026, sets the three head coefficients
 * the density tab uses, and adds owners 1 Ana and 2 Rui. TearDown puts the clock, coefficients and
 * locale back. Tests drive buttons, boxes and the navigator, then check the card, the messages and
 * the stored rows.
 */
#include "masters/owners/fExploracao.h"

#include "app/start/RegistoJanelas.h"
#include "book/printing/fEmiteLivros.h"
#include "book/upkeep/fExploracaoAlt.h"
#include "book/window/fLivro1.h"
#include "controls/combo/ComboCPO.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/navigator/VolanteV3.h"
#include "data/lookups/Relogio.h"
#include "data/upgrade/TabelasLivros.h"
#include "filter/CondicaoFiltro.h"
#include "masters/animals/fAnimais.h"
#include "masters/owners/DataComVisto.h"
#include "masters/pens/fParques.h"
#include "masters/reference/fTbINE.h"
#include "platform/db/Recordset.h"
#include "tests/masters/owners/OwnersFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using msg::Answer;

class FichaExploracao : public OwnersFixture {
protected:
    void SetUp() override
    {
        OwnersFixture::SetUp();
        // The fixed day is the default start date of a new holding and the reference for the
        // animals' ages on the density tab.
        Relogio::Fixar(QDate(2026, 12, 12));
        // With these coefficients a young animal weighs 0 heads, a middle one 0.6 and an older one
        // 1. The density expectations below are built from them.
        Arranque::CoefEncabec0to6 = 0.0;
        Arranque::CoefEncabec6to24 = 0.6;
        Arranque::CoefEncabec24toN = 1.0;
        proprietario(1, "Ana");
        proprietario(2, "Rui");
    }
    void TearDown() override
    {
        Relogio::Fixar(QDate());
        Arranque::CoefEncabec6to24 = Arranque::CoefEncabec24toN = 0.0;
        QLocale::setDefault(QLocale::c());
        OwnersFixture::TearDown();
    }

    // The card over the owner's holdings, as the opener leaves it, shown.
    std::unique_ptr<fExploracao> abrir(int dono = 1)
    {
        auto janela = std::make_unique<fExploracao>();
        // Kept in the fixture because the card only holds DN as a pointer into it. The test's card
        // is destroyed before the fixture, so the pointer never outlives the set.
        rs = std::make_unique<db::Recordset>(Exploracoes::AbrirExploracoes(base(), dono));
        if (rs->recordCount() > 0)
            rs->moveFirst();
        janela->DN = rs.get();
        janela->nProprietario = dono;
        // New mode follows from an empty set, as the opener sets it.
        janela->ModoNovo = rs->recordCount() == 0;
        janela->show();
        return janela;
    }

    // The density tab's six texts, in order: the total count, the three age bands, the heads and
    // the heads per area.
    static QStringList densidade(const fExploracao& f)
    {
        return {f.EfectTotal->text(), f.Efect0to6->text(), f.Efect6to24->text(), f.Efect24toN->text(),
                f.Cabecas->text(),    f.Encabecamento->text()};
    }

    // The territory tree the next click opens, once shown.
    static void naArvore(const std::function<void(fTbINE&)>& accao)
    {
        // Runs once the tree's modal loop is turning. The tree is found among the top-level
        // windows and rejected if accao left it open, so the click that opened it can return.
        QTimer::singleShot(0, [accao] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* t = qobject_cast<fTbINE*>(w); t && t->isVisible()) {
                    accao(*t);
                    if (t->isVisible())
                        t->reject();
                    return;
                }
        });
    }

    std::unique_ptr<db::Recordset> rs;
};

TEST_F(FichaExploracao, ANewHoldingKeepsThePlaceAndIssuerOfTheOneShown)
{
    run("INSERT INTO TbCPO (Codigo, Designacao) VALUES (4620001, 'Lousada')");
    exploracao(1, "PT01", 4);
    run("UPDATE Exploracoes SET Designacao = 'Quinta', CodPostal = 4620001, Distrito = 13, Concelho = 5, "
        "Freguesia = 10, LivroEmissor = 'DGAV', LivroNumero = '7', Inicio = '2020-01-02', CustoDiario = 3.5, "
        "TipoProducao = 2, LivroDRA = 1");
    animal("A1", 1, "PT01", 1, QDate(2020, 1, 1));
    ScriptedMessages messages;
    // A1 was born in 2020, so it counts in the oldest band. Heads are 1 × CoefEncabec24toN = 1.00,
    // and per area 1 / 4 ha = 0.25.
    auto f = abrir();
    EXPECT_EQ(f->Distrito->mValorLista().toString(), "Porto");
    EXPECT_EQ(f->Concelho->mValorLista().toString(), "Lousada");
    EXPECT_EQ(f->Freguesia->mValorLista().toString(), "Lodares");
    EXPECT_EQ(f->TipoProducao->currentText(), "2 - Carne");
    EXPECT_TRUE(f->Inicio->Visto->isChecked());
    f->Tb->setCurrentIndex(2);
    EXPECT_EQ(densidade(*f), QStringList({"1", "0", "0", "1", "1.00", "0.25"}));

    // A new holding keeps the postal code, parish and book issuer of the one shown. It clears the
    // rest, dates Inicio today unchecked, and disables every button that needs a saved holding.
    f->bNova->click();
    EXPECT_EQ(f->bNova->text(), "Cancelar");
    EXPECT_EQ(f->Tb->currentIndex(), 0);
    EXPECT_EQ(f->MarcaExp->text(), "");
    EXPECT_EQ(f->Designacao->text(), "");
    EXPECT_EQ(f->LivroNumero->text(), "");
    EXPECT_EQ(f->TipoProducao->currentIndex(), -1);
    EXPECT_EQ(f->LivroDRA->currentIndex(), -1);
    EXPECT_EQ(f->Custo->text(), "0.00");
    EXPECT_EQ(f->AreaTotal->text(), "0.000");
    EXPECT_FALSE(f->Inicio->Visto->isChecked());
    EXPECT_EQ(f->Inicio->Data->date(), QDate(2026, 12, 12));
    EXPECT_EQ(densidade(*f), QStringList({"0", "0", "0", "0", "0.00", "0.00"}));
    EXPECT_EQ(f->CPO->mValorNumero(), 4620001);
    EXPECT_EQ(f->Freguesia->mValorNumero(), 10);
    EXPECT_EQ(f->LivroEmissor->text(), "DGAV");
    for (QWidget* w : QList<QWidget*>{f->bEliminar, f->bBuscas, f->bParques, f->bAnimais, f->bSair,
                                      f->bConsultarLivro, f->bEmitirLivro, f->bAlteracoeslivro})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    f->MarcaExp->setText(" pt02 ");
    f->bGravar->click();
    EXPECT_FALSE(f->ModoNovo);
    // The mark is trimmed and uppercased on saving.
    EXPECT_EQ(f->MarcaExp->text(), "PT02");
    // The production type left unchosen is stored as 0, and the unchecked dates are stored as
    // null. Saving a new holding writes nothing to ExploracoesAlt.
    EXPECT_EQ(value("SELECT CodPostal || '/' || Distrito || '/' || Concelho || '/' || Freguesia || '/' || LivroEmissor "
                    "|| '/' || TipoProducao || '/' || coalesce(Inicio, 'Null') || '/' || coalesce(LivroDtAbertura, "
                    "'Null') FROM Exploracoes WHERE Exploracao = 'PT02'"),
              "4620001/13/5/10/DGAV/0/Null/Null");
    EXPECT_EQ(value("SELECT count(*) FROM ExploracoesAlt").toInt(), 0);
}

TEST_F(FichaExploracao, OneMarkServesTwoOwnersButNotTheSameOneTwice)
{
    exploracao(1, "PT01");
    ScriptedMessages messages;
    auto f = abrir(2);
    EXPECT_TRUE(f->ModoNovo);
    EXPECT_EQ(f->DetNome->text(), "Rui 2");
    // The same mark already serves owner 1, yet for owner 2 it saves, leaving two rows.
    f->MarcaExp->setText("pt01 ");
    f->bGravar->click();
    EXPECT_FALSE(f->ModoNovo);
    EXPECT_EQ(value("SELECT count(*) FROM Exploracoes WHERE Exploracao = 'PT01'").toInt(), 2);

    f->bNova->click();
    // A repeat for the same owner is caught in any case. The card stays in new mode and keeps the
    // typed text.
    f->MarcaExp->setText("Pt01");
    messages.expect("Já existe uma Exploração com esta Marca Oficial\r\npara este Proprietário...")
        .exactly()
        .withTitle("Exploração Já Existe")
        .withStyle(msg::Exclamation);
    f->bGravar->click();
    EXPECT_TRUE(f->ModoNovo);
    EXPECT_EQ(f->MarcaExp->text(), "Pt01");

    // A blank mark is refused with a message and one beep. The box holds at most 8 characters.
    f->MarcaExp->setText("  ");
    messages.expect("Falta a Marca de Exploração...").exactly().withTitle("Gravação de Exploração");
    f->bGravar->click();
    EXPECT_EQ(messages.beeps(), 1);
    EXPECT_EQ(f->MarcaExp->maxLength(), 8);
}

TEST_F(FichaExploracao, AHoldingWithoutOwnerNumberIsRefused)
{
    ScriptedMessages messages;
    // Owner 0 has no holdings, so the card opens in new mode, and saving is refused before
    // anything is written.
    auto f = abrir(0);
    f->MarcaExp->setText("PT09");
    messages.expect("Falta o Número de Proprietário...").exactly().withTitle("Gravação de Exploração");
    f->bGravar->click();
    EXPECT_TRUE(f->ModoNovo);
    EXPECT_EQ(value("SELECT count(*) FROM Exploracoes").toInt(), 0);
}

TEST_F(FichaExploracao, TheTerritoryBoxesCascadeDown)
{
    ScriptedMessages messages;
    auto f = abrir();
    f->Distrito->setmValorNumero(13);
    f->Concelho->setmValorNumero(5);
    f->Freguesia->setmValorNumero(10);
    EXPECT_EQ(f->Freguesia->mValorLista().toString(), "Lodares");
    // The same district again keeps the rest.
    f->Distrito->setmValorNumero(13);
    EXPECT_EQ(f->Concelho->mValorNumero(), 5);
    EXPECT_EQ(f->Freguesia->mValorNumero(), 10);
    // Another municipality empties the parish; another district both.
    f->Concelho->setmValorNumero(6);
    EXPECT_EQ(f->Freguesia->mValorNumero(), 0);
    f->Freguesia->setmValorNumero(10);
    f->Distrito->setmValorNumero(1);
    EXPECT_EQ(f->Concelho->mValorNumero(), 0);
    EXPECT_EQ(f->Freguesia->mValorNumero(), 0);
    // Lousada is no municipality of Aveiro.
    f->Concelho->setmValorNumero(5);
    EXPECT_NE(f->Concelho->mValorLista().toString(), "Lousada");
}

TEST_F(FichaExploracao, StoredCodesMissingFromTheListsSurviveASaveUnlessChanged)
{
    exploracao(1, "PT01");
    // Postal code 4700999 has no row in TbCPO and parish 999 has none either, so both boxes show
    // 0. The save must still keep the stored codes.
    run("UPDATE Exploracoes SET CodPostal = 4700999, Distrito = 13, Concelho = 5, Freguesia = 999");
    ScriptedMessages messages;
    auto f = abrir();
    EXPECT_EQ(f->CPO->mValorNumero(), 0);
    EXPECT_EQ(f->Freguesia->mValorNumero(), 0);
    f->bGravar->click();
    EXPECT_EQ(value("SELECT CodPostal || '/' || Freguesia FROM Exploracoes"), "4700999/999");
    // A new municipality clears the parish for good.
    f->Concelho->setmValorNumero(6);
    f->bGravar->click();
    EXPECT_EQ(value("SELECT CodPostal || '/' || Concelho || '/' || Freguesia FROM Exploracoes"), "4700999/6/0");
}

TEST_F(FichaExploracao, NumberBoxesReadAsTypedAndShowInTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    exploracao(1, "PT01");
    ScriptedMessages messages;
    auto f = abrir();
    // The card is made the active window so that setFocus really moves focus and the boxes' leave
    // and enter handling runs.
    QApplication::setActiveWindow(f.get());
    f->Tb->setCurrentIndex(2);
    f->AreaTotal->setFocus();
    f->AreaTotal->setText("12abc");
    f->bGravar->setFocus();
    // "12abc" is read as 12 and shown with three decimals in the Portuguese form on leaving.
    EXPECT_EQ(f->AreaTotal->text(), "12,000");
    f->AreaTotal->setText("12abc");
    f->Custo->setText("abc");
    f->bGravar->click();
    // The cost "abc" is stored as 0.
    EXPECT_EQ(value("SELECT Area || '/' || CustoDiario FROM Exploracoes"), "12.0/0.0");
    f->Custo->setFocus();
    // On entering, a box shows the bare number without padding, and on leaving it pads again:
    // "2,5" becomes "2,50".
    EXPECT_EQ(f->Custo->text(), "0");
    f->Custo->setText("2,5");
    f->AreaTotal->setFocus();
    EXPECT_EQ(f->Custo->text(), "2,50");
    EXPECT_EQ(f->AreaTotal->text(), "12");
    f->bGravar->setFocus();
    f->LivroDtAbertura->Visto->setChecked(true);
    f->LivroDtAbertura->Data->setDate(QDate(2026, 1, 15));
    f->bGravar->click();
    // The book opening date is stored as an ISO date once its check is ticked.
    EXPECT_EQ(value("SELECT CustoDiario || '/' || LivroDtAbertura FROM Exploracoes"), "2.5/2026-01-15");
}

TEST_F(FichaExploracao, DeletingLooksForAnimalsBeforePens)
{
    exploracao(1, "PT01");
    exploracao(1, "PT02");
    animal("A1", 1, "PT01", 3);  // slaughtered long ago still blocks
    run("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (1, 'PT01', 1, 'P'), "
        "(1, 'PT02', 1, 'P')");
    ScriptedMessages messages;
    auto f = abrir();
    messages.expect("Não pode eliminar esta Exploração porque tem Animais agregados...")
        .exactly()
        .withTitle("Eliminar Exploração");
    f->bEliminar->click();
    // Moves one row forward, onto PT02, which has pens but no animals.
    f->MostrarRegisto(1);
    messages.expect("Não pode eliminar esta Exploração porque tem Parques agregados...")
        .exactly()
        .withTitle("Eliminar Exploração");
    f->bEliminar->click();
    run("DELETE FROM Parques WHERE Exploracao = 'PT02'");
    messages.expect("Confirma a eliminação desta ficha de Exploração?", Answer::No)
        .withTitle("Eliminar Exploração")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    f->bEliminar->click();
    messages.expect("Confirma a eliminação desta ficha de Exploração?", Answer::Yes);
    // With PT02 gone, the card moves to the remaining holding, PT01.
    f->bEliminar->click();
    EXPECT_EQ(f->MarcaExp->text(), "PT01");
    run("DELETE FROM Animais");
    run("DELETE FROM Parques");
    messages.expect("Confirma a eliminação desta ficha de Exploração?", Answer::Yes);
    f->bEliminar->click();
    // Deleting the last holding closes the card.
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(value("SELECT count(*) FROM Exploracoes").toInt(), 0);
}

TEST_F(FichaExploracao, LevelsSetTheButtonsAndLevel0ClosesByTheCloseBox)
{
    exploracao(1, "PT01");
    // Level 1 allows a new holding but not deleting, even in new mode. A second click on Nova
    // cancels and restores its caption.
    nivel(1);
    ScriptedMessages messages;
    auto f = abrir();
    EXPECT_TRUE(f->bNova->isEnabled());
    EXPECT_FALSE(f->bEliminar->isEnabled());
    f->bNova->click();
    EXPECT_FALSE(f->bEliminar->isEnabled());
    f->bNova->click();
    EXPECT_EQ(f->bNova->text(), "&Nova");

    // At level 0 the card still opens in new mode for owner 2, with saving and Nova disabled, and
    // it still closes.
    nivel(0);
    auto g = abrir(2);
    EXPECT_TRUE(g->ModoNovo);
    EXPECT_FALSE(g->bGravar->isEnabled());
    EXPECT_FALSE(g->bNova->isEnabled());
    g->close();
    EXPECT_FALSE(g->isVisible());
}

TEST_F(FichaExploracao, ASavedChangeLogsItsBookParametersAndAFailedOneNothing)
{
    exploracao(1, "PT01");
    run("UPDATE Exploracoes SET LivroNumero = '123', LivroObs = 'a'");
    ScriptedMessages messages;
    auto f = abrir();
    f->LivroNumero->setText("124");
    f->bGravar->click();
    // Changing the book number logs one row with the field's label and its old and new values.
    EXPECT_EQ(value("SELECT ID || ' ' || Campo || ' ' || ValorAnt || '>' || ValorPos FROM ExploracoesAlt"),
              "1 Número do Livro 123>124");

    // The engine refuses the holding's update: told, nothing of it kept.
    run("CREATE TRIGGER recusa BEFORE UPDATE ON Exploracoes BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    f->LivroNumero->setText("125");
    f->LivroObs->setPlainText("b");
    messages.expect("recusado").withTitle("E R R O");
    // The engine's message is shown. No log row is added, the stored number stays 124, and the
    // card keeps the typed 125 with Gravar still enabled.
    f->bGravar->click();
    EXPECT_EQ(value("SELECT count(*) FROM ExploracoesAlt").toInt(), 1);
    EXPECT_EQ(value("SELECT LivroNumero FROM Exploracoes"), "124");
    EXPECT_EQ(f->LivroNumero->text(), "125");
    EXPECT_FALSE(f->ModoNovo);
    EXPECT_TRUE(f->bGravar->isEnabled());
}

TEST_F(FichaExploracao, TheDensityFollowsTheNavigatorOnlyOnItsTab)
{
    exploracao(1, "A1", 2);
    exploracao(1, "B2", 1);
    animal("X1", 1, "B2", 1, QDate(2026, 11, 1));
    animal("X2", 1, "B2", 1, QDate(2025, 1, 1));
    ScriptedMessages messages;
    auto f = abrir();
    qint16 sentido = 1, n = 1;
    // The navigator's signal moves the card one holding forward, to B2. On tab 0 the density is
    // not computed, so it stays 0.
    emit f->Volante->Deslocou(sentido, n);
    EXPECT_EQ(f->MarcaExp->text(), "B2");
    EXPECT_EQ(f->EfectTotal->text(), "0");
    f->Tb->setCurrentIndex(2);
    // X1 is one month old and weighs 0, and X2 is about 23 months old and weighs 0.6. So the heads
    // are 0.60, and over B2's 1 ha the density is also 0.60.
    EXPECT_EQ(densidade(*f), QStringList({"2", "1", "1", "0", "0.60", "0.60"}));
    sentido = -1;
    emit f->Volante->Deslocou(sentido, n);
    EXPECT_EQ(densidade(*f), QStringList({"0", "0", "0", "0", "0.00", "0.00"}));
    f->Tb->setCurrentIndex(0);
    sentido = 1;
    // Back on tab 0, moving to B2 again leaves A1's zeros in place.
    emit f->Volante->Deslocou(sentido, n);
    EXPECT_EQ(f->EfectTotal->text(), "0");
}

TEST_F(FichaExploracao, TheHoldingsWindowsOpenWithItsOwnerAndMark)
{
    exploracao(1, "PT01");
    ScriptedMessages messages;
    auto f = abrir();
    // Registers the window openers, without which the card's buttons would have nothing to open.
    const ui::RegistoAbridores janelas = RegistoJanelas::Registar();  // as the program at start
    // QuandoModal acts on the next modal window of its class. The animals list is expected to open
    // on this owner and mark, with valid animals only and the filters locked.
    QuandoModal<fAnimais> animais([](fAnimais& a) {
        EXPECT_EQ(a.Proprietario->mValorNumero(), 1);
        EXPECT_EQ(a.Exploracao->mValorCodigo(), "PT01");
        EXPECT_TRUE(a.cValidos->isChecked());
        EXPECT_TRUE(a.BloquearFiltros);
        a.reject();
    });
    f->bAnimais->click();
    EXPECT_TRUE(animais.visto());
    // The book's buttons are on its tab.
    f->Tb->setCurrentIndex(1);
    ASSERT_TRUE(mod_VerEstruturas::CriarTabelaLivrosAlt(base()));  // the book's change log, as the start makes it
    QuandoModal<fLivro1> livro([](fLivro1& l) {
        EXPECT_EQ(l.nProprietario, 1);
        EXPECT_EQ(l.sExploracao, "PT01");
        l.close();
    });
    f->bConsultarLivro->click();
    EXPECT_TRUE(livro.visto());
    QuandoModal<fEmiteLivros> emitir([](fEmiteLivros& e) { e.reject(); });
    f->bEmitirLivro->click();
    EXPECT_TRUE(emitir.visto());
    QuandoModal<fExploracaoAlt> alteracoes([](fExploracaoAlt& a) {
        EXPECT_EQ(a.Proprietario, 1);
        EXPECT_EQ(a.Exploracao, "PT01");
        a.reject();
    });
    f->bAlteracoeslivro->click();
    EXPECT_TRUE(alteracoes.visto());
    QuandoModal<fParques> parques([](fParques& p) {
        EXPECT_EQ(p.nProprietario, 1);
        EXPECT_EQ(p.sExploracao, "PT01");
        p.close();
    });
    f->bParques->click();
    EXPECT_TRUE(parques.visto());
}

TEST_F(FichaExploracao, AHoldingGoneMeanwhileIsSavedAgainOnlyWhenAsked)
{
    exploracao(1, "PT01");
    run("UPDATE Exploracoes SET LivroNumero = '5', Designacao = 'Velha'");
    ScriptedMessages messages;
    auto f = abrir();
    // The row goes away under the open card, so the save finds nothing to update.
    run("DELETE FROM Exploracoes");
    f->LivroNumero->setText("6");
    f->Designacao->setText("Nova");
    const QString pergunta = "O registo solicitado já não existe em tabela...\r\n\r\nPretende gravar como Novo?";
    messages.expect(pergunta, Answer::No).exactly().withTitle("Registo Não Existe").withStyle(msg::YesNo | msg::Exclamation);
    f->bGravar->click();
    EXPECT_EQ(value("SELECT count(*) FROM Exploracoes").toInt(), 0);
    // Answering No stores nothing and does not switch the card into new mode.
    EXPECT_FALSE(f->ModoNovo);
    messages.expect(pergunta, Answer::Yes);
    f->bGravar->click();
    EXPECT_FALSE(f->ModoNovo);
    // Answering Yes inserts the card's current values as a new row, with no change log entry.
    EXPECT_EQ(value("SELECT Designacao || LivroNumero FROM Exploracoes WHERE Exploracao = 'PT01'"), "Nova6");
    EXPECT_EQ(value("SELECT count(*) FROM ExploracoesAlt").toInt(), 0);
}

TEST_F(FichaExploracao, TheSearchOffersTwelveFieldsAndStaysWithinTheOwner)
{
    const QList<Crivex1::FilterField> campos = Exploracoes::CamposBusca(base());
    QStringList legendas;
    for (const Crivex1::FilterField& c : campos)
        legendas << c.caption + ':' + c.expression + ':' + c.type;
    // Twelve fields, each given as caption, column and type letter, with S, N and D the three
    // types in use.
    EXPECT_EQ(legendas, QStringList({"Marca de Exploração:Exploracao:S", "Designação:Designacao:S",
                                     "Local de Produção:LocProducao:S", "Modelo 256/DGV:Mod256:S",
                                     "Tipo de Produção:TipoProducao:N", "Distrito da Exploração:Distrito:N",
                                     "Concelho da Exploração:Concelho:N", "Freguesia da Exploração:Freguesia:N",
                                     "Início de Actividade:Inicio:D", "Livro de Existências:LivroNumero:S",
                                     "Livro Anexo:LivroAnexo:S", "Autorização p/ Informatização:LivroAutorizacao:S"}));
    // Picklists pair a code with its name, and production types come in the order 2, 1, 3.
    EXPECT_EQ(campos[4].list, QStringList({"2|Carne", "1|Leite", "3|Misto"}));
    EXPECT_TRUE(campos[5].list.contains("13|Porto"));
    EXPECT_TRUE(campos[6].list.contains("5|Lousada"));
    EXPECT_TRUE(campos[7].list.contains("10|Lodares"));

    exploracao(1, "PT01");
    exploracao(1, "PT03");
    exploracao(2, "PT02");
    ScriptedMessages messages;
    auto f = abrir();
    // The search matches in any case, but only among owner 1's holdings. PT02 belongs to owner 2,
    // so both the card and the recordset stay on PT03.
    f->BuscarRegisto("Exploracao = 'pt03'");
    EXPECT_EQ(f->MarcaExp->text(), "PT03");
    f->BuscarRegisto("Exploracao = 'PT02'");
    EXPECT_EQ(f->MarcaExp->text(), "PT03");
    EXPECT_EQ(rs->value("Exploracao").toString(), "PT03");
}

TEST_F(FichaExploracao, ThePlaceCopiedFromTheTerritoryTreeFillsTheThreeBoxes)
{
    exploracao(1, "PT01");
    run("UPDATE Exploracoes SET Distrito = 1, Concelho = 1, Freguesia = 3");
    ScriptedMessages messages;
    auto f = abrir();
    EXPECT_EQ(f->Freguesia->mValorLista().toString(), "Aguada de Cima");
    // Left without copying: nothing changes.
    bool visto = false;
    naArvore([&](fTbINE& t) {
        visto = true;
        // The tree opens on the holding's current place, 1/1/3, and leaving it without copying
        // keeps that parish.
        EXPECT_EQ(t.Lista->currentItem(), t.No(1, 1, 3));
        t.bSair->click();
    });
    f->bTbINE->click();
    EXPECT_TRUE(visto);
    EXPECT_EQ(f->Freguesia->mValorNumero(), 3);

    naArvore([](fTbINE& t) {
        t.No(13, 5)->setExpanded(true);
        ASSERT_NE(t.No(13, 5, 33), nullptr);
        t.Lista->setCurrentItem(t.No(13, 5, 33));
        // Copying 13/5/33 fills district, municipality and parish together, and saving stores all
        // three.
        t.bCopiar->click();
    });
    f->bTbINE->click();
    EXPECT_EQ(f->Distrito->mValorLista().toString(), "Porto");
    EXPECT_EQ(f->Concelho->mValorLista().toString(), "Lousada");
    EXPECT_EQ(f->Freguesia->mValorLista().toString(), "Barrosas (Santo Estêvão)");
    f->bGravar->click();
    EXPECT_EQ(value("SELECT Distrito || '/' || Concelho || '/' || Freguesia FROM Exploracoes"), "13/5/33");
}

}  // namespace

// The Mod.255-B declaration window against a real data folder: what it
// opens with, the number box, the birth panel's field rules and lists,
// and a save that keeps owner, holding and print tick for the next one.
#include "documents/guias255b/fGuia255b.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "documents/guias255b/PainelNascimento.h"
#include "documents/guias255b/RegrasNascimento.h"
#include "tests/documents/guias253/GrelhaTeste.h"
#include "tests/documents/guias255b/Guias255bFixture.h"
#include "tests/support/Fotografia.h"
#include "tests/support/NumerosTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QtGui/QFocusEvent>

namespace {

// Drives the Mod.255-B birth declaration window against the fixture's data folder and checks what
// it shows, what it refuses and what it writes to the tables and the ini. SetUp writes owner 7 and
// holding ORI for the user, sets ValidarCD to 0 and PartosInvalidos to 1 under Configuracao, and
// only then builds the window, so every test starts on that owner and holding. The helpers imitate
// a user: sair types into a box and runs its leave rule, escolher picks a list entry by its text,
// and preencher fills what a calf needs to pass a save. Dialogs are scripted through mensagens or
// a local ScriptedMessages before the action that raises them, and beeps are counted. A derived
// fixture moves to the occurrence page and ticks deaths into its grid.
class JanelaGuia255b : public Guias255bFixture {
protected:
    void SetUp() override
    {
        Guias255bFixture::SetUp();
        // Portuguese as the default locale makes formatted numbers use a comma, which the expected
        // texts such as "0,000" and "12,500" depend on.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        // These keys are written before the window exists because the opening test expects it to
        // start on owner 7 and holding ORI.
        GravarIni(Arranque::NomeUtilizador, "Guia255B_Proprietario", "7");
        GravarIni(Arranque::NomeUtilizador, "Guia255B_Exploracao", "ORI");
        GravarIni("Configuracao", "ValidarCD", "0");
        GravarIni("Configuracao", "PartosInvalidos", "1");
        // Built last so that its constructor sees the locale and the ini values; p is the birth
        // panel that most tests reach into directly.
        janela = std::make_unique<fGuia255b>();
        p = janela->Painel;
    }
    void TearDown() override
    {
        // The window is reset first so it is gone before the fixture's own teardown runs.
        janela.reset();
        Guias255bFixture::TearDown();
    }

    // Types into a box and leaves it, as the user does.
    static void sair(QLineEdit* caixa, const QString& texto, void (PainelNascimento::*regra)(), PainelNascimento* p)
    {
        // setText alone does not trigger the panel's leave logic, so the rule is then called
        // through the member pointer, as though the box had just lost focus.
        caixa->setText(texto);
        (p->*regra)();
    }
    // findText gives -1 for a text that is absent, so a misspelt name clears the list's selection
    // rather than failing.
    void escolher(QComboBox* lista, const QString& texto) { lista->setCurrentIndex(lista->findText(texto)); }

    // A calf ready to save.
    void preencher(const QString& auricular)
    {
        // Mirandesa also sets the aptitude to "1 - Carne", so together with the dam AN01 and the
        // first pen this fills every list that NascimentoCompleto checks.
        p->Auricular->setText(auricular);
        p->DtNascimento->setDate(QDate(2026, 6, 28));
        escolher(p->Raca, "Mirandesa");
        escolher(p->Cor, "Castanha");
        p->AuricularMae->setText("AN01");
        // Index 0 is the first of the two pens that holding ORI offers when the window opens.
        p->Parque->setCurrentIndex(0);
    }

    std::unique_ptr<fGuia255b> janela;
    PainelNascimento* p = nullptr;
};

TEST_F(JanelaGuia255b, OpensOnTheUsersLastOwnerAndHoldingWithItsBookAndPens)
{
    EXPECT_EQ(janela->windowTitle(), "Declaração de Nascimento (Mod.255-B/DGV)");
    EXPECT_EQ(janela->Proprietario->mValorNumero(), 7);
    EXPECT_EQ(janela->Exploracao->mValorCodigo(), "ORI");
    EXPECT_EQ(janela->Livro->text(), "L7");
    EXPECT_EQ(p->Parque->count(), 2);
    // Two pens are loaded, but none is chosen until a dam or the user picks one.
    EXPECT_EQ(p->Parque->currentIndex(), -1);
    EXPECT_EQ(janela->Guia->text(), "");
    EXPECT_FALSE(janela->cImprimir->isChecked());
    EXPECT_EQ(janela->DtDeclaracao->date(), Relogio::Hoje());
    EXPECT_EQ(p->Sexo->currentText(), "Macho");
    EXPECT_EQ(p->Peso->text(), "0,000");
    EXPECT_EQ(p->ValorInicial->text(), "0,00");
    EXPECT_EQ(p->TipoNascimento->itemText(0), "0 - <Não Definido>");
    EXPECT_EQ(p->TipoNascimento->itemData(0).toInt(), 0);
    EXPECT_EQ(p->TipoNascimento->itemText(2), "2 - Gemelar");
    EXPECT_EQ(p->TipoNascimento->currentIndex(), 0);
    EXPECT_EQ(p->Aptidao->itemText(0), "1 - Carne");
    EXPECT_EQ(p->Aptidao->currentIndex(), -1);
    // The breeds are sorted by designation, and each item carries its breed code as data, 4 for
    // this first one.
    EXPECT_EQ(p->Raca->itemText(0), "Barrosã");  // by designation
    EXPECT_EQ(p->Raca->itemData(0).toInt(), 4);
    EXPECT_FALSE(p->Dadora->isEnabled());
    EXPECT_FALSE(p->bFemeasAsc->isEnabled());
    guardarImagem(*janela, "fGuia255b");
}

TEST_F(JanelaGuia255b, TheSameHoldingInAnotherCaseReloadsNothingAnotherOwnerEmptiesIt)
{
    p->Parque->setCurrentIndex(1);
    // The same code in lower case keeps pen 1 selected, so the change of holding is compared
    // without regard to case.
    janela->Exploracao->setmValorCodigo("ori");
    EXPECT_EQ(p->Parque->currentIndex(), 1);
    // A new owner empties the holding and retitles the holdings button tooltip with the owner's
    // number.
    janela->Proprietario->setmValorNumero(8);
    EXPECT_EQ(janela->Exploracao->mValorCodigo(), "");
    EXPECT_EQ(janela->bExploracoes->toolTip(), "Ficheiro de Explorações do Proprietário 8");
}

TEST_F(JanelaGuia255b, TheNumberBoxIsNormalisedOrRefusedWhenLeft)
{
    // Guide A000123 already exists for owner 7 and ORI, so the lower-case "a000123" case below
    // runs into the duplicate check.
    pasta.exec("INSERT INTO Guias255 (Numero, DtEmissao, Proprietario, Exploracao) VALUES ('A000123', '2026-06-01',"
               " 7, 'ORI')");
    struct Caso {
        const char* typed;
        const char* shown;
        const char* titulo;  // "" accepted
    };
    // Worked cases: "b12" is upper-cased and zero-padded to "B000012", "A12345678" is cut to seven
    // characters, and an empty box is accepted. Digits alone, a lone letter, "A0" and "A-5" are
    // refused and stay as typed, and "a000123" is refused as an existing guide despite its case.
    for (const Caso& c : {Caso{"b12", "B000012", ""}, Caso{"A12345678", "A1234567", ""}, Caso{"", "", ""},
                          Caso{"1234567", "1234567", "Guia Inválida"}, Caso{"A", "A", "Guia Inválida"},
                          Caso{"A0", "A0", "Guia Inválida"}, Caso{"A-5", "A-5", "Guia Inválida"},
                          Caso{"a000123", "a000123", "Guia Já Existe"}}) {
        SCOPED_TRACE(c.typed);
        ScriptedMessages m;
        // Only refused cases script a dialog with the given title, so each expects exactly one
        // beep and the accepted cases expect none.
        if (*c.titulo)
            m.expect("").withTitle(QString::fromUtf8(c.titulo));
        janela->Guia->setText(QString::fromUtf8(c.typed));
        // The rule runs on a focus-out event, so the test sends one straight to the box instead of
        // moving real focus.
        QFocusEvent saida(QEvent::FocusOut);
        QCoreApplication::sendEvent(janela->Guia, &saida);
        EXPECT_EQ(janela->Guia->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(m.beeps(), *c.titulo ? 1 : 0);
    }
}

TEST_F(JanelaGuia255b, TheCalfsTagIsUpperCasedAndGetsTheBooksNextHouseNumber)
{
    p->NumCasa->setText("99");
    // The blanks are trimmed and the tag is upper-cased, and the typed house number 99 is replaced
    // by 31, the number after the thirty lines already in the book.
    sair(p->Auricular, "  pt900000001 ", &PainelNascimento::SairAuricular, p);
    EXPECT_EQ(p->Auricular->text(), "PT900000001");
    EXPECT_EQ(p->NumCasa->text(), "31");  // thirty lines in the book
    // AN05 is already in the folder; the typed "an05" matches it once upper-cased, and the box is
    // emptied after the dialog.
    mensagens.expect("Já existe registado um animal com a marca 'AN05'").withTitle("Animal Existe");
    sair(p->Auricular, "an05", &PainelNascimento::SairAuricular, p);
    EXPECT_EQ(p->Auricular->text(), "");
    // Another window taking the focus for a while does not leave the field.
    p->Auricular->setText("an05");
    // A focus-out caused by another window activating is ignored, while the tab focus-out below
    // runs the check and shows the dialog.
    QFocusEvent outraJanela(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(p->Auricular, &outraJanela);
    EXPECT_EQ(p->Auricular->text(), "an05");
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    mensagens.expect("Já existe registado um animal com a marca 'AN05'").withTitle("Animal Existe");
    QCoreApplication::sendEvent(p->Auricular, &saida);
    EXPECT_EQ(p->Auricular->text(), "");
}

TEST_F(JanelaGuia255b, AnAcceptedDamShowsHerNameAndPenARefusedOneIsEmptied)
{
    // AN01 is given an entry date of 2020-01-01 before she is typed in as the dam and accepted.
    pasta.exec("UPDATE Livros SET EntDataEntrada = '2020-01-01' WHERE Auricular = 'AN01'");
    sair(p->AuricularMae, "an01", &PainelNascimento::SairMae, p);
    EXPECT_EQ(p->AuricularMae->text(), "AN01");
    EXPECT_EQ(p->lblNomeMae->text(), "Mimosa");
    // Accepting the dam shows her name and moves Parque to the pen whose data is 2.
    EXPECT_EQ(p->Parque->currentData().toInt(), 2);
    // TOU1 is a male, so it is refused as a dam and both the box and the name label are emptied.
    mensagens.expect("O animal < TOU1 > não pode ser a mãe\r\numa vez que é um Macho...").withTitle("Impossibilidade");
    sair(p->AuricularMae, "TOU1", &PainelNascimento::SairMae, p);
    EXPECT_EQ(p->AuricularMae->text(), "");
    EXPECT_EQ(p->lblNomeMae->text(), "");
    // A dam typed with leading blanks is looked up with them.
    mensagens.expect("O animal <  AN01 > não existe").withTitle("Animal Não Existe");
    sair(p->AuricularMae, " AN01", &PainelNascimento::SairMae, p);
    EXPECT_EQ(p->AuricularMae->text(), "");
}

TEST_F(JanelaGuia255b, BreedEmbryoTransferAndNumbersFollowTheirRules)
{
    escolher(p->Raca, "Mirandesa");
    // With no aptitude chosen yet, the breed fills in its own aptitude 1; an aptitude the user has
    // chosen survives a later change of breed.
    EXPECT_EQ(p->Aptidao->currentData().toInt(), 1);
    escolher(p->Aptidao, "2 - Leite");
    escolher(p->Raca, "Barrosã");
    EXPECT_EQ(p->Aptidao->currentData().toInt(), 2);  // a chosen aptitude stays

    // Ticking TE enables the donor box and the female picker; unticking it disables them and also
    // clears the donor and its name label.
    p->TE->setChecked(true);
    EXPECT_TRUE(p->Dadora->isEnabled());
    EXPECT_TRUE(p->bFemeasAsc->isEnabled());
    p->Dadora->setText("PT777");
    p->lblNomeAscendente->setText("Estrela");
    p->TE->setChecked(false);
    EXPECT_FALSE(p->Dadora->isEnabled());
    EXPECT_EQ(p->Dadora->text(), "");
    EXPECT_EQ(p->lblNomeAscendente->text(), "");

    QFocusEvent entrada(QEvent::FocusIn), saida(QEvent::FocusOut);
    // Leaving Peso formats it with three decimals, and entering again shows the bare value for
    // editing, so "12,5" becomes "12,500" and then "12,5".
    p->Peso->setText("12,5");
    QCoreApplication::sendEvent(p->Peso, &saida);
    EXPECT_EQ(p->Peso->text(), "12,500");
    QCoreApplication::sendEvent(p->Peso, &entrada);
    EXPECT_EQ(p->Peso->text(), "12,5");
    // Entering ValorInicial turns "0,00" into "0" for editing; the refused "abc" then puts that
    // "0" back on the way out.
    QCoreApplication::sendEvent(p->ValorInicial, &entrada);
    p->ValorInicial->setText("abc");
    mensagens.expect("'abc' não é um número.").withTitle("Valor Inválido");
    QCoreApplication::sendEvent(p->ValorInicial, &saida);
    EXPECT_EQ(p->ValorInicial->text(), "0") << "the value it had, to type again";
}

// A weight typed under either locale is saved as typed; one that is not a
// whole number in the user's form (or too large) is refused with its
// message and the box keeps the value it had, never a thousandth of it.
TEST_F(JanelaGuia255b, TypedWeightsAreSavedAndOthersRefusedUnderEveryLocale)
{
    struct Caso {
        const char* pt;
        const char* c;
        const char* mensagem;  // null: accepted
        double guardado;
    };
    // The pt column is typed when the locale's decimal point is a comma and the c column
    // otherwise. A grouped "1.234,5", "1e308" and "inf" are refused, so the box keeps the 0 it had
    // and 0 is what gets saved.
    const Caso casos[] = {{"999,5", "999.5", nullptr, 999.5},
                          {"1234,5", "1234.5", nullptr, 1234.5},
                          {"12345,5", "12345.5", nullptr, 12345.5},
                          {"1.234,5", "1.234,5", "'1.234,5' não é um número.", 0},
                          {"1e308", "1e308", "O valor indicado é demasiado grande para este campo.", 0},
                          {"inf", "inf", "'inf' não é um número.", 0}};
    janela->cImprimir->setChecked(false);
    int n = 0;
    // The text for each case is chosen by the decimal point that QLocale() reports while emUso is
    // in scope.
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        for (const Caso& k : casos) {
            const QString texto = QString::fromUtf8(QLocale().decimalPoint() == u',' ? k.pt : k.c);
            SCOPED_TRACE(std::string(local) + " " + texto.toStdString());
            // Each save needs a fresh tag and guide number: with n at 0 the tag is PT900000100,
            // and after the increment the guide is B000101.
            const QString auricular = QString("PT9000001%1").arg(n++, 2, 10, QChar('0'));
            janela->Guia->setText(QString("B0001%1").arg(n, 2, 10, QChar('0')));
            preencher(auricular);
            QFocusEvent entrada(QEvent::FocusIn), saida(QEvent::FocusOut);
            QCoreApplication::sendEvent(p->Peso, &entrada);
            p->Peso->setText(texto);
            if (k.mensagem)
                mensagens.expect(QString::fromUtf8(k.mensagem)).withTitle("Valor Inválido");
            QCoreApplication::sendEvent(p->Peso, &saida);
            // The save runs even for refused weights, which checks that the stored value is the
            // one the box kept.
            janela->bGravar->click();
            EXPECT_EQ(pasta.valor("SELECT PesoEntrada FROM Animais WHERE Auricular = ?", {auricular}).toDouble(),
                      k.guardado);
        }
    }
    // Every scripted message across all locales and cases must have been shown.
    EXPECT_EQ(mensagens.pending(), 0);
}

// A text typed in a number box and refused is never the box's value, also
// when the focus went to a popup or another window and came back, or never
// left before the save: its message is shown once, the save stops with the
// box back at the value it had, and the next save stores that value.
TEST_F(JanelaGuia255b, ARefusedNumberIsNeverStoredWhereverTheFocusWent)
{
    struct Caixa {
        // A member pointer lets one loop cover the three number boxes, each paired with the column
        // it is saved to.
        QLineEdit* PainelNascimento::*caixa;
        const char* campo;
    };
    const Caixa caixas[] = {{&PainelNascimento::Peso, "PesoEntrada"},
                            {&PainelNascimento::GanhoDiario, "GanhoDiario"},
                            {&PainelNascimento::ValorInicial, "PrecoCompra"}};
    struct Hostil {
        const char* pt;
        const char* c;
        const char* mensagem;  // null: the "não é um número" of the text
    };
    // "1.234,5" under a comma locale and "1 234,5" under a dot locale are grouped forms that are
    // refused; the last two are too large and expect MensagemNumeroGrande instead.
    const Hostil hostis[] = {{"abc", "abc", nullptr},
                             {"12abc", "12abc", nullptr},
                             {"1.234,5", "1 234,5", nullptr},
                             {"1e308", "1e308", MensagemNumeroGrande},
                             {"999999999999999999", "999999999999999999", MensagemNumeroGrande}};
    // The typed text either loses focus to a popup, loses focus to another window, or never loses
    // focus before the save.
    const std::pair<const char*, std::optional<Qt::FocusReason>> idas[] = {
        {"popup", Qt::PopupFocusReason}, {"another window", Qt::ActiveWindowFocusReason}, {"nowhere", std::nullopt}};
    const auto foco = [](QLineEdit* c, QEvent::Type tipo, Qt::FocusReason razao) {
        QFocusEvent e(tipo, razao);
        QCoreApplication::sendEvent(c, &e);
    };
    janela->cImprimir->setChecked(false);
    int n = 0;
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        for (const Caixa& cx : caixas) {
            QLineEdit* c = p->*cx.caixa;
            for (const Hostil& h : hostis) {
                for (const auto& [ida, razao] : idas) {
                    const QString texto = QString::fromUtf8(QLocale().decimalPoint() == u',' ? h.pt : h.c);
                    SCOPED_TRACE(std::string(local) + " " + cx.campo + " " + texto.toStdString() + " " + ida);
                    // Eight-digit padding keeps tags and guides unique across every combination:
                    // with n at 0 the tag is PT800000000, and after the increment the guide is
                    // B200001.
                    const QString auricular = QString("PT8%1").arg(n++, 8, 10, QChar('0'));
                    janela->Guia->setText(QString("B2%1").arg(n, 5, 10, QChar('0')));
                    preencher(auricular);
                    // 38.5 is first accepted through a proper tab exit, so the box has a known
                    // good value before the hostile text is typed.
                    foco(c, QEvent::FocusIn, Qt::TabFocusReason);
                    c->setText(RegrasNascimento::ValorSimples(38.5));
                    foco(c, QEvent::FocusOut, Qt::TabFocusReason);
                    foco(c, QEvent::FocusIn, Qt::TabFocusReason);
                    c->setText(texto);
                    // A focus-out caused by a popup or another window, followed by its return,
                    // must not run the rule, so the text is still the raw typing afterwards.
                    if (razao) {
                        foco(c, QEvent::FocusOut, *razao);
                        foco(c, QEvent::FocusIn, *razao);
                    }
                    EXPECT_EQ(c->text(), texto) << "still being typed";
                    ScriptedMessages m;
                    m.expect(h.mensagem ? QString::fromUtf8(h.mensagem) : "'" + texto + "' não é um número.")
                        .withTitle("Valor Inválido");
                    // The first save shows the message once, stores no animal and restores 38.5;
                    // the second save then stores 38.5 in the matching column.
                    janela->bGravar->click();
                    EXPECT_EQ(m.pending(), 0);
                    EXPECT_FALSE(pasta.valor("SELECT COUNT(*) FROM Animais WHERE Auricular = ?", {auricular}).toBool());
                    // The box's text is read back with three decimals, whatever locale is in use.
                    EXPECT_EQ(RegrasNascimento::LerValor(c->text(), 3), 38.5);
                    janela->bGravar->click();
                    EXPECT_EQ(pasta.valor(QString("SELECT %1 FROM Animais WHERE Auricular = ?").arg(cx.campo), {auricular})
                                  .toDouble(),
                              38.5);
                }
            }
        }
    }
}

TEST_F(JanelaGuia255b, TheBirthIsCompleteOnlyWithEveryListTheDamAndTheDonorUnderTransfer)
{
    preencher("PT900000001");
    // No aptitude was picked, so this is the one Mirandesa brings.
    EXPECT_EQ(p->Aptidao->currentText(), "1 - Carne");  // the breed's
    EXPECT_TRUE(p->NascimentoCompleto());
    p->Aptidao->setCurrentIndex(-1);
    EXPECT_FALSE(p->NascimentoCompleto());
    escolher(p->Aptidao, "1 - Carne");
    // Ticking TE makes a donor required, so the birth is incomplete until Dadora is filled.
    p->TE->setChecked(true);
    EXPECT_FALSE(p->NascimentoCompleto());
    p->Dadora->setText("PT777");
    EXPECT_TRUE(p->NascimentoCompleto());
    // Without a pen the birth is incomplete again, even with every other field set.
    p->Parque->setCurrentIndex(-1);
    EXPECT_FALSE(p->NascimentoCompleto());
}

TEST_F(JanelaGuia255b, ASaveResetsTheDeclarationAndKeepsOwnerHoldingAndTick)
{
    janela->Guia->setText("B000042");
    janela->cImprimir->setChecked(false);
    preencher("PT900000001");
    p->chkInseminacao->setChecked(true);
    p->NomePai->setText("Trovão");
    janela->bGravar->click();
    // The guide row is stored with TipoB 1, and the calf keeps its insemination tick and sire
    // name.
    EXPECT_EQ(pasta.linhas("SELECT Numero, TipoB FROM Guias255"), QStringList{"B000042|1"});
    EXPECT_EQ(pasta.linhas("SELECT Inseminacao, NomePai FROM Animais WHERE Auricular = 'PT900000001'"),
              QStringList{"1|Trovão"});
    // After a save the guide number becomes A000000, the calf's and dam's tags are emptied and the
    // birth type returns to index 0. Breed, sire name, insemination, owner and holding stay, and
    // the holding is written to the ini.
    EXPECT_EQ(janela->Guia->text(), "A000000");
    EXPECT_EQ(p->Auricular->text(), "");
    EXPECT_EQ(p->AuricularMae->text(), "");
    EXPECT_EQ(p->TipoNascimento->currentIndex(), 0);
    // Kept for the next birth.
    EXPECT_EQ(p->Raca->currentText(), "Mirandesa");
    EXPECT_EQ(p->NomePai->text(), "Trovão");
    EXPECT_TRUE(p->chkInseminacao->isChecked());
    EXPECT_EQ(janela->Proprietario->mValorNumero(), 7);
    EXPECT_EQ(janela->Exploracao->mValorCodigo(), "ORI");
    EXPECT_EQ(LerIni(Arranque::NomeUtilizador, "Guia255B_Exploracao", "?"), "ORI");
}

TEST_F(JanelaGuia255b, ARefusedSaveClearsNothingAndStoresNoChoice)
{
    // The ini is preset to ORI2, so finding it unchanged afterwards shows the refused save wrote
    // no choice.
    GravarIni(Arranque::NomeUtilizador, "Guia255B_Exploracao", "ORI2");
    janela->Guia->setText("B000042");
    p->Auricular->setText("PT900000001");
    // With only a tag set, the save stops with the birth-data dialog and changes no field.
    mensagens.expect("Os dados relativos ao nascimento").withTitle("Dados Incorrectos");
    janela->bGravar->click();
    EXPECT_EQ(p->Auricular->text(), "PT900000001");
    EXPECT_EQ(janela->Guia->text(), "B000042");
    EXPECT_EQ(LerIni(Arranque::NomeUtilizador, "Guia255B_Exploracao", "?"), "ORI2");
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias255").toInt(), 0);
}

}  // namespace

namespace {

TEST_F(JanelaGuia255b, UnderProductionControlTheBreedGivesItsDailyGain)
{
    // Mirandesa, breed code 3, is given a growth of 0.85; with ControloProducao off, picking it
    // leaves the daily gain at zero.
    pasta.exec("UPDATE TbRacas SET Crescimento = 0.85 WHERE Codigo = 3");
    GravarIni("Configuracao", "ControloProducao", "0");
    escolher(p->Raca, "Mirandesa");
    EXPECT_EQ(p->GanhoDiario->text(), "0,000");
    GravarIni("Configuracao", "ControloProducao", "1");
    // MostrarCamposCusto rereads the setting and shows or hides GanhoDiario to match.
    p->MostrarCamposCusto();
    EXPECT_FALSE(p->GanhoDiario->isHidden());
    // Barrosã has no growth, so the gain is left as it was; Mirandesa then fills in 0,850.
    escolher(p->Raca, "Barrosã");  // no growth: the gain stays
    escolher(p->Raca, "Mirandesa");
    EXPECT_EQ(p->GanhoDiario->text(), "0,850");
    GravarIni("Configuracao", "ControloProducao", "0");
    p->MostrarCamposCusto();
    EXPECT_TRUE(p->GanhoDiario->isHidden());
}

TEST_F(JanelaGuia255b, AChangedBirthDateWithADamGivenIsNoticedOnce)
{
    p->AuricularMae->setText("AN01");
    p->DtNascimento->setDate(QDate(2026, 6, 20));
    // exactly() matches the whole text, including the line breaks.
    mensagens.expect("A data de nascimento foi alterada!...\r\n\r\nVerifique se o auricular da mãe ainda\r\né válido"
                     " depois desta alteração!...\r\n")
        .exactly().withTitle("Data de Nascimento");
    p->SairDtNascimento();
    // The second call comes without a new date change, so no second dialog is shown.
    p->SairDtNascimento();  // once per change
    EXPECT_EQ(mensagens.shown().size(), 1);
}

}  // namespace

namespace {

// The second page: the occurrence grid with its picker, its clearing and
// its counters, and a save that takes its lines.
class OcorrenciasGuia255b : public JanelaGuia255b {
protected:
    // The declaration date is set before switching to page 1 and showing the window, so the
    // visibility checks and the day-before death dates have a fixed base.
    void SetUp() override
    {
        JanelaGuia255b::SetUp();
        janela->DtDeclaracao->setDate(dia);
        janela->Tb->setCurrentIndex(1);
        janela->show();
    }
    // Types the tag on 1-based line l, dates the death the day before dia and ticks Morte; the
    // model index uses l - 1 because its rows count from 0.
    void morte(int l, const QString& auricular)
    {
        GrelhaMortes* g = janela->gMortes;
        ASSERT_TRUE(digitar(g, l, "Auricular", auricular));
        g->modelo()->setValor(l, "DtOcorrencia", dia.addDays(-1));
        g->modelo()->setData(g->modelo()->index(l - 1, g->modelo()->coluna("Morte")), Qt::Checked,
                             Qt::CheckStateRole);
    }
    QDate dia{2026, 6, 30};
};

TEST_F(OcorrenciasGuia255b, TheSecondPageHoldsTheGridItsButtonsAndCounters)
{
    EXPECT_EQ(janela->Tb->count(), 2);
    EXPECT_EQ(janela->Tb->tabText(1), "Mortes/Desaparecimentos/Q.Brincos");
    EXPECT_TRUE(janela->gMortes->isVisible());
    EXPECT_FALSE(p->isVisible());
    // The grid opens with five empty lines.
    EXPECT_EQ(janela->gMortes->modelo()->linhas(), 5);
    EXPECT_EQ(janela->bSeleccionar->text(), "Sel. Animais");
    EXPECT_EQ(janela->bLimparGrelha->text(), "Limpar Grelha");
    QStringList paineis;
    for (QLabel* l : {janela->registos, janela->mortes, janela->desaparecimentos, janela->quedas})
        paineis << l->text();
    EXPECT_EQ(paineis, (QStringList{"Registos: 0", "Mortes: 0", "Desaparecimentos: 0", "Q.Brincos: 0"}));
    // Once a line is filled the labels change wording: "Registos" becomes "Animais" and "Mortes"
    // becomes "Mortos".
    morte(1, tag(3));
    EXPECT_EQ(janela->registos->text(), "Animais: 1");
    EXPECT_EQ(janela->mortes->text(), "Mortos: 1");
    guardarImagem(*janela, "fGuia255b_ocorrencias");
    janela->Tb->setCurrentIndex(0);
    EXPECT_FALSE(janela->gMortes->isVisible());
    EXPECT_TRUE(p->isVisible());
}

TEST_F(OcorrenciasGuia255b, ThePickerOffersTheFreeRowsAndBeepsWhenNoneIsLeft)
{
    struct Caso {
        int emUso;
        int maximo;  // -1: not opened, a beep
    };
    // Free rows are five less the rows in use: 0 gives 5, 3 gives 2 and 4 gives 1, while a full
    // grid opens no picker and beeps once.
    for (const Caso& c : {Caso{0, 5}, Caso{3, 2}, Caso{4, 1}, Caso{5, -1}}) {
        janela->gMortes->LimparGrelhaMortes();
        for (int l = 1; l <= c.emUso; ++l)
            ASSERT_TRUE(digitar(janela->gMortes, l, "Auricular", tag(l)));
        int maximo = -1;
        // The picker is replaced by a lambda that checks it receives owner 7 and holding ORI and
        // returns tag(10), which must land in the first free row.
        janela->setSeleccionador([&](qint32 prop, const QString& exp, int m) {
            EXPECT_EQ(prop, 7);
            EXPECT_EQ(exp, "ORI");
            maximo = m;
            return QStringList{tag(10)};
        });
        const int beeps = mensagens.beeps();
        janela->bSeleccionar->click();
        EXPECT_EQ(maximo, c.maximo) << c.emUso;
        EXPECT_EQ(mensagens.beeps() - beeps, c.maximo < 0 ? 1 : 0) << c.emUso;
        if (c.maximo > 0)
            EXPECT_EQ(janela->gMortes->modelo()->auricular(c.emUso + 1), tag(10)) << c.emUso;
    }
}

TEST_F(OcorrenciasGuia255b, ClearingTheGridAsksNothingAndRecounts)
{
    morte(1, tag(3));
    morte(2, tag(4));
    // Clearing asks nothing, so no scripted message is consumed, and the counters drop to zero.
    janela->bLimparGrelha->click();
    EXPECT_EQ(janela->gMortes->ContarLinhasMortes(), 0);
    EXPECT_EQ(janela->registos->text(), "Animais: 0");
    EXPECT_EQ(janela->mortes->text(), "Mortos: 0");
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(OcorrenciasGuia255b, ACalfWithOccurrencesIsSavedAndTheGridEmptied)
{
    janela->Guia->setText("B000042");
    janela->cImprimir->setChecked(false);
    preencher("PT900000001");
    morte(2, tag(5));
    morte(4, tag(6));
    janela->bGravar->click();
    EXPECT_EQ(pasta.linhas("SELECT TipoMovimento, Linha, Auricular FROM Guias255L ORDER BY TipoMovimento, Linha"),
              (QStringList{"0|1|PT900000001", "1|2|AN05", "1|4|AN06"}));
    // The dead animals' Situacao becomes 4.
    EXPECT_EQ(pasta.linhas("SELECT Situacao FROM Animais WHERE Auricular IN ('AN05', 'AN06')"),
              (QStringList{"4", "4"}));
    EXPECT_EQ(janela->gMortes->ContarLinhasMortes(), 0);
    EXPECT_EQ(janela->mortes->text(), "Mortos: 0");
    // Only the grid and the death counter are cleared; the record count keeps showing 2.
    EXPECT_EQ(janela->registos->text(), "Animais: 2");  // kept until the next edit
    EXPECT_EQ(janela->Guia->text(), "A000000");
}

TEST_F(OcorrenciasGuia255b, OccurrencesAloneAreSavedAndARefusedLineKeepsTheGrid)
{
    janela->Guia->setText("B000043");
    janela->cImprimir->setChecked(false);
    // The line has a tag but no date and no death tick, so the save refuses it, stores no guide
    // and keeps the grid.
    ASSERT_TRUE(digitar(janela->gMortes, 1, "Auricular", tag(3)));  // no date, no tick
    mensagens.expect("A linha <1> de Ocorrências com a marca 'AN03'").withTitle("Linha Inválida");
    janela->bGravar->click();
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias255").toInt(), 0);
    EXPECT_EQ(janela->gMortes->modelo()->auricular(1), tag(3));
    janela->gMortes->LimparGrelhaMortes();
    morte(1, tag(3));
    // Once the line is valid, a guide with no calf is saved holding only the occurrence, and no
    // animal with a PT9 tag is created.
    janela->bGravar->click();
    EXPECT_EQ(pasta.linhas("SELECT Numero, TipoB FROM Guias255"), QStringList{"B000043|1"});
    EXPECT_EQ(pasta.linhas("SELECT TipoMovimento, Auricular FROM Guias255L"), QStringList{"1|AN03"});
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Animais WHERE Auricular LIKE 'PT9%'").toInt(), 0);
}

}  // namespace

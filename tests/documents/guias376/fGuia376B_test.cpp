// The new carcass record window against a real data folder: what it opens
// with, the number and ear-tag boxes' leave checks (the blinking mark),
// the switches, the picker, and a save that clears the window for the next
// record; its whole dialogue scripted.
#include "documents/guias376/fGuia376B.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/Settings.h"
#include "tests/documents/guias376/Guias376Fixture.h"
#include "tests/support/Fotografia.h"
#include "tests/support/Pisca.h"
#include "ui/CaixaTextoLimitada.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QtGui/QFocusEvent>

namespace {

// Each test starts from owner 7 and holding ORI stored as the user's last choices, with ValidarCD
// set to 0, so the window opens on them.
class JanelaGuia376B : public Guias376Fixture {
protected:
    void SetUp() override
    {
        Guias376Fixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        GravarIni(Arranque::NomeUtilizador, "Guia376B_Proprietario", "7");
        GravarIni(Arranque::NomeUtilizador, "Guia376B_Exploracao", "ORI");
        GravarIni("Configuracao", "ValidarCD", "0");
        // The window is built only after the settings are written, because it reads them when it
        // is created.
        janela = std::make_unique<fGuia376B>();
        janela->show();
    }
    void TearDown() override
    {
        // The window is destroyed before the base teardown runs.
        janela.reset();
        Guias376Fixture::TearDown();
    }

    // Sets the text, then sends a FocusOut with the Tab reason straight to the box, so its leave
    // check runs at once without real focus; the number test shows that a focus lost to another
    // window runs no check.
    static void sair(QLineEdit* caixa, const QString& texto)
    {
        caixa->setText(texto);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(caixa, &saida);
    }
    // A record ready to save, its ear tag checked.
    void preencher(const QString& numero, const QString& auricular)
    {
        // Only the number and ear-tag boxes go through sair, because their leave checks normalise
        // or refuse what was typed; the other fields are set directly.
        sair(janela->Guia, numero);
        sair(janela->Auricular, auricular);
        janela->DtMorte->setDate(QDate(2026, 5, 1));
        janela->DtCarga->setDate(QDate(2026, 5, 3));
        // The spaces are stored trimmed as "Curral", while the box itself keeps " Curral " after
        // the save.
        janela->LocalCarga->setText(" Curral ");
        janela->Matricula->setText("AA-00-11");
        janela->DestinoCarga->setText("UTS");
        janela->CodINGA->setText("INGA7");
        janela->Obs->setPlainText("nota");
    }

    std::unique_ptr<fGuia376B> janela;
};

TEST_F(JanelaGuia376B, OpensOnTheUsersLastOwnerAndHoldingAndNothingElse)
{
    EXPECT_EQ(janela->windowTitle(), "Ficha de Recolha de Cadáveres (Mod.376-B/DGV)");
    EXPECT_EQ(janela->Proprietario->mValorNumero(), 7);
    EXPECT_EQ(janela->Exploracao->mValorCodigo(), "ORI");
    EXPECT_EQ(janela->Livro->text(), "L7");
    EXPECT_TRUE(janela->Livro->isReadOnly());
    EXPECT_EQ(janela->Guia->text(), "");
    EXPECT_EQ(janela->Passaporte->count(), 2);
    EXPECT_EQ(janela->Passaporte->currentText(), "Sim");
    EXPECT_TRUE(janela->Motivo->isReadOnly());
    EXPECT_FALSE(janela->cAlternativo->isChecked());
    EXPECT_TRUE(janela->NumAlternativo->isReadOnly());
    // The blink timer is idle at start, with a 350 ms interval, and the ear-tag mark is hidden
    // until a tag is refused.
    EXPECT_FALSE(janela->Timer1->isActive());
    EXPECT_EQ(janela->Timer1->interval(), 350);
    EXPECT_TRUE(janela->pAuricular->isHidden());
    EXPECT_EQ(janela->bAnimais->toolTip(), "Seleccionar Animal");
    for (QDateEdit* d : {janela->DtComunicacao, janela->DtMorte, janela->DtCarga})
        EXPECT_EQ(d->date(), Relogio::Hoje());
    // Each box is paired with its maximum length; the object name is printed so a failing pair
    // names its box.
    const QList<std::pair<QLineEdit*, int>> limites = {
        {janela->Guia, 10},         {janela->CodINGA, 20},   {janela->Auricular, 16},
        {janela->NumAlternativo, 20}, {janela->LocalCarga, 100}, {janela->Motivo, 100},
        {janela->Matricula, 20},    {janela->DestinoCarga, 100}};
    for (const auto& [caixa, limite] : limites)
        EXPECT_EQ(caixa->maxLength(), limite) << caixa->objectName().toStdString();
    janela->Obs->setPlainText(QString(300, QChar('x')));
    janela->Obs->clear();
    // A 300-character paste is cut to 255 characters in the note box.
    janela->Obs->insertPlainText(QString(300, QChar('x')));  // as a paste
    EXPECT_EQ(janela->Obs->toPlainText().size(), 255);
    janela->Obs->clear();
    guardarImagem(*janela, "fGuia376B");
    EXPECT_EQ(mensagens.shown().size(), 0);
}

TEST_F(JanelaGuia376B, ANewOwnerEmptiesTheHoldingTheSameOneChangesNothing)
{
    // Setting the same owner again keeps the holding and the book.
    janela->Proprietario->setmValorNumero(7);
    EXPECT_EQ(janela->Exploracao->mValorCodigo(), "ORI");
    EXPECT_EQ(janela->Livro->text(), "L7");
    // A lower-case "ori" still gives book L7, so the holding code is matched without regard to
    // case.
    janela->Exploracao->setmValorCodigo("ori");
    EXPECT_EQ(janela->Livro->text(), "L7");
    // A different owner empties the holding and the book, and the holdings button's tooltip names
    // the new owner.
    janela->Proprietario->setmValorNumero(8);
    EXPECT_EQ(janela->Exploracao->mValorCodigo(), "");
    EXPECT_EQ(janela->Livro->text(), "");
    EXPECT_EQ(janela->bExploracoes->toolTip(), "Ficheiro de Explorações do Proprietário 8");
    janela->Exploracao->setmValorCodigo("DES");
    EXPECT_EQ(janela->Livro->text(), "L8");
}

TEST_F(JanelaGuia376B, TheNumberBoxIsNormalisedOrRefusedWhenLeft)
{
    // A000123 exists, so a typed "a123", once normalised to A000123, must be refused as a
    // duplicate.
    pasta.exec("INSERT INTO Guias376 (Numero) VALUES ('A000123')");
    struct Caso {
        const char* escrito;
        const char* mostrado;
        const char* texto;  // "" accepted
        const char* titulo;
    };
    // An accepted number is upper-cased and its digits are padded to seven after the letter ("a12"
    // becomes A000012); eight digits are cut to seven ("c12345678" becomes C1234567). A refused
    // number stays as typed, and an empty box is accepted.
    const QList<Caso> casos = {
        {"a12", "A000012", "", ""},
        {"b1234567", "B1234567", "", ""},
        {"c12345678", "C1234567", "", ""},
        {"", "", "", ""},
        {"7A12", "7A12", "O número de Guia <7A12> não é válido...", "Guia Inválida"},
        {"A0", "A0", "O número de Guia <A0> não é válido...", "Guia Inválida"},
        {"A", "A", "O número de Guia <A> não é válido...", "Guia Inválida"},
        {"AB1", "AB1", "O número de Guia <AB1> não é válido...", "Guia Inválida"},
        {"a123", "a123", "Já existe uma Guia Mod.376 com este número...", "Guia Já Existe"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escrito);
        // Each case has its own scripted messages, so its beep count starts at zero.
        ScriptedMessages m;
        if (*c.texto)
            m.expect(QString::fromUtf8(c.texto)).exactly().withTitle(c.titulo).withStyle(msg::OKOnly | msg::Exclamation);
        sair(janela->Guia, QString::fromUtf8(c.escrito));
        EXPECT_EQ(janela->Guia->text(), QString::fromUtf8(c.mostrado));
        // A refusal beeps once; an accepted number never beeps.
        EXPECT_EQ(m.beeps(), *c.texto ? 1 : 0);
    }
    // Another window taking the focus for a while does not leave the box.
    janela->Guia->setText("7");
    QFocusEvent outraJanela(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(janela->Guia, &outraJanela);
    EXPECT_EQ(mensagens.shown().size(), 0);
}

struct CasoAnimal376 {
    const char* escrito;
    const char* titulo;  // "" accepted
};

TEST_F(JanelaGuia376B, ARefusedEarTagBlinksUntilAnAcceptableOneIsGiven)
{
    // The refused cases differ only in their message title; " an02 " is accepted with its spaces
    // and in lower case, and it stops the blinking that the case before it started.
    const QList<CasoAnimal376> casos = {{"out1", "Fora de Efectivo"},
                                     {"NADA", "Animal Não Existe"},
                                     {"aba1", "Animal Inválido"},
                                     {" an02 ", ""}};
    for (const CasoAnimal376& c : casos) {
        SCOPED_TRACE(c.escrito);
        if (*c.titulo)
            mensagens.expect("").withTitle(QString::fromUtf8(c.titulo)).withIcon(msg::Exclamation);
        sair(janela->Auricular, QString::fromUtf8(c.escrito));
        // Unlike the number box, the ear-tag box is never rewritten, whether its tag is accepted
        // or refused.
        EXPECT_EQ(janela->Auricular->text(), QString::fromUtf8(c.escrito));  // kept as typed
        EXPECT_EQ(janela->Timer1->isActive(), *c.titulo != 0);
        EXPECT_EQ(mensagens.pending(), 0);
    }
    // Blinking, the save refuses the record.
    sair(janela->Guia, "r1");
    mensagens.expect("").withTitle("Fora de Efectivo");
    sair(janela->Auricular, "OUT1");
    EXPECT_TRUE(Pisca(*janela->pAuricular));
    mensagens.expect("Falta de Dados!\r\n\r\nDeve indicar um animal válido!...").exactly();
    // While the mark blinks, the save refuses the record as lacking a valid animal, even though a
    // tag is typed.
    EXPECT_FALSE(janela->GravarFichaRecolha());
    // Emptied, the mark stops.
    sair(janela->Auricular, "");
    EXPECT_FALSE(janela->Timer1->isActive());
    EXPECT_TRUE(janela->pAuricular->isHidden());
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias376").toInt(), 0);
}

TEST_F(JanelaGuia376B, ASaveStoresTheRecordAndClearsTheWindowForTheNext)
{
    // The clock is fixed at 8:30 while the form is filled and moved to 9:45 before the save; the
    // cleared window's dates and times must show 9:45, the moment of the save.
    Relogio::FixarMomento(QDateTime(QDate(2026, 6, 10), QTime(8, 30)));
    preencher("r7", " an03 ");
    // Passport index 1 unlocks Motivo, and index 0 locks it again with its text left in it; the
    // saved row has Passaporte 0 and an empty Motivo, so the save ignores a locked reason.
    janela->Passaporte->setCurrentIndex(1);
    EXPECT_FALSE(janela->Motivo->isReadOnly());
    janela->Motivo->setText("perdido");
    janela->Passaporte->setCurrentIndex(0);  // locked again, the text left in it
    EXPECT_TRUE(janela->Motivo->isReadOnly());
    EXPECT_EQ(janela->Motivo->text(), "perdido");
    // The alternative number typed while the box was checked is dropped once the box is unchecked:
    // the row holds IdAlternativo 0 and no number.
    janela->cAlternativo->setChecked(true);
    EXPECT_FALSE(janela->NumAlternativo->isReadOnly());
    janela->NumAlternativo->setText("ALT");
    janela->cAlternativo->setChecked(false);
    Relogio::FixarMomento(QDateTime(QDate(2026, 6, 10), QTime(9, 45)));
    janela->bGravar->click();
    // An empty QDateTime is passed so later tests are not left on a frozen clock.
    Relogio::FixarMomento({});
    EXPECT_EQ(mensagens.shown().size(), 0);
    EXPECT_EQ(pasta.linhas("SELECT Numero, Auricular, LocalCarga, IdAlternativo, NumAlternativo, Passaporte, Motivo,"
                           " DtMorte, DtCarga, Obs FROM Guias376"),
              QStringList{"R000007|an03|Curral|0||0||2026-05-01|2026-05-03|nota"});
    EXPECT_EQ(pasta.valor("SELECT Situacao FROM Animais WHERE Auricular = 'AN03'").toInt(), 4);
    // The save writes the owner and holding back as the user's last choices, which the next window
    // opens on.
    EXPECT_EQ(LerIni(Arranque::NomeUtilizador, "Guia376B_Proprietario", ""), "7");
    EXPECT_EQ(LerIni(Arranque::NomeUtilizador, "Guia376B_Exploracao", ""), "ORI");
    // Cleared for the next record; owner, holding, place, plate and
    // destination kept.
    for (QLineEdit* c : {janela->Guia, janela->Auricular, janela->NumAlternativo, janela->CodINGA, janela->Motivo})
        EXPECT_EQ(c->text(), "") << c->objectName().toStdString();
    EXPECT_EQ(janela->Obs->toPlainText(), "");
    EXPECT_EQ(janela->Passaporte->currentIndex(), 0);
    EXPECT_EQ(janela->Proprietario->mValorNumero(), 7);
    EXPECT_EQ(janela->Exploracao->mValorCodigo(), "ORI");
    EXPECT_EQ(janela->Livro->text(), "L7");
    // The place is kept as typed, with its spaces, even though it was stored trimmed.
    EXPECT_EQ(janela->LocalCarga->text(), " Curral ");
    EXPECT_EQ(janela->Matricula->text(), "AA-00-11");
    EXPECT_EQ(janela->DestinoCarga->text(), "UTS");
    for (QDateEdit* d : {janela->DtComunicacao, janela->DtMorte, janela->DtCarga})
        EXPECT_EQ(d->date(), QDate(2026, 6, 10));
    for (QTimeEdit* h : {janela->HrComunicacao, janela->HrMorte, janela->HrCarga})
        EXPECT_EQ(h->time().toString("HH:mm"), "09:45");
}

// The save button runs the number box's leave check first when the focus
// went straight to it (a click, or its shortcut leaving the focus in the
// box): one message, the focus back in the box, nothing saved.
TEST_F(JanelaGuia376B, TheSaveButtonRunsThePendingLeaveCheckOnce)
{
    // The window must be active for setFocus to give the focus, which this test reads back through
    // QApplication::focusWidget.
    QApplication::setActiveWindow(janela.get());
    preencher("", "AN04");
    janela->Guia->setFocus();
    // "7A" is typed without a leave, so its check is still pending.
    janela->Guia->setText("7A");
    mensagens.expect("O número de Guia <7A> não é válido...").exactly();
    // Moving the focus to the save button with the mouse reason shows no message; the check runs
    // only on the click.
    janela->bGravar->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(mensagens.shown().size(), 0);  // the click runs it
    // The click runs the pending check before any save: one beep, and after the queued events the
    // focus is back in the number box.
    janela->bGravar->click();
    EXPECT_EQ(mensagens.beeps(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), janela->Guia);
    // The shortcut: the focus stays in the box.
    mensagens.expect("O número de Guia <7A> não é válido...").exactly();
    // With the focus still in the box, as after the button's shortcut, a second click checks
    // again: a second beep and no save.
    janela->bGravar->click();
    EXPECT_EQ(mensagens.beeps(), 2);
    // Towards "Sair" nothing is checked.
    janela->bSair->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(mensagens.beeps(), 2);
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias376").toInt(), 0);
    EXPECT_EQ(mensagens.shown().size(), 2);
}

TEST_F(JanelaGuia376B, ThePickerPutsTheLastMarkedTagAndChecksIt)
{
    QList<QVariantList> pedidos;
    // The picker is replaced so the test can see what it is asked for (owner, holding and a
    // maximum of 1) and what it returns.
    janela->setSeleccionador([&](qint32 prop, const QString& exp, int maximo) {
        pedidos.append({prop, exp, maximo});
        return QStringList{"AN02", "AN05"};
    });
    janela->bAnimais->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(pedidos, QList<QVariantList>({{7, "ORI", 1}}));
    // Of the two tags marked, only the last one is put in the box; it is accepted, so nothing
    // blinks.
    EXPECT_EQ(janela->Auricular->text(), "AN05");
    EXPECT_FALSE(janela->Timer1->isActive());
    // Nothing marked: the box keeps its tag and is checked again.
    janela->setSeleccionador([](qint32, const QString&, int) { return QStringList(); });
    pasta.exec("UPDATE Animais SET Exploracao = 'ORI2' WHERE Auricular = 'AN05'");
    mensagens.expect("").withTitle("Fora de Efectivo");
    janela->bAnimais->click();
    EXPECT_EQ(janela->Auricular->text(), "AN05");
    EXPECT_TRUE(janela->Timer1->isActive());
}

// The animal checked on leaving its box dies meanwhile: the save refuses
// it under the lock, says why after the rollback, and the mark blinks.
TEST_F(JanelaGuia376B, AnAnimalThatLeftAfterItsCheckIsRefusedAndBlinks)
{
    preencher("r9", "AN06");
    ASSERT_FALSE(janela->Timer1->isActive());
    // AN06 was accepted when its box was left; its Situacao is then set to 4, the value a save
    // itself writes, so only a check at the save can catch it.
    pasta.exec("UPDATE Animais SET Situacao = 4 WHERE Auricular = 'AN06'");
    mensagens.expect("").withTitle("Animal Inválido");
    // The refusal's message comes first and the cancellation after it, with a single beep in all.
    mensagens.expect("A gravação da Guia foi Cancelada...").withTitle("Gravar Guia Mod.376-B");
    janela->bGravar->click();
    EXPECT_EQ(mensagens.beeps(), 1);
    EXPECT_TRUE(janela->Timer1->isActive());
    // A refused save clears nothing: the number stays in its normalised form and the ear tag keeps
    // blinking.
    EXPECT_EQ(janela->Guia->text(), "R000009");  // nothing cleared
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias376").toInt(), 0);
}

TEST_F(JanelaGuia376B, EscapeAndSairCloseWithoutAQuestion)
{
    preencher("r10", "AN07");
    QApplication::setActiveWindow(janela.get());
    janela->Guia->setFocus();
    // The number is left unchecked so Esc would show a message if the window checked it on
    // closing.
    janela->Guia->setText("7A");  // left unchecked: Esc asks nothing
    QTest::keyClick(janela->Guia, Qt::Key_Escape);
    EXPECT_FALSE(janela->isVisible());
    janela->show();
    janela->bSair->click();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(mensagens.shown().size(), 0);
}

}  // namespace

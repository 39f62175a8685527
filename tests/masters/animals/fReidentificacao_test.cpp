/*
 * Drives the reidentification window through its buttons against a generated data folder, with its
 * message boxes scripted. Each test queues the expected prompt and its answer before clicking,
 * then checks what reached Animais and AnimaisOcorrencias and which fields were kept. The fixture
 * seeds one owner with one holding and two animals before building the window. The beep count
 * tells a silent refusal apart from a shown message.
 */
#include "masters/animals/fReidentificacao.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/ScriptedMessages.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

using msg::Answer;

class JanelaReidentificacao : public ::testing::Test {
protected:
    PastaGerada pasta;
    ScriptedMessages mensagens;

    void SetUp() override
    {
        // The Portuguese locale is set before the window is built, and TearDown puts back the C
        // locale so later tests are not affected.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (7, 'Ana')");
        pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (7, 'E7', 'Monte')");
        pasta.exec("INSERT INTO Animais (Auricular, Sexo) VALUES ('PTVELHA', 'F'), ('PTOUTRA', 'M')");
        // The window is emplaced only after the inserts so that its owner list includes owner 7.
        // Showing and activating it lets focusWidget report which field a refusal focused.
        forma.emplace();
        forma->show();
        forma->activateWindow();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    void escrever(const QString& anterior, const QString& nova)
    {
        forma->MarcaAnterior->setText(anterior);
        forma->MarcaNova->setText(nova);
        // The notes get a known text on every call, so a test can see whether a save cleared them.
        forma->Obs->setPlainText("Obs");
    }
    int animais(const QString& marca)
    {
        // Counts exact matches, so 1 means the tag is present and 0 means it is gone.
        return pasta.valor("SELECT COUNT(*) FROM Animais WHERE Auricular = ?", {marca}).toInt();
    }

    std::optional<fReidentificacao> forma;  // made once the owners are in
};

TEST_F(JanelaReidentificacao, ConfirmedReidentificationKeepsTheChoicesForTheNextAnimal)
{
    EXPECT_TRUE(forma->cMaes->isChecked());
    EXPECT_EQ(forma->DtIdentificacao->date(), QDate(2026, 6, 30));
    forma->Proprietario->setmValorNumero(7);
    forma->Exploracao->setmValorCodigo("E7");
    ASSERT_EQ(forma->Exploracao->mValorLista().toString(), "Monte");
    forma->Entidade->setText("Beja");
    // The old tag is typed with spaces around it, but the prompt shows it trimmed, so the tag is
    // trimmed before the lookup.
    escrever("  PTVELHA ", "PTNOVA");
    mensagens.expect("Confirma a substituição da Marca Auricular\r\n<PTVELHA> por <PTNOVA>?\r\n", Answer::Yes)
        .exactly()
        .withTitle("Reidentificação")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    mensagens.expect("Reidentificação Efectuada com Sucesso!...").withTitle("Reidentificação");
    forma->bConfirmar->click();
    // Zero pending means both queued messages, the confirmation and then the success notice, were
    // actually shown.
    EXPECT_EQ(mensagens.pending(), 0);
    EXPECT_EQ(animais("PTNOVA"), 1);
    EXPECT_EQ(pasta.linhas("SELECT Proprietario, Exploracao, Obs FROM AnimaisOcorrencias WHERE Auricular = 'PTNOVA'"),
              QStringList({"7|E7|Obs"}));
    // A save clears only the two tags and the notes. Owner, holding and entity stay for the next
    // animal.
    EXPECT_TRUE(forma->MarcaAnterior->text().isEmpty());
    EXPECT_TRUE(forma->MarcaNova->text().isEmpty());
    EXPECT_TRUE(forma->Obs->toPlainText().isEmpty());
    EXPECT_EQ(forma->Proprietario->mValorNumero(), 7);
    EXPECT_EQ(forma->Exploracao->mValorCodigo(), "E7");
    EXPECT_EQ(forma->Entidade->text(), "Beja");

    // A second run with the same old tag finds it gone.
    escrever("PTVELHA", "PTTERCEIRA");
    // The first run renamed PTVELHA, so it no longer exists and this run is refused with focus on
    // the old-tag field.
    mensagens.expect("O animal com a marca < PTVELHA > não existe...\r\n\r\nOperação cancelada!...").exactly();
    forma->bConfirmar->click();
    EXPECT_EQ(forma->focusWidget(), forma->MarcaAnterior);
}

TEST_F(JanelaReidentificacao, RefusalsWriteNothingAndLeaveTheFieldsAsTyped)
{
    // A case with a null message expects a beep and no box. naAnterior chooses between the old-tag
    // and new-tag fields for the expected focus.
    struct Caso {
        const char* anterior;
        const char* nova;
        const char* mensagem;  // nullptr: a beep
        bool naAnterior;       // where the focus goes
    } casos[] = {
        {"  ", "PTNOVA", nullptr, true},
        {"PTVELHA", " ", nullptr, false},
        {"PTNADA", "PTNOVA", "O animal com a marca < PTNADA > não existe...", true},
        {"PTVELHA", "ptoutra", "Já existe um animal com a marca < ptoutra >.", false},
        {"PTVELHA", "PTVELHA", "Já existe um animal com a marca < PTVELHA >.", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.anterior + std::string(" -> ") + c.nova);
        escrever(c.anterior, c.nova);
        // Beeps add up across the loop, so each case checks only the difference from this count.
        const int beeps = mensagens.beeps();
        if (c.mensagem)
            mensagens.expect(c.mensagem).withIcon(msg::Information).withTitle("Reidentificação");
        forma->bConfirmar->click();
        EXPECT_EQ(mensagens.beeps() - beeps, c.mensagem ? 0 : 1);
        EXPECT_EQ(forma->focusWidget(), c.naAnterior ? forma->MarcaAnterior : forma->MarcaNova);
        EXPECT_EQ(forma->MarcaAnterior->text(), c.anterior);
        EXPECT_EQ(forma->Obs->toPlainText(), "Obs");
    }
    // Answering No writes nothing to either table and keeps the typed new tag.
    escrever("PTVELHA", "PTNOVA");
    mensagens.expect("Confirma a substituição", Answer::No);
    forma->bConfirmar->click();
    EXPECT_EQ(animais("PTVELHA"), 1);
    EXPECT_EQ(forma->MarcaNova->text(), "PTNOVA");
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM AnimaisOcorrencias").toInt(), 0);
}

TEST_F(JanelaReidentificacao, PickingTheOldTagNeedsAnOwnerAndAHolding)
{
    // The first click has no owner and the second has an owner but no holding. Each is refused
    // with a beep, hence the count of 2 before a holding is chosen.
    forma->bSelAnimal->click();
    forma->Proprietario->setmValorNumero(7);
    forma->bSelAnimal->click();
    EXPECT_EQ(mensagens.beeps(), 2);
    forma->Exploracao->setmValorCodigo("E7");
    mensagens.expect("Esta função ainda não está disponível.").withTitle("Sel. Animal");
    forma->bSelAnimal->click();
    EXPECT_TRUE(forma->MarcaAnterior->text().isEmpty());

    // Another owner empties the holding.
    pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (8, 'Rui')");
    // The owner list is reloaded to pick up owner 8. Choosing that owner, who has no holding,
    // leaves the holding empty.
    forma->PreencherProprietarios();
    forma->Proprietario->setmValorNumero(8);
    EXPECT_TRUE(forma->Exploracao->mValorCodigo().isEmpty());
}

}  // namespace

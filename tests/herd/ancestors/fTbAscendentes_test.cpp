/*
 * Tests the ancestors table's list window and its edit dialog against a database that another
 * workstation's connection also writes. Rows are seeded through OutroPosto and read back with
 * tabela, so each test checks what the list and dialog really stored. comDialogo opens the dialog
 * from a list action and runs the given steps while it is open. ScriptedMessages counts beeps and
 * checks each message's text and title, and its scripted answers pick the branch a message offers.
 */
#include "herd/ancestors/fTbAscendentes.h"

#include "herd/ancestors/fTbAscendentes1.h"
#include "tests/masters/reference/CodeTableFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using msg::Answer;

class Ascendentes : public CodeTableFixture {
protected:
    // Every stored row as one string, fields joined by '|' in SIA order, with a missing birth date
    // shown as '-'. For example, 'PT9|Mimosa|F|-|||||' is a row with only SIA, name and sex.
    static QStringList tabela()
    {
        return linhas("SELECT SIA || '|' || Nome || '|' || Sexo || '|' || ifnull(DtNascimento, '-') || '|' || NumCasa"
                      " || '|' || Mae || '|' || MaeNome || '|' || Pai || '|' || PaiNome FROM TbAscendentes ORDER BY SIA");
    }
    // Seeds a row as another workstation would, with an empty house number and empty parents. The
    // birth date is left unset, so tabela shows '-'.
    static void ascendente(const QString& sia, const QString& sexo, const QString& nome)
    {
        OutroPosto().exec("INSERT INTO TbAscendentes (SIA, Sexo, Nome, NumCasa, Mae, MaeNome, Pai, PaiNome)"
                          " VALUES (?, ?, ?, '', '', '', '', '')",
                          {sia, sexo, nome});
    }
};

TEST_F(Ascendentes, AnEmptyTableOnlyBeepsAndTheFirstRowIsAdded)
{
    ScriptedMessages messages;
    fTbAscendentes lista;
    EXPECT_EQ(lista.windowTitle(), "Tabela de Ascendentes Genealógicos");
    EXPECT_EQ(lista.painelRegistos->text(), "Registos: 0");
    // With no row to act on, editing and deleting only beep; these are the two beeps counted
    // below.
    lista.Alterar();
    lista.Eliminar();
    EXPECT_EQ(messages.beeps(), 2);
    comDialogo<fTbAscendentes1>([&] { lista.Novo(); }, [](fTbAscendentes1& d) {
        EXPECT_EQ(d.windowTitle(), "Ascendente Genealógico [NOVO]");
        EXPECT_EQ(d.cbbSexo->currentText(), "Macho");
        d.bConfirmar->click();  // no identifier: a beep, the focus there
        EXPECT_EQ(d.focusWidget(), d.SIA);
        d.SIA->setText("  FR1  ");
        d.NumCasa->setText(" 12 ");
        d.Mae->setText(" M1 ");
        d.NomeMae->setText(" Estrela ");
        d.bConfirmar->click();  // a name is not required
    });
    // Three beeps in all: two from the empty list and one from confirming without an identifier.
    EXPECT_EQ(messages.beeps(), 3);
    // The identifier and house number are stored trimmed, but the mother's identifier and name
    // keep their spaces. The default sex is saved as M, and the empty name stays empty.
    EXPECT_EQ(tabela(), QStringList({"FR1||M|-|12| M1 | Estrela ||"}));
    EXPECT_EQ(lista.painelRegistos->text(), "Registos: 1");
}

TEST_F(Ascendentes, ADuplicateInAnyCaseIsRefusedAndTheDialogKeepsWhatWasTyped)
{
    ascendente("PT9", "F", "Mimosa");
    ScriptedMessages messages;
    fTbAscendentes lista;
    // The lower-case 'pt9' typed below must raise this message, so the identifier check ignores
    // case.
    messages.expect("Já existe um registo com este S.I.A.!...").exactly().withTitle("Registo Já Existe");
    comDialogo<fTbAscendentes1>([&] { lista.Novo(); }, [](fTbAscendentes1& d) {
        d.SIA->setText("pt9");
        d.Designacao->setText("Outra");
        d.bConfirmar->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.SIA->text(), "pt9");
    });
    // The refused confirmation writes nothing: the stored row keeps its old name.
    EXPECT_EQ(tabela(), QStringList({"PT9|Mimosa|F|-|||||"}));
}

TEST_F(Ascendentes, TheSexListShowsTheStoredSexOrNothingAndSavesWhatItShows)
{
    struct Caso {
        QString guardado;
        int indice;
        QString gravado;
    };
    // Only the exact letters M and F select an entry. A blank, unknown or lower-case sex leaves
    // the list with no selection (-1), and confirming then saves an empty sex.
    const QList<Caso> casos = {{"M", 0, "M"}, {"F", 1, "F"}, {"", -1, ""}, {"X", -1, ""}, {"f", -1, ""}};
    for (const Caso& c : casos) {
        // Each case starts from a table holding just this one row, which Alterar opens.
        OutroPosto().exec("DELETE FROM TbAscendentes");
        ascendente("A1", c.guardado, "Nome");
        fTbAscendentes lista;
        comDialogo<fTbAscendentes1>([&] { lista.Alterar(); }, [&c](fTbAscendentes1& d) {
            EXPECT_EQ(d.cbbSexo->currentIndex(), c.indice) << c.guardado.toStdString();
            // An existing row's identifier cannot be edited.
            EXPECT_TRUE(d.SIA->isReadOnly());
            d.bConfirmar->click();
        });
        EXPECT_EQ(tabela(), QStringList({"A1|Nome|" + c.gravado + "|-|||||"})) << c.guardado.toStdString();
    }
}

TEST_F(Ascendentes, LeavingAParentsBoxFillsItsNameOrTellsTheOtherSexWithoutRefusing)
{
    ascendente("VACA", "F", "Estrela");
    ascendente("TOURO", "M", "Bravo");
    // A row with no sex, to show how a blank sex counts against the mother's box.
    ascendente("SEMSEXO", "", "Ninguém");
    struct Caso {
        bool mae;
        QString sia;
        QString mensagem;  // empty: none
        QString nome;      // the name box afterwards
    };
    // The identifier is looked up trimmed, so ' VACA ' finds Estrela, yet the box keeps what was
    // typed. A male or sexless row in the mother's box gives the 'Macho' message, and a female in
    // the father's box gives 'Fêmea'. On a mismatch or an unknown identifier, the typed name
    // stays.
    const QList<Caso> casos = {
        {true, " VACA ", "", "Estrela"},
        {true, "TOURO", "Existe um Ascendente com este SIA mas é Macho!...", "digitado"},
        {true, "SEMSEXO", "Existe um Ascendente com este SIA mas é Macho!...", "digitado"},
        {true, "NINGUEM", "", "digitado"},
        {false, "TOURO", "", "Bravo"},
        {false, "VACA", "Existe um Ascendente com este SIA mas é Fêmea!...", "digitado"},
        {false, "NINGUEM", "", "digitado"},
    };
    fTbAscendentes lista;
    for (const Caso& c : casos) {
        ScriptedMessages messages;
        if (!c.mensagem.isEmpty())
            messages.expect(c.mensagem).exactly().withTitle(c.mae ? "Nome da Mãe" : "Nome do Pai");
        comDialogo<fTbAscendentes1>([&] { lista.Novo(); }, [&c](fTbAscendentes1& d) {
            QLineEdit* sia = c.mae ? d.Mae : d.Pai;
            QLineEdit* nome = c.mae ? d.NomeMae : d.NomePai;
            nome->setText("digitado");
            sia->setText(c.sia);
            // Calls the leave handlers directly, as losing focus would.
            c.mae ? d.SairMae() : d.SairPai();
            EXPECT_EQ(nome->text(), c.nome) << c.sia.toStdString();
            EXPECT_EQ(sia->text(), c.sia);
        });
        // No message at all when the identifier matches the box's sex or is unknown.
        EXPECT_EQ(messages.shown().size(), c.mensagem.isEmpty() ? 0 : 1) << c.sia.toStdString();
    }
}

TEST_F(Ascendentes, ARowDeletedAtAnotherWorkstationIsAddedAgainOnYes)
{
    ascendente("A1", "M", "Bravo");
    ScriptedMessages messages;
    fTbAscendentes lista;
    struct Caso {
        Answer resposta;
        QStringList depois;
    };
    // No leaves the table empty. Yes inserts the row with what the dialog held, the date stored as
    // ISO text.
    const QList<Caso> casos = {{Answer::No, {}}, {Answer::Yes, {"A1|Bravo II|M|2018-04-05|||||"}}};
    for (const Caso& c : casos) {
        messages.expect("O registo solicitado já não existe em tabela...\r\n\r\nPretende abrir como Novo?", c.resposta)
            .exactly()
            .withTitle("Registo Não Existe");
        comDialogo<fTbAscendentes1>([&] { lista.Alterar(); }, [](fTbAscendentes1& d) {
            // Deletes the row after the dialog has loaded it, so the confirmation finds it gone.
            OutroPosto().exec("DELETE FROM TbAscendentes");
            d.Designacao->setText("Bravo II");
            d.DtNascimento->setDate(QDate(2018, 4, 5));
            d.bConfirmar->click();
            // The dialog closes on either answer.
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(tabela(), c.depois);
    }
}

TEST_F(Ascendentes, TheListStaysInSiaOrderAndDatesShowShort)
{
    ascendente("B", "M", "Zé");
    ascendente("A", "F", "Ana");
    // Only B gets a birth date, to compare a dated row with an undated one.
    OutroPosto().exec("UPDATE TbAscendentes SET DtNascimento = '2017-08-09' WHERE SIA = 'B'");
    fTbAscendentes lista;
    EXPECT_EQ(coluna(lista.Grelha, 0), QStringList({"A", "B"}));
    // Column 5 shows the date as dd/MM/yyyy, and an empty cell when there is none.
    EXPECT_EQ(coluna(lista.Grelha, 5), QStringList({"", "09/08/2017"}));
    // Clicking the second column's header does not re-sort: the rows stay in SIA order.
    emit lista.Grelha->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(coluna(lista.Grelha, 0), QStringList({"A", "B"}));
    EXPECT_EQ(lista.painelRegistos->text(), "Registos: 2");
}

}  // namespace

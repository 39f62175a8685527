/*
 * Checks the occurrence code table's list and its dialog against four seeded codes, 1 to 4. A new
 * record is proposed at the first code above 99. Codes of 99 or below are refused on add, change
 * and delete, each with a titled message. Opening the list on a record makes that record the
 * grid's current row.
 */
#include "masters/reference/fTbOcorrencias.h"

#include "masters/reference/fTbOcorrencias1.h"
#include "tests/masters/reference/CodeTableFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class Ocorrencias : public CodeTableFixture {};

TEST_F(Ocorrencias, ProposesFromOneHundredAndRefusesTheProgramsOwnTypes)
{
    ScriptedMessages messages;
    fTbOcorrencias lista;
    // The seeded codes 1 to 4 are all at or below 99, so changing or deleting any of them is
    // refused.
    EXPECT_EQ(coluna(lista.Grelha, 0), QStringList({"1", "2", "3", "4"}));
    messages.expect("Não é possível adicionar registos com códigos\r\ninferiores ou iguais a 99...")
        .withTitle("Adicionar Registo");
    comDialogo<fTbOcorrencias1>([&] { lista.Novo(); }, [](fTbOcorrencias1& d) {
        EXPECT_EQ(d.Codigo->text(), "100");
        // Code 99 is refused with the expected message and the dialog stays open. The same dialog
        // is then saved as 100, and its padded observation is stored trimmed, as the select below
        // shows.
        d.Codigo->setText("99");
        d.Designacao->setText("Vacina");
        d.bConfirmar->click();
        d.Codigo->setText("100");
        d.Obs->setPlainText("  anual ");
        d.bConfirmar->click();
    });
    // With 100 saved, the next proposal is 101. The final count of 5, four seeded rows plus 100,
    // shows this dialog saved nothing.
    comDialogo<fTbOcorrencias1>([&] { lista.Novo(); }, [](fTbOcorrencias1& d) { EXPECT_EQ(d.Codigo->text(), "101"); });
    EXPECT_EQ(scalar("SELECT Designacao || '|' || Obs FROM TbOcorrencias WHERE Codigo = 100").toString(),
              "Vacina|anual");

    lista.Data1().findFirst("Codigo = ?", {4});
    messages.expect("Não é possível alterar registos com códigos\r\ninferiores ou iguais a 99...");
    lista.Alterar();
    messages.expect("Não é possível eliminar registos com códigos\r\ninferiores ou iguais a 99...")
        .withTitle("Eliminar Registo");
    lista.Eliminar();
    EXPECT_EQ(scalar("SELECT count(*) FROM TbOcorrencias").toInt(), 5);
}

TEST_F(Ocorrencias, OpenedOnATypeShowsItAsTheCurrentRow)
{
    ScriptedMessages messages;
    fTbOcorrencias lista;
    lista.Data1().findFirst("Codigo = ?", {3});
    lista.show();
    // Code 3 is the third seeded row, so the current row is index 2.
    EXPECT_EQ(linhaActual(lista), 2);
    EXPECT_EQ(lista.windowTitle(), "Tabela de Ocorrências");
}

}  // namespace

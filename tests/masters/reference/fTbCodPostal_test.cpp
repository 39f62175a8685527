/*
 * Tests the postal-code list fTbCodPostal and its edit dialog fTbCodPostal1. Codes are stored as
 * seven-digit integers and shown as four digits, a dash and three digits. The list fills only at
 * its first activation, sorts when a header is clicked, and deletes after asking. The dialog takes
 * the prefix and suffix in two boxes, checks them, and handles a code that is already taken or a
 * record another connection removed.
 */
#include "masters/reference/fTbCodPostal.h"

#include "masters/reference/fTbCodPostal1.h"
#include "platform/db/Statement.h"
#include "tests/masters/reference/CodeTableFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using msg::Answer;

class CodPostal : public CodeTableFixture {
protected:
    QStringList tabela()
    {
        QStringList r;
        // Reads straight from the table through its own statement, so the checks do not depend on
        // the window's recordset.
        db::Statement s(Arranque::DBase().connection(), "SELECT Codigo || '|' || Designacao FROM TbCPO ORDER BY Codigo");
        while (s.step())
            r << s.value(0).toString();
        return r;
    }
};

TEST_F(CodPostal, FillsAtItsFirstActivationAndListsCodesAsFourDashThree)
{
    execute("INSERT INTO TbCPO VALUES (4620001, 'LOUSADA'); INSERT INTO TbCPO VALUES (1000001, 'LISBOA')");
    ScriptedMessages messages;
    fTbCodPostal lista;
    // Before show the list is not filled yet, though the sort panel already shows the code order.
    EXPECT_FALSE(lista.Preenchida());
    EXPECT_EQ(lista.painelOrdem->text(), "Ordenação: Código ");
    lista.show();
    EXPECT_EQ(coluna(lista.Grelha, 0), QStringList({"1000-001", "4620-001"}));
    EXPECT_EQ(lista.painelRegistos->text(), "Registos: 2");
    // Column 0, the formatted code, keeps a fixed width.
    EXPECT_EQ(lista.Grelha->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    emit lista.Grelha->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(lista.painelOrdem->text(), "Ordenação: Designação ");
    EXPECT_EQ(coluna(lista.Grelha, 1), QStringList({"LISBOA", "LOUSADA"}));
    // After sorting by designation LISBOA is the first and current row, so that is the record
    // deleted and only LOUSADA remains.
    messages.expect("Confirma a eliminação do registo seleccionado?", Answer::Yes)
        .withTitle("Eliminar Registo")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    lista.Eliminar();
    EXPECT_EQ(tabela(), QStringList({"4620001|LOUSADA"}));
    EXPECT_EQ(lista.painelRegistos->text(), "Registos: 1");
}

TEST_F(CodPostal, TheDialogReadsPrefixAndSuffixAsItsRulesSay)
{
    const struct {
        QString prefixo, sufixo;
        const char* foco;    // refused, with the focus there
        QString gravado;     // or stored
    } casos[] = {{"999", "1", "Codigo1", ""},     {"0000", "000", "Codigo1", ""}, {"12ab", "1", "Codigo1", ""},
                 {"1000", "-5", "Codigo2", ""},   {"1000", "1.5", "Codigo2", ""}, {"10.5", "1", "Codigo1", ""},
                 {"1000", "1", nullptr, "1000001"}, {"2400", "", nullptr, "2400000"}};
    for (const auto& c : casos) {
        execute("DELETE FROM TbCPO");
        ScriptedMessages messages;
        fTbCodPostal lista;
        lista.show();
        // A new record opens with the boxes at "0000" and "000".
        comDialogo<fTbCodPostal1>([&] { lista.Novo(); }, [&](fTbCodPostal1& d) {
            EXPECT_EQ(d.windowTitle(), "Código Postal [NOVO]");
            EXPECT_EQ(d.Codigo1->text(), "0000");
            EXPECT_EQ(d.Codigo2->text(), "000");
            d.Codigo1->setText(c.prefixo);
            d.Codigo2->setText(c.sufixo);
            d.Designacao->setText("  ");
            d.bConfirmar->click();
            if (c.foco)
                EXPECT_EQ(d.focusWidget()->objectName(), c.foco) << c.prefixo.toStdString() << "/" << c.sufixo.toStdString();
        });
        EXPECT_EQ(messages.beeps(), c.foco ? 1 : 0) << c.prefixo.toStdString();
        EXPECT_EQ(tabela(), c.foco ? QStringList() : QStringList({c.gravado + "|"}));
    }
}

TEST_F(CodPostal, TakenAndVanishedCodesAndStoredShortCodes)
{
    execute("INSERT INTO TbCPO VALUES (4620001, 'LOUSADA'); INSERT INTO TbCPO VALUES (999001, 'ANTIGO')");
    ScriptedMessages messages;
    fTbCodPostal lista;
    lista.show();
    // Only the first Confirmar, on the existing 4620-001, gets this message. The dialog stays
    // open, and the second try stores 4620002 with the designation trimmed to LOUSADA.
    messages.expect("Já existe este Código Postal...").exactly().withTitle("Registo Já Existe");
    comDialogo<fTbCodPostal1>([&] { lista.Novo(); }, [&](fTbCodPostal1& d) {
        d.Codigo1->setText("4620");
        d.Codigo2->setText("001");
        d.bConfirmar->click();
        EXPECT_TRUE(d.isVisible());
        d.Codigo2->setText("002");
        d.Designacao->setText(" LOUSADA ");
        d.bConfirmar->click();
    });
    // A code of six digits shows as the number it is and keeps its key.
    lista.Data1().findFirst("Codigo = ?", {999001});
    // 999001 has six digits, so its prefix shows zero-padded as "0999". On Alterar the prefix is
    // read-only, and the stored key stays 999001.
    comDialogo<fTbCodPostal1>([&] { lista.Alterar(); }, [&](fTbCodPostal1& d) {
        EXPECT_EQ(d.Codigo1->text(), "0999");
        EXPECT_EQ(d.Codigo2->text(), "001");
        EXPECT_TRUE(d.Codigo1->isReadOnly());
        d.Designacao->setText("MUDADO");
        d.bConfirmar->click();
    });
    lista.Data1().findFirst("Codigo = ?", {4620001});
    comDialogo<fTbCodPostal1>([&] { lista.Alterar(); }, [&](fTbCodPostal1& d) {
        // Another connection removes the record while the dialog is open. Answering Yes saves it
        // as a new record under the same code 4620001.
        OutroPosto().exec("DELETE FROM TbCPO WHERE Codigo = 4620001");
        messages.expect("O Código Postal indicado já não existe...\r\n\r\nPretende abrir como Novo?", Answer::Yes)
            .exactly()
            .withTitle("Registo Não Existe")
            .withStyle(msg::YesNo | msg::Question);
        d.Designacao->setText("LOUSADA DE NOVO");
        d.bConfirmar->click();
    });
    // Numeric order puts the six-digit 999001 before the seven-digit codes.
    EXPECT_EQ(tabela(), QStringList({"999001|MUDADO", "4620001|LOUSADA DE NOVO", "4620002|LOUSADA"}));
}

}  // namespace

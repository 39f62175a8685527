/*
 * Tests the insemination bull table, which is keyed by a text SIA identifier. When the SIA or the
 * name is blank after trimming, the dialog beeps and moves focus to that field. A SIA is stored
 * trimmed, a SIA that already exists is refused whatever its case, and a saved record's SIA is
 * read-only on change. The list shows birth dates as day-month-year and can be reordered by name.
 */
#include "masters/reference/fTbTouros.h"

#include "masters/reference/fTbTouros1.h"
#include "platform/db/Statement.h"
#include "tests/masters/reference/CodeTableFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using msg::Answer;

class Touros : public CodeTableFixture {
protected:
    static QStringList tabela()
    {
        // Returns one line per bull as SIA|Nome|birth date|Origem, with - for a missing date,
        // ordered by SIA.
        return linhas("SELECT SIA || '|' || Nome || '|' || ifnull(DtNascimento, '-') || '|' || Origem FROM TbTouros "
                      "ORDER BY SIA");
    }
};

TEST_F(Touros, KeepsTheBullsByTheirSiaIdentifier)
{
    ScriptedMessages messages;
    fTbTouros lista;
    EXPECT_EQ(lista.windowTitle(), "Tabela de Touros de Inseminação");
    EXPECT_EQ(lista.painelOrdem->text(), "Ordenação: S.I.A.");
    comDialogo<fTbTouros1>([&] { lista.Novo(); }, [](fTbTouros1& d) {
        EXPECT_EQ(d.windowTitle(), "Touro de Inseminação [NOVO]");
        EXPECT_EQ(d.SIA->text(), "");
        d.Designacao->setText("Trovão");
        d.bConfirmar->click();  // no identifier: a beep
        EXPECT_EQ(d.focusWidget(), d.SIA);
        d.SIA->setText(" PT123 ");
        d.Designacao->setText(" ");
        d.bConfirmar->click();  // no name: a beep
        EXPECT_EQ(d.focusWidget(), d.Designacao);
        d.Designacao->setText("Trovão");
        d.Origem->setText("França");
        d.DtNascimento->setDate(QDate(2019, 3, 2));
        d.bConfirmar->click();
    });
    EXPECT_EQ(messages.beeps(), 2);
    messages.expect("Já existe um Touro com este S.I.A....").withTitle("Registo Já Existe");
    comDialogo<fTbTouros1>([&] { lista.Novo(); }, [](fTbTouros1& d) {
        d.SIA->setText("pt123");  // the same identifier, whatever the case
        d.Designacao->setText("Outro");
        d.bConfirmar->click();
        // After the duplicate message, the same dialog is saved under a new SIA, with no birth
        // date and no origin.
        d.SIA->setText("AB9");
        d.bConfirmar->click();
    });
    EXPECT_EQ(tabela(), QStringList({"AB9|Outro|-|", "PT123|Trovão|2019-03-02|França"}));
    // Column 4 holds birth dates as dd-MM-yyyy, and it is empty for AB9, which has no date.
    EXPECT_EQ(coluna(lista.Grelha, 4), QStringList({"02-03-2019", ""}));

    emit lista.Grelha->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(lista.painelOrdem->text(), "Ordenação: Nome ");
    EXPECT_EQ(coluna(lista.Grelha, 1), QStringList({"Outro", "Trovão"}));
    // Ordered by name, Outro comes first and is current, so the change dialog opens on AB9.
    comDialogo<fTbTouros1>([&] { lista.Alterar(); }, [](fTbTouros1& d) {
        EXPECT_EQ(d.SIA->text(), "AB9");
        EXPECT_TRUE(d.SIA->isReadOnly());
        d.DtNascimento->setDate(QDate(2020, 1, 31));
        d.bConfirmar->click();
    });
    messages.expect("Confirma a eliminação do registo seleccionado?", Answer::Yes).withTitle("Eliminar registo");
    lista.Eliminar();
    // The delete removed AB9, the current row, leaving only PT123.
    EXPECT_EQ(tabela(), QStringList({"PT123|Trovão|2019-03-02|França"}));
}

}  // namespace

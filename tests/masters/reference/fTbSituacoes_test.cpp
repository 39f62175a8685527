/*
 * Tests the animal situation table, whose codes of 10 and below are reserved. The list refuses to
 * change or delete a reserved code, and the dialog refuses to add one, each with an exclamation
 * message that names the limit of 10. A new situation is stored with its valid flag as ticked, and
 * a repeated code is refused as already existing. Clicking the valid column's header orders the
 * list by code.
 */
#include "masters/reference/fTbSituacoes.h"

#include "masters/reference/fTbSituacoes1.h"
#include "tests/masters/reference/CodeTableFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class Situacoes : public CodeTableFixture {};

// The template holds 1, 2, 3, 4 and 6, all reserved.
TEST_F(Situacoes, ReservedCodesCanBeNeitherChangedNorDeletedNorAdded)
{
    ScriptedMessages messages;
    fTbSituacoes lista;
    // Column 2 shows Sim for a set valid flag and an empty cell otherwise; of the seeded rows,
    // only the first has the flag set.
    EXPECT_EQ(coluna(lista.Grelha, 2), QStringList({"Sim", "", "", "", ""}));
    messages.expect("Não é possível alterar registos com códigos\r\ninferiores ou iguais a 10...")
        .exactly()
        .withTitle("Alterar Registo")
        .withStyle(msg::Exclamation);
    lista.Alterar();
    messages.expect("Não é possível eliminar registos com códigos\r\ninferiores ou iguais a 10...")
        .exactly()
        .withTitle("Eliminar Registo")
        .withStyle(msg::Exclamation);
    lista.Eliminar();
    // Both the limit itself and a negative code are refused while the dialog stays open. The
    // proposed code is 7, one above the highest seeded code, 6.
    for (const char* codigo : {"10", "-3"}) {
        messages.expect("Não é possível adicionar registos com códigos\r\ninferiores ou iguais a 10...")
            .exactly()
            .withTitle("Adicionar Registo");
        comDialogo<fTbSituacoes1>([&] { lista.Novo(); }, [&](fTbSituacoes1& d) {
            EXPECT_EQ(d.Codigo->text(), "7");  // proposed, and refused
            d.Codigo->setText(codigo);
            d.Designacao->setText("x");
            d.bConfirmar->click();
            EXPECT_TRUE(d.isVisible());
        });
    }
    // Still only the five seeded rows, so none of the refused adds was saved.
    EXPECT_EQ(scalar("SELECT count(*) FROM TbSituacoes").toInt(), 5);
}

TEST_F(Situacoes, AddedWithTheValidFlagAsTicked)
{
    ScriptedMessages messages;
    fTbSituacoes lista;
    for (const auto& caso : {std::pair{"11", true}, std::pair{"12", false}}) {
        const char* codigo = caso.first;
        const bool valido = caso.second;
        comDialogo<fTbSituacoes1>([&] { lista.Novo(); }, [&](fTbSituacoes1& d) {
            EXPECT_EQ(d.windowTitle(), "Situação de Animais [NOVA]");
            EXPECT_FALSE(d.cValido->isChecked());
            d.Codigo->setText(codigo);
            d.Designacao->setText("Emprestado");
            d.cValido->setChecked(valido);
            d.bConfirmar->click();
        });
    }
    EXPECT_EQ(scalar("SELECT group_concat(Codigo || ':' || Valido) FROM TbSituacoes WHERE Codigo > 10").toString(),
              "11:1,12:0");
    // The two new rows follow the five seeded ones: code 11 shows Sim and code 12 an empty cell.
    EXPECT_EQ(coluna(lista.Grelha, 2).mid(5), QStringList({"Sim", ""}));
    messages.expect("Já existe uma Situação com este Código...").withTitle("Registo Já Existe");
    // Code 11 now exists, so this add is refused with the duplicate message.
    comDialogo<fTbSituacoes1>([&] { lista.Novo(); }, [](fTbSituacoes1& d) {
        d.Codigo->setText("11");
        d.Designacao->setText("outra");
        d.bConfirmar->click();
    });
    // The "Válido" header orders by code.
    emit lista.Grelha->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(lista.painelOrdem->text(), "Ordenação: Código ");
}

}  // namespace

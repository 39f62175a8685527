/*
 * Tests the country table's list and dialog. Country 1 can never be deleted and is refused with an
 * information message, while any other country is deleted after a Yes to the confirmation. The
 * European Union box stores 1 or 0 in UE, both when a country is changed and when one is added.
 */
#include "masters/reference/fTbPaises.h"

#include "masters/reference/fTbPaises1.h"
#include "tests/masters/reference/CodeTableFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using msg::Answer;

class Paises : public CodeTableFixture {};

TEST_F(Paises, PortugalCannotBeDeletedAnyOtherCountryCan)
{
    // Adds a second country so that there is a row the delete is allowed to remove.
    execute("INSERT INTO TbPaises (Codigo, Designacao, UE, Obs) VALUES (2, 'Espanha', 1, '')");
    ScriptedMessages messages;
    fTbPaises lista;
    messages.expect("Não pode ser eliminado o País 1 que deverá ser Portugal!...")
        .exactly()
        .withTitle("Eliminar País")
        .withStyle(msg::Information);
    // The first row, code 1, is current here, so this delete is refused.
    lista.Eliminar();
    lista.Grelha->setCurrentIndex(lista.Grelha->model()->index(1, 0));
    messages.expect("Confirma a eliminação do registo seleccionado?", Answer::Yes).withTitle("Eliminar registo");
    lista.Eliminar();
    EXPECT_EQ(coluna(lista.Grelha, 1), QStringList({"Portugal"}));
}

TEST_F(Paises, TheEuropeanUnionFlagFollowsItsBox)
{
    ScriptedMessages messages;
    fTbPaises lista;
    // Opens the change dialog on the current row, lets accao act on it, confirms, and returns the
    // UE value stored for code 1.
    const auto alterar = [&](const std::function<void(fTbPaises1&)>& accao) {
        comDialogo<fTbPaises1>([&] { lista.Alterar(); }, [&](fTbPaises1& d) {
            accao(d);
            d.bConfirmar->click();
        });
        return scalar("SELECT UE FROM TbPaises WHERE Codigo = 1").toInt();
    };
    EXPECT_EQ(alterar([](fTbPaises1& d) { EXPECT_TRUE(d.chkUE->isChecked()); }), 1);
    EXPECT_EQ(alterar([](fTbPaises1& d) { d.chkUE->setChecked(false); }), 0);
    comDialogo<fTbPaises1>([&] { lista.Novo(); }, [](fTbPaises1& d) {
        EXPECT_EQ(d.windowTitle(), "País [NOVO]");
        EXPECT_EQ(d.Codigo->text(), "2");
        d.Designacao->setText("Marrocos");
        d.bConfirmar->click();
    });
    // A new country whose box was left unticked is stored with 0.
    EXPECT_EQ(scalar("SELECT UE FROM TbPaises WHERE Codigo = 2").toInt(), 0);
}

}  // namespace

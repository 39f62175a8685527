/*
 * Tests the territorial-division picker. clsTbINE::Executar shows fTbINE modally and says whether
 * a copy was made, and the Copia getters then give the copied district, municipality and parish.
 * The tree has two roots, mainland and islands, with districts under them and municipalities under
 * those. A municipality first holds a "..." child, and its parishes are read only when it is
 * expanded. Each case works on the shown window through comDialogo and checks the status panels,
 * which show the selected codes.
 */
#include "masters/reference/clsTbINE.h"

#include "masters/reference/fTbINE.h"
#include "tests/masters/reference/CodeTableFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

class Territorio : public CodeTableFixture {
protected:
    // The panels' texts, as "distrito|concelho|freguesia".
    static QString paineis(const fTbINE& f)
    {
        // All three panel texts joined with "|", so one comparison checks every panel.
        return f.painelDistrito->text() + "|" + f.painelConcelho->text() + "|" + f.painelFreguesia->text();
    }
    // Runs the picker; `accao` sees the window once it is shown and may copy.
    struct Resultado {
        // What Executar returned: true only when the window closed through a copy.
        bool copiou;
        int d, c, f;
    };
    static Resultado executar(int d, int c, int f, bool devolver, const std::function<void(fTbINE&)>& accao)
    {
        clsTbINE picker;
        bool copiou = false;
        // The copies are read after the modal loop returns, so they hold whatever the window left
        // in the picker.
        comDialogo<fTbINE>([&] { copiou = picker.Executar(d, c, f, devolver); }, accao);
        return {copiou, picker.CopiaDistrito(), picker.CopiaConcelho(), picker.CopiaFreguesia()};
    }
};

// SQLite trace callback. With SQLITE_TRACE_STMT the last argument is the statement's SQL text, and
// a statement that mentions DesFreg counts as one parish read. SQLite ignores the return value.
int contarConsultasFreguesias(unsigned, void* contador, void*, void* sql)
{
    if (QString::fromUtf8(static_cast<const char*>(sql)).contains("DesFreg"))
        ++*static_cast<int*>(contador);
    return 0;
}

TEST_F(Territorio, BrowsingShowsDistrictsAndMunicipalitiesUnderTheTwoRoots)
{
    ScriptedMessages messages;
    // Browsing mode (devolver false) hides the copy button and Fita. Mainland has 18 districts and
    // the islands 11, district 13 sits under the first root and 31 under the second, and Lousada
    // (13/5) still holds only its "..." placeholder. With nothing selected, every panel reads 0.
    const Resultado r = executar(0, 0, 0, false, [](fTbINE& f) {
        EXPECT_EQ(f.windowTitle(), "Tabela de Divisão Territorial");
        EXPECT_FALSE(f.bCopiar->isVisible());
        EXPECT_FALSE(f.Fita->isVisible());
        ASSERT_EQ(f.Lista->topLevelItemCount(), 2);
        QTreeWidgetItem* continente = f.Lista->topLevelItem(0);
        QTreeWidgetItem* ilhas = f.Lista->topLevelItem(1);
        EXPECT_EQ(continente->text(0), "Portugal Continental");
        EXPECT_EQ(ilhas->text(0), "Portugal Insular");
        EXPECT_EQ(continente->childCount(), 18);
        EXPECT_EQ(ilhas->childCount(), 11);
        EXPECT_EQ(f.No(13)->parent(), continente);
        EXPECT_EQ(f.No(31)->parent(), ilhas);
        EXPECT_EQ(f.No(13, 5)->text(0), "Lousada");
        EXPECT_EQ(f.No(13, 5)->child(0)->text(0), "...");
        EXPECT_EQ(f.Lista->currentItem(), nullptr);
        EXPECT_EQ(paineis(f), "Distrito: 0|Concelho: 0|Freguesia: 0");
        f.bSair->click();
    });
    EXPECT_FALSE(r.copiou);
    EXPECT_EQ(r.d + r.c + r.f, 0);
}

TEST_F(Territorio, OpensOnAMunicipalityWithItsParishesLoadedAndCopiesIt)
{
    ScriptedMessages messages;
    // Opening on 13/5 selects and expands Lousada and loads its 16 parishes. The panels pad codes
    // to two digits and add a space, so parish 0 shows as "00 ".
    const Resultado r = executar(13, 5, 0, true, [](fTbINE& f) {
        EXPECT_TRUE(f.bCopiar->isVisible());
        QTreeWidgetItem* lousada = f.No(13, 5);
        EXPECT_EQ(f.Lista->currentItem(), lousada);
        EXPECT_TRUE(lousada->isExpanded());
        EXPECT_EQ(lousada->childCount(), 16);
        EXPECT_EQ(f.No(13, 5, 33)->text(0), "Barrosas (Santo Estêvão)");
        EXPECT_EQ(paineis(f), "Distrito: 13 |Concelho: 05 |Freguesia: 00 ");
        f.bCopiar->click();
    });
    EXPECT_TRUE(r.copiou);
    EXPECT_EQ(QList<int>({r.d, r.c, r.f}), QList<int>({13, 5, 0}));
}

TEST_F(Territorio, CopiesARootDistrictOrParishAsTheyAre)
{
    ScriptedMessages messages;
    // A root, and nothing selected: a beep, the window stays.
    Resultado r = executar(0, 0, 0, true, [&](fTbINE& f) {
        f.bCopiar->click();
        f.Lista->setCurrentItem(f.Lista->topLevelItem(0));
        emit f.Lista->itemClicked(f.Lista->topLevelItem(0), 0);
        EXPECT_EQ(paineis(f), "Distrito:  |Concelho:  |Freguesia:  ");
        f.bCopiar->click();
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(messages.beeps(), 2);
    EXPECT_FALSE(r.copiou);
    // Municipality 0 with parish 7: only the district.
    r = executar(3, 0, 7, true, [](fTbINE& f) {
        EXPECT_EQ(f.Lista->currentItem(), f.No(3));
        f.bCopiar->click();
    });
    EXPECT_EQ(QList<int>({r.d, r.c, r.f}), QList<int>({3, 0, 0}));
    // Barcelos' parish 550, whose name holds a comma.
    r = executar(3, 2, 550, true, [](fTbINE& f) {
        EXPECT_EQ(f.Lista->currentItem()->text(0), "Milhazes, Vilar de Figos e Faria");
        EXPECT_EQ(paineis(f), "Distrito: 03 |Concelho: 02 |Freguesia: 550 ");
        f.bCopiar->click();
    });
    EXPECT_EQ(QList<int>({r.d, r.c, r.f}), QList<int>({3, 2, 550}));
}

TEST_F(Territorio, AnUnknownDistrictSelectsNothingAndDistrictTwentyIsInsular)
{
    // District 20 is added to the table, and the picker places it under the insular root. District
    // 77 matches nothing, so nothing is selected.
    execute("INSERT INTO TbTerritorio (Distrito, Concelho, Freguesia, DesDist, DesConc, DesFreg) "
            "VALUES (20, 1, 1, 'Vinte', 'Um', 'Uma')");
    ScriptedMessages messages;
    executar(77, 1, 1, true, [](fTbINE& f) {
        EXPECT_EQ(f.Lista->currentItem(), nullptr);
        EXPECT_EQ(f.No(20)->parent(), f.Lista->topLevelItem(1));
    });
}

TEST_F(Territorio, ReadsEachMunicipalitysParishesOnce)
{
    int consultas = 0;
    sqlite3_trace_v2(Arranque::DBase().connection().handle(), SQLITE_TRACE_STMT, contarConsultasFreguesias, &consultas);
    ScriptedMessages messages;
    // Expanding and collapsing Lousada twice reads its parishes only once, and expanding
    // municipality 1/1 reads once more, which makes two parish reads in all.
    executar(0, 0, 0, false, [&](fTbINE& f) {
        QTreeWidgetItem* lousada = f.No(13, 5);
        for (int i = 0; i < 2; ++i) {
            lousada->setExpanded(true);
            lousada->setExpanded(false);
        }
        EXPECT_EQ(lousada->childCount(), 16);
        f.No(1, 1)->setExpanded(true);
    });
    sqlite3_trace_v2(Arranque::DBase().connection().handle(), 0, nullptr, nullptr);
    EXPECT_EQ(consultas, 2);
}

TEST_F(Territorio, ALoadErrorIsToldAndTheWindowStaysUsable)
{
    // With the table renamed, loading fails: the error is shown, the two roots remain, copying
    // beeps because nothing is selected, and Sair closes with no copy. The last line restores the
    // name.
    execute("ALTER TABLE TbTerritorio RENAME TO TbTerritorio2");
    ScriptedMessages messages;
    messages.expect("Ocorreu o erro").withTitle("E R R O");
    const Resultado r = executar(13, 5, 0, true, [](fTbINE& f) {
        EXPECT_EQ(f.Lista->topLevelItemCount(), 2);
        f.bCopiar->click();
        f.bSair->click();
    });
    EXPECT_FALSE(r.copiou);
    EXPECT_EQ(messages.beeps(), 1);
    execute("ALTER TABLE TbTerritorio2 RENAME TO TbTerritorio");
}

}  // namespace

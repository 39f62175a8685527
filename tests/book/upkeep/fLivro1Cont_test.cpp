// The two windows nothing opens: the inspections window lists the book's
// lines, those passed to history marked and only when asked; the capture
// window shows its header and printer and fills nothing.
#include "book/upkeep/fLivro1Cont.h"

#include "book/upkeep/Identificacao.h"
#include "book/upkeep/fLivrosCap.h"
#include "controls/grid/FlexGrid.h"
#include "tests/book/window/LivroFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using LivrosNaoAbertos = LivroFixture;

TEST_F(LivrosNaoAbertos, TheInspectionsWindowListsTheLinesWithHistoryWhenAsked)
{
    linha(2, "B2");
    linha(1, "A1", {}, "LivrosHST");
    for (const bool comHistorico : {false, true}) {
        fLivro1Cont f;
        f.Proprietario = dono;
        f.Exploracao = marca();
        f.ComHistorico = comHistorico;
        f.show();
        EXPECT_EQ(f.LivroNumero->text(), "L-1");
        EXPECT_EQ(f.identificacao->PropContribuinte->text(), "123456789");
        const FlexGrid& g = *f.animais();
        QStringList linhas;
        for (int r = 1; r < g.Rows(); ++r)
            linhas << g.TextMatrix(r, 0) + "|" + g.TextMatrix(r, 1);
        EXPECT_EQ(linhas, comHistorico ? QStringList({"1|A1", "2|B2"}) : QStringList({"2|B2"}));
    }
}

TEST_F(LivrosNaoAbertos, TheCaptureWindowShowsItsPrinterOnly)
{
    fLivrosCap f;
    f.show();
    EXPECT_TRUE(f.impressora->text().startsWith("Impressora: ") || f.impressora->text().contains("não instalada"));
    EXPECT_TRUE(f.Picture1->PropNumero->text().isEmpty());
}

}  // namespace

// The list of changes to a holding's book data: by date and time, ties by
// ID, the ID column hidden and not printed.
#include "book/upkeep/fExploracaoAlt.h"

#include "book/upkeep/Identificacao.h"
#include "controls/grid/FlexGrid.h"
#include "platform/print/PageDump.h"
#include "tests/book/window/LivroFixture.h"
#include "tests/support/Fotografia.h"
#include "tests/support/ImpressoraTeste.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestFiles.h"

#include <QLabel>
#include <QPushButton>
#include <QLineEdit>

namespace {

// Adds rows to the holding's change list (ExploracoesAlt) for LivroFixture's owner and holding.
class ExploracaoAlt : public LivroFixture {
protected:
    // Every row is written by Administrador with the after value 'b'. The before value defaults to
    // "a"; passing QVariant() stores a null.
    void mudanca(qint32 id, const QString& momento, const QString& campo, const QVariant& antes = "a")
    {
        pasta.exec("INSERT INTO ExploracoesAlt (Proprietario, Exploracao, ID, DtAlteracao, Utilizador, Campo, "
                   "ValorAnt, ValorPos) VALUES (?, ?, ?, ?, 'Administrador', ?, ?, 'b')",
                   {dono, marca(), id, momento, campo, antes});
    }
};

// IDs 3 and 2 share a moment, so the ID orders them (2 before 3). ID 1 has the later moment and so
// comes last despite its lowest ID.
TEST_F(ExploracaoAlt, ChangesAreListedByMomentThenByID)
{
    mudanca(3, "2024-05-01 10:00:00", "Terceira");
    mudanca(2, "2024-05-01 10:00:00", "Segunda", QVariant());
    mudanca(1, "2024-06-01 09:00:00", "Última");
    ScriptedMessages mensagens;
    fExploracaoAlt f;
    f.Proprietario = dono;
    f.Exploracao = marca();
    f.show();
    const FlexGrid& g = *f.linhas();
    // Four rows: the header row plus the three changes; the loop therefore starts at row 1.
    ASSERT_EQ(g.Rows(), 4);
    QStringList campos;
    for (int r = 1; r < g.Rows(); ++r)
        campos << g.TextMatrix(r, g.ColIndex("Campo"));
    EXPECT_EQ(campos, (QStringList{"Segunda", "Terceira", "Última"}));
    // Column 0 shows the moment as day-month-year with the time.
    EXPECT_EQ(g.TextMatrix(1, 0), "01-05-2024 10:00:00");
    // The null before value of ID 2 shows as an empty cell.
    EXPECT_TRUE(g.TextMatrix(1, g.ColIndex("ValorAnterior")).isEmpty());
    // The ID column is loaded but hidden.
    EXPECT_TRUE(g.columnHidden(g.ColIndex("ID")));
    EXPECT_EQ(f.registos->text(), "Registos: 3");
    EXPECT_EQ(f.identificacao->PropNome->text(), "Dono Sete");
    EXPECT_EQ(f.identificacao->ExpDesignacao->text(), "Herdade");
    guardarImagem(f, "fExploracaoAlt");
}

// Owner 99 and holding NADA match nothing: only the header row, a count of 0 and no owner name.
TEST_F(ExploracaoAlt, AHoldingWithoutChangesListsNothing)
{
    fExploracaoAlt f;
    f.Proprietario = 99;
    f.Exploracao = "NADA";
    f.show();
    EXPECT_EQ(f.linhas()->Rows(), 1);
    EXPECT_EQ(f.registos->text(), "Registos: 0");
    EXPECT_TRUE(f.identificacao->PropNome->text().isEmpty());
}

TEST_F(ExploracaoAlt, TheListingLeavesOutTheID)
{
    mudanca(7, "2024-05-01 10:00:00", "Número do Livro");
    ImpressoraTeste impressora;
    ScriptedMessages mensagens;
    // The printer is handed in, so the listing lands in the test printer's kept output instead of
    // a real device.
    fExploracaoAlt f(nullptr, impressora.impressora());
    f.Proprietario = dono;
    f.Exploracao = marca();
    f.show();
    // The listing is issued only after this question is answered Yes.
    mensagens.expect("Confirma a emissão da Listagem?", msg::Answer::Yes);
    f.bListagem->click();
    const QString dump = prn::dumpPages(impressora.impressora().lastDocument().pages);
    // The header joins the holding's mark and its designation.
    EXPECT_TRUE(dump.contains("Exploracao: MT D'OURO - Herdade"));
    // The golden file fixes the whole listing, including the absence of the ID column.
    testfiles::compareWithGolden(dump, "tests/book/upkeep/golden/alteracoes_exploracao.txt");
}

}  // namespace

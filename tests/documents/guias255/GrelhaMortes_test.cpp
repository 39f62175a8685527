// The occurrence grid as each declaration window sets it: rows, columns,
// what follows a repeated tag, the retention warning, the recent ear-tag
// loss notice, the counters and the clearing.
#include "documents/guias255/GrelhaMortes.h"

#include "tests/documents/guias253/GrelhaTeste.h"
#include "tests/documents/guias255/Guias255Fixture.h"

#include <QLabel>

#include <memory>

namespace {

// The four labels receive the grid's counters, and dia is the date the grid is given.
class GrelhaMortesPorJanela : public Guias255Fixture {
protected:
    QLabel mortes, desaparecimentos, quedas, registos;
    QDate dia{2026, 6, 30};

    std::unique_ptr<GrelhaMortes> grelha(GrelhaMortes::Definicao d)
    {
        // Owner 7, holding ORI and the fixture's day. The day is read through this each time it is
        // needed, so a change to dia is seen by the grid.
        auto g = std::make_unique<GrelhaMortes>(
            std::move(d),
            GrelhaMortes::Contexto{[] { return 7; }, [] { return QString("ORI"); }, [this] { return dia; },
                                   [] { return false; }, &mortes, &desaparecimentos, &quedas, &registos});
        g->show();
        return g;
    }
    static void marcar(GrelhaGuia253* g, int l, const char* chave)
    {
        // Row l counts from 1, hence the index l - 1. The tick is set by its column key through
        // the check-state role.
        g->modelo()->setData(g->modelo()->index(l - 1, g->modelo()->coluna(chave)), Qt::Checked, Qt::CheckStateRole);
    }
};

TEST_F(GrelhaMortesPorJanela, EachWindowHasItsRowsAndColumns)
{
    struct Caso {
        GrelhaMortes::Definicao d;
        int linhas;
        const char* titulo;
        bool posterior;
    };
    // The Mod.255 windows have 17 rows and a SIA tag title, the B windows 5 rows. Only the two
    // editing windows add the Posterior column.
    for (const Caso& c : {Caso{GrelhaMortes::Guia255(), 17, "Auricular (SIA)", false},
                          Caso{GrelhaMortes::EditaGuia255(), 17, "Auricular (SIA)", true},
                          Caso{GrelhaMortes::Guia255b(), 5, "Auricular", false},
                          Caso{GrelhaMortes::EditaGuia255b(), 5, "Auricular", true}}) {
        auto g = grelha(c.d);
        EXPECT_EQ(g->objectName(), "gMortes");
        EXPECT_EQ(g->modelo()->linhas(), c.linhas);
        EXPECT_EQ(g->modelo()->headerData(1, Qt::Horizontal).toString(), c.titulo);
        EXPECT_EQ(g->modelo()->coluna("Posterior") >= 0, c.posterior);
    }
}

TEST_F(GrelhaMortesPorJanela, TheBirthDeclarationGoesOnAfterARepeatedTagAndWarnsOfRetention)
{
    pasta.exec("INSERT INTO AnimaisRetencoes (Proprietario, Auricular, Ano, DtRetencao, Inicio) VALUES"
               " (7, 'OUT1', 2026, '2026-12-31', '2026-01-01')");
    auto g = grelha(GrelhaMortes::Guia255b());
    ASSERT_TRUE(digitar(g.get(), 1, "Auricular", "AN01"));
    EXPECT_EQ(registos.text(), "Animais: 1");
    mensagens.expect("A marca auricular < AN01 > já foi utilizada neste documento...").withTitle("Auricular Repetido");
    // The repeat check ignores case, so "an01" after "AN01" is refused and the editor stays open
    // with its text cleared. Escape then leaves the cell.
    ASSERT_TRUE(digitar(g.get(), 2, "Auricular", "an01"));
    EXPECT_EQ(editorTexto(g.get()), "");
    QTest::keyClick(g->editorAberto(), Qt::Key_Escape);
    // OUT1 is not in the herd, yet after that box the owner's 2026 retention warning for it still
    // follows.
    mensagens.expect("").withTitle("Fora de Efectivo");
    mensagens.expect("O animal < OUT1 > encontra-se em período de retenção").withTitle("Período de Retenção");
    ASSERT_TRUE(digitar(g.get(), 2, "Auricular", "OUT1"));
    QTest::keyClick(g->editorAberto(), Qt::Key_Escape);
    // Nothing left pending means every expected box was shown, and each was shown once.
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(GrelhaMortesPorJanela, ARecentEarTagLossIsToldAndTheTickGoesThrough)
{
    // A saved declaration dated 2026-06-20 with a first-tag loss for AN01 lies 10 days before the
    // grid's day.
    pasta.exec("INSERT INTO Guias255 (Numero, DtEmissao) VALUES ('B000001', '2026-06-20')");
    pasta.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular, Ocorrencia) VALUES"
               " ('B000001', 1, 1, 'AN01', 0)");
    auto g = grelha(GrelhaMortes::Guia255b());
    ASSERT_TRUE(digitar(g.get(), 1, "Auricular", "AN01"));
    ASSERT_TRUE(digitar(g.get(), 2, "Auricular", "AN02"));
    mensagens.expect("A marca auricular <AN01> tem uma Guia 255-B com\r\nQueda de Brincos (dentro do prazo de 15 dias!...")
        .exactly()
        .withTitle("Prazo Limite")
        .withIcon(msg::Information);
    // Ticking either loss on AN01 gives the notice and keeps the tick. AN02 has no saved loss, so
    // it gets no notice.
    marcar(g.get(), 1, "Queda2");
    marcar(g.get(), 2, "Queda1");  // no saved loss: no notice
    EXPECT_TRUE(g->modelo()->valor(1, "Queda2").toBool());
    EXPECT_EQ(quedas.text(), "Q.Brincos: 2");
    // Its clearing goes row by row and leaves the current cell alone.
    g->irPara(2, "DtOcorrencia");
    g->LimparGrelhaMortes();
    EXPECT_EQ(g->modelo()->auricular(1), "");
    EXPECT_EQ(registos.text(), "Animais: 0");
    EXPECT_EQ(g->currentIndex().row(), 1);
    EXPECT_EQ(mensagens.pending(), 0);
    // The new Mod.255 tells nothing of a recent loss.
    auto m = grelha(GrelhaMortes::Guia255());
    ASSERT_TRUE(digitar(m.get(), 1, "Auricular", "AN01"));
    marcar(m.get(), 1, "Queda1");
    EXPECT_EQ(quedas.text(), "Quedas de Brincos: 1");
}

TEST_F(GrelhaMortesPorJanela, TheEditingWindowsKeepTheBlanksTypedAndLockSavedRows)
{
    auto g = grelha(GrelhaMortes::EditaGuia255());
    // The editing window keeps the leading blank, so the lookup and the message use the tag as
    // typed.
    mensagens.expect("Não existe um animal com a marca ' An01'...").withTitle("Animal Não Existe");
    ASSERT_TRUE(digitar(g.get(), 1, "Auricular", " an01"));
    QTest::keyClick(g->editorAberto(), Qt::Key_Escape);
    ASSERT_TRUE(digitar(g.get(), 1, "Auricular", "AN01"));
    // A saved row takes no edit, and a tick on it is ignored.
    g->modelo()->setGravada(1, true);
    EXPECT_FALSE(g->editar(1, "DtOcorrencia"));
    marcar(g.get(), 1, "Morte");
    EXPECT_FALSE(g->modelo()->valor(1, "Morte").toBool());
    EXPECT_EQ(mensagens.pending(), 0);
}

}  // namespace

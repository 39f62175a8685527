/*
 * Drives fProcAltera, which shows one animal's AnimaisCalculosAutomaticos and
 * AnimaisLancamentosDiarios rows in two tabbed grids. The rows are split into runs of consecutive
 * days in the same pen, each run under a sum row. Cells are edited in place, and bGravar writes
 * only the changed amounts and updates AnimaisAcumAuto and AnimaisAcumLanc in the same save; a
 * failed save writes nothing. The fixture puts PT1 in pens 1, 1, 2, 3, 1 over five days, and
 * helpers find a row by date, type into a cell and read the tables back. Other tests cover typed
 * numbers under each locale, a level-0 profile and the clsAlterarProcessamento opener.
 */
#include "costs/feed/fProcAltera.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "core/FormatoNumero.h"
#include "core/ProgramState.h"
#include "costs/feed/clsAlterarProcessamento.h"
#include "tests/support/Fotografia.h"
#include "tests/support/NumerosTeste.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ProcAltera : public ::testing::Test {
protected:
    PastaDadosTeste pasta;
    ScriptedMessages mensagens;
    QLocale anterior_;
    std::unique_ptr<fProcAltera> janela;

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Dono')");
        pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (1, 'A', 'Norte')");
        pasta.exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (1, 'A', 1, 'Eira'), "
                   "(1, 'A', 2, 'Poço')");
        pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Parque, NumCasa) "
                   "VALUES ('PT1', 1, 'A', 1, '12')");
        // Pen 1, pen 2, pen 1 again: three runs. Pen 3 has no master.
        const char* dias[] = {"2026-11-01", "2026-11-02", "2026-11-03", "2026-11-04", "2026-11-05"};
        const int parques[] = {1, 1, 2, 3, 1};
        for (int i = 0; i < 5; ++i) {
            // Every calculation row has weight 0.8 and administration cost 1.005, which sits on a
            // half at two decimals.
            pasta.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, DtCalculo, Auricular, Parque, "
                       "Peso, CustoAdmin) VALUES (1, 'A', ?, 'PT1', ?, 0.8, 1.005)",
                       {dias[i], parques[i]});
            // Day 1 posts 3 + 1 = 4. Day 2 has null extras and a total of 2.005. The other days
            // post 2.005 + 1 = 3.005.
            pasta.exec("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, DtLancamento, "
                       "Auricular, CustoExtras, CustoAlimentacao, PrecoTotal) VALUES (1, 'A', ?, ?, 'PT1', ?, ?, ?)",
                       {parques[i], dias[i], i == 1 ? QVariant() : QVariant(1.0), i == 0 ? 3.0 : 2.005,
                        i == 1 ? 2.005 : (i == 0 ? 4.0 : 3.005)});
        }
        // Another animal's rows are never shown.
        pasta.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, DtCalculo, Auricular, Parque, "
                   "Peso, CustoAdmin) VALUES (1, 'A', '2026-11-01', 'PT2', 1, 1, 1)");
    }
    void TearDown() override
    {
        // The window goes first, so it is destroyed while the test locale is still the default.
        janela.reset();
        QLocale::setDefault(anterior_);
    }
    void abrir()
    {
        // Tab 0 fills when the window is first displayed, so the owner, holding and ear tag must
        // be set before show().
        janela = std::make_unique<fProcAltera>();
        janela->PropNumero->setText("1");
        janela->ExpMarca->setText("A");
        janela->Auricular->setText("PT1");
        janela->show();
    }
    GrelhaFlex* grelha(int i) const { return janela->findChild<GrelhaFlex*>(i == 0 ? "Grelha0" : "Grelha1"); }
    FlexGrid* g(int i) const { return grelha(i)->flexGrid(); }
    int c(int i, const char* chave) const { return g(i)->ColIndex(QString::fromLatin1(chave)); }
    QString painel(const char* nome) const { return janela->findChild<QLabel*>(nome)->text(); }
    QString texto(const char* nome) const { return janela->findChild<QLineEdit*>(nome)->text(); }
    // The data row of a day (dd-mm-yyyy) in a grid.
    int linha(int i, const QString& dia) const
    {
        // Sum rows are skipped because their DtCalculo cell holds the pen label, not a date.
        for (int r = g(i)->FixedRows(); r < g(i)->Rows(); ++r)
            if (!g(i)->IsSubtotal(r) && g(i)->TextMatrix(r, c(i, "DtCalculo")) == dia)
                return r;
        ADD_FAILURE() << "no row " << dia.toStdString();
        return -1;
    }
    bool escrever(int i, const QString& dia, const char* chave, const QString& valor)
    {
        // editar fails when the cell is not editable.
        if (!grelha(i)->editar(linha(i, dia), c(i, chave)))
            return false;
        auto* editor = qobject_cast<QLineEdit*>(grelha(i)->editorAberto());
        editor->setText(valor);
        grelha(i)->confirmarEditor(editor, false);
        // An editor still open after confirming means the value was refused. Escape drops it so
        // that the next edit starts clean.
        if (grelha(i)->editorAberto()) {
            QTest::keyClick(editor, Qt::Key_Escape);
            return false;
        }
        return true;
    }
    QStringList lancamentos()
    {
        return pasta.linhas("SELECT DtLancamento, CustoAlimentacao, CustoExtras, PrecoTotal "
                            "FROM AnimaisLancamentosDiarios ORDER BY DtLancamento");
    }
    QStringList calculos()
    {
        return pasta.linhas("SELECT DtCalculo, Peso, CustoAdmin FROM AnimaisCalculosAutomaticos "
                            "WHERE Auricular = 'PT1' ORDER BY DtCalculo");
    }
    // Lists the run labels, read from the DtCalculo column of the sum rows.
    QStringList grupos(int i) const
    {
        QStringList r;
        for (int row = g(i)->FixedRows(); row < g(i)->Rows(); ++row)
            if (g(i)->IsSubtotal(row))
                r << g(i)->TextMatrix(row, c(i, "DtCalculo"));
        return r;
    }
};

TEST_F(ProcAltera, LoadsEachTabAtItsFirstDisplayInRunsOfOnePen)
{
    abrir();
    EXPECT_EQ(janela->windowTitle(), "Alteração de Processamentos");
    EXPECT_EQ(texto("PropNome"), "Dono");
    EXPECT_EQ(texto("ExpDesignacao"), "Norte");
    EXPECT_EQ(texto("NumCasa"), "12");
    // Tab 0 loads at once; tab 1 reports [n/d] until it is first shown.
    EXPECT_EQ(painel("registos0"), "Cálculos Automáticos: 5 ");
    EXPECT_EQ(painel("registos1"), "Lançamentos Diários: [n/d] ");
    // There are four runs because pen 1 returns after pens 2 and 3. Pen 3 has no Parques row, so
    // its label has a blank name.
    EXPECT_EQ(grupos(0), (QStringList{"Eira [1]", "Poço [2]", " [3]", "Eira [1]"}));
    EXPECT_TRUE(g(0)->ColHidden(c(0, "Parque")));
    EXPECT_TRUE(g(0)->ColHidden(c(0, "nParque")));
    EXPECT_EQ(g(0)->TextMatrix(linha(0, "01-11-2026"), c(0, "PesoGanho")), "0,800");
    // The sum row sits just above the run's first day: 0.8 + 0.8 = 1.6 for days 1 and 2.
    EXPECT_EQ(g(0)->TextMatrix(linha(0, "01-11-2026") - 1, c(0, "PesoGanho")), "1,600");  // its sum row
    EXPECT_EQ(g(0)->TextMatrix(linha(0, "01-11-2026"), c(0, "CustoAdmin")), "1,01");  // 1.005, halves away from zero

    janela->findChild<QTabWidget*>("Tb")->setCurrentIndex(1);
    EXPECT_EQ(painel("registos1"), "Lançamentos Diários: 5 ");
    EXPECT_EQ(g(1)->TextMatrix(linha(1, "01-11-2026"), c(1, "CustoTotal")), "4,00");
    // Day 2's null extras show as an empty cell, not as 0.
    EXPECT_EQ(g(1)->TextMatrix(linha(1, "02-11-2026"), c(1, "CustoExtra")), "");
    EXPECT_EQ(grupos(1).size(), 4);
    guardarImagem(*janela, "fProcAltera");
}

TEST_F(ProcAltera, WritesOnlyTheChangedAmountsWithTheAnimalsTotals)
{
    abrir();
    // A negative weight is accepted.
    EXPECT_TRUE(escrever(0, "02-11-2026", "PesoGanho", "-5"));
    // A non-number, an empty text and a date cell are all refused.
    EXPECT_FALSE(escrever(0, "02-11-2026", "CustoAdmin", "abc"));
    EXPECT_FALSE(escrever(0, "02-11-2026", "CustoAdmin", ""));
    EXPECT_FALSE(escrever(0, "02-11-2026", "DtCalculo", "1"));
    // No scroll away from an open editor.
    bool cancelar = false;
    // With no editor open, nothing stops the scroll.
    emit grelha(0)->BeforeScroll(cancelar);
    EXPECT_FALSE(cancelar);
    ASSERT_TRUE(grelha(0)->editar(linha(0, "02-11-2026"), c(0, "CustoAdmin")));
    emit grelha(0)->BeforeScroll(cancelar);
    EXPECT_TRUE(cancelar);
    QTest::keyClick(grelha(0)->editorAberto(), Qt::Key_Escape);
    // Typing back the shown text is not a change, so 1.005 keeps its full value and the cell gets
    // no marker.
    EXPECT_TRUE(escrever(0, "03-11-2026", "CustoAdmin", "1,01"));  // as shown: no change, 1.005 stays
    EXPECT_EQ(g(0)->TextMatrix(linha(0, "02-11-2026"), c(0, "PesoGanho")), "-5,000");
    // The first run's sum becomes -5 + 0.8 = -4.2.
    EXPECT_EQ(g(0)->TextMatrix(linha(0, "01-11-2026") - 1, c(0, "PesoGanho")), "-4,200");
    // A cell picture marks a pending change until the save.
    EXPECT_FALSE(g(0)->CellPicture(linha(0, "02-11-2026"), c(0, "PesoGanho")).isNull());
    EXPECT_TRUE(g(0)->CellPicture(linha(0, "03-11-2026"), c(0, "CustoAdmin")).isNull());

    janela->findChild<QTabWidget*>("Tb")->setCurrentIndex(1);
    EXPECT_TRUE(escrever(1, "01-11-2026", "CustoExtra", "2,5"));
    // 3 + 2.5 = 5.5 for the day. The run's sum adds day 2's 2.005 for 7.505, shown as 7,51.
    EXPECT_EQ(g(1)->TextMatrix(linha(1, "01-11-2026"), c(1, "CustoTotal")), "5,50");
    EXPECT_EQ(g(1)->TextMatrix(linha(1, "01-11-2026") - 1, c(1, "CustoTotal")), "7,51");
    // Total cells and sum rows cannot be edited.
    EXPECT_FALSE(grelha(1)->editar(linha(1, "01-11-2026"), c(1, "CustoTotal")));
    EXPECT_FALSE(grelha(1)->editar(linha(1, "01-11-2026") - 1, c(1, "CustoAlim")));

    janela->findChild<QPushButton*>("bGravar")->click();
    // Among the calculations, only day 2's weight changed.
    EXPECT_EQ(calculos(), (QStringList{"2026-11-01|0.8|1.005", "2026-11-02|-5|1.005", "2026-11-03|0.8|1.005",
                                       "2026-11-04|0.8|1.005", "2026-11-05|0.8|1.005"}));
    // Day 2's extras stay null because that cell was never edited.
    EXPECT_EQ(lancamentos(), (QStringList{"2026-11-01|3|2.5|5.5", "2026-11-02|2.005|null|2.005",
                                          "2026-11-03|2.005|1|3.005", "2026-11-04|2.005|1|3.005",
                                          "2026-11-05|2.005|1|3.005"}));
    EXPECT_TRUE(g(0)->CellPicture(linha(0, "02-11-2026"), c(0, "PesoGanho")).isNull());
    EXPECT_TRUE(g(1)->CellPicture(linha(1, "01-11-2026"), c(1, "CustoExtra")).isNull());
    // The running totals follow, in the same save.
    EXPECT_EQ(pasta.linhas("SELECT round(PesoEstimado, 6), round(CustoAdmin, 6) FROM AnimaisAcumAuto "
                           "WHERE Auricular = 'PT1'"),
              (QStringList{"-1.8|5.025"}));
    // Only pen 1 appears, with ration 3 + 2.005 + 2.005 = 7.01 and extras 2.5 + 1 = 3.5; day 2's
    // null adds nothing. In AnimaisAcumAuto above, the weight is 4 × 0.8 - 5 = -1.8 and the cost
    // is 5 × 1.005 = 5.025.
    EXPECT_EQ(pasta.linhas("SELECT Parque, round(CustoAlimentacao, 6), round(CustoExtras, 6) FROM AnimaisAcumLanc "
                           "WHERE Auricular = 'PT1' ORDER BY Parque"),
              (QStringList{"1|7.01|3.5"}));
    EXPECT_TRUE(mensagens.shown().isEmpty());

    // Nothing changed since: nothing is written.
    pasta.exec("UPDATE AnimaisLancamentosDiarios SET CustoExtras = 9 WHERE DtLancamento = '2026-11-01'");
    // With no pending change, the second save leaves alone the 9 written behind the window's back.
    janela->findChild<QPushButton*>("bGravar")->click();
    EXPECT_EQ(lancamentos().first(), "2026-11-01|3|9|5.5");
}

// Amounts typed under either locale are summed and saved as shown; hostile
// texts are refused (too large ones with a message) and the cell stays.
TEST_F(ProcAltera, TypedAmountsUnderEveryLocaleAndHostileOnesRefused)
{
    // The whole check runs once per locale, with a fresh window each time.
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        abrir();
        const int r = linha(0, "01-11-2026");
        for (const PesoDigitado& p : PesosDigitados) {
            SCOPED_TRACE(std::string(local) + " " + p.texto().toStdString());
            ASSERT_TRUE(escrever(0, "01-11-2026", "PesoGanho", p.texto()));
            // The sum row adds day 2's 0.8 to the typed weight.
            EXPECT_EQ(g(0)->TextMatrix(r, c(0, "PesoGanho")), FormatoNumero::Formatar(p.valor, "0.000"));
            EXPECT_EQ(g(0)->TextMatrix(r - 1, c(0, "PesoGanho")), FormatoNumero::Formatar(p.valor + 0.8, "0.000"));
        }
        const QString decimal = QLocale().decimalPoint();
        // 0.12345 is typed with the locale's own decimal separator and kept as shown, 0.12.
        ASSERT_TRUE(escrever(0, "01-11-2026", "CustoAdmin", "0" + decimal + "12345"));
        EXPECT_EQ(g(0)->TextMatrix(r, c(0, "CustoAdmin")), "0" + decimal + "12");
        EXPECT_EQ(g(0)->TextMatrix(r - 1, c(0, "CustoAdmin")), "1" + decimal + "13");  // 0,12 + 1,01
        for (const char* chave : {"PesoGanho", "CustoAdmin"}) {
            for (const NumeroHostil& h : NumerosHostis) {
                SCOPED_TRACE(std::string(local) + " " + chave + " " + h.texto);
                const QString antes = g(0)->TextMatrix(r, c(0, chave));
                // Only too-large texts expect a message; the other hostile texts are refused
                // without one.
                if (h.grande)
                    mensagens.expect(MensagemNumeroGrande).withTitle("Valor Inválido");
                EXPECT_FALSE(escrever(0, "01-11-2026", chave, QString::fromUtf8(h.texto)));
                EXPECT_EQ(g(0)->TextMatrix(r, c(0, chave)), antes);
            }
        }
        janela->findChild<QPushButton*>("bGravar")->click();
        // The cost is saved as shown, 0.12, not the 0.12345 typed.
        EXPECT_EQ(calculos().first(), "2026-11-01|1234.5|0.12");
        janela.reset();
        // The data is reset so that the next locale starts from the SetUp values.
        pasta.exec("UPDATE AnimaisCalculosAutomaticos SET Peso = 0.8, CustoAdmin = 1.005");
    }
    // Every scripted too-large message was shown.
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(ProcAltera, ClosingUnsavedOrAFailedSaveWritesNothing)
{
    abrir();
    const QStringList antes = calculos();
    EXPECT_TRUE(escrever(0, "01-11-2026", "PesoGanho", "2"));
    // Closing with an unsaved edit writes nothing.
    janela->close();
    EXPECT_EQ(calculos(), antes);

    abrir();
    janela->findChild<QTabWidget*>("Tb")->setCurrentIndex(1);
    const QStringList lancados = lancamentos();
    // There are two edits, on day 1 and day 5. The trigger refuses only day 5's UPDATE, yet day 1
    // must not be written either.
    EXPECT_TRUE(escrever(1, "01-11-2026", "CustoAlim", "7"));
    EXPECT_TRUE(escrever(1, "05-11-2026", "CustoAlim", "7"));
    pasta.exec("CREATE TEMP TRIGGER recusar BEFORE UPDATE ON AnimaisLancamentosDiarios "
               "WHEN NEW.DtLancamento = '2026-11-05' BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    mensagens.expect("recusado", msg::Answer::OK).withTitle("Gravação de Processamentos (Lanc.)");
    janela->findChild<QPushButton*>("bGravar")->click();
    EXPECT_EQ(lancamentos(), lancados);
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_TRUE(mensagens.shown()[0].text.startsWith("Ocorreu o erro: "));
    EXPECT_TRUE(mensagens.shown()[0].text.endsWith("\r\n\r\nGravação Cancelada..."));
    // The edits and their markers stay for another try.
    EXPECT_FALSE(g(1)->CellPicture(linha(1, "01-11-2026"), c(1, "CustoAlim")).isNull());
    // Once the trigger is gone, the kept edits save on the next click, and day 1 becomes 7 + 1 =
    // 8.
    pasta.exec("DROP TRIGGER recusar");
    janela->findChild<QPushButton*>("bGravar")->click();
    EXPECT_EQ(lancamentos().first(), "2026-11-01|7|1|8");
}

TEST_F(ProcAltera, LevelZeroOnlyShows)
{
    // The command gets a maintenance entry, updated or inserted if missing, and the Administrador
    // profile is given level 0 for it.
    pasta.exec("UPDATE globais.Manutencoes SET Manutencao = 1 WHERE Comando = 'Animais_ProcessaRacao'");
    if (pasta.valor("SELECT count(*) FROM globais.Manutencoes WHERE Comando = 'Animais_ProcessaRacao'").toInt() == 0)
        pasta.exec("INSERT INTO globais.Manutencoes (Comando, Manutencao) VALUES ('Animais_ProcessaRacao', 1)");
    pasta.exec("DELETE FROM users.Perfis1 WHERE Comando = 'Animais_ProcessaRacao'");
    pasta.exec("INSERT INTO users.Perfis1 (Perfil, Comando, Acede, Nivel) SELECT Perfil, 'Animais_ProcessaRacao', "
               "1, 0 FROM users.Utilizadores WHERE Nome = 'Administrador'");
    abrir();
    // At level 0 the save button is off and cells refuse edits.
    EXPECT_FALSE(janela->findChild<QPushButton*>("bGravar")->isEnabled());
    EXPECT_FALSE(escrever(0, "01-11-2026", "PesoGanho", "2"));
}

TEST_F(ProcAltera, TheOpenerFillsTheHeadingBeforeShowing)
{
    QString visto;
    // QuandoModal runs the callback on the fProcAltera the opener shows. The callback reads the
    // heading and then closes the window.
    QuandoModal<fProcAltera> janelaAberta([&](fProcAltera& w) {
        visto = w.findChild<QLineEdit*>("PropNome")->text() + u'|' + w.ExpMarca->text() + u'|' + w.Auricular->text()
                + u'|' + w.findChild<QLabel*>("registos0")->text();
        w.close();
    });
    clsAlterarProcessamento abridor;
    abridor.Proprietario = 1;
    abridor.Exploracao = "A";
    abridor.Auricular = "PT1";
    abridor.Executar();
    // The name, keys and tab 0 count are already filled when the window first shows.
    EXPECT_EQ(visto, "Dono|A|PT1|Cálculos Automáticos: 5 ");
}

}  // namespace

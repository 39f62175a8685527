/*
 * Drives the fCalculosFaltas review, a grid of the animals missing daily calculations grouped by
 * owner, holding and pen, as the calculation run opens it. AbreRevisao shows the window without a
 * modal loop and hands it to abrir, which picks up the GrelhaFlex and its FlexGrid before the
 * test's action runs. Helpers find rows by the text in the Auricular column, type into cells
 * through the grid's own editor, tick with double clicks and read back stored rows. The tests
 * cover the tree and day counts, ticking, which cells edit, spreading a holding's cost, storing
 * changed prices, failures, and numbers typed under each locale.
 */
#include "costs/calculos/fCalculosFaltas.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "core/FormatoNumero.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_CalculosAuto.h"
#include "platform/db/Statement.h"
#include "tests/costs/JanelasCalculosTeste.h"
#include "tests/support/NumerosTeste.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/ScriptedMessages.h"
#include "ui/Vistos.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The review over the trigger's list, open while the test acts on it.
struct AbreRevisao : JanelasCalculosTeste {
    // What the test does while the review is shown.
    std::function<void(fCalculosFaltas&)> accao;
    void pedirCalculos(const QString& tabela) override
    {
        fCalculosFaltas revisao;
        revisao.sTabelaTMP = tabela;
        // Shown without a modal loop, the review lives only for this call, so every check runs
        // inside the action.
        revisao.show();
        accao(revisao);
    }
};

class Revisao : public ::testing::Test {
protected:
    PastaDadosTeste pasta;
    ScriptedMessages mensagens;
    AbreRevisao janelas;
    const QDate hoje = QDate::currentDate();
    // Set by abrir to the open review and its grid; they point into the window pedirCalculos owns,
    // so they hold only inside a test's action.
    fCalculosFaltas* janela = nullptr;
    FlexGrid* g = nullptr;
    GrelhaFlex* grelha = nullptr;

    void SetUp() override
    {
        pasta.exec("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (90, 'Presente', 1)");
        pasta.exec("INSERT INTO TbProcessar (Proprietario, Exploracao, Processar) VALUES (1, 'A', 1), (1, 'B', 1)");
        pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Dono')");
        pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, CustoDiario) VALUES (1, 'A', 10), (1, 'B', 4)");
        pasta.exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (1, 'A', 1, 'Norte')");
    }
    // calculadoHa of 0 or more adds one earlier calculation with weight and cost 9, which later
    // checks tell from new rows; the default -1 adds none.
    void animal(const QString& auricular, int entrouHa, const QString& exploracao = "A", int parque = 1,
                int calculadoHa = -1, int situacao = 90)
    {
        pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Parque, Situacao, DtEntrada, GanhoDiario, "
                   "Sexo) VALUES (?, 1, ?, ?, ?, ?, 0.8, 'F')",
                   {auricular, exploracao, parque, situacao, db::dateToText(hoje.addDays(-entrouHa))});
        if (calculadoHa >= 0)
            pasta.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, Parque, Auricular, DtCalculo, "
                       "Peso, CustoAdmin) VALUES (1, ?, ?, ?, ?, 9, 9)",
                       {exploracao, parque, auricular, db::dateToText(hoje.addDays(-calculadoHa))});
    }
    void abrir(std::function<void()> accao)
    {
        janelas.accao = [this, accao](fCalculosFaltas& w) {
            janela = &w;
            grelha = w.findChild<GrelhaFlex*>("Grelha");
            g = grelha->flexGrid();
            accao();
        };
        Mod_Data::ExecutarCalculosAutomaticos(janelas);
    }
    int c(const char* chave) const { return g->ColIndex(QString::fromLatin1(chave)); }
    // Captions such as "Dono [1]" or "A" sit in the Auricular column too, so the same search finds
    // owner, holding and pen rows; a missing text fails the test and gives -1.
    int linha(const QString& texto) const
    {
        for (int r = g->FixedRows(); r < g->Rows(); ++r)
            if (g->TextMatrix(r, c("Auricular")) == texto)
                return r;
        ADD_FAILURE() << "no row " << texto.toStdString();
        return -1;
    }
    QString celula(const QString& row, const char* chave) const { return g->TextMatrix(linha(row), c(chave)); }
    // Types a text into a cell as the user does; false when it was refused
    // (the editor stays open with it) or no editor opened.
    bool escrever(const QString& row, const char* chave, const QString& texto)
    {
        if (!grelha->editar(linha(row), c(chave)))
            return false;
        auto* editor = qobject_cast<QLineEdit*>(grelha->editorAberto());
        editor->setText(texto);
        grelha->confirmarEditor(editor, false);
        // An editor still open after confirming means the text was refused.
        if (grelha->editorAberto()) {
            EXPECT_EQ(editor->text(), texto);
            return false;
        }
        return true;
    }
    void clicar(const char* botao) { janela->findChild<QPushButton*>(botao)->click(); }
    void duploClique(const QString& row, const char* chave)
    {
        // The cell is made current before the signal, as a real double click would leave it.
        grelha->setCurrentCell(linha(row), c(chave));
        emit grelha->DblClick(linha(row), c(chave));
    }
    bool caixa(const QString& row, const QPixmap& esperada)
    {
        // QPixmap has no equality, so the tick pictures are compared as images.
        return g->CellPicture(linha(row), c("Processar")).toImage() == esperada.toImage();
    }
    // Counts every row of the tag, earlier ones included.
    int dias(const QString& auricular)
    {
        return pasta.valor("SELECT COUNT(*) FROM AnimaisCalculosAutomaticos WHERE Auricular = ?", {auricular}).toInt();
    }
    // Reads only the cost posted for today.
    double custoDe(const QString& auricular)
    {
        return pasta
            .valor("SELECT CustoAdmin FROM AnimaisCalculosAutomaticos WHERE Auricular = ? AND DtCalculo = ?",
                   {auricular, db::dateToText(hoje)})
            .toDouble();
    }
};

TEST_F(Revisao, TreeAndDaysMissing)
{
    animal("PT1", 30, "A", 1, 1);
    animal("PT2", 30, "A", 1, 5);
    animal("PT3", 3);
    animal("PT4", 0, "A", 2);
    abrir([&] {
        EXPECT_EQ(janela->windowTitle(), "Animais Sem Cálculos Diários");
        EXPECT_EQ(g->Cols(), 16);
        for (const char* oculta : {"Proprietario", "Exploracao", "Parque", "nProp", "sExp", "nParque"})
            EXPECT_TRUE(g->ColHidden(c(oculta))) << oculta;
        // Rows 1 to 3 are owner, holding and pen captions at outline levels 0, 1 and 2; pen 2 has
        // no row in Parques, so its caption is just " [2]", still at level 2.
        EXPECT_EQ(g->TextMatrix(1, c("Auricular")), "Dono [1]");
        EXPECT_EQ(g->TextMatrix(2, c("Auricular")), "A");
        EXPECT_EQ(g->TextMatrix(3, c("Auricular")), "Norte [1]");
        EXPECT_EQ(g->TextMatrix(7, c("Auricular")), " [2]");
        for (int r = 1; r <= 3; ++r) {
            EXPECT_TRUE(g->IsSubtotal(r));
            EXPECT_EQ(g->RowOutlineLevel(r), r - 1);
        }
        EXPECT_FALSE(g->IsSubtotal(4));
        EXPECT_EQ(g->RowOutlineLevel(7), 2);
        // Dias counts from the last calculation or, without one, from entry: PT1 calculated a day
        // ago shows 1, PT3 that entered three days ago shows 3 and no last date.
        EXPECT_EQ(celula("PT1", "Dias"), "1");
        EXPECT_EQ(celula("PT2", "Dias"), "5");
        EXPECT_EQ(celula("PT3", "Dias"), "3");
        EXPECT_EQ(celula("PT3", "UltCalculo"), "");
        EXPECT_EQ(celula("PT4", "Dias"), "0");
        EXPECT_EQ(celula("PT1", "Sexo"), "Fêmea");
        EXPECT_EQ(janela->findChild<QLabel*>("registos")->text(), "Registos: 4");
        EXPECT_TRUE(caixa("Norte [1]", Vistos::Visto1()));
        mensagens.expect("Confirma os cálculos diários em falta?", msg::Answer::Yes);
        clicar("bEfectuar");
    });
    // The posting runs through today and includes the entry day, so PT3, entered three days ago,
    // gets 4 rows and PT4, entered today, 1.
    EXPECT_EQ(dias("PT1"), 2);  // the old day and today
    EXPECT_EQ(dias("PT2"), 6);
    EXPECT_EQ(dias("PT3"), 4);
    EXPECT_EQ(dias("PT4"), 1);
    // CustoAdmin <> 9 skips the earlier row; the new one posts the animal's daily gain of 0.8.
    EXPECT_EQ(pasta.valor("SELECT Peso FROM AnimaisCalculosAutomaticos WHERE Auricular = 'PT1' AND CustoAdmin <> 9")
                  .toDouble(),
              0.8);
}

TEST_F(Revisao, TicksOfAnimalsAndPens)
{
    animal("PT1", 2);
    animal("PT2", 2);
    animal("PT3", 2);
    abrir([&] {
        const QString pen = "Norte [1]";
        duploClique("PT1", "Processar");
        EXPECT_TRUE(caixa("PT1", Vistos::Visto0()));
        // One animal off makes its pen show the partly ticked picture.
        EXPECT_TRUE(caixa(pen, Vistos::Visto2()));
        duploClique("PT2", "Dias");  // another column: no tick
        EXPECT_TRUE(caixa("PT2", Vistos::Visto1()));
        grelha->setCurrentCell(linha("PT2"), c("Processar"));
        QTest::keyClick(grelha, Qt::Key_Space);
        grelha->setCurrentCell(linha("PT3"), c("NumCasa"));
        // Space toggles only in the Processar column.
        QTest::keyClick(grelha, Qt::Key_Space);  // not in "Processar": nothing
        EXPECT_TRUE(caixa("PT2", Vistos::Visto0()));
        EXPECT_TRUE(caixa("PT3", Vistos::Visto1()));
        // A partly ticked pen goes all off on a double click, an empty one all on.
        duploClique(pen, "Processar");  // partly ticked: all off
        EXPECT_TRUE(caixa(pen, Vistos::Visto0()));
        EXPECT_TRUE(caixa("PT3", Vistos::Visto0()));
        duploClique(pen, "Processar");  // empty: all on
        EXPECT_TRUE(caixa(pen, Vistos::Visto1()));
        duploClique("PT3", "Processar");
        mensagens.expect("Confirma os cálculos diários em falta?", msg::Answer::Yes);
        clicar("bEfectuar");
    });
    // PT1, entered two days ago, was ticked again with its pen and gets three days; PT3 ends
    // unticked and gets none.
    EXPECT_EQ(dias("PT1"), 3);
    EXPECT_EQ(dias("PT3"), 0);
}

TEST_F(Revisao, OnlyGainsAndCostsAreEditedAndOnlyNumbersAccepted)
{
    animal("PT1", 2);
    abrir([&] {
        const struct {
            QString row;
            const char* coluna;
            bool abre;
        } casos[] = {
            {"PT1", "Dias", false},     {"PT1", "DtEntrada", false},    {"PT1", "Sexo", false},
            {"PT1", "Auricular", false}, {"PT1", "PesoGanho", true},    {"PT1", "CustoAdmin", true},
            {"Dono [1]", "CustoAdmin", false}, {"Norte [1]", "CustoAdmin", false}, {"A", "CustoAdmin", true},
            {"A", "Dias", false},
        };
        // Among caption rows only the holding's cost opens an editor; owner and pen rows do not.
        for (const auto& caso : casos) {
            EXPECT_EQ(grelha->editar(linha(caso.row), c(caso.coluna)), caso.abre)
                << caso.row.toStdString() << " " << caso.coluna;
            // Each case closes what it opened and refocuses the grid so the next starts without an
            // editor.
            if (grelha->editorAberto())
                grelha->closePersistentEditor(grelha->currentIndex());
            grelha->setFocus();
        }
    });
}

TEST_F(Revisao, AHoldingsCostSpreadOverItsListedAnimals)
{
    animal("PT1", 1);
    animal("PT2", 1);
    animal("OUT1", 1, "A", 1, -1, 91);  // not valid: neither counted nor listed
    animal("PX", 1, "C");                // holding not processed
    pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Parque, Situacao) VALUES "
               "('V1', 1, 'A', 3, 90), ('V2', 1, 'A', 3, 90)");  // valid, entered later: counted, not listed
    pasta.exec("UPDATE Animais SET DtEntrada = ? WHERE Auricular IN ('V1', 'V2')", {db::dateToText(hoje.addDays(5))});
    abrir([&] {
        // The loaded holding cost of 10 is shared by every valid animal of the holding, V1 and V2
        // included, so PT1 shows 10 / 4 = 2.50.
        EXPECT_EQ(celula("A", "CustoAdmin"), QLocale().toString(10.0, 'f', 2));
        EXPECT_EQ(celula("PT1", "CustoAdmin"), QLocale().toString(2.5, 'f', 2));
        ASSERT_TRUE(escrever("A", "CustoAdmin", "10"));
        // A typed cost is spread over the listed animals only: 10 / 2 = 5.00 each.
        EXPECT_EQ(celula("PT1", "CustoAdmin"), QLocale().toString(5.0, 'f', 2));
        EXPECT_EQ(celula("PT2", "CustoAdmin"), QLocale().toString(5.0, 'f', 2));
        EXPECT_TRUE(g->CellPicture(linha("A"), c("CustoAdmin")).isNull()) << "the same value is no change";
        // Texts that are not numbers leave the editor open and the cell as it was.
        EXPECT_FALSE(escrever("PT1", "PesoGanho", "abc"));
        EXPECT_FALSE(escrever("A", "CustoAdmin", "dez"));
    });
}

// 30 typed over two pens: every listed animal 7.50 and the holding marked;
// the price question comes before the write lock.
TEST_F(Revisao, ChangedHoldingCostsAreStoredOnlyOnYes)
{
    // Each case gives the answer to the price question and the daily costs that holdings A and B
    // must then hold.
    for (const auto& caso : {std::tuple{msg::Answer::Yes, 30.0, 4.0}, std::tuple{msg::Answer::No, 10.0, 4.0}}) {
        const msg::Answer resposta = std::get<0>(caso);
        const double custoA = std::get<1>(caso);
        const double custoB = std::get<2>(caso);
        // Each pass starts from fresh rows and holding A's cost put back to 10.
        pasta.exec("DELETE FROM Animais");
        pasta.exec("DELETE FROM AnimaisCalculosAutomaticos");
        pasta.exec("UPDATE Exploracoes SET CustoDiario = 10 WHERE Exploracao = 'A'");
        animal("PT1", 0, "A", 1);
        animal("PT2", 0, "A", 1);
        animal("PT3", 0, "A", 2);
        animal("PT4", 0, "A", 2);
        animal("PB", 0, "B", 1);
        abrir([&] {
            ASSERT_TRUE(escrever("A", "CustoAdmin", "30"));
            // A changed cost marks the holding's cell.
            EXPECT_FALSE(g->CellPicture(linha("A"), c("CustoAdmin")).isNull());
            for (const char* a : {"PT1", "PT2", "PT3", "PT4"})
                EXPECT_EQ(celula(a, "CustoAdmin"), QLocale().toString(7.5, 'f', 2));
            mensagens.expect("Confirma os cálculos diários em falta?", msg::Answer::Yes);
            mensagens.expect("Pretende gravar os preços de administração alterados?", resposta)
                .withTitle("Preços Alterados")
                .withStyle(msg::YesNo | msg::Question | msg::DefaultButton1);
            clicar("bEfectuar");
        });
        EXPECT_DOUBLE_EQ(pasta.valor("SELECT CustoDiario FROM Exploracoes WHERE Exploracao = 'A'").toDouble(), custoA);
        EXPECT_DOUBLE_EQ(pasta.valor("SELECT CustoDiario FROM Exploracoes WHERE Exploracao = 'B'").toDouble(), custoB);
        // The posted cost is 7.5 whatever the price answer; only A's stored price follows it, and
        // B's 4 is not touched.
        EXPECT_DOUBLE_EQ(custoDe("PT3"), 7.5);
        EXPECT_DOUBLE_EQ(custoDe("PB"), 4);
    }
}

TEST_F(Revisao, AFailureHalfwayLeavesNothingAndASecondPostingOnlyWhatIsMissing)
{
    animal("PT1", 1);
    animal("PT2", 1);
    abrir([&] {
        ASSERT_TRUE(escrever("A", "CustoAdmin", "8"));
        // The trigger refuses PT2's row, so the failure comes while the posting is under way.
        pasta.exec("CREATE TEMP TRIGGER recusar BEFORE INSERT ON AnimaisCalculosAutomaticos "
                   "WHEN NEW.Auricular = 'PT2' BEGIN SELECT RAISE(ABORT, 'recusado'); END");
        mensagens.expect("Confirma os cálculos diários em falta?", msg::Answer::Yes);
        mensagens.expect("Pretende gravar os preços de administração alterados?", msg::Answer::Yes);
        mensagens.expect("Operação cancelada!...").withTitle("Cálculos Diários");
        clicar("bEfectuar");
        // Nothing is left of PT1's rows or the new price, and the window stays open for another
        // try.
        EXPECT_EQ(dias("PT1"), 0);
        EXPECT_DOUBLE_EQ(pasta.valor("SELECT CustoDiario FROM Exploracoes WHERE Exploracao = 'A'").toDouble(), 10);
        EXPECT_TRUE(janela->isVisible());

        pasta.exec("DROP TRIGGER temp.recusar");
        mensagens.expect("Confirma os cálculos diários em falta?", msg::Answer::Yes);
        mensagens.expect("Pretende gravar os preços de administração alterados?", msg::Answer::Yes);
        clicar("bEfectuar");
        // PT1, entered a day ago, now has two days.
        EXPECT_EQ(dias("PT1"), 2);
        // Again: nothing is missing any more, the question comes again.
        mensagens.expect("Confirma os cálculos diários em falta?", msg::Answer::Yes);
        mensagens.expect("Pretende gravar os preços de administração alterados?", msg::Answer::No);
        clicar("bEfectuar");
        // Both keep two rows, since nothing was missing; answering No keeps the 8 stored by the
        // previous posting.
        EXPECT_EQ(dias("PT1"), 2);
        EXPECT_EQ(dias("PT2"), 2);
    });
    EXPECT_DOUBLE_EQ(pasta.valor("SELECT CustoDiario FROM Exploracoes WHERE Exploracao = 'A'").toDouble(), 8);
    // 8 spread over the two animals posts 4 each.
    EXPECT_DOUBLE_EQ(custoDe("PT2"), 4);
}

TEST_F(Revisao, ADecimalCommaUnderPortugueseNumbers)
{
    // The default locale is process-wide, so the previous one is restored before the stored value
    // is read.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    animal("PT1", 0);
    abrir([&] {
        ASSERT_TRUE(escrever("PT1", "PesoGanho", "2,5"));
        // The gain cell shows three decimals in the Portuguese form, while the store receives 2.5.
        EXPECT_EQ(celula("PT1", "PesoGanho"), "2,500");
        mensagens.expect("Confirma os cálculos diários em falta?", msg::Answer::Yes);
        clicar("bEfectuar");
    });
    QLocale::setDefault(antes);
    EXPECT_DOUBLE_EQ(pasta.valor("SELECT Peso FROM AnimaisCalculosAutomaticos WHERE Auricular = 'PT1'").toDouble(), 2.5);
}

// The loaded gain is posted as its cell shows it, not with the digits the
// cell hides.
TEST_F(Revisao, TheLoadedGainIsPostedAsShown)
{
    animal("PT1", 0);
    // Five decimals against a cell that shows three: the posting must take 0.123, not 0.12345.
    pasta.exec("UPDATE Animais SET GanhoDiario = 0.12345");
    abrir([&] {
        EXPECT_EQ(celula("PT1", "PesoGanho"), FormatoNumero::Formatar(0.123, "0.000"));
        mensagens.expect("Confirma os cálculos diários em falta?", msg::Answer::Yes);
        clicar("bEfectuar");
    });
    EXPECT_DOUBLE_EQ(pasta.valor("SELECT Peso FROM AnimaisCalculosAutomaticos WHERE Auricular = 'PT1'").toDouble(), 0.123);
}

// The holding's cost and an animal's gain typed in each locale's form are
// shown, spread and posted as shown (a grouped display is never read
// back); hostile texts are refused, too large ones with a message, and
// leave the cells and the stored rows as they were.
TEST_F(Revisao, TypedNumbersUnderEveryLocaleAndHostileOnesRefused)
{
    std::vector<PesoDigitado> casos(std::begin(PesosDigitados), std::end(PesosDigitados));
    // More decimals than either cell shows, so what is stored must be the rounded value.
    casos.push_back({"2,3456", "2.3456", 2.3456});  // shown rounded, stored as shown
    animal("PT1", 0);
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        abrir([&] {
            const auto guardado = [&](const char* sql) { return pasta.valor(sql).toDouble(); };
            for (const PesoDigitado& p : casos) {
                SCOPED_TRACE(std::string(local) + " " + p.texto().toStdString());
                // The expected values are the typed one rounded as each cell shows it: two places
                // for the cost, three for the gain.
                const double custo = FormatoNumero::Arredondar(p.valor, 2);
                const double ganho = FormatoNumero::Arredondar(p.valor, 3);
                EXPECT_TRUE(escrever("A", "CustoAdmin", p.texto()));
                EXPECT_TRUE(escrever("PT1", "PesoGanho", p.texto()));
                // PT1 is the holding's only listed animal and takes the whole holding cost.
                EXPECT_EQ(celula("A", "CustoAdmin"), FormatoNumero::Formatar(custo, "0.00"));
                EXPECT_EQ(celula("PT1", "CustoAdmin"), FormatoNumero::Formatar(custo, "0.00"));
                EXPECT_EQ(celula("PT1", "PesoGanho"), FormatoNumero::Formatar(ganho, "0.000"));
                // Emptying the calculations lets each posting write one fresh row for PT1, the
                // only row the reads below see.
                pasta.exec("DELETE FROM AnimaisCalculosAutomaticos");
                mensagens.expect("Confirma os cálculos diários em falta?", msg::Answer::Yes);
                mensagens.expect("Pretende gravar os preços de administração alterados?", msg::Answer::Yes);
                clicar("bEfectuar");
                EXPECT_DOUBLE_EQ(guardado("SELECT CustoDiario FROM Exploracoes WHERE Exploracao = 'A'"), custo);
                EXPECT_DOUBLE_EQ(guardado("SELECT CustoAdmin FROM AnimaisCalculosAutomaticos"), custo);
                EXPECT_DOUBLE_EQ(guardado("SELECT Peso FROM AnimaisCalculosAutomaticos"), ganho);
            }
            // A snapshot of the stored gains, costs and holdings' daily costs, to show the refused
            // texts changed none of them.
            const auto linhas = [&] {
                return pasta.valor("SELECT group_concat(Peso || '|' || CustoAdmin) FROM AnimaisCalculosAutomaticos")
                           .toString()
                       + pasta.valor("SELECT group_concat(CustoDiario) FROM Exploracoes").toString();
            };
            const QString antes = linhas();
            for (const auto& [row, chave] : {std::pair{"A", "CustoAdmin"}, std::pair{"PT1", "CustoAdmin"},
                                             std::pair{"PT1", "PesoGanho"}}) {
                for (const NumeroHostil& h : NumerosHostis) {
                    SCOPED_TRACE(std::string(local) + " " + row + " " + chave + " " + h.texto);
                    const QString mostrado = celula(row, chave);
                    // Only too large numbers bring a message before the refusal; the rest are
                    // refused without one.
                    if (h.grande)
                        mensagens.expect(MensagemNumeroGrande).withTitle("Valor Inválido");
                    EXPECT_FALSE(escrever(row, chave, QString::fromUtf8(h.texto)));
                    EXPECT_EQ(celula(row, chave), mostrado);
                    // The refused editor stays open and is closed here so the next text starts
                    // from the cell.
                    grelha->closePersistentEditor(grelha->currentIndex());
                    grelha->setFocus();
                }
            }
            pasta.exec("DELETE FROM AnimaisCalculosAutomaticos");
            mensagens.expect("Confirma os cálculos diários em falta?", msg::Answer::Yes);
            mensagens.expect("Pretende gravar os preços de administração alterados?", msg::Answer::Yes);
            clicar("bEfectuar");
            // Posting after all the refusals stores the same values as the last accepted ones.
            EXPECT_EQ(linhas(), antes);
            EXPECT_EQ(mensagens.pending(), 0);
        });
    }
}

TEST_F(Revisao, ClosingWritesNothing)
{
    animal("PT1", 3);
    abrir([&] {
        // Unticking before Sair still posts nothing and asks nothing.
        duploClique("PT1", "Processar");
        clicar("bSair");
        EXPECT_FALSE(janela->isVisible());
    });
    EXPECT_EQ(dias("PT1"), 0);
    EXPECT_TRUE(mensagens.shown().isEmpty());
}

}  // namespace

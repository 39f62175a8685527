/*
 * Tests the processing-units window, which lists owners by name and, under each, the holdings that
 * still have animals in a valid situation. Holdings can be marked for processing, and the marks
 * are saved together with an interval kept in the settings file. SetUp fills a data folder with
 * owners, holdings, animals in a valid and a left situation and two stored flags, then opens the
 * window. abrir takes the grid out of GrelhaFlex, so a test can reopen the window after saving.
 * Helpers flatten rows to text, read a mark from the row's picture and read flags straight from
 * TbProcessar.
 */
#include "costs/calculos/fTbProc.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "core/Settings.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScriptedMessages.h"
#include "ui/Vistos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Processamento : public ::testing::Test {
protected:
    PastaDadosTeste pasta;
    ScriptedMessages mensagens;
    std::unique_ptr<fTbProc> janela;
    FlexGrid* g = nullptr;
    GrelhaFlex* grelha = nullptr;

    void SetUp() override
    {
        // Situation 91 is not valid, so PA3 does not count in A, and holding S, which has only a
        // departed animal, gets no row.
        pasta.exec("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (90, 'Presente', 1), (91, 'Saiu', 0)");
        pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Bento'), (2, 'Alves'), (3, 'Sem Nada')");
        pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao, LocProducao, TipoProducao, "
                   "LivroNumero) VALUES (1, 'A', 'Herdade', 'Évora', 2, 'L-7'), (2, 'S', 'Saidos', '', 0, '')");
        animal("PA1", 1, "A", 90);
        animal("PA2", 1, "A", 90);
        animal("PA3", 1, "A", 91);
        animal("PZ", 1, "Z", 90);   // a holding without its record
        animal("PS", 2, "S", 91);   // only animals that left
        // Z's stored 2 is not shown as marked, and S belongs to a holding with no row, so saving
        // must leave S's flag alone.
        pasta.exec("INSERT INTO TbProcessar (Proprietario, Exploracao, Processar) VALUES (1, 'Z', 2), (2, 'S', 1)");
        abrir();
    }
    void animal(const QString& auricular, int dono, const QString& exploracao, int situacao)
    {
        pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao) VALUES (?, ?, ?, ?)",
                   {auricular, dono, exploracao, situacao});
    }
    void abrir()
    {
        janela = std::make_unique<fTbProc>();
        janela->show();
        grelha = janela->findChild<GrelhaFlex*>("Grelha");
        g = grelha->flexGrid();
    }
    int c(const char* chave) const { return g->ColIndex(QString::fromLatin1(chave)); }
    QStringList linhas() const
    {
        QStringList r;
        // Row 0 is the heading; each later row becomes its cells in a fixed column order, joined
        // by bars.
        for (int row = 1; row < g->Rows(); ++row) {
            QStringList celulas;
            for (const char* k : {"Designacao", "Efectivo", "Livro", "Tipo", "LocProducao", "nProp", "sExp"})
                celulas << g->TextMatrix(row, c(k));
            r << celulas.join(u'|');
        }
        return r;
    }
    // A row counts as marked when its first-column picture equals the Visto1 image pixel for
    // pixel.
    bool marcada(int row) const { return g->CellPicture(row, 0).toImage() == Vistos::Visto1().toImage(); }
    void duploClique(int row)
    {
        grelha->setCurrentCell(row, 0);
        // The current cell is set first, so the emitted double click and the window's current row
        // agree.
        emit grelha->DblClick(row, 0);
    }
    QVariant processar(int dono, const QString& exploracao)
    {
        return pasta.valor("SELECT Processar FROM TbProcessar WHERE Proprietario = ? AND Exploracao = ?",
                           {dono, exploracao});
    }
};

TEST_F(Processamento, OwnersByNameWithTheHoldingsOfTheirValidAnimals)
{
    // Rows: Alves, Bento, holding A, holding Z, Sem Nada. A counts two valid animals, since PA3
    // left. Z has one animal and no Exploracoes record, so its name, book and place are blank and
    // its type shows as 0 with an empty label.
    EXPECT_EQ(linhas(), (QStringList{"Alves|||||2|", "Bento|||||1|", "[A] Herdade|2|L-7|2 - Carne|Évora|1|A",
                                     "[Z] |1||0 - ||1|Z", "Sem Nada|||||3|"}));
    // The two units are the two holding rows, A and Z.
    EXPECT_EQ(janela->findChild<QLabel*>("unidades")->text(), "Unidades de Processamento: 2");
    EXPECT_FALSE(marcada(3));
    EXPECT_FALSE(marcada(4)) << "a stored 2 is not processed";
    EXPECT_TRUE(g->ColHidden(c("nProp")));
    EXPECT_TRUE(g->ColHidden(c("sExp")));
}

TEST_F(Processamento, SwitchingAndSaving)
{
    duploClique(3);
    EXPECT_TRUE(marcada(3));
    grelha->setCurrentCell(4, 0);
    // Two spaces on row 4 switch the mark on and then off again.
    QTest::keyClick(grelha, Qt::Key_Space);
    QTest::keyClick(grelha, Qt::Key_Space);
    EXPECT_FALSE(marcada(4));
    duploClique(2);  // an owner folds
    EXPECT_TRUE(g->RowHidden(3));
    duploClique(2);
    EXPECT_FALSE(g->RowHidden(3));
    // The count stays at two after A is marked, so it counts holding rows, not marks.
    EXPECT_EQ(janela->findChild<QLabel*>("unidades")->text(), "Unidades de Processamento: 2");

    janela->findChild<QLineEdit*>("Intervalo")->setText("12");
    // setText does not emit editingFinished, so the signal is emitted by hand to make the window
    // take the value.
    emit janela->findChild<QLineEdit*>("Intervalo")->editingFinished();
    mensagens.expect("Confirma a gravação das definições de processamento?", msg::Answer::No)
        .withTitle("Configuração de Processamento");
    janela->findChild<QPushButton*>("bGravar")->click();
    // Answering No stores nothing: A has no TbProcessar row, and the setting still falls back to
    // 5.
    EXPECT_FALSE(processar(1, "A").isValid());
    EXPECT_EQ(LerIni("Configuracao", "Intervalo", "5"), "5");

    mensagens.expect("Confirma a gravação das definições de processamento?", msg::Answer::Yes);
    janela->findChild<QPushButton*>("bGravar")->click();
    // Saving writes 1 for the marked A and 0 for the unmarked Z, replacing its stored 2.
    EXPECT_EQ(processar(1, "A").toInt(), 1);
    EXPECT_EQ(processar(1, "Z").toInt(), 0);
    EXPECT_EQ(processar(2, "S").toInt(), 1) << "a holding not shown keeps its flag";
    EXPECT_EQ(LerIni("Configuracao", "Intervalo", "5"), "12");

    // Reopening reads both back: A is marked and the spin box is at 12.
    abrir();
    EXPECT_TRUE(marcada(3));
    EXPECT_EQ(janela->findChild<QSpinBox*>("UpDown1")->value(), 12);
}

TEST_F(Processamento, TheIntervalStaysWithinOneToSixty)
{
    auto* intervalo = janela->findChild<QLineEdit*>("Intervalo");
    auto* updown = janela->findChild<QSpinBox*>("UpDown1");
    const struct {
        const char* escrito;
        int valor;
    } casos[] = {{"0", 1}, {"-4", 1}, {"abc", 1}, {"75", 60}, {"7.6", 8}, {"6.5", 6}, {"30", 30}};
    for (const auto& caso : casos) {
        intervalo->setText(QString::fromLatin1(caso.escrito));
        emit intervalo->editingFinished();
        EXPECT_EQ(updown->value(), caso.valor) << caso.escrito;
        EXPECT_EQ(intervalo->text(), QString::number(caso.valor)) << caso.escrito;
    }
    // Stepping the spin box writes its value back into the text field.
    updown->stepDown();
    EXPECT_EQ(intervalo->text(), "29");
}

TEST_F(Processamento, AFailedSaveStoresNothing)
{
    duploClique(3);
    janela->findChild<QLineEdit*>("Intervalo")->setText("9");
    emit janela->findChild<QLineEdit*>("Intervalo")->editingFinished();
    // A temporary trigger aborts only the insert for Z, yet A's row is absent afterwards, so the
    // save is undone as a whole: the setting keeps 5 and the on-screen mark survives.
    pasta.exec("CREATE TEMP TRIGGER recusar BEFORE INSERT ON TbProcessar WHEN NEW.Exploracao = 'Z' "
               "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    mensagens.expect("Confirma a gravação das definições de processamento?", msg::Answer::Yes);
    mensagens.expect("Operação Cancelada!...").withTitle("Erro de Gravação").withIcon(msg::Exclamation);
    janela->findChild<QPushButton*>("bGravar")->click();
    EXPECT_FALSE(processar(1, "A").isValid());
    EXPECT_EQ(LerIni("Configuracao", "Intervalo", "5"), "5");
    EXPECT_TRUE(marcada(3));
}

}  // namespace

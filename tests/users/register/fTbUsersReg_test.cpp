/*
 * Tests of the fTbUsersReg window, which lists a user's access-register rows. Showing it and
 * processing events loads the rows for the name in Utilizador. Its ModeloRegisto columns sort by
 * date values while EntradaDaLinha follows the view's row. bMarcar, bDesmarcar and bInverter drive
 * the selection. bApagar and bApagarTodos delete inactive rows after a question. The fixture seeds
 * four accented "Técnico" rows in three casings, and the 03-03 row is active.
 */
#include "users/register/fTbUsersReg.h"

#include "core/ProgramState.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QDate>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using msg::Answer;

class TbUsersRegTest : public ::testing::Test {
protected:
    PastaDadosTeste pasta;

    void SetUp() override
    {
        linha("Técnico", "2024-03-02", "10:00:00", 0);
        linha("TÉCNICO", "2024-03-01", "09:30:00", 0);
        linha("técnico", "2024-03-03", "08:00:00", 1);
        linha("Técnico", "2024-02-28", "23:00:00", 0);
    }
    void linha(const QString& nome, const QString& dia, const QString& hora, int activa)
    {
        // Rows are inserted without exit date or time.
        pasta.exec("INSERT INTO users.Registo (Utilizador, DtEntrada, HrEntrada, Activa) VALUES (?, ?, ?, ?)",
                   {nome, dia, "1899-12-30 " + hora, activa});
    }
    // Processing events after show lets the window finish loading before the test reads it.
    std::unique_ptr<fTbUsersReg> abrir(const QString& nome)
    {
        auto w = std::make_unique<fTbUsersReg>();
        w->Utilizador->setText(nome);
        w->show();
        QApplication::processEvents();
        return w;
    }
    int linhas() { return pasta.valor("SELECT COUNT(*) FROM users.Registo").toInt(); }
    // Sorted, so the comparison doesn't depend on the order the selection was made in.
    static QList<int> seleccionadas(const fTbUsersReg& w)
    {
        QList<int> lista;
        for (const QModelIndex& i : w.Grelha->selectionModel()->selectedRows())
            lista << i.row();
        std::sort(lista.begin(), lista.end());
        return lista;
    }
};

TEST_F(TbUsersRegTest, LoadsTheUsersRowsAndSortsByDateValues)
{
    // A trailing space and a different case still find all four rows. By default row 0 is the
    // earliest entry, 02-28 at 23:00, and row 3 is the active 03-03 entry.
    auto w = abrir("TÉCNICO ");
    ASSERT_EQ(w->Linhas(), 4);
    EXPECT_EQ(w->Texto(0, ModeloRegisto::HrEntrada), "23:00:00");
    EXPECT_EQ(w->Grelha->model()->index(3, ModeloRegisto::Activa).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(w->Grelha->model()->index(0, ModeloRegisto::Activa).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(w->Fita->isHidden());
    EXPECT_TRUE(w->pImpressora->text().startsWith("Impressora"));

    // Sorting by entry time puts 08:00 first, and EntradaDaLinha returns that row's own entry,
    // 03-03.
    w->Grelha->sortByColumn(ModeloRegisto::HrEntrada, Qt::AscendingOrder);
    EXPECT_EQ(w->Texto(0, ModeloRegisto::HrEntrada), "08:00:00");
    EXPECT_EQ(w->EntradaDaLinha(0).dataEntrada, QDate(2024, 3, 3)) << "each row keeps its stored key";
    // Descending by date: 03-03 comes first and 02-28 last.
    w->Grelha->sortByColumn(ModeloRegisto::DtEntrada, Qt::DescendingOrder);
    EXPECT_EQ(w->EntradaDaLinha(0).dataEntrada, QDate(2024, 3, 3));
    EXPECT_EQ(w->EntradaDaLinha(3).dataEntrada, QDate(2024, 2, 28));
}

// A long register moves the bar as it loads, every spelling counted, and
// ends at 100.
TEST_F(TbUsersRegTest, TheBarMovesWhileALongRegisterLoads)
{
    pasta.exec("BEGIN");
    // 396 rows in two spellings plus the fixture's 4 make 400 for the name; the "Outro" row isn't
    // counted.
    for (int i = 0; i < 396; ++i)
        linha(i % 2 ? "Técnico" : "TÉCNICO", QDate(2023, 1, 1).addDays(i).toString(Qt::ISODate), "12:00:00", 0);
    linha("Outro", "2024-01-01", "12:00:00", 0);
    pasta.exec("COMMIT");
    fTbUsersReg w;
    w.Utilizador->setText("Técnico");
    QList<int> valores;
    // Records every value the bar takes while the window loads.
    QObject::connect(w.Fita, &QProgressBar::valueChanged, w.Fita, [&valores](int v) { valores << v; });
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(w.Linhas(), 400);
    EXPECT_GT(valores.size(), 50) << "the bar is not stuck at 0 until the end";
    EXPECT_TRUE(std::is_sorted(valores.begin(), valores.end()));
    EXPECT_EQ(valores.last(), 100);
}

TEST_F(TbUsersRegTest, SelectionButtons)
{
    auto w = abrir("Técnico");
    w->bMarcar->click();
    EXPECT_EQ(seleccionadas(*w), QList<int>({0, 1, 2, 3}));
    w->bDesmarcar->click();
    EXPECT_TRUE(seleccionadas(*w).isEmpty());
    // With row 1 selected, inverting selects the other three.
    w->Grelha->selectRow(1);
    w->bInverter->click();
    EXPECT_EQ(seleccionadas(*w), QList<int>({0, 2, 3}));
}

TEST_F(TbUsersRegTest, DeletingTheSelectionKeepsTheActiveRow)
{
    auto w = abrir("Técnico");
    ScriptedMessages mensagens;
    const QString pergunta = "Confirma a eliminação dos registos seleccionados?";
    w->bMarcar->click();
    // No keeps all four rows; Yes deletes the three inactive ones, leaving only the active row.
    mensagens.expect(pergunta, Answer::No).exactly().withTitle("Eliminar Registos")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    w->bApagar->click();
    EXPECT_EQ(linhas(), 4);

    mensagens.expect(pergunta, Answer::Yes).exactly();
    w->bApagar->click();
    EXPECT_EQ(linhas(), 1);
    ASSERT_EQ(w->Linhas(), 1);
    EXPECT_TRUE(w->EntradaDaLinha(0).activa);
}

// Rows scattered in a sorted view go at once; the view keeps its order and
// the active row that was selected stays selected.
TEST_F(TbUsersRegTest, DeletingAScatteredSelectionOfASortedViewKeepsTheRest)
{
    // A fifth row at 07:00, so the sorted view has five hours.
    linha("Técnico", "2024-03-04", "07:00:00", 0);
    auto w = abrir("Técnico");
    w->Grelha->sortByColumn(ModeloRegisto::HrEntrada, Qt::AscendingOrder);
    QStringList horas;
    for (int r = 0; r < w->Linhas(); ++r)
        horas << w->Texto(r, ModeloRegisto::HrEntrada);
    ASSERT_EQ(horas, QStringList({"07:00:00", "08:00:00", "09:30:00", "10:00:00", "23:00:00"}));
    // Rows 0, 1, 2 and 4 are 07:00, 08:00, 09:30 and 23:00; three of them are deleted, and 08:00
    // (active) and the unselected 10:00 remain.
    for (int r : {0, 1, 2, 4})  // 08:00 is the active one
        w->Grelha->selectionModel()->select(w->Grelha->model()->index(r, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ScriptedMessages mensagens;
    mensagens.expect("Confirma a eliminação dos registos seleccionados?", Answer::Yes);
    w->bApagar->click();
    EXPECT_EQ(linhas(), 2);
    ASSERT_EQ(w->Linhas(), 2);
    EXPECT_EQ(w->Texto(0, ModeloRegisto::HrEntrada), "08:00:00");
    EXPECT_EQ(w->Texto(1, ModeloRegisto::HrEntrada), "10:00:00");
    // The active row, which was selected, is still selected at its new place, row 0.
    EXPECT_EQ(seleccionadas(*w), QList<int>({0}));
    EXPECT_TRUE(w->EntradaDaLinha(0).activa);
}

TEST_F(TbUsersRegTest, DeletingAllReadsAgain)
{
    auto w = abrir("Técnico");
    // Both rows are added after the window loaded: the accented one is deleted with the rest,
    // while the unaccented TECNICO belongs to another user and stays.
    linha("TECNICO", "2024-03-04", "08:00:00", 0);
    linha("Técnico", "2024-03-05", "08:00:00", 0);
    ScriptedMessages mensagens;
    mensagens.expect("Confirma a eliminação de TODOS os registos?", Answer::Yes).exactly().withTitle("Eliminar Registos");
    w->bApagarTodos->click();
    EXPECT_EQ(w->Linhas(), 1);
    EXPECT_EQ(linhas(), 2) << "an active row and another user's";
}

}  // namespace

// The retention window driven as a user does, with the dates dialog, the
// owner's listing and the animal's consultation.
#include "herd/retention/fAnimalRet.h"
#include "herd/retention/fRetencao.h"
#include "herd/retention/fRetencao1.h"
#include "herd/retention/fRetencao2.h"

#include "controls/combo/ComboNum.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "tests/herd/occurrences/OcorrenciasFixture.h"
#include "tests/support/QuandoModal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {

// The fixture adds three periods for owner 7: OC02 in 2026, OC03 in 2024 and OC04 in 2025 with a
// NULL start. It opens a fresh window before each case.
class fRetencaoTest : public OcorrenciasFixture {
protected:
    void SetUp() override
    {
        OcorrenciasFixture::SetUp();
        pasta.exec("INSERT INTO AnimaisRetencoes (Proprietario, Auricular, Ano, Sexo, DtRetencao, Inicio) VALUES"
                   " (7, 'OC02', 2026, 'M', '2026-05-31', '2026-02-01'), (7, 'OC03', 2024, 'F', '2024-06-30',"
                   " '2024-01-01'), (7, 'OC04', 2025, 'M', '2025-06-30', NULL)");
        janela = std::make_unique<fRetencao>();
        janela->show();
    }

    // Scans the data rows from 1, since row 0 holds the captions. It finds the Auricular column by
    // its key, so moved columns do not matter, and returns -1 when the tag is absent.
    int linha(const QString& tag) const
    {
        FlexGrid* g = janela->linhas();
        for (int r = 1; r < g->Rows(); ++r) {
            if (g->TextMatrix(r, g->ColIndex("Auricular")) == tag)
                return r;
        }
        return -1;
    }
    QString celula(const QString& tag, const char* chave) const
    {
        // A missing tag passes row -1 through to TextMatrix.
        return janela->linhas()->TextMatrix(linha(tag), janela->linhas()->ColIndex(chave));
    }
    void duploClique(const QString& tag)
    {
        // Column 2 is any data cell of the row. AlternarLinhaActual toggles the current row's
        // mark, as a double click does.
        janela->Grelha->setCurrentCell(linha(tag), 2);
        janela->AlternarLinhaActual();
    }
    void escolherAno(int ano)
    {
        // findData looks the year up by its item data. activated is emitted by hand because
        // setCurrentIndex alone emits only currentIndexChanged.
        janela->Ano->setCurrentIndex(janela->Ano->findData(ano));
        emit janela->Ano->activated(janela->Ano->currentIndex());
    }

    std::unique_ptr<fRetencao> janela;
};

TEST_F(fRetencaoTest, OpensEmptyWithItsElevenCaptions)
{
    EXPECT_EQ(janela->linhas()->Rows(), 1);
    EXPECT_EQ(janela->linhas()->Cols(), 11);
    // Column 0 holds the retained mark, captioned "<R>".
    EXPECT_EQ(janela->linhas()->TextMatrix(0, 0), "<R>");
    // The year list stays empty until an owner is chosen.
    EXPECT_EQ(janela->Ano->count(), 0);
    EXPECT_EQ(janela->Sexo->currentText(), "<Todos>");
    EXPECT_FALSE(janela->bAtribuir->isEnabled());
    EXPECT_FALSE(janela->bEliminar->isEnabled());
    EXPECT_EQ(janela->registos->text(), "Registos: 0");
    EXPECT_EQ(janela->seleccionados->text(), "Seleccionados: 0");
    EXPECT_TRUE(janela->impressora->text().startsWith("Impressora: "));
}

TEST_F(fRetencaoTest, AnOwnerShowsItsValidAnimalsAndTheRetainedOfTheYear)
{
    janela->Proprietario->setmValorNumero(7);
    EXPECT_EQ(janela->Contribuinte->text(), "123456789");
    // Five rows, OC01 to OC05, the valid animals of owner 7 from the occurrences fixture.
    EXPECT_EQ(janela->registos->text(), "Registos: 5");
    QStringList anos;
    for (int i = 0; i < janela->Ano->count(); ++i)
        anos << janela->Ano->itemText(i);
    // The year list follows Anos: the current year first, then the stored years ascending.
    EXPECT_EQ(anos, (QStringList{"2026", "2024", "2025"}));
    EXPECT_EQ(janela->Ano->currentText(), "2026");
    EXPECT_TRUE(janela->Retido(linha("OC02")));
    EXPECT_EQ(celula("OC02", "InicioRetencao"), "01/02/2026");
    EXPECT_EQ(celula("OC02", "FinalRetencao"), "31/05/2026");
    // The counter text ends with a space once it has been recounted, unlike the "Registos: 0"
    // shown at open.
    EXPECT_EQ(janela->retidos->text(), "Retidos: 1 ");

    escolherAno(2025);
    EXPECT_TRUE(janela->Retido(linha("OC04")));
    EXPECT_EQ(celula("OC04", "InicioRetencao"), "01/01/2025");  // back-filled start
    EXPECT_FALSE(janela->Retido(linha("OC02")));

    // Another sex keeps the year shown.
    janela->Sexo->setCurrentIndex(2);
    // Index 2 of the sex list leaves two rows, OC02 and OC04, the males in the fixture.
    emit janela->Sexo->activated(2);
    // Changing the sex reloads the rows but keeps the chosen year, instead of going back to the
    // current one.
    EXPECT_EQ(janela->Ano->currentText(), "2025");
    EXPECT_EQ(janela->registos->text(), "Registos: 2");
    EXPECT_TRUE(janela->Retido(linha("OC04")));
}

// The two date columns, and they alone, are cyan with blue text on every row.
TEST_F(fRetencaoTest, TheDateColumnsArePaintedOnEveryRow)
{
    janela->Proprietario->setmValorNumero(7);
    const FlexGrid* g = janela->linhas();
    ASSERT_GT(g->Rows(), 2);
    const QList<int> datas = {g->ColIndex("InicioRetencao"), g->ColIndex("FinalRetencao")};
    for (int r = 1; r < g->Rows(); ++r) {
        for (int c = 0; c < g->Cols(); ++c) {
            const bool data = datas.contains(c);
            // Cells outside the date columns keep an invalid QColor, meaning no colour was set.
            EXPECT_EQ(g->CellBackColor(r, c), data ? QColor(128, 255, 255) : QColor()) << r << " " << c;
            EXPECT_EQ(g->CellForeColor(r, c), data ? QColor(0, 0, 255) : QColor()) << r << " " << c;
        }
    }
}

TEST_F(fRetencaoTest, MarksSkipRetainedRowsAndLockOwnerAndSex)
{
    janela->Proprietario->setmValorNumero(7);
    // OC02 is retained in 2026, so toggling it leaves no mark.
    duploClique("OC02");  // retained
    EXPECT_FALSE(janela->Marcado(linha("OC02")));
    duploClique("OC01");
    EXPECT_TRUE(janela->Marcado(linha("OC01")));
    EXPECT_EQ(janela->seleccionados->text(), "Seleccionados: 1 ");
    EXPECT_TRUE(janela->Proprietario->Locked());
    EXPECT_FALSE(janela->Sexo->isEnabled());
    EXPECT_TRUE(janela->bAtribuir->isEnabled());
    duploClique("OC01");
    EXPECT_EQ(janela->seleccionados->text(), "Seleccionados: 0 ");
    EXPECT_FALSE(janela->Proprietario->Locked());
    EXPECT_FALSE(janela->bAtribuir->isEnabled());

    // The selection as in a list box, retained rows left out.
    janela->Grelha->selectAll();
    // The button marks the grid's selected rows. Four of the five rows get marked, because
    // retained OC02 is skipped.
    janela->bMarcar->click();
    EXPECT_EQ(janela->seleccionados->text(), "Seleccionados: 4 ");
    EXPECT_TRUE(janela->bEliminar->isEnabled());
    escolherAno(2024);  // reading the marks clears the selection marks
    EXPECT_EQ(janela->seleccionados->text(), "Seleccionados: 0 ");
    EXPECT_FALSE(janela->Proprietario->Locked());
}

TEST_F(fRetencaoTest, DatesAreAssignedThroughTheDialogThenSavedUnderTheYearShown)
{
    janela->Proprietario->setmValorNumero(7);
    // In 2024 only OC03 is retained, so OC01 and OC05 can be marked.
    escolherAno(2024);
    duploClique("OC01");
    duploClique("OC05");
    QDate inicioProposto, fimProposto;
    // The script records the proposed dates, then confirms a start after the end, which must be
    // refused with a message, and then confirms equal dates.
    QuandoModal<fRetencao1> dialogo([&](fRetencao1& d) {
        inicioProposto = d.DtInicio->date();
        fimProposto = d.DtRetencao->date();
        d.DtInicio->setDate(QDate(2026, 3, 1));
        d.DtRetencao->setDate(QDate(2026, 2, 1));
        mensagens.expect("A data de Final de Período tem que ser").withTitle("Período de Retenção");
        d.bConfirmar->click();
        d.DtRetencao->setDate(QDate(2026, 3, 1));  // equal dates pass
        d.bConfirmar->click();
    });
    janela->bAtribuir->click();
    ASSERT_TRUE(dialogo.visto());
    // The proposed dates are 1 January to 30 June of 2026, although 2024 is the year shown.
    EXPECT_EQ(inicioProposto, QDate(2026, 1, 1));
    EXPECT_EQ(fimProposto, QDate(2026, 6, 30));
    EXPECT_EQ(celula("OC01", "FinalRetencao"), "01/03/2026");
    EXPECT_EQ(celula("OC03", "FinalRetencao"), "30/06/2024");  // retained in 2024, untouched

    janela->bGravar->click();
    // The new periods are stored under 2026, the year of their start. OC02's 2026 row was already
    // there.
    EXPECT_EQ(pasta.linhas("SELECT Auricular, Ano, Sexo FROM AnimaisRetencoes WHERE Ano = 2026 ORDER BY 1"),
              (QStringList{"OC01|2026|F", "OC02|2026|M", "OC05|2026|F"}));
    // The marks read again are those of the year still shown.
    EXPECT_EQ(janela->Ano->currentText(), "2024");
    EXPECT_TRUE(janela->Retido(linha("OC03")));
    EXPECT_FALSE(janela->Retido(linha("OC01")));
    // After the save the marks are read again, and no selection mark survives.
    EXPECT_EQ(janela->seleccionados->text(), "Seleccionados: 0 ");
}

TEST_F(fRetencaoTest, AMarkedRowWithoutDatesStopsTheSave)
{
    janela->Proprietario->setmValorNumero(7);
    duploClique("OC01");
    mensagens.expect("Existem Animais sem data de fim do período de retenção!...").withTitle("Período de retenção");
    janela->bGravar->click();
    // Only the fixture's three rows remain, so the warning stopped the save before any write. OC01
    // also stays marked.
    EXPECT_EQ(retencoes().size(), 3);
    EXPECT_TRUE(janela->Marcado(linha("OC01")));
}

TEST_F(fRetencaoTest, DeletingTakesTheSelectedRetainedRowsOfTheYearShown)
{
    janela->Proprietario->setmValorNumero(7);
    // In 2025 only OC04 is retained, so only OC04's period can be deleted.
    escolherAno(2025);
    janela->Grelha->selectAll();
    mensagens.expect("Confirma a eliminação das Retenções seleccionadas?", msg::Answer::No)
        .withTitle("Eliminar Retenções")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    janela->bEliminar->click();
    // Answering No leaves all three periods in place.
    EXPECT_EQ(retencoes().size(), 3);
    mensagens.expect("Confirma a eliminação das Retenções seleccionadas?", msg::Answer::Yes);
    janela->bEliminar->click();
    // Only OC04's 2025 row goes. The retained periods of the other years remain although every row
    // was selected.
    EXPECT_EQ(pasta.linhas("SELECT Auricular, Ano FROM AnimaisRetencoes ORDER BY 1"),
              (QStringList{"OC02|2026", "OC03|2024"}));
    EXPECT_EQ(janela->retidos->text(), "Retidos: 0 ");
}

TEST_F(fRetencaoTest, TheSpaceKeyMarksLikeADoubleClickAndAnEmptyGridBeeps)
{
    // Toggling on a grid with no data rows beeps once and changes nothing.
    janela->AlternarLinhaActual();
    EXPECT_EQ(mensagens.beeps(), 1);
    janela->Proprietario->setmValorNumero(7);
    janela->Grelha->setCurrentCell(linha("OC05"), 2);
    // The space key toggles the current row's mark, and a second press removes it.
    QTest::keyClick(janela->Grelha, Qt::Key_Space);
    EXPECT_TRUE(janela->Marcado(linha("OC05")));
    QTest::keyClick(janela->Grelha, Qt::Key_Space);
    EXPECT_FALSE(janela->Marcado(linha("OC05")));
    janela->Grelha->setCurrentCell(linha("OC02"), 2);
    // With nothing selected, a retained current row is enough to enable deletion.
    EXPECT_TRUE(janela->bEliminar->isEnabled());  // the current row is retained
}

// Columns the user moved after the load: marks, dates and the save find
// each column by its key again.
TEST_F(fRetencaoTest, MarksAndDatesFollowColumnsTheUserMoved)
{
    janela->Proprietario->setmValorNumero(7);
    QHeaderView* cabecalho = janela->Grelha->horizontalHeader();
    cabecalho->moveSection(2, 10);  // Auricular last
    cabecalho->moveSection(5, 0);   // FinalRetencao first
    FlexGrid* g = janela->linhas();
    // ColIndex reports a column's displayed position, so after the moves the keys map to 10 and 0.
    ASSERT_EQ(g->ColIndex("Auricular"), 10);
    ASSERT_EQ(g->ColIndex("FinalRetencao"), 0);

    escolherAno(2024);
    EXPECT_TRUE(janela->Retido(linha("OC03")));
    EXPECT_EQ(celula("OC03", "FinalRetencao"), "30/06/2024");
    EXPECT_EQ(celula("OC03", "InicioRetencao"), "01/01/2024");
    EXPECT_EQ(janela->retidos->text(), "Retidos: 1 ");
    duploClique("OC05");
    EXPECT_TRUE(janela->Marcado(linha("OC05")));
    // The mark column holds data on a marked row as well as the mark shown.
    EXPECT_TRUE(g->CellData(linha("OC05"), g->ColIndex("Seleccao")).isValid());
    QuandoModal<fRetencao1> dialogo([](fRetencao1& d) {
        d.DtInicio->setDate(QDate(2026, 2, 1));
        d.DtRetencao->setDate(QDate(2026, 4, 30));
        d.bConfirmar->click();
    });
    janela->bAtribuir->click();
    ASSERT_TRUE(dialogo.visto());
    EXPECT_EQ(celula("OC05", "InicioRetencao"), "01/02/2026");
    janela->bGravar->click();
    // The save reads the tag, sex and dates through their keys, so the moved columns still produce
    // OC05's correct row.
    EXPECT_EQ(pasta.linhas("SELECT Auricular, Ano, Sexo, DtRetencao, Inicio FROM AnimaisRetencoes WHERE Ano = 2026"
                           " ORDER BY 1"),
              (QStringList{"OC02|2026|M|2026-05-31|2026-02-01", "OC05|2026|F|2026-04-30|2026-02-01"}));
}

TEST_F(fRetencaoTest, TheMarkColumnsCannotBeResized)
{
    QHeaderView* cabecalho = janela->Grelha->horizontalHeader();
    // The two mark columns, 0 and 1, are fixed width. The data columns, from 2 on, can be resized.
    EXPECT_EQ(cabecalho->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(cabecalho->sectionResizeMode(1), QHeaderView::Fixed);
    EXPECT_EQ(cabecalho->sectionResizeMode(2), QHeaderView::Interactive);
}

TEST_F(fRetencaoTest, TheOwnersListingShowsEveryYearOnce)
{
    janela->Proprietario->setmValorNumero(7);
    QStringList linhas;
    QString nome;
    QuandoModal<fRetencao2> lista([&](fRetencao2& w) {
        // Each listing row is read as year, tag, sex and start.
        for (int r = 1; r < w.Linhas()->Rows(); ++r)
            linhas << w.Linhas()->TextMatrix(r, 0) + " " + w.Linhas()->TextMatrix(r, 1) + " "
                          + w.Linhas()->TextMatrix(r, 2) + " " + w.Linhas()->TextMatrix(r, 3);
        nome = w.PropNome->text();
        QApplication::processEvents();
        w.activateWindow();
        w.bSair->click();
    });
    janela->bConsultas->click();
    ASSERT_TRUE(lista.visto());
    EXPECT_EQ(nome, "Ana");
    // One row per stored period, ordered by year, with the sex spelled out. OC04's NULL start
    // stays blank here, whereas the main window back-fills it.
    EXPECT_EQ(linhas, (QStringList{"2024 OC03 Fêmea 01/01/2024", "2025 OC04 Macho ", "2026 OC02 Macho 01/02/2026"}));
}

TEST_F(fRetencaoTest, TheOwnersListingWithoutAnOwnerStaysEmpty)
{
    fRetencao2 w;
    // Owner 0 means no owner. The listing opens with its 8 captions and nothing else.
    w.nProprietario = 0;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.Linhas()->Rows(), 1);
    EXPECT_EQ(w.Linhas()->Cols(), 8);
    EXPECT_EQ(w.registos->text(), "Registos: 0");
    EXPECT_EQ(w.PropNome->text(), "");
}

TEST_F(fRetencaoTest, TheAnimalsConsultationFillsOnceNewestFirst)
{
    // OC02 also gets periods under owner 8 and under owner 99, which has no owner record.
    pasta.exec("INSERT INTO AnimaisRetencoes (Proprietario, Auricular, Ano, DtRetencao) VALUES"
               " (8, 'OC02', 2027, '2027-01-31'), (99, 'OC02', 2020, '2020-01-31')");
    fAnimalRet w;
    w.valAuricular = "OC02";
    w.setTeclaAuricular(false);
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.bAuricular->isHidden());
    EXPECT_EQ(w.Sexo->text(), "Macho");
    EXPECT_EQ(w.Proprietario->text(), "[7] Ana");
    QStringList linhas;
    for (int r = 1; r < w.Linhas()->Rows(); ++r)
        linhas << w.Linhas()->TextMatrix(r, 0) + " " + w.Linhas()->TextMatrix(r, 1) + " " + w.Linhas()->TextMatrix(r, 2);
    // Newest year first. Owner 99's name cell stays blank because that owner has no record.
    EXPECT_EQ(linhas, (QStringList{"2027 31/01/2027 Bruno", "2026 31/05/2026 Ana", "2020 31/01/2020 "}));
    EXPECT_EQ(w.registos->text(), "Registos: 3");
    w.hide();
    w.show();
    QApplication::processEvents();
    // Showing the window again adds no rows: a caption row plus the three periods.
    EXPECT_EQ(w.Linhas()->Rows(), 4);
}

}  // namespace

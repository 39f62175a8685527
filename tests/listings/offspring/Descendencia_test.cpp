/*
 * Checks the offspring listing of a parent's tag against seeded animals in the test database.
 * `listar` sets the tag and shows the window, which fills the grid. `coluna` reads one column
 * below the heading. The tests cover a dam's calving intervals and their mean in the panel, a
 * sire's listing with each calf's dam, the row details, and the column chooser and its stored
 * settings. They also compare printouts with golden pages and check that `clsDescendencia` opens
 * the window for a given tag.
 */
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaListagem.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "listings/offspring/Descendencia.h"
#include "listings/offspring/clsDescendencia.h"
#include "listings/offspring/fListaFilhos.h"
#include "listings/offspring/fListaFilhosC.h"
#include "platform/print/PageDump.h"
#include "tests/listings/ListagensFixture.h"
#include "tests/support/QuandoLivre.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/TestFiles.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Every seeded animal uses owner 1, farm PT1 and, for calves, breed 95, so the name cells have
// records to show.
class DescendenciaTest : public ListagensTest {
protected:
    void SetUp() override
    {
        ListagensTest::SetUp();
        camposDaActualizacao();
        proprietario(1, "Dono Um");
        exploracao(1, "PT1", "Herdade");
        pasta.exec("INSERT INTO TbRacas (Codigo, Designacao) VALUES (95, 'Mertolenga')");
    }

    // `sexo` is a `QVariant`, so a test can store NULL as well as "M", "F" or an empty string.
    void progenitor(const QString& auricular, const QVariant& sexo)
    {
        pasta.exec("INSERT INTO Animais (Auricular, Sexo, Proprietario, Exploracao, DtNascimento) "
                   "VALUES (?, ?, 1, 'PT1', '2015-04-05')",
                   {auricular, sexo});
    }
    // An invalid `nascimento` is bound as NULL, giving a calf with no birth date.
    void filho(const QString& auricular, const QString& mae, const QString& pai, const QVariant& nascimento)
    {
        pasta.exec("INSERT INTO Animais (Auricular, Sexo, AuricularMae, AuricularPai, DtNascimento, Raca, "
                   "Proprietario, Exploracao) VALUES (?, 'F', ?, ?, ?, 95, 1, 'PT1')",
                   {auricular, mae, pai, nascimento});
    }

    // The listing of a tag, shown and filled.
    std::unique_ptr<fListaFilhos> listar(const QString& auricular)
    {
        // Listing happens on show. The tag must be set before `show`.
        auto w = std::make_unique<fListaFilhos>(nullptr, printer());
        w->Auricular->setText(auricular);
        w->show();
        QApplication::processEvents();
        return w;
    }

    static QStringList coluna(const FlexGrid& f, const QString& chave)
    {
        QStringList c;
        // Starts below the fixed rows, so only data rows are read.
        for (int r = f.FixedRows(); r < f.Rows(); ++r)
            c << celula(f, r, chave);
        return c;
    }
};

// A dam's calves, their dates given as text (empty for none): intervals
// and the panel's mean.
TEST_F(DescendenciaTest, DamsIntervalsAndTheirMean)
{
    // Intervals are days from the previous calf. For example, 2020-01-10 to 2021-01-15 is 371
    // days, and a second calf on the same day gives 0. The 0 is left out of the mean, which stays
    // 371. Half days in the mean go either way: 365.5 becomes 366 and 366.5 becomes 366. A calf
    // with no date, or one following such a calf, has no interval.
    const struct {
        const char* nome;
        QStringList datas;
        QStringList intervalos;
        QString painel;
    } casos[] = {
        {"371", {"2020-01-10", "2021-01-15", "2021-01-15"}, {"", "371", "0"},
         "Intervalo médio entre partos: 371 dias "},
        {"365e366", {"2019-01-01", "2020-01-01", "2021-01-01"}, {"", "365", "366"},
         "Intervalo médio entre partos: 366 dias "},
        {"366e367", {"2020-01-01", "2021-01-01", "2022-01-03"}, {"", "366", "367"},
         "Intervalo médio entre partos: 366 dias "},
        {"umaCria", {"2020-01-01"}, {""}, "Intervalo Médio entre Partos: 0 dias "},
        {"mesmoDia", {"2020-01-01", "2020-01-01"}, {"", "0"}, "Intervalo médio entre partos: 0 dias "},
        {"semDataPrimeiro", {"", "2020-01-01", "2021-01-01"}, {"", "", "366"},
         "Intervalo médio entre partos: 366 dias "},
    };
    int n = 0;
    for (const auto& c : casos) {
        // A new dam per case keeps the cases' calves apart. The quote in the tag is passed as a
        // bound value.
        const QString mae = QStringLiteral("MAE'%1").arg(++n);
        progenitor(mae, "F");
        for (int i = 0; i < c.datas.size(); ++i)
            filho(mae + "-" + QString::number(i), mae, "TOURO",
                  c.datas[i].isEmpty() ? QVariant() : QVariant(c.datas[i]));
        auto w = listar(mae);
        const FlexGrid& f = *w->Linhas();
        EXPECT_EQ(coluna(f, "Intervalo"), c.intervalos) << c.nome;
        EXPECT_EQ(w->intervalo->text(), c.painel) << c.nome;
        // For a dam, the Intervalo column stays visible and the mate column shows the sire.
        EXPECT_FALSE(f.ColHidden(f.ColIndex("Intervalo")));
        EXPECT_EQ(f.TextMatrix(0, f.ColIndex("Conjuge")), "SIA Pai");
        EXPECT_EQ(coluna(f, "Conjuge"), QStringList(c.datas.size(), "TOURO")) << c.nome;
    }
}

TEST_F(DescendenciaTest, SireOrEmptySexListsBySireWithoutTheIntervalPanel)
{
    // "M", NULL and an empty sex are all listed as a sire.
    for (const QVariant& sexo : {QVariant("M"), QVariant(), QVariant("")}) {
        pasta.exec("DELETE FROM Animais");
        progenitor("TOURO", sexo);
        filho("C1", "MAE1", "TOURO", "2020-01-01");
        filho("C2", "MAE2", "TOURO", "2021-06-01");
        auto w = listar("TOURO");
        const FlexGrid& f = *w->Linhas();
        EXPECT_EQ(coluna(f, "Vitelo"), QStringList({"C1", "C2"}));
        EXPECT_EQ(coluna(f, "Conjuge"), QStringList({"MAE1", "MAE2"}));
        EXPECT_EQ(f.TextMatrix(0, f.ColIndex("Conjuge")), "SIA Mãe");
        EXPECT_TRUE(f.ColHidden(f.ColIndex("Intervalo")));
        // The column is hidden but still computed: 2020-01-01 to 2021-06-01 is 366 + 151 = 517
        // days.
        EXPECT_EQ(coluna(f, "Intervalo"), QStringList({"", "517"}));
        EXPECT_FALSE(w->intervalo->isVisibleTo(w.get()));
        EXPECT_EQ(w->Sexo->text(), "Macho");
    }
}

TEST_F(DescendenciaTest, ParentWithoutRecordListsNothingAndKeepsThePanel)
{
    // The calf names SEM-FICHA as its dam, but SEM-FICHA has no row of its own in Animais.
    filho("C1", "SEM-FICHA", "", "2020-01-01");
    auto w = listar("SEM-FICHA");
    // With no parent record, nothing is listed. The sex, owner and panel fall back to "Macho", "0"
    // and the interval text with 0 days.
    EXPECT_EQ(w->Linhas()->Rows(), 1);
    EXPECT_EQ(w->registos->text(), "Registos: 0");
    EXPECT_EQ(w->Sexo->text(), "Macho");
    EXPECT_EQ(w->Proprietario->text(), "0");
    EXPECT_TRUE(w->intervalo->isVisibleTo(w.get()));
    EXPECT_EQ(w->intervalo->text(), "Intervalo Médio entre Partos: 0 dias ");
}

TEST_F(DescendenciaTest, RowsShowBreedOwnerAndTheFirstBirthDeclaration)
{
    progenitor("VACA", "F");
    filho("C1", "VACA", "", "2020-01-01");
    pasta.exec("UPDATE Animais SET NumCasa = '12', Sigla = 'XZ' WHERE Auricular = 'C1'");
    // C1 has two type-0 declarations and one type-1 declaration with a lower number. The row shows
    // 0000007, the lowest-numbered type-0 declaration.
    pasta.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular) VALUES ('0000007', 0, 1, 'C1'), "
               "('0000009', 0, 1, 'C1'), ('0000001', 1, 1, 'C1')");
    auto w = listar("VACA");
    const FlexGrid& f = *w->Linhas();
    ASSERT_EQ(f.Rows(), 2);
    EXPECT_EQ(celula(f, 1, "Guia"), "0000007");
    EXPECT_EQ(celula(f, 1, "Raca"), "Mertolenga [95]");
    EXPECT_EQ(celula(f, 1, "Proprietario"), "Dono Um [1]");
    EXPECT_EQ(celula(f, 1, "Sexo"), "Fêmea");
    EXPECT_EQ(celula(f, 1, "NumCasa"), "12");
    EXPECT_EQ(celula(f, 1, "DtParto"), DateText::shortDate(QDate(2020, 1, 1)));
    EXPECT_EQ(w->ProprietarioDes->text(), "Dono Um");
    EXPECT_EQ(w->registos->text(), "Registos: 1");
}

// "Cria" unticked: out of the printout, and "1" under its key on closing.
TEST_F(DescendenciaTest, HiddenColumnLeavesThePrintoutAndIsStoredOnClosing)
{
    progenitor("VACA", "F");
    filho("C1", "VACA", "T1", "2020-01-10");
    filho("C2", "VACA", "T1", "2021-01-15");
    auto w = listar("VACA");
    // The chooser offers 11 columns. The item labelled "Cria" controls the Vitelo column. Escape
    // closes the dialog, and the untick still takes effect.
    QuandoModal<fListaFilhosC> escolha([](fListaFilhosC& e) {
        EXPECT_EQ(e.Lista->count(), 11);
        for (int i = 0; i < e.Lista->count(); ++i)
            if (e.Lista->item(i)->text() == "Cria")
                e.Lista->item(i)->setCheckState(Qt::Unchecked);
        QTest::keyClick(&e, Qt::Key_Escape);
    });
    w->bColunas->click();
    EXPECT_TRUE(escolha.visto());
    const FlexGrid& f = *w->Linhas();
    EXPECT_TRUE(f.ColHidden(f.ColIndex("Vitelo")));

    mensagens.expect("Confirma a emissão da Listagem?", msg::Answer::Yes);
    w->bListagem->click();
    QString paginas = prn::dumpPages(printer().lastDocument().pages);
    paginas.replace(DateText::shortDate(QDate::currentDate()), "<hoje>");
    // The hidden calf column keeps the calf tag out of the printed pages.
    EXPECT_FALSE(paginas.contains("\"C1\""));
    testfiles::compareWithGolden(paginas, "tests/listings/offspring/golden/fListaFilhos.txt");

    w->bSair->click();
    // Settings are stored in the current user's section, one `GrelhaDesc_<column>` key per column:
    // "1" for hidden and "0" for shown. The "?" default would reveal a key that was never written.
    const QString seccao = Arranque::NomeUtilizador;
    EXPECT_EQ(LerIni(seccao, "GrelhaDesc_Vitelo", "?"), "1");
    EXPECT_EQ(LerIni(seccao, "GrelhaDesc_Intervalo", "?"), "0");
    EXPECT_EQ(LerIni(seccao, "GrelhaDesc_DtParto", "?"), "0");
}

// A sire's calves: the dam beside each, no intervals.
TEST_F(DescendenciaTest, BullsPrintoutMatchesItsGoldenPage)
{
    progenitor("TOURO", "M");
    filho("C1", "VACA1", "TOURO", "2020-01-10");
    filho("C2", "VACA2", "TOURO", "2021-01-15");
    // C3 has no birth date, so the printout includes an undated calf.
    filho("C3", "VACA1", "TOURO", QVariant());
    auto w = listar("TOURO");
    mensagens.expect("Confirma a emissão da Listagem?", msg::Answer::Yes);
    w->bListagem->click();
    QString paginas = prn::dumpPages(printer().lastDocument().pages);
    paginas.replace(DateText::shortDate(QDate::currentDate()), "<hoje>");
    testfiles::compareWithGolden(paginas, "tests/listings/offspring/golden/fListaFilhos_touro.txt");
}

TEST_F(DescendenciaTest, OpenerListsTheTagGiven)
{
    progenitor("VACA", "F");
    filho("C1", "VACA", "T1", "2020-01-10");
    QStringList crias;
    // The callback runs once the window has listed. It records the tag and the first calf, then
    // closes the window so `Listar` can return.
    auto janela = QuandoListada<fListaFilhos>([&crias](fListaFilhos& w) {
        crias << w.Auricular->text() << celula(*w.Linhas(), 1, "Vitelo");
        w.bSair->click();
    });
    clsDescendencia abridor;
    abridor.Listar("VACA");
    EXPECT_TRUE(janela.visto());
    EXPECT_EQ(crias, QStringList({"VACA", "C1"}));
}

}  // namespace

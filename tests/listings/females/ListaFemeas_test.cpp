/*
 * Tests the listing of females by calving class, covering both the table builder and its two
 * windows. The fixture writes animals straight into Animais: animalF adds candidates, cria adds
 * offspring linked to a mother by AuricularMae, and rebanho lays out a herd with one case per
 * rule. ListaFemeas::Construir returns the temporary tables for a selection. fFemeas takes the
 * same selection on screen and opens fFemeas1 with the result, and closing fFemeas1 drops those
 * tables. A parameterised test on a generated folder compares the counts with a per-female lookup.
 */
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "controls/listings/TabelaTemporaria.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "listings/females/ListaFemeas.h"
#include "listings/females/fFemeas.h"
#include "listings/females/fFemeas1.h"
#include "platform/db/Statement.h"
#include "platform/print/PageDump.h"
#include "tests/listings/ListagensFixture.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/QuandoLivre.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/TestFiles.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString marcaFemeas = "PT'F";
// This is the birth window of every selection. rebanho puts UMA on its first day and GEMEOS on its
// last, and both are listed, so both ends are inclusive.
const QDate nascidasDe(2015, 1, 1);
const QDate nascidasAte(2018, 12, 31);

class ListaFemeasTest : public ListagensTest {
protected:
    void SetUp() override
    {
        ListagensTest::SetUp();
        camposDaActualizacao();
        proprietario(1, "Dono Um");
        exploracao(1, marcaFemeas, "Herdade da Aspa");
        exploracao(1, "OUTRA", "Herdade Outra");
        situacoes();
        // Breed 95 is the one animalF writes, so listed rows show "Mertolenga".
        pasta.exec("INSERT INTO TbRacas (Codigo, Designacao) VALUES (95, 'Mertolenga')");
    }

    void animalF(const QString& auricular, const QVariant& nascimento, const QString& sexo = "F",
                 const QString& exploracao = marcaFemeas, const QVariant& situacao = situacaoValida,
                 const QString& mae = {})
    {
        // An empty mother is written as NULL, not as empty text.
        pasta.exec("INSERT INTO Animais (Auricular, DtNascimento, Sexo, Proprietario, Exploracao, Situacao, Raca, "
                   "AuricularMae) VALUES (?, ?, ?, 1, ?, ?, 95, ?)",
                   {auricular, nascimento, sexo, exploracao, situacao, mae.isEmpty() ? QVariant() : QVariant(mae)});
    }
    void cria(const QString& auricular, const QString& mae, const QVariant& nascimento)
    {
        // Offspring are males on another holding with an invalid situation. They are never listed
        // themselves and count only as calvings of the mother named.
        animalF(auricular, nascimento, "M", "LONGE", situacaoInvalida, mae);
    }

    static ListaFemeas::Seleccao seleccao(int tipo)
    {
        // The values, in order, are: births from, births to, class, owner, holding.
        return {nascidasDe, nascidasAte, tipo, 1, marcaFemeas};
    }

    // Ear tag, calvings and last calving of each female listed.
    QStringList listadas(int tipo)
    {
        ListaFemeas::Tabelas t = ListaFemeas::Construir(Arranque::DBase().connection(), seleccao(tipo));
        QStringList linhas;
        // Rows are ordered by ear tag so the comparison is stable; a null last calving reads as
        // empty text.
        db::Statement st(Arranque::DBase().connection(),
                         "SELECT Auricular, NumPartos, DtUltimoParto, Raca1 FROM " + t.femeas->Sql()
                             + " ORDER BY Auricular");
        while (st.step())
            linhas << st.value(0).toString() + "/" + st.value(1).toString() + "/" + st.value(2).toString();
        return linhas;
    }

    static bool semTabelasFemeas()
    {
        db::Connection& ligacao = Arranque::DBase().connection();
        // True only when neither temporary table, ListaFemeas1 nor ListaFemeas2, is left on the
        // connection.
        return !listagens::TabelaTemporaria::Existe(ligacao, listagens::NomeTabelaTemporaria("ListaFemeas1"))
               && !listagens::TabelaTemporaria::Existe(ligacao, listagens::NomeTabelaTemporaria("ListaFemeas2"));
    }

    std::unique_ptr<fFemeas> seleccaoFemeas(int tipo)
    {
        auto w = std::make_unique<fFemeas>();
        w->setImpressora(printer());
        w->DtInf->setDate(nascidasDe);
        w->DtSup->setDate(nascidasAte);
        // The class constant doubles as the combo index, matching the three entries checked in
        // SelectionOpensWithItsDefaults.
        w->TipoParto->setCurrentIndex(tipo);
        w->Proprietario->setmValorNumero(1);
        w->Exploracao->setmValorCodigo(marcaFemeas);
        return w;
    }

    // The herd of every case: who is listed, in which class.
    void rebanho()
    {
        animalF("NUNCA", "2016-01-01");
        animalF("UMA", nascidasDe.toString(Qt::ISODate));
        cria("U1", "UMA", "2019-05-01");
        animalF("GEMEOS", nascidasAte.toString(Qt::ISODate));
        cria("G1", "GEMEOS", "2020-03-03");
        cria("G2", "GEMEOS", "2020-03-03");
        // SEMDATA has one undated and one dated offspring, to show how each counts.
        animalF("SEMDATA", "2016-02-02");
        cria("S1", "SEMDATA", QVariant());
        cria("S2", "SEMDATA", "2021-01-01");
        // Never listed.
        animalF("MACHO", "2016-01-01", "M");
        animalF("VENDIDA", "2016-01-01", "F", marcaFemeas, situacaoInvalida);
        animalF("SEMSITUACAO", "2016-01-01", "F", marcaFemeas, 77);
        animalF("OUTRAEXP", "2016-01-01", "F", "OUTRA");
        animalF("FORA", "2019-01-01");
        animalF("SEMNASCIMENTO", QVariant());
    }
};

TEST_F(ListaFemeasTest, EachClassKeepsItsFemalesCountingEveryRecordedOffspring)
{
    rebanho();
    const struct {
        int tipo;
        QStringList linhas;
    } casos[] = {
        {ListaFemeas::NuncaPariram, {"NUNCA/0/"}},
        {ListaFemeas::ApenasUmaVez, {"UMA/1/2019-05-01"}},
        {ListaFemeas::MaisQueUmaVez, {"GEMEOS/2/2020-03-03", "SEMDATA/2/2021-01-01"}},
    };
    // SEMDATA counts both offspring, but its last calving is the dated one. GEMEOS's twins born on
    // one day count as two. NUNCA shows zero and an empty date.
    for (const auto& c : casos)
        EXPECT_EQ(listadas(c.tipo), c.linhas) << c.tipo;
}

TEST_F(ListaFemeasTest, NoFemaleSaysSoUnderTheListingsTitleAndLeavesNoTable)
{
    animalF("MACHO", "2016-01-01", "M");
    auto w = seleccaoFemeas(ListaFemeas::NuncaPariram);
    // Only a male matches, so the empty-result message comes with the listing's title and no table
    // is kept.
    mensagens.expect("Não existem dados para listar dentro destes limites...").withTitle("Listagem de Fêmeas");
    w->bListagem->click();
    EXPECT_EQ(mensagens.pending(), 0);
    EXPECT_TRUE(semTabelasFemeas());

    // Renaming a lookup table makes the build fail. The error comes under the same title, no table
    // is left, and the rename is undone afterwards.
    pasta.exec("ALTER TABLE TbCores RENAME TO TbCoresFora");
    mensagens.expect("Ocorreu o Erro: ").withTitle("Listagem de Fêmeas");
    w->bListagem->click();
    EXPECT_EQ(mensagens.pending(), 0);
    EXPECT_TRUE(semTabelasFemeas());
    pasta.exec("ALTER TABLE TbCoresFora RENAME TO TbCores");
}

TEST_F(ListaFemeasTest, SelectionOpensWithItsDefaults)
{
    fFemeas w;
    // The defaults are the first of the current year to today, the first class, and no owner.
    EXPECT_EQ(w.DtInf->date(), QDate(Relogio::Hoje().year(), 1, 1));
    EXPECT_EQ(w.DtSup->date(), Relogio::Hoje());
    ASSERT_EQ(w.TipoParto->count(), 3);
    EXPECT_EQ(w.TipoParto->currentText(), "Nunca pariram");
    EXPECT_EQ(w.Proprietario->mValorNumero(), 0);
}

// An empty class still opens the listing; rows show names, the guide as
// number(type), and the tables go when it closes.
TEST_F(ListaFemeasTest, ListingShowsTheFemalesAndItsTablesGoWhenItCloses)
{
    rebanho();
    // GEMEOS gets a guide shown as "123(253)"; SEMDATA's guide of blanks shows as an empty cell.
    pasta.exec("UPDATE Animais SET UltimaGuia = '123', UltimaGuiaTipo = 253, DtUltimaGuia = '2019-02-03', "
               "DtEntrada = '2016-02-01' WHERE Auricular = 'GEMEOS'");
    pasta.exec("UPDATE Animais SET UltimaGuia = '   ', UltimaGuiaTipo = 253 WHERE Auricular = 'SEMDATA'");
    auto w = seleccaoFemeas(ListaFemeas::MaisQueUmaVez);
    QStringList linhas;
    // Runs while the listing window is open, so its tables still exist. The two menu choices open
    // the owner's and the holding's cards, bListagem prints, and bSair closes the window.
    auto janela = QuandoListada<fFemeas1>([&linhas](fFemeas1& r) {
        const FlexGrid& f = *r.Linhas();
        for (int row = 1; row < f.Rows(); ++row)
            linhas << celula(f, row, "Auricular") + "/" + celula(f, row, "Raca") + "/" + celula(f, row, "UltGuia")
                          + "/" + celula(f, row, "NumPartos") + "/" + celula(f, row, "UltParto");
        EXPECT_EQ(f.Cols(), 16);
        EXPECT_EQ(r.registos->text(), "Registos: 2");
        EXPECT_EQ(r.TipoParto->text(), "Pariram mais que uma vez");
        EXPECT_EQ(r.PropNome->text(), "Dono Um");
        EXPECT_FALSE(semTabelasFemeas());
        escolher(r, "mnu_Proprietario");
        escolher(r, "mnu_Exploracao");
        r.bListagem->click();
        r.bSair->click();
    });
    w->bListagem->click();
    EXPECT_TRUE(janela.visto());
    EXPECT_EQ(linhas, QStringList({"GEMEOS/Mertolenga/123(253)/2/" + DateText::shortDate(QDate(2020, 3, 3)),
                                   "SEMDATA/Mertolenga//2/" + DateText::shortDate(QDate(2021, 1, 1))}));
    EXPECT_EQ(aberturas, QStringList({"Proprietario 1", "Exploracao 1 " + marcaFemeas}));
    EXPECT_TRUE(semTabelasFemeas());
    QString paginas = prn::dumpPages(printer().lastDocument().pages);
    // Today's date is masked so the golden pages do not change from day to day.
    paginas.replace(DateText::shortDate(QDate::currentDate()), "<hoje>");
    testfiles::compareWithGolden(paginas, "tests/listings/females/golden/fFemeas1.txt");
}

// The counts filled by one join of the two tables against the lookup of
// each female's row in table two that filled them before, on a generated
// folder: the holdings with most females, every class; and the classes
// share out the females found, none lost, none twice.
class ListaFemeasGerada : public ::testing::TestWithParam<gerador::Predefinicao> {};

TEST_P(ListaFemeasGerada, CountsAreThoseOfTheLookupPerFemaleAndTheClassesShareTheFemales)
{
    // A generated folder, built for the preset this instance runs with.
    PastaGerada pasta(pedidoDeComparacao(GetParam()));
    db::Connection& ligacao = Arranque::DBase().connection();
    // The reference query takes each female's last calving and count one by one from the same
    // female's row in the calvings table, through correlated subqueries.
    const QString antiga = "UPDATE %1 SET DtUltimoParto = (SELECT UltParto FROM %2 AS T2 WHERE T2.Auricular = "
                           "%1.Auricular), NumPartos = (SELECT Partos FROM %2 AS T2 WHERE T2.Auricular = %1.Auricular)";
    // The three owner/holding pairs with the most females, each returned as "owner|holding".
    const QStringList exploracoes = pasta.linhas("SELECT Proprietario, Exploracao FROM Animais WHERE Sexo = 'F' "
                                                 "GROUP BY Proprietario, Exploracao ORDER BY COUNT(*) DESC LIMIT 3");
    ASSERT_EQ(exploracoes.size(), 3);
    int comCrias = 0;
    for (const QString& exploracao : exploracoes) {
        const QStringList chave = exploracao.split(u'|');
        int listadas = 0;
        int encontradas = 0;
        for (int tipo : {ListaFemeas::NuncaPariram, ListaFemeas::ApenasUmaVez, ListaFemeas::MaisQueUmaVez}) {
            const ListaFemeas::Tabelas t = ListaFemeas::Construir(
                ligacao, {QDate(1900, 1, 1), Relogio::Hoje(), tipo, chave[0].toInt(), chave[1]});
            ASSERT_TRUE(t.partos) << exploracao.toStdString();
            encontradas = t.encontradas;
            QStringList novas = pasta.linhas("SELECT * FROM " + t.femeas->Sql());
            // A copy of the built rows has its counts cleared and then refilled by the reference
            // query. The two sets must then be equal row for row.
            pasta.exec("CREATE TEMP TABLE Referencia AS SELECT * FROM " + t.femeas->Sql());
            pasta.exec("UPDATE temp.Referencia SET DtUltimoParto = NULL, NumPartos = NULL");
            pasta.exec(antiga.arg("temp.Referencia", t.partos->Sql()));
            QStringList antigas = pasta.linhas("SELECT * FROM temp.Referencia");
            pasta.exec("DROP TABLE temp.Referencia");
            // Neither query orders its rows, so both are sorted before comparing.
            std::sort(novas.begin(), novas.end());
            std::sort(antigas.begin(), antigas.end());
            EXPECT_EQ(novas, antigas) << exploracao.toStdString() << " " << tipo;
            listadas += int(novas.size());
            if (tipo != ListaFemeas::NuncaPariram)
                comCrias += int(novas.size());
        }
        // The three classes together must list exactly the females the build found, none lost and
        // none twice. encontradas holds the figure from the last build.
        EXPECT_EQ(listadas, encontradas) << exploracao.toStdString();
    }
    // At least one female must have calvings, so the comparison covered filled counts and not only
    // zeros.
    EXPECT_GT(comCrias, 0);
}

INSTANTIATE_TEST_SUITE_P(Pastas, ListaFemeasGerada, ::testing::Values(gerador::Predefinicao::Pequena),
                         [](const auto&) { return "Pequena"; });

}  // namespace

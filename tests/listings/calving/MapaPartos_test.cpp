/*
 * Tests the annual calving map. MapaPartos::Construir builds two temporary tables from a selection
 * of owner, holding, female birth range and year span. MapaPartos::Ler turns them into one Femea
 * per dam, with counts per year and a mean interval in days. fPartosAno1 shows the map in a grid
 * with a totals row, a menu, a column chooser and a printout. The selection window fPartosAno
 * opens the map from bListagem, and the tests check that both tables are gone once the map closes,
 * when nothing is found, or when the database fails. Females are inserted on holding PT'M of owner
 * 1; calves are tied to them only through AuricularMae.
 */
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaListagem.h"
#include "controls/listings/TabelaTemporaria.h"
#include "controls/printouts/TextoListagem.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "data/lookups/Relogio.h"
#include "listings/calving/ImprimirMapaPartos.h"
#include "listings/calving/MapaPartos.h"
#include "listings/calving/fPartosAno.h"
#include "listings/calving/fPartosAno1.h"
#include "listings/calving/fPartosAno2.h"
#include "platform/print/PageDump.h"
#include "tests/listings/ListagensFixture.h"
#include "tests/support/QuandoLivre.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/TestFiles.h"

#include <QComboBox>
#include <QFont>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The quote in the mark checks that the map's queries bind or escape it.
const QString marcaMapa = "PT'M";

class MapaPartosTest : public ListagensTest {
protected:
    // Tree and descendants requests are recorded too, through a second registry kept beside the
    // base fixture's.
    void SetUp() override
    {
        ListagensTest::SetUp();
        camposDaActualizacao();
        proprietario(1, "Dono Um");
        exploracao(1, marcaMapa, "Herdade da Aspa");
        exploracao(1, "OUTRA", "Herdade Outra");
        situacoes();
        pasta.exec("INSERT INTO TbRacas (Codigo, Designacao) VALUES (95, 'Mertolenga')");
        registoMapa_.registar(JanelasAnimal::AbrirArvore,
                              [this](const QString& a, QWidget*) { aberturas << "Arvore " + a; });
        registoMapa_.registar(JanelasAnimal::ListarDescendencia,
                              [this](const QString& a, QWidget*) { aberturas << "Descendencia " + a; });
    }

    // A female of owner 1 with breed 95 and the valid situation. NumCasa is the ear tag's last two
    // characters, so VACA01 gets 01.
    void femea(const QString& auricular, const QDate& nascimento, const QString& exploracao = marcaMapa,
               const QString& nome = {})
    {
        pasta.exec("INSERT INTO Animais (Auricular, DtNascimento, Sexo, Proprietario, Exploracao, Situacao, Raca, "
                   "Nome, NumCasa) VALUES (?, ?, 'F', 1, ?, ?, 95, ?, ?)",
                   {auricular, nascimento.toString(Qt::ISODate), exploracao, situacaoValida, nome,
                    auricular.right(2)});
    }
    // A calf of any holding; an invalid date leaves it undated.
    void cria(const QString& auricular, const QString& mae, const QDate& nascimento)
    {
        // Calves belong to owner 9 and holding LONGE, away from the map's holding, and are linked
        // to their dam only by AuricularMae.
        pasta.exec("INSERT INTO Animais (Auricular, DtNascimento, Sexo, AuricularMae, Proprietario, Exploracao) "
                   "VALUES (?, ?, 'M', ?, 9, 'LONGE')",
                   {auricular, nascimento.isValid() ? QVariant(nascimento.toString(Qt::ISODate)) : QVariant(), mae});
    }

    // Females born from 2010 to 2015 on PT'M of owner 1, with calvings counted from anoI to anoS.
    static MapaPartos::Seleccao seleccao(int anoI, int anoS)
    {
        MapaPartos::Seleccao s;
        s.nascidasDe = QDate(2010, 1, 1);
        s.nascidasAte = QDate(2015, 12, 31);
        s.anoI = anoI;
        s.anoS = anoS;
        s.proprietario = 1;
        s.exploracao = marcaMapa;
        return s;
    }

    // A null maes table is read as an empty map. Otherwise Ler reads both tables by the names
    // Construir gave them.
    QList<MapaPartos::Femea> mapa(const MapaPartos::Seleccao& s)
    {
        db::Connection& ligacao = Arranque::DBase().connection();
        MapaPartos::Tabelas t = MapaPartos::Construir(ligacao, s);
        if (!t.maes)
            return {};
        return MapaPartos::Ler(ligacao, t.partos->Nome(), t.maes->Nome());
    }

    // True only when neither temporary table exists, under the names NomeTabelaTemporaria gives
    // ListaPartosAnos1 and ListaPartosAnos2.
    static bool semTabelas()
    {
        db::Connection& ligacao = Arranque::DBase().connection();
        return !listagens::TabelaTemporaria::Existe(ligacao, listagens::NomeTabelaTemporaria("ListaPartosAnos1"))
               && !listagens::TabelaTemporaria::Existe(ligacao, listagens::NomeTabelaTemporaria("ListaPartosAnos2"));
    }

    // The selection window chosen on the test holding.
    std::unique_ptr<fPartosAno> seleccaoJanela(int anoI, int anoS)
    {
        // Years are chosen by their text. Both must therefore lie in the combos' list of ten years
        // either side of today; findText returns -1 otherwise, and that leaves the combo without a
        // choice.
        auto w = std::make_unique<fPartosAno>();
        w->setImpressora(printer());
        w->DtInf->setDate(QDate(2010, 1, 1));
        w->DtSup->setDate(QDate(2015, 12, 31));
        w->Proprietario->setmValorNumero(1);
        w->Exploracao->setmValorCodigo(marcaMapa);
        w->AnoS->setCurrentIndex(w->AnoS->findText(QString::number(anoS)));
        w->AnoI->setCurrentIndex(w->AnoI->findText(QString::number(anoI)));
        return w;
    }

    // The map window over tables the selection built, shown and filled.
    struct MapaAberto {
        std::unique_ptr<fPartosAno> comandos;
        MapaPartos::Tabelas tabelas;
        std::unique_ptr<fPartosAno1> janela;
    };
    // Builds the tables straight from seleccao rather than through the window, and points
    // fComandos at the selection window that m keeps. Members are destroyed in reverse order, so
    // the map window goes before its tables and the selection window. The wait lasts until Livre
    // reports the window free.
    MapaAberto abrirMapa(int anoI, int anoS)
    {
        MapaAberto m;
        m.comandos = seleccaoJanela(anoI, anoS);
        m.tabelas = MapaPartos::Construir(Arranque::DBase().connection(), seleccao(anoI, anoS));
        m.janela = std::make_unique<fPartosAno1>(nullptr, printer());
        m.janela->fComandos = m.comandos.get();
        m.janela->sTabela = m.tabelas.partos->Nome();
        m.janela->sTabela1 = m.tabelas.maes->Nome();
        m.janela->nAnoI = anoI;
        m.janela->nAnoS = anoS;
        m.janela->show();
        EXPECT_TRUE(QTest::qWaitFor([&m] { return Livre(*m.janela); }));
        return m;
    }

    // The first subtotal row below the headings, which here is the totals row; -1 when there is
    // none.
    static int linhaTotais(const FlexGrid& f)
    {
        for (int r = f.FixedRows(); r < f.Rows(); ++r)
            if (f.IsSubtotal(r))
                return r;
        return -1;
    }

    // Model rows exclude the fixed rows, so grid row 2 under two fixed rows is model row 0. The
    // click lands at the centre of that row's first cell.
    static void clicarMapa(GrelhaListagem& g, int row, Qt::MouseButton botao)
    {
        const QRect r = g.visualRect(g.model()->index(row - g.FlexGrid()->FixedRows(), 0));
        QTest::mouseClick(g.viewport(), botao, {}, r.center());
    }

    // Replaces today's short date with <hoje>, as the births tests do, so the golden pages stay
    // fixed.
    QString paginas()
    {
        QString texto = prn::dumpPages(printer().lastDocument().pages);
        return texto.replace(DateText::shortDate(QDate::currentDate()), "<hoje>");
    }

private:
    ui::RegistoAbridores registoMapa_;
};

// One female per case, her calves' dates as offsets in days from a base;
// the counts shown are those of the map's years.
struct CasoMapa {
    const char* nome;
    QDate base;
    std::vector<int> crias;  // -1: an undated calf
    int anoI;
    int anoS;
    QMap<int, int> anos;  // empty: she has no row
    qint32 intervalo;
};

// Joins the map fixture with gtest's parameter interface, so each CasoMapa runs with a fresh data
// folder.
class MapaPartosCasos : public MapaPartosTest, public ::testing::WithParamInterface<CasoMapa> {};

TEST_P(MapaPartosCasos, CountsDistinctCalvingDatesPerYearAndTheirMeanInterval)
{
    const CasoMapa& c = GetParam();
    femea("VACA01", QDate(2012, 4, 1));
    // Calves are named CRIA0, CRIA1 and so on in list order. A negative offset makes the calf
    // undated.
    for (size_t i = 0; i < c.crias.size(); ++i)
        cria("CRIA" + QString::number(i), "VACA01", c.crias[i] < 0 ? QDate() : c.base.addDays(c.crias[i]));
    const QList<MapaPartos::Femea> femeas = mapa(seleccao(c.anoI, c.anoS));
    if (c.anos.isEmpty()) {
        EXPECT_TRUE(femeas.isEmpty()) << c.nome;
        return;
    }
    ASSERT_EQ(femeas.size(), 1) << c.nome;
    QMap<int, int> anos;
    // Years Ler reports outside anoI to anoS are dropped, so each case lists only the map's years.
    for (auto it = femeas[0].partosPorAno.cbegin(); it != femeas[0].partosPorAno.cend(); ++it)
        if (it.key() >= c.anoI && it.key() <= c.anoS)
            anos[it.key()] = it.value();
    EXPECT_EQ(anos, c.anos) << c.nome;
    EXPECT_EQ(femeas[0].intervaloMedio, c.intervalo) << c.nome;
    EXPECT_EQ(femeas[0].raca, "Mertolenga");
    EXPECT_EQ(femeas[0].situacao, "Presente");
}

// Same-day twins count once and give no interval. In tresNoAno the calvings fall on 10 January, 10
// May and 10 November 2020; the gaps of 121 and 184 days average 152.5, shown as 152. A .5 mean
// goes to the even whole number: 300.5 gives 300 and 301.5 gives 302. In partoPosteriorConta the
// 2021 calving lies past anoS yet still enters the mean, with gaps of 342 and 380 giving 361. An
// undated calf is ignored, and calvings only before the years leave no row.
INSTANTIATE_TEST_SUITE_P(
    Casos, MapaPartosCasos,
    ::testing::Values(
        CasoMapa{"gemeos", QDate(2020, 3, 1), {0, 0}, 2020, 2020, {{2020, 1}}, 0},
        CasoMapa{"tresNoAno", QDate(2020, 1, 10), {0, 121, 305}, 2020, 2020, {{2020, 3}}, 152},
        CasoMapa{"partoPosteriorConta", QDate(2019, 3, 10), {0, 342, 722}, 2019, 2020, {{2019, 1}, {2020, 1}}, 361},
        CasoMapa{"meioParaPar300", QDate(2016, 1, 1), {0, 300, 601}, 2016, 2018, {{2016, 2}, {2017, 1}}, 300},
        CasoMapa{"meioParaPar302", QDate(2016, 1, 1), {0, 301, 603}, 2016, 2018, {{2016, 2}, {2017, 1}}, 302},
        CasoMapa{"foraDosAnos", QDate(2015, 6, 1), {0, 400}, 2019, 2020, {}, 0},
        CasoMapa{"semData", QDate(2020, 6, 1), {-1, 0}, 2020, 2020, {{2020, 1}}, 0}),
    [](const ::testing::TestParamInfo<CasoMapa>& info) { return std::string(info.param.nome); });

// The birth range's ends, another holding, a female without calves.
TEST_F(MapaPartosTest, TakesTheHoldingsFemalesBornInsideTheWholeRange)
{
    const MapaPartos::Seleccao s = seleccao(2020, 2020);
    // Both ends of the birth range are included, and the days just outside are not. OUTRA-EXP is
    // on another holding and SEM-CRIAS has no calf, so two dams remain.
    femea("NO-INICIO", s.nascidasDe);
    femea("NO-FIM", s.nascidasAte);
    femea("ANTES", s.nascidasDe.addDays(-1));
    femea("DEPOIS", s.nascidasAte.addDays(1));
    femea("OUTRA-EXP", QDate(2012, 1, 1), "OUTRA");
    femea("SEM-CRIAS", QDate(2012, 1, 1));
    for (const QString mae : {"NO-INICIO", "NO-FIM", "ANTES", "DEPOIS", "OUTRA-EXP"})
        cria("C-" + mae, mae, QDate(2020, 5, 5));
    QStringList listadas;
    for (const MapaPartos::Femea& f : mapa(s))
        listadas << f.auricular;
    EXPECT_EQ(listadas, QStringList({"NO-FIM", "NO-INICIO"}));
}

TEST_F(MapaPartosTest, SelectionWindowYearListsNeverCross)
{
    fPartosAno w;
    const int ano = Relogio::Hoje().year();
    // The lists run from ten years before the current year to ten after, 21 entries, so index i
    // stands for year ano - 10 + i.
    ASSERT_EQ(w.AnoI->count(), 21);
    EXPECT_EQ(w.AnoI->itemText(0), QString::number(ano - 10));
    EXPECT_EQ(w.AnoS->itemText(20), QString::number(ano + 10));
    EXPECT_EQ(w.AnoI->currentText(), QString::number(ano - 5));
    EXPECT_EQ(w.AnoS->currentText(), QString::number(ano));
    EXPECT_EQ(w.DtInf->date(), QDate(ano - 5, 1, 1));
    EXPECT_EQ(w.DtSup->date(), Relogio::Hoje());

    const struct {
        QComboBox* lista;
        int indice;
        int anoI;
        int anoS;
    } passos[] = {{w.AnoI, 15, 15, 15}, {w.AnoS, 3, 3, 3}, {w.AnoS, 8, 3, 8}, {w.AnoI, 5, 5, 8}};
    for (const auto& p : passos) {
        p.lista->setCurrentIndex(p.indice);
        emit p.lista->activated(p.indice);
        EXPECT_EQ(w.AnoI->currentIndex(), p.anoI);
        EXPECT_EQ(w.AnoS->currentIndex(), p.anoS);
    }
}

TEST_F(MapaPartosTest, NothingToMapSaysSoAndLeavesNoTable)
{
    femea("VACA01", QDate(2012, 1, 1));
    cria("C1", "VACA01", QDate(2016, 1, 1));
    // No owner; then calvings only outside the years.
    auto w = seleccaoJanela(2019, 2020);
    // The second window keeps owner 1, but its only calving, in 2016, lies outside 2019 to 2020,
    // so the same message is expected.
    w->Proprietario->setmValorNumero(0);
    mensagens.expect("Não existem dados para listar dentro destes limites...").withTitle("Mapa Anual de Partos");
    w->bListagem->click();
    w = seleccaoJanela(2019, 2020);
    mensagens.expect("Não existem dados para listar dentro destes limites...").withTitle("Mapa Anual de Partos");
    w->bListagem->click();
    EXPECT_EQ(mensagens.pending(), 0);
    EXPECT_TRUE(semTabelas());
}

TEST_F(MapaPartosTest, AnEngineErrorIsToldUnderTheMapsTitleAndLeavesNoTable)
{
    femea("VACA01", QDate(2012, 1, 1));
    cria("C1", "VACA01", QDate(2020, 1, 1));
    // With the breeds table renamed, building the map fails in the database. The message is
    // expected under the map's title, and the table is renamed back at the end.
    pasta.exec("ALTER TABLE TbRacas RENAME TO TbRacasFora");
    auto w = seleccaoJanela(2020, 2020);
    mensagens.expect("Ocorreu o Erro: ").withTitle("Mapa Anual de Partos");
    w->bListagem->click();
    EXPECT_EQ(mensagens.pending(), 0);
    EXPECT_TRUE(semTabelas());
    pasta.exec("ALTER TABLE TbRacasFora RENAME TO TbRacas");
}

TEST_F(MapaPartosTest, ConfirmingOpensTheMapAndItsTablesGoWhenItCloses)
{
    femea("VACA01", QDate(2012, 1, 1), marcaMapa, "Estrela");
    cria("C1", "VACA01", QDate(2020, 1, 1));
    cria("C2", "VACA01", QDate(2021, 1, 1));
    auto w = seleccaoJanela(2020, 2021);
    QStringList vistos;
    // QuandoListada runs once the map is listed. It reads grid row 2, the first dam under the two
    // heading rows, and checks that the tables still exist while the map is open.
    auto janela = QuandoListada<fPartosAno1>([&vistos](fPartosAno1& m) {
        const FlexGrid& f = *m.Linhas();
        vistos << celula(f, 2, "Auricular") << celula(f, 2, "Nome") << celula(f, 2, "Ano_2020")
               << celula(f, 2, "Intervalo") << m.registos->text() << m.PropNome->text() << m.ExpDesignacao->text()
               << m.DtInf->text();
        EXPECT_FALSE(semTabelas());
        m.bSair->click();
    });
    w->bListagem->click();
    EXPECT_TRUE(janela.visto());
    // An interval of 366 is the number of days from 1 January 2020 to 1 January 2021, since 2020
    // is a leap year.
    EXPECT_EQ(vistos, QStringList({"VACA01", "Estrela", "1", "366", "Registos: 1", "Dono Um", "Herdade da Aspa",
                                   DateText::shortDate(QDate(2010, 1, 1))}));
    EXPECT_TRUE(semTabelas());
}

TEST_F(MapaPartosTest, MapShowsYearColumnsTotalsAndKeepsAnEmptyYearsTotalBlank)
{
    femea("VACA01", QDate(2012, 1, 1));
    femea("VACA02", QDate(2012, 1, 1));
    cria("A1", "VACA01", QDate(2019, 2, 1));
    cria("A2", "VACA01", QDate(2019, 9, 1));
    cria("B1", "VACA02", QDate(2019, 3, 1));
    cria("B2", "VACA02", QDate(2021, 3, 1));
    MapaAberto m = abrirMapa(2019, 2021);
    const FlexGrid& f = *m.janela->Linhas();
    ASSERT_EQ(f.FixedRows(), 2);
    QStringList chaves, banda, legendas;
    for (int c = 0; c < f.Cols(); ++c) {
        chaves << f.ColKey(c);
        banda << f.TextMatrix(0, c);
        legendas << f.TextMatrix(1, c);
    }
    EXPECT_EQ(chaves, QStringList({"Auricular", "Numcasa", "Sigla", "DtNascimento", "Raca", "Nome", "Situacao",
                                   "Ano_2019", "Ano_2020", "Ano_2021", "Intervalo"}));
    // Every column from the eighth on, the three years and Int.Médio, shares one band heading.
    EXPECT_EQ(banda.mid(7), QStringList(4, "Número de Partos / Intervalo"));
    EXPECT_EQ(legendas.mid(6), QStringList({"Situação", "2019", "2020", "2021", "Int.Médio"}));
    // Two heading rows, two dams and the totals row make five rows, with the totals at index 4.
    ASSERT_EQ(f.Rows(), 5);
    const int totais = linhaTotais(f);
    ASSERT_EQ(totais, 4);
    EXPECT_EQ(celula(f, totais, "Auricular"), "Totais");
    EXPECT_EQ(celula(f, totais, "Ano_2019"), "3");
    // No calving in 2020 leaves that total blank rather than 0, and the interval column gets no
    // total.
    EXPECT_EQ(celula(f, totais, "Ano_2020"), "");
    EXPECT_EQ(celula(f, totais, "Ano_2021"), "1");
    EXPECT_EQ(celula(f, totais, "Intervalo"), "");
    EXPECT_TRUE(f.data(f.index(totais - f.FixedRows(), f.ColIndex("Ano_2019")), Qt::FontRole).value<QFont>().bold());

    EXPECT_EQ(celula(f, 2, "Ano_2019"), "2");
    EXPECT_EQ(celula(f, 2, "Ano_2020"), "");
    // VACA01 calved on 1 February and 1 September 2019, 212 days apart. VACA02 calved on 1 March
    // 2019 and 1 March 2021, 731 days apart, because 2020 is a leap year.
    EXPECT_EQ(celula(f, 2, "Intervalo"), "212");
    EXPECT_EQ(celula(f, 3, "Intervalo"), "731");
    EXPECT_EQ(celula(f, 2, "DtNascimento"), DateText::shortDate(QDate(2012, 1, 1)));
    EXPECT_EQ(f.ColDataType(f.ColIndex("DtNascimento")), grid::TipoData);
    EXPECT_EQ(m.janela->registos->text(), "Registos: 2");

    // Sorted by a heading, the dams move and the totals stay under them.
    m.janela->Grelha->horizontalHeader()->sectionClicked(f.ColIndex("Intervalo"));
    QApplication::processEvents();
    ASSERT_EQ(linhaTotais(f), 4);
    EXPECT_EQ(celula(f, 2, "Auricular"), "VACA01");
    m.janela->Grelha->horizontalHeader()->sectionClicked(f.ColIndex("Intervalo"));
    QApplication::processEvents();
    EXPECT_EQ(celula(f, 2, "Auricular"), "VACA02");
    EXPECT_EQ(celula(f, linhaTotais(f), "Ano_2019"), "3");
}

TEST_F(MapaPartosTest, YearColumnsStayAndOthersMoveOnlyAmongTheFirstSeven)
{
    femea("VACA01", QDate(2012, 1, 1));
    cria("A1", "VACA01", QDate(2019, 2, 1));
    MapaAberto m = abrirMapa(2019, 2020);
    GrelhaListagem& g = *m.janela->Grelha;
    const FlexGrid& f = *m.janela->Linhas();
    const struct {
        const char* chave;
        int para;
        int fica;
    } movimentos[] = {{"Ano_2019", 2, 7}, {"Ano_2020", 9, 8}, {"Nome", 8, 5}, {"Intervalo", 1, 1}, {"Sigla", 6, 6}};
    for (const auto& mv : movimentos) {
        g.horizontalHeader()->moveSection(g.horizontalHeader()->visualIndex(f.ColIndex(mv.chave)), mv.para);
        EXPECT_EQ(f.ColIndex(mv.chave), mv.fica) << mv.chave;
    }
}

TEST_F(MapaPartosTest, MenuOpensOnADamsRowOnlyAndReachesHerCards)
{
    femea("VACA01", QDate(2012, 1, 1));
    cria("A1", "VACA01", QDate(2019, 2, 1));
    MapaAberto m = abrirMapa(2019, 2019);
    fPartosAno1& w = *m.janela;
    GrelhaListagem& g = *w.Grelha;

    // A right-click on the totals row or on the heading opens no menu. One on the dam's row does,
    // and the items then act on that dam.
    clicarMapa(g, linhaTotais(*w.Linhas()), Qt::RightButton);
    EXPECT_FALSE(w.mnu->isVisible());
    QTest::mouseClick(g.horizontalHeader()->viewport(), Qt::RightButton, {}, QPoint(5, 3));
    EXPECT_FALSE(w.mnu->isVisible());
    clicarMapa(g, 2, Qt::RightButton);
    EXPECT_TRUE(w.mnu->isVisible());
    w.mnu->hide();
    for (const char* item : {"mnu_FichaAnimal", "mnu_Arvore", "mnu_Descendencia"})
        escolher(w, item);
    EXPECT_EQ(aberturas, QStringList({"Animal VACA01", "Arvore VACA01", "Descendencia VACA01"}));
}

TEST_F(MapaPartosTest, ChooserHidesNomeOnScreenAndInPrintAndCancelKeepsAll)
{
    femea("VACA01", QDate(2012, 1, 1), marcaMapa, "Estrela");
    cria("A1", "VACA01", QDate(2019, 2, 1));
    MapaAberto m = abrirMapa(2019, 2020);
    fPartosAno1& w = *m.janela;
    const FlexGrid& f = *w.Linhas();

    // The chooser lists the columns other than the ear tag and the years, and the callback unticks
    // Nome each time. Escape cancels, so only the confirmed pass hides Nome.
    const auto escolherColunas = [&w](bool confirmar) {
        QStringList itens;
        QuandoModal<fPartosAno2> escolha([&itens, confirmar](fPartosAno2& e) {
            for (int i = 0; i < e.Lista->count(); ++i) {
                itens << e.Lista->item(i)->text();
                if (e.Lista->item(i)->text() == "Nome")
                    e.Lista->item(i)->setCheckState(Qt::Unchecked);
            }
            if (confirmar)
                e.bConfirmar->click();
            else
                QTest::keyClick(&e, Qt::Key_Escape);
        });
        w.bColunas->click();
        EXPECT_TRUE(escolha.visto());
        return itens;
    };
    EXPECT_EQ(escolherColunas(false), QStringList({"Num.Casa", "Sigla/Ferro", "Dt.Nascimento", "Raça", "Nome",
                                                   "Situação", "Int.Médio"}));
    EXPECT_FALSE(f.ColHidden(f.ColIndex("Nome")));
    escolherColunas(true);
    EXPECT_TRUE(f.ColHidden(f.ColIndex("Nome")));

    // Printing asks for confirmation under "Mapa de Partos". Once answered Yes, the pages leave
    // out the hidden Nome, so Estrela is absent while the closing count is still printed.
    mensagens.expect("Confirma a impressão do Mapa?", msg::Answer::Yes).withTitle("Mapa de Partos");
    w.bListagem->click();
    EXPECT_EQ(mensagens.pending(), 0);
    EXPECT_FALSE(paginas().contains("Estrela"));
    EXPECT_TRUE(paginas().contains("\"Total de Registos Listados: \""));
}

// Twelve dams: thirteen body rows, the totals in bold under a rule, and
// twelve counted; a column the user hid takes no room.
TEST_F(MapaPartosTest, PrintoutOfTwelveDamsMatchesItsGoldenPages)
{
    for (int i = 1; i <= 12; ++i) {
        // Ear tags are padded to two digits, from VACA01 to VACA12.
        const QString vaca = QStringLiteral("VACA%1").arg(i, 2, 10, QLatin1Char('0'));
        femea(vaca, QDate(2012, 1, i));
        cria("A" + vaca, vaca, QDate(2019, 1, i));
        // Every third dam (VACA03, 06, 09 and 12) also calves in 2020. That gives 2020 a total of
        // 4 against 12 in 2019.
        if (i % 3 == 0)
            cria("B" + vaca, vaca, QDate(2020, 2, i));
    }
    MapaAberto m = abrirMapa(2019, 2021);
    FlexGrid& f = *m.janela->Linhas();
    // Sigla is hidden on the grid itself, not through the chooser.
    f.setColHidden(f.ColIndex("Sigla"), true);
    mensagens.expect("Confirma a impressão do Mapa?", msg::Answer::Yes);
    m.janela->bListagem->click();
    const QString texto = paginas();
    EXPECT_TRUE(texto.contains("Total de Registos Listados: ")) << texto.toStdString();
    testfiles::compareWithGolden(texto, "tests/listings/calving/golden/fPartosAno1.txt");
}

// Seventy-one dams and the totals fill the first page: the break after the
// last row opens a page for the closing rule and the count.
TEST_F(MapaPartosTest, ALastRowFillingItsPageLeavesTheCountToTheNext)
{
    // Seventy-one dams born and calving one day apart, all calvings in 2019, so each row holds a
    // single count.
    for (int i = 1; i <= 71; ++i) {
        const QString vaca = QStringLiteral("VACA%1").arg(i, 2, 10, QLatin1Char('0'));
        femea(vaca, QDate(2012, 1, 1).addDays(i));
        cria("A" + vaca, vaca, QDate(2019, 1, 1).addDays(i));
    }
    MapaAberto m = abrirMapa(2019, 2021);
    mensagens.expect("Confirma a impressão do Mapa?", msg::Answer::Yes);
    m.janela->bListagem->click();
    const auto& paginas = printer().lastDocument().pages;
    // VACA71 and the totals both fit on the first page; only the closing count moves to the
    // second.
    ASSERT_EQ(paginas.size(), 2u);
    QStringList segunda;
    for (const prn::TextItem& t : paginas[1].texts())
        segunda << t.text;
    EXPECT_TRUE(segunda.contains("Total de Registos Listados: "));
    EXPECT_TRUE(segunda.contains("71"));
    EXPECT_FALSE(segunda.contains("VACA71"));
    EXPECT_FALSE(segunda.contains("Totais"));
    testfiles::compareWithGolden(this->paginas(), "tests/listings/calving/golden/fPartosAno1_quebra.txt");
}

// Ten years of columns sharing the page, calvings every other year.
TEST_F(MapaPartosTest, PrintoutOfTenYearsMatchesItsGoldenPage)
{
    for (int i = 1; i <= 4; ++i) {
        const QString vaca = QStringLiteral("VACA%1").arg(i);
        femea(vaca, QDate(2012, 1, i));
        // Dam i calves in 2016 + i and every second year after it up to 2026. VACA1 calves in
        // 2017, 2019 and so on to 2025, while VACA4 calves from 2020 to 2026, so each dam leaves
        // alternate year columns empty.
        for (int ano = 2016 + i; ano <= 2026; ano += 2)
            cria(QStringLiteral("C%1_%2").arg(i).arg(ano), vaca, QDate(ano, 3, i));
    }
    MapaAberto m = abrirMapa(2017, 2026);
    mensagens.expect("Confirma a impressão do Mapa?", msg::Answer::Yes);
    m.janela->bListagem->click();
    testfiles::compareWithGolden(paginas(), "tests/listings/calving/golden/fPartosAno1_anos.txt");
}

// The printout on a grid of its own: a count of 1234 in a column wide
// enough for three digits, and the left margin from the settings.
TEST_F(MapaPartosTest, PrintoutShortensANumberFromTheRightAndHonoursTheLeftMargin)
{
    FlexGrid f;
    f.setFixedRows(2);
    f.setRows(2);
    f.setCols(3);
    const QStringList chaves = {"Auricular", "Ano_2020", "Intervalo"};
    for (int c = 0; c < 3; ++c) {
        f.setColKey(c, chaves[c]);
        f.setTextMatrix(0, c, c == 0 ? "Auricular" : "Número de Partos / Intervalo");
        f.setTextMatrix(1, c, c == 1 ? "2020" : chaves[c]);
    }
    // One data row whose 2020 count, 1234, has four digits.
    f.AddItem({"VACA01", 1234, ""});

    GravarIni("Configuracao", "MargemEsq", "0");
    printer().setFont(printouts::Fonte("Arial", 7.5));
    // Both widths are measured in Arial 7.5, the font set on the printer just above.
    const double tres = printer().TextWidth("123");
    const double quatro = printer().TextWidth("1234");
    // 184 mm shared by 18400 twips: a twip per hundredth of a millimetre.
    const int meio = int((tres + 2 + (quatro - tres) / 2) * 100);
    f.setColWidth(0, 2000);
    f.setColWidth(1, meio);
    // The third column takes the rest of the 18400 twips, so the three columns fill the width.
    f.setColWidth(2, 18400 - 2000 - meio);
    MapaPartos::ImprimirMapaPartos(printer(), f, {});
    QString texto = paginas();
    EXPECT_TRUE(texto.contains("] \"123\"")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("\"1234\""));
    // A left margin of 0 still starts the rule at 15.00, while one of 20 moves it to 20.00.
    EXPECT_TRUE(texto.contains("  line 15.00 "));

    GravarIni("Configuracao", "MargemEsq", "20");
    MapaPartos::ImprimirMapaPartos(printer(), f, {});
    texto = paginas();
    EXPECT_TRUE(texto.contains("  line 20.00 "));
    EXPECT_FALSE(texto.contains("  line 15.00 "));
}

}  // namespace

/*
 * Tests the three guide consultation windows. They cover the 253 entries and exits, the 255
 * declarations and the 376 records: the texts each grid shows, per-grid filtering, header sorting,
 * opening the editor from a row, printed listings and screenshots. SetUp adds owners and guides to
 * the `Guias253Fixture` data. Each window is built afterwards in its test and read at once through
 * `modelo`, `painel` and the helpers `linhas` and `numeros`. In `text()`, row 0 is the header line
 * and data row i is row i + 1. `numeros` and model indexes count data rows from 0.
 */
#include "documents/consulta/fConsultaGuias253.h"
#include "documents/consulta/fConsultaGuias255.h"
#include "documents/consulta/fConsultaGuias376.h"

#include "documents/consulta/ModeloGuias.h"
#include "documents/consulta/clsGuias253Saidas.h"
#include "documents/editarguia/fEditaGuia253.h"
#include "data/lookups/Relogio.h"
#include "platform/print/PageDump.h"
#include "platform/print/Printer.h"
#include "tests/documents/guias253/Guias253Fixture.h"
#include "tests/support/Fotografia.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/TestFiles.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

#include <memory>

namespace {

class ConsultaGuiasTeste : public Guias253Fixture {
protected:
    void SetUp() override
    {
        Guias253Fixture::SetUp();
        // Álvaro and Zé sit on either side of Ana, so sorting by name shows the order accented
        // letters take.
        pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (10, 'Álvaro'), (11, 'Zé')");
        // Entries: E1 from the supplier into DES, E2 with an empty country.
        guia("E000002", 0, "NULL", 0, 5, "D'OURO", 8, "DES", "");
        // E000002 is stored before E000001, so grids listing E000001 first show they order by
        // number rather than by storage.
        guia("E000001", 0, "1", 0, 5, "X", 8, "DES", "");
        // Exits: to the slaughterhouse with an empty SaiPara, to a client
        // and to one no longer on file, to an own holding, a country 3.
        guia("S000001", 1, "0", -1, 7, "ORI", 0, "", "MAT1");
        // S000002 goes to owner 9 with a name. S000003 goes to owner 99, who has no Proprietarios
        // row, so its destination owner shows empty.
        guia("S000002", 1, "1", 1, 7, "ORI", 9, "CLI9", "");
        guia("S000003", 1, "2", 1, 7, "ORI", 99, "CLX", "");
        guia("S000004", 1, "3", 2, 7, "ORI", 8, "DES", "");
        // Only S000004 gets a certificate, so every other row shows a blank certificate column.
        pasta.exec("UPDATE Guias253 SET Certificado = 'C-9', DtCertificado = '2026-05-30' WHERE Numero = 'S000004'");
        // D000003 has no issue date and no TipoB, to test how empty values show and sort.
        pasta.exec("INSERT INTO Guias255 (Numero, DtEmissao, Proprietario, Exploracao, DtPeriodoInf, DtPeriodoSup,"
                   " TipoB) VALUES ('D000001', '2026-06-01', 7, 'ORI', '2026-05-01', '2026-05-31', 0),"
                   " ('D000002', '2026-06-02', 10, 'ALV', NULL, NULL, 1), ('D000003', NULL, 11, 'ZE', NULL, NULL, NULL)");
        pasta.exec("INSERT INTO Guias376 (Numero, Proprietario, Exploracao, DtComunicacao, DtMorte, Auricular,"
                   " NumAlternativo, DtCarga, Matricula, CodINGA) VALUES ('R000001', 8, 'DES', '2026-06-03',"
                   " '2026-06-02', 'VEN1', 'ALT1', '2026-06-04', '12-AB-34', '777')");
    }

    // SaiPara -1 leaves it empty.
    void guia(const QString& numero, int sentido, const QString& pais, int saiPara, qint32 origem,
              const QString& origemExp, qint32 destino, const QString& destinoExp, const QString& matadouro)
    {
        // `pais` is written into the SQL text, so a caller can pass NULL or a number as SQL. The
        // other values are bound, and a negative `saiPara` binds as Null.
        pasta.exec("INSERT INTO Guias253 (Numero, Sentido, Pais, SaiPara, OrigemProp, OrigemExp, DtSaida,"
                   " DestinoProp, DestinoExp, DestinoMatadouro) VALUES (?, ?, " +
                       pais + ", ?, ?, ?, '2026-06-02', ?, ?, ?)",
                   {numero, sentido, saiPara < 0 ? QVariant() : QVariant(saiPara), origem, origemExp, destino,
                    destinoExp, matadouro});
    }
    static QStringList linhas(const ModeloGuias& m)
    {
        QStringList r;
        for (int row = 0; row < m.rows(); ++row) {
            QStringList c;
            for (int col = 0; col < m.columns(); ++col)
                c << m.text(row, col);
            r << c.join('|');
        }
        return r;
    }
    // Only data rows are read, index 0 being the first row after the header.
    static QStringList numeros(const ModeloGuias& m)
    {
        QStringList r;
        for (int i = 0; i < m.NumRegistos(); ++i)
            r << m.numero(i);
        return r;
    }
};

}  // namespace

// The texts of every column, by the rules of each data source.
TEST_F(ConsultaGuiasTeste, EachDataSourceShowsItsColumnsByItsRules)
{
    fConsultaGuias253 j;
    for (int s = 0; s < j.separadores(); ++s)
        QAbstractItemModelTester tester(j.modelo(s), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QString d = QDate(2026, 6, 2).toString(QLocale().dateFormat(QLocale::ShortFormat));
    // The dates are taken from the model itself, so the expected rows do not depend on the
    // locale's date format. Country 1 shows "Comunidade" and Null shows "Portugal"; origin owner 5
    // shows as "Fornecedor".
    EXPECT_EQ(linhas(*j.modelo(0)),
              (QStringList{"Número da Guia|País|Certificado|Prop.Origem|Expl.Origem|Data de Saída|Prop.Destino|"
                           "Expl.Destino",
                           "E000001|Comunidade| |Fornecedor|X|" + j.modelo(0)->text(1, 5) + "|Bruno|DES",
                           "E000002|Portugal| |Fornecedor|D'OURO|" + j.modelo(0)->text(1, 5) + "|Bruno|DES"}));
    const QString data = j.modelo(1)->text(1, 6);
    EXPECT_FALSE(data.isEmpty());
    // An empty SaiPara shows as "Matadouro" with the slaughterhouse in the last column. Countries
    // 0, 1 and 2 show as Portugal, País Comunitário and País Terceiro, and country 3 shows empty.
    // The certificate's date part is taken from the model after "C-9 ".
    EXPECT_EQ(linhas(*j.modelo(1)).mid(1),
              (QStringList{"S000001|Matadouro|Portugal| |Ana|ORI|" + data + "|||MAT1",
                           "S000002|Cliente|País Comunitário| |Ana|ORI|" + data + "|Cliente Nove|CLI9|",
                           "S000003|Cliente|País Terceiro| |Ana|ORI|" + data + "||CLX|",
                           "S000004|Exploração Interna||C-9 " + j.modelo(1)->text(4, 3).mid(4) + "|Ana|ORI|" +
                               data + "|Bruno|DES|"}));
    EXPECT_EQ(j.modelo(1)->headerData(10, Qt::Horizontal).toString(), "");
    EXPECT_EQ(j.painel(0)->text(), "Entradas: 2");
    EXPECT_EQ(j.painel(1)->text(), "Saidas: 4");

    fConsultaGuias255 d255;
    QAbstractItemModelTester tester255(d255.modelo(0), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Row 0 is the header. TipoB 1 shows "Sim", while both 0 and Null show empty.
    EXPECT_EQ(d255.modelo(0)->text(0, 6), "Modelo -B");
    EXPECT_EQ(d255.modelo(0)->text(1, 6), "");
    EXPECT_EQ(d255.modelo(0)->text(2, 6), "Sim");
    EXPECT_EQ(d255.modelo(0)->text(3, 6), "");
    EXPECT_EQ(d255.modelo(0)->text(2, 2), "Álvaro");
    EXPECT_EQ(d255.painel(0)->text(), "Entradas: 3");

    fConsultaGuias376 r376;
    EXPECT_EQ(linhas(*r376.modelo(0)).mid(1),
              QStringList{"R000001|Bruno|DES|" + r376.modelo(0)->text(1, 3) + "|" + r376.modelo(0)->text(1, 4) +
                          "|VEN1|ALT1|" + r376.modelo(0)->text(1, 7) + "|12-AB-34|777"});
    EXPECT_EQ(r376.painel(0)->text(), "Registos: 1");
    EXPECT_EQ(r376.windowTitle(), "Consulta de Movimentos (Mod.376-B/DGV)");
}

// Each grid keeps its own filter; a cancelled dialog changes nothing; the
// builder's condition runs over the query, aliases and apostrophes too.
TEST_F(ConsultaGuiasTeste, EachGridFiltersOnItsOwn)
{
    fConsultaGuias253 j;
    // The doubled apostrophe reaches the query as written and finds D'OURO. The filter button's
    // image marks a filter on the current tab only, and changes as the tab changes.
    j.AplicarFiltro(0, Crivex1::FltFiltro, "Guias253.OrigemExp = 'D''OURO'");
    EXPECT_EQ(numeros(*j.modelo(0)), QStringList{"E000002"});
    EXPECT_EQ(j.painel(0)->text(), "Entradas: 1");
    EXPECT_EQ(j.bFiltrar->property("imagem").toString(), "filtroa1");
    EXPECT_EQ(j.modelo(1)->NumRegistos(), 4);
    j.Tb->setCurrentIndex(1);
    EXPECT_EQ(j.bFiltrar->property("imagem").toString(), "filtroa");
    j.AplicarFiltro(1, Crivex1::FltFiltro, "Guias253.SaiPara = 1 or Guias253.Numero = 'S000004'");
    EXPECT_EQ(numeros(*j.modelo(1)), (QStringList{"S000002", "S000003", "S000004"}));
    // A cancelled dialog keeps the filter in force; clearing brings back both entries.
    j.AplicarFiltro(0, Crivex1::FltCancelado, QString());
    EXPECT_EQ(numeros(*j.modelo(0)), QStringList{"E000002"});
    EXPECT_TRUE(j.filtroActivo(0));
    j.AplicarFiltro(0, Crivex1::FltLimpo, QString());
    EXPECT_EQ(j.modelo(0)->NumRegistos(), 2);
    EXPECT_FALSE(j.filtroActivo(0));

    // A condition the engine refuses is said, and the grid stays.
    mensagens.expect("NaoExiste").withTitle("E R R O");
    // The failed condition leaves the exits grid with the three rows of its earlier filter.
    j.AplicarFiltro(1, Crivex1::FltFiltro, "Guias253.NaoExiste = 1");
    EXPECT_EQ(j.modelo(1)->NumRegistos(), 3);

    fConsultaGuias255 d;
    // The lower-case 'álvaro' finds Álvaro, so the filter's comparison ignores case for accented
    // letters too.
    d.AplicarFiltro(0, Crivex1::FltFiltro, "Guias255.Proprietario1 = 'álvaro'");
    EXPECT_EQ(numeros(*d.modelo(0)), QStringList{"D000002"});
    fConsultaGuias376 r;
    // The only 376 record belongs to owner 8, so filtering on Ana leaves none.
    r.AplicarFiltro(0, Crivex1::FltFiltro, "Guias376.Proprietario1 = 'Ana'");
    EXPECT_EQ(r.modelo(0)->NumRegistos(), 0);
}

// A header click sorts in one query (names in Portuguese order, dates as
// dates); the next load is in number order again.
TEST_F(ConsultaGuiasTeste, AHeaderSortLastsUntilTheNextLoad)
{
    fConsultaGuias255 d;
    d.show();
    QHeaderView* h = d.gEntradas->horizontalHeader();
    // A first click sorts ascending by name (Álvaro, Ana, Zé), and a second click on the same
    // header reverses it.
    h->sectionClicked(2);
    EXPECT_EQ(numeros(*d.modelo(0)), (QStringList{"D000002", "D000001", "D000003"}));  // Álvaro, Ana, Zé
    h->sectionClicked(2);
    EXPECT_EQ(numeros(*d.modelo(0)), (QStringList{"D000003", "D000001", "D000002"}));
    // Clicking another header sorts ascending by date, with the empty date before the others.
    h->sectionClicked(1);
    EXPECT_EQ(numeros(*d.modelo(0)), (QStringList{"D000003", "D000001", "D000002"}));  // empty date first
    // Reloading drops the header sort and returns to number order.
    d.CarregarGuias(QString());
    EXPECT_EQ(numeros(*d.modelo(0)), (QStringList{"D000001", "D000002", "D000003"}));
}

// The editor opened from a row; an annulled guide is gone from its grid
// when the editor closes, and the filter holds.
TEST_F(ConsultaGuiasTeste, AGuideAnnulledInItsEditorLeavesTheGrid)
{
    fConsultaGuias253 j;
    j.show();
    j.AplicarFiltro(1, Crivex1::FltFiltro, "Guias253.SaiPara = 1");
    j.Tb->setCurrentIndex(1);
    // After the filter, the exits are S000002 and S000003; index row 1, counted from the first
    // data row, is S000003.
    j.gSaidas->setCurrentIndex(j.modelo(1)->index(1, 0));
    // `mensagens` answers Yes to the delete confirmation that `bEliminarGuia` raises inside the
    // editor.
    mensagens.expect("Confirma a eliminação da Guia?", msg::Answer::Yes);
    QString aberta;
    QuandoModal<fEditaGuia253> editor([&](fEditaGuia253& e) {
        aberta = e.Numero->text();
        e.bEliminarGuia->click();
    });
    // The editor runs modally; `QuandoModal` reads its number and annuls the guide, and the grid
    // reloads once the editor closes.
    j.bConsultar->trigger();
    EXPECT_TRUE(editor.visto());
    EXPECT_EQ(aberta, "S000003");
    EXPECT_EQ(numeros(*j.modelo(1)), QStringList{"S000002"});
    EXPECT_EQ(j.painel(1)->text(), "Saidas: 1");
    // Only the exits grid changes; the entries grid keeps its two rows.
    EXPECT_EQ(j.modelo(0)->NumRegistos(), 2);

    // Nothing current: nothing opens.
    j.gSaidas->setCurrentIndex({});
    // With no current row, Consultar opens no editor, and no `QuandoModal` is waiting for one.
    j.Consultar(1);
}

TEST_F(ConsultaGuiasTeste, TheListingsPrintTheirGrids)
{
    // Output is kept so that `lastDocument()` holds the printed pages for comparison.
    prn::currentPrinter().setOutput(prn::Output::Keep);
    const struct {
        std::function<JanelaConsultaGuias*()> janela;
        int separador;
        const char* golden;
    } casos[] = {
        {[] { return new fConsultaGuias253; }, 0, "listagem-253-entradas.txt"},
        {[] { return new fConsultaGuias253; }, 1, "listagem-253-saidas.txt"},
        {[] { return new fConsultaGuias255; }, 0, "listagem-255.txt"},
        {[] { return new fConsultaGuias376; }, 0, "listagem-376.txt"},
    };
    for (const auto& c : casos) {
        // Whatever an earlier test left on the printer.
        prn::currentPrinter().setFont(prn::Font{});
        prn::currentPrinter().setOrientation(prn::Portrait);
        std::unique_ptr<JanelaConsultaGuias> j(c.janela());
        j->Tb->setCurrentIndex(c.separador);
        mensagens.expect("Confirma a emissão da Listagem?", msg::Answer::Yes).withTitle("Impressão");
        j->bListagem->trigger();
        // Once the listing is done, `Fita` must no longer be visible.
        EXPECT_FALSE(j->Fita->isVisible());
        QString dump = prn::dumpPages(prn::currentPrinter().lastDocument().pages);
        // Today's date, in each format a page may use, becomes `<hoje>` so the golden files do not
        // depend on the day of the run.
        for (const char* f : {"dd-MM-yyyy", "dd/MM/yyyy", "dd-MM-yy"})
            dump.replace(Relogio::Hoje().toString(f), "<hoje>");
        testfiles::compareWithGolden(dump, QString("tests/documents/consulta/golden/") + c.golden);
    }
}

// Each window is saved as an image under its class name.
TEST_F(ConsultaGuiasTeste, Screenshots)
{
    fConsultaGuias253 a;
    guardarImagem(a, "fConsultaGuias253");
    fConsultaGuias255 b;
    guardarImagem(b, "fConsultaGuias255");
    fConsultaGuias376 c;
    guardarImagem(c, "fConsultaGuias376");
}

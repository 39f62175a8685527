/*
 * Tests the births listing. Declarations in Guias255 and their birth lines in Guias255L are read
 * by DadosPartos::LerPartos for a selection and shown in fListaPartos1, whose grid, count label,
 * observation text, menu and printout are checked. The fixture adds the two upgrade columns the
 * queries use, plus owner 12 with holding PT'B and owner 13 without a holding; each test then
 * inserts its own declarations and births. abrir reads the rows into SN and sets Seleccao before
 * showing the window, then processes pending events. The last test drives the selection window
 * fListaPartos and catches the modal listing it opens.
 */
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "listings/births/DadosPartos.h"
#include "listings/births/fListaPartos.h"
#include "listings/births/fListaPartos1.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "data/lookups/Relogio.h"
#include "tests/support/QuandoModal.h"
#include "platform/print/PageDump.h"
#include "tests/listings/ListagensFixture.h"
#include "tests/support/TestFiles.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <tuple>

namespace {

class ListaPartosTest : public ListagensTest {
protected:
    // Adds only Animais.Sigla and Guias255L.TipoMovimento, using the same only-if-missing check as
    // camposDaActualizacao.
    void SetUp() override
    {
        ListagensTest::SetUp();
        // Fields an older folder gains at the structure upgrade.
        for (const auto& [tabela, campo, tipo] : {std::tuple{"Animais", "Sigla", "TEXT"},
                                                  std::tuple{"Guias255L", "TipoMovimento", "INTEGER"}})
            if (!pasta.valor(QStringLiteral("SELECT count(*) FROM pragma_table_info('%1') WHERE name = '%2'")
                                 .arg(tabela, campo))
                     .toInt())
                pasta.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(tabela, campo, tipo));
        proprietario(12, "Dono Doze");
        // The quote in the mark PT'B checks that every query binds the mark or escapes it. Owner
        // 13 gets no holding record.
        exploracao(12, "PT'B", "Herdade");
        proprietario(13, "Dono Treze");
    }
    void declaracao(const QString& numero, qint32 proprietario, const QString& exploracao)
    {
        pasta.exec("INSERT INTO Guias255 (Numero, Proprietario, Exploracao) VALUES (?, ?, ?)",
                   {numero, proprietario, exploracao});
    }
    // tipo fills TipoMovimento and defaults to 0. An empty sire is stored as NULL, and the date as
    // ISO text.
    void nascimento(const QString& numero, int linha, const QString& mae, const QDate& data, const QString& vitelo,
                    const QString& pai = {}, int tipo = 0)
    {
        pasta.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, AuricularMae, DtNascimento, Auricular, "
                   "AuricularPai) VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {numero, tipo, linha, mae, data.toString(Qt::ISODate), vitelo,
                    pai.isEmpty() ? QVariant() : QVariant(pai)});
    }
    // Covers the whole of 2024, both ends included, and leaves the owner restriction at its
    // default.
    DadosPartos::SeleccaoPartos ano() const
    {
        DadosPartos::SeleccaoPartos s;
        s.DtNascInf = QDate(2024, 1, 1);
        s.DtNascSup = QDate(2024, 12, 31);
        return s;
    }
    // The window gets the fixture's printer, so its printouts are read back from
    // printer().lastDocument(). SN is read before the window is shown.
    std::unique_ptr<fListaPartos1> abrir(const DadosPartos::SeleccaoPartos& s)
    {
        auto w = std::make_unique<fListaPartos1>(nullptr, printer());
        w->SN = DadosPartos::LerPartos(Arranque::DBase(), s);
        w->Seleccao = s;
        w->show();
        QApplication::processEvents();
        return w;
    }
};

TEST_F(ListaPartosTest, BirthsOfBothModelsByDamAndDateWithTheirAnimalsFields)
{
    declaracao("N1", 12, "PT'B");
    declaracao("N2", 12, "PT'B");
    declaracao("N3", 13, "PT'X");  // holding without a record: out
    nascimento("N1", 1, "MAE-B", QDate(2024, 12, 31), "VIT-1", "PAI-1");
    nascimento("N2", 1, "MAE-B", QDate(2024, 1, 1), "VIT-2");
    nascimento("N2", 2, "MAE-A", QDate(2024, 6, 1), "VIT-3");
    nascimento("N2", 3, "MAE-A", QDate(2025, 1, 1), "VIT-4");  // outside
    nascimento("N2", 4, "MAE-A", QDate(2024, 6, 2), "VIT-5", {}, 1);  // an occurrence line
    nascimento("N3", 1, "MAE-C", QDate(2024, 6, 1), "VIT-6");
    pasta.exec("INSERT INTO Animais (Auricular, Sexo, NumCasa) VALUES ('VIT-1', 'f', '101'), ('VIT-2', '', NULL)");
    pasta.exec("INSERT INTO Animais (Auricular, Sexo, NumCasa, Sigla) VALUES ('MAE-B', 'F', '7', 'TB7')");

    // Three of the six births remain. VIT-4 falls in 2025, VIT-5 is a line of movement type 1, and
    // VIT-6 is on a holding with no record. The rest come out by dam and then by date: MAE-A's
    // VIT-3 first, then MAE-B's 1 January VIT-2 before its 31 December VIT-1.
    auto w = abrir(ano());
    const FlexGrid& f = *w->Linhas();
    QStringList vitelos;
    for (int r = 1; r < f.Rows(); ++r)
        vitelos << celula(f, r, "MarcaVitelo");
    EXPECT_EQ(vitelos, QStringList({"VIT-3", "VIT-2", "VIT-1"}));
    EXPECT_EQ(w->registos->text(), "Registos: 3");
    const int r1 = linhaCom(f, "MarcaVitelo", "VIT-1");
    // VIT-1's lowercase 'f' still reads as Fêmea. VIT-2 has an empty sex and VIT-3 has no Animais
    // row, and both read as Macho.
    EXPECT_EQ(celula(f, r1, "SexoVitelo"), "Fêmea");
    EXPECT_EQ(celula(f, r1, "NumCasaVitelo"), "101");
    // The dam's house number and Sigla come from MAE-B's own Animais row, not from the calf's.
    EXPECT_EQ(celula(f, r1, "NumCasaMae"), "7");
    EXPECT_EQ(celula(f, r1, "Sigla"), "TB7");
    EXPECT_EQ(celula(f, r1, "MarcaPai"), "PAI-1");
    // The owner is shown as the name followed by the number in brackets.
    EXPECT_EQ(celula(f, r1, "Proprietario"), "Dono Doze [12]");
    EXPECT_EQ(celula(f, linhaCom(f, "MarcaVitelo", "VIT-2"), "SexoVitelo"), "Macho");
    EXPECT_EQ(celula(f, linhaCom(f, "MarcaVitelo", "VIT-3"), "SexoVitelo"), "Macho");

    // The menu items act on the current row, so VIT-1's row is selected first. Each expected entry
    // is the fixture's record of one item.
    w->Linhas()->setRow(r1);
    for (const char* item : {"mnu_FichaMae", "mnu_FichaVitelo", "mnu_FichaProprietario", "mnu_FichaExploracao",
                             "mnu_Guia"})
        escolher(*w, item);
    EXPECT_EQ(aberturas, QStringList({"Animal MAE-B", "Animal VIT-1", "Proprietario 12", "Exploracao 12 PT'B",
                                      "Guia 255 N1"}));

    // Restricted to another owner and holding: nothing.
    DadosPartos::SeleccaoPartos s = ano();
    // With cProp set, only declarations of the chosen owner and holding count: none for 13 and
    // PT'X, and all three births of the year for 12 and PT'B.
    s.cProp = true;
    s.Proprietario = 13;
    s.Exploracao = "PT'X";
    EXPECT_TRUE(DadosPartos::LerPartos(Arranque::DBase(), s).isEmpty());
    s.Proprietario = 12;
    s.Exploracao = "PT'B";
    EXPECT_EQ(DadosPartos::LerPartos(Arranque::DBase(), s).size(), 3);
}

TEST_F(ListaPartosTest, TheObservationHasASecondLineOnlyWhenRestricted)
{
    declaracao("N1", 12, "PT'B");
    nascimento("N1", 1, "MAE-A", QDate(2024, 3, 3), "VIT-1");
    DadosPartos::SeleccaoPartos s = ano();
    auto w = abrir(s);
    // Without restriction, the observation is a single sentence with both ends of the range in
    // short date form.
    EXPECT_EQ(w->Obs(), "Nascimentos entre " + DateText::shortDate(s.DtNascInf) + " e "
                            + DateText::shortDate(s.DtNascSup) + ".");
    // Today's date in the pages is replaced by <hoje>, so the golden file does not change from day
    // to day.
    const auto dump = [this] {
        QString paginas = prn::dumpPages(printer().lastDocument().pages);
        return paginas.replace(DateText::shortDate(QDate::currentDate()), "<hoje>");
    };
    w->bListagem->click();
    testfiles::compareWithGolden(dump(), "tests/listings/births/golden/fListaPartos1_todos.txt");
    // Only Seleccao is changed, not SN. The printout below therefore lists the same row, and the
    // observation gains a second line after \r\n naming the holding and the owner's name.
    s.cProp = true;
    s.Exploracao = "PT'B";
    s.NomeProprietario = "Dono Doze";
    w->Seleccao = s;
    const QStringList linhas = w->Obs().split("\r\n");
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[1], "Ocorridos na exploração PT'B do proprietário Dono Doze.");

    w->bListagem->click();
    testfiles::compareWithGolden(dump(), "tests/listings/births/golden/fListaPartos1.txt");
}

// The selection: opened without restriction over this year; the owner and
// holding chosen stay while unticked and count again when ticked.
TEST_F(ListaPartosTest, SelectionKeepsItsRestrictionAcrossUntickingAndOpensTheListing)
{
    declaracao("N1", 12, "PT'B");
    declaracao("N2", 13, "PT'X");
    pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (13, 'PT''X', 'Outra')");
    // The window defaults to this year up to Relogio::Hoje, so both births are placed within that
    // range: one on 1 January and one today.
    const QDate hoje = Relogio::Hoje();
    nascimento("N1", 1, "MAE-A", QDate(hoje.year(), 1, 1), "VIT-1");
    nascimento("N2", 1, "MAE-B", hoje, "VIT-2");
    fListaPartos w;
    w.setImpressora(printer());
    EXPECT_EQ(w.DtNascInf->date(), QDate(hoje.year(), 1, 1));
    EXPECT_EQ(w.DtNascSup->date(), hoje);
    EXPECT_FALSE(w.cProp->isChecked());
    EXPECT_FALSE(w.frProp->isEnabled());
    EXPECT_TRUE(w.Proprietario->Locked());

    // QuandoModal runs the callback on the fListaPartos1 that bConfirmar opens. The callback
    // collects the calves of its SN and whether its selection was restricted, then closes it with
    // bSair. visto is expected afterwards to confirm that the listing was seen.
    const auto confirmar = [&w](QStringList& vitelos, bool& restrita) {
        QuandoModal<fListaPartos1> listagem([&vitelos, &restrita](fListaPartos1& l) {
            for (const DadosPartos::LinhaParto& p : l.SN)
                vitelos << p.Auricular;
            restrita = l.Seleccao.cProp;
            l.bSair->click();
        });
        w.bConfirmar->click();
        EXPECT_TRUE(listagem.visto());
    };
    w.cProp->setChecked(true);
    EXPECT_TRUE(w.frProp->isEnabled());
    EXPECT_FALSE(w.Proprietario->Locked());
    w.Proprietario->setmValorNumero(12);
    w.Exploracao->setmValorCodigo("PT'B");
    // Unticking after choosing 12 and PT'B keeps those choices in the combos, yet the listing gets
    // both calves and an unrestricted selection.
    w.cProp->setChecked(false);
    QStringList vitelos;
    bool restrita = true;
    confirmar(vitelos, restrita);
    EXPECT_EQ(vitelos, QStringList({"VIT-1", "VIT-2"}));
    EXPECT_FALSE(restrita);
    EXPECT_EQ(w.Exploracao->mValorCodigo(), "PT'B");

    w.cProp->setChecked(true);
    vitelos.clear();
    confirmar(vitelos, restrita);
    EXPECT_EQ(vitelos, QStringList({"VIT-1"}));
    EXPECT_TRUE(restrita);

    // A range lying wholly after today finds no births. The window then shows the scripted message
    // instead of a listing, and pending() of 0 confirms the message was consumed.
    w.DtNascInf->setDate(hoje.addDays(1));
    w.DtNascSup->setDate(hoje.addDays(2));
    mensagens.expect("Não há registos para listar...").withTitle("Listagem de Partos");
    w.bConfirmar->click();
    EXPECT_EQ(mensagens.pending(), 0);
}

}  // namespace

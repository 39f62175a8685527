/*
 * Tests the herd-on-a-date listing: the table builder, its selection and result windows, and the
 * stocking density calculated from that table. The fixture adds an owner and holding PT'H.
 * presente makes a female's book line on that holding, livro writes it, and listar builds the
 * table with EfectivoData::Construir and reads its ear tags. The table lives on the connection
 * that built it and goes when the returned object is destroyed. EncabecamentoDataTest extends the
 * fixture with a herd of animals by birth date, which it feeds to CalculoEncabecamento::Calcular.
 */
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "controls/listings/TabelaTemporaria.h"
#include "core/DateText.h"
#include "core/FormatoNumero.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "platform/db/Statement.h"
#include "listings/herd/CalculoEncabecamento.h"
#include "listings/herd/EfectivoData.h"
#include "listings/herd/fEfectivoData.h"
#include "listings/herd/fEfectivoData1.h"
#include "listings/herd/fEfectivoData2.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/print/PageDump.h"
#include "tests/listings/ListagensFixture.h"
#include "tests/support/QuandoLivre.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/TestFiles.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The reference day for every selection and book line in these tests.
const QDate D(2024, 6, 15);
const QString marcaHerd = "PT'H";

class EfectivoDataTest : public ListagensTest {
protected:
    void SetUp() override
    {
        ListagensTest::SetUp();
        situacoes();
        proprietario(1, "Dono Um");
        exploracao(1, marcaHerd, "Herdade");
    }

    // An invalid exit date leaves the line open. Every animal is a female born on 1 January 2020
    // unless a test changes it.
    LinhaLivro presente(int linha, const QString& auricular, const QDate& entrada, const QDate& saida = {})
    {
        LinhaLivro l;
        l.exploracao = marcaHerd;
        l.linha = linha;
        l.auricular = auricular;
        l.sexo = "F";
        l.nascimento = QDate(2020, 1, 1);
        l.entrada = entrada;
        l.saida = saida;
        return l;
    }

    EfectivoData::Seleccao seleccao() const
    {
        EfectivoData::Seleccao s;
        s.proprietario = 1;
        s.exploracao = marcaHerd;
        s.referencia = D;
        return s;
    }

    // Reads through the connection given, since each connection sees only its own table of that
    // name.
    static QStringList auriculares(db::Connection& ligacao, const listagens::TabelaTemporaria& t)
    {
        QStringList a;
        db::Statement q(ligacao, "SELECT Auricular FROM " + t.Sql() + " ORDER BY Auricular");
        while (q.step())
            a << q.value(0).toString();
        return a;
    }
    QStringList listar(const EfectivoData::Seleccao& s)
    {
        auto t = EfectivoData::Construir(Arranque::DBase().connection(), s);
        // The ear tags are read before t goes out of scope; the tests below show the table is gone
        // once its object is.
        return auriculares(Arranque::DBase().connection(), *t);
    }
};

TEST_F(EfectivoDataTest, TakesTheLinesOpenOnTheReferenceDay)
{
    // A line that enters and leaves on D itself counts as present.
    livro(presente(1, "A-NO-DIA", D, D));
    livro(presente(2, "B-DEPOIS", D.addDays(1)));
    livro(presente(3, "C-SAIU-ANTES", D.addDays(-30), D.addDays(-1)));
    livro(presente(4, "D-ABERTA", D.addDays(-30)));
    LinhaLivro l = presente(5, "E-ANULADA", D.addDays(-30));
    // A line with Eliminada set is dropped; one with it null is kept.
    l.eliminada = 1;
    livro(l);
    l = presente(6, "F-FLAG-NULA", D.addDays(-30));
    l.eliminada = {};
    livro(l);
    // Of G-DUAS's three lines, the one closed before D drops out and the two open ones are both
    // listed, so the ear tag appears twice.
    livro(presente(7, "G-DUAS", D.addDays(-30), D.addDays(-20)));
    livro(presente(8, "G-DUAS", D.addDays(-10)));
    livro(presente(9, "G-DUAS", D.addDays(-5)));
    // Same owner, other holding: left out.
    l = presente(10, "H-OUTRA-EXPL", D.addDays(-30));
    l.exploracao = "PT";
    livro(l);
    // Times of day on the reference day still count.
    livro(presente(11, "I-A-TARDE", D));
    pasta.exec("UPDATE Livros SET EntDataEntrada = '2024-06-15 16:00:00' WHERE Linha = 11");

    // Left out are B, entered the day after; C, gone the day before; E, marked deleted; and H, on
    // another holding.
    EXPECT_EQ(listar(seleccao()), QStringList({"A-NO-DIA", "D-ABERTA", "F-FLAG-NULA", "G-DUAS",
                                               "G-DUAS", "I-A-TARDE"}));
}

TEST_F(EfectivoDataTest, FiltersBySexAndByBirthDatesKeepingUndatedAnimals)
{
    struct Animal {
        QString auricular;
        QString sexo;
        QDate nascimento;
    };
    const QList<Animal> animais = {{"M-NASC-INF", "M", QDate(2021, 1, 1)}, {"F-NASC-SUP", "F", QDate(2022, 12, 31)},
                                   {"F-ANTES", "F", QDate(2020, 12, 31)},  {"M-DEPOIS", "M", QDate(2023, 1, 1)},
                                   {"F-SEM-DATA", "F", {}},                {"X-SEM-SEXO", "", QDate(2021, 6, 1)}};
    int linha = 0;
    for (const Animal& a : animais) {
        // Every animal enters ten days before D, so only the filters decide.
        LinhaLivro l = presente(++linha, a.auricular, D.addDays(-10));
        l.sexo = a.sexo;
        l.nascimento = a.nascimento;
        livro(l);
    }
    struct Caso {
        QString sexo;
        bool filtrar;
        QStringList esperados;
    };
    const QList<Caso> casos = {
        {"", false, {"F-ANTES", "F-NASC-SUP", "F-SEM-DATA", "M-DEPOIS", "M-NASC-INF", "X-SEM-SEXO"}},
        {"M", false, {"M-DEPOIS", "M-NASC-INF"}},
        {"F", false, {"F-ANTES", "F-NASC-SUP", "F-SEM-DATA"}},
        {"", true, {"F-NASC-SUP", "F-SEM-DATA", "M-NASC-INF", "X-SEM-SEXO"}},
    };
    // An empty sex keeps every animal, even the one without a sex. The birth range is inclusive at
    // both ends: M-NASC-INF sits on its first day and F-NASC-SUP on its last. With the filter on,
    // an undated animal is still kept.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sexo.toStdString() + (c.filtrar ? " nascidos" : ""));
        EfectivoData::Seleccao s = seleccao();
        s.sexo = c.sexo;
        s.filtrarNascimento = c.filtrar;
        // The dates are set in every case but take effect only when filtrarNascimento is on; the
        // first three cases list animals outside them.
        s.nascidosDe = QDate(2021, 1, 1);
        s.nascidosAte = QDate(2022, 12, 31);
        EXPECT_EQ(listar(s), c.esperados);
    }
}

// Each workstation its own table; another one's write lock blocks nothing;
// nothing is left behind.
TEST_F(EfectivoDataTest, TwoConnectionsListAtOnceAndAColleaguesWriteLockBlocksNothing)
{
    livro(presente(1, "A1", D.addDays(-10)));
    LinhaLivro l = presente(2, "B1", D.addDays(-10));
    l.exploracao = "PT2";
    livro(l);

    // A second connection on the same file builds alongside, while a third holds the write lock
    // with BEGIN IMMEDIATE throughout the build.
    db::Connection outra;
    outra.open(Arranque::DBase().path());
    db::Connection colega;
    colega.open(Arranque::DBase().path());
    colega.execute("BEGIN IMMEDIATE");
    {
        auto minha = EfectivoData::Construir(Arranque::DBase().connection(), seleccao());
        EfectivoData::Seleccao s = seleccao();
        s.exploracao = "PT2";
        auto dela = EfectivoData::Construir(outra, s);
        // Both tables share one name, yet each connection reads back only its own holding's line.
        EXPECT_EQ(minha->Nome(), dela->Nome());
        EXPECT_EQ(auriculares(Arranque::DBase().connection(), *minha), QStringList({"A1"}));
        EXPECT_EQ(auriculares(outra, *dela), QStringList({"B1"}));
    }
    // The lock is released before the checks that both tables are gone.
    colega.execute("ROLLBACK");
    EXPECT_FALSE(listagens::TabelaTemporaria::Existe(Arranque::DBase().connection(), EfectivoData::NomeTabela()));
    EXPECT_FALSE(listagens::TabelaTemporaria::Existe(outra, EfectivoData::NomeTabela()));
    // No name starting with the literal "_TMP_" (underscores escaped in LIKE) is left in the
    // file's schema.
    EXPECT_EQ(pasta.valor("SELECT count(*) FROM sqlite_master WHERE name LIKE '\\_TMP\\_%' ESCAPE '\\'").toInt(), 0);
}

TEST_F(EfectivoDataTest, SelectionWindowRunsOnEscShowsTheHerdAndDropsTheTable)
{
    // A1 has an animal record with house number 12. A0 has none, so its number and situation cells
    // stay empty.
    animal("A1", situacaoValida, "12");
    livro(presente(1, "A1", D.addDays(-10)));
    livro(presente(2, "A0", D.addDays(-10)));
    // A colleague saving meanwhile holds the work file's write lock.
    db::Connection colega;
    colega.open(Arranque::DBase().path());
    colega.execute("BEGIN IMMEDIATE");
    fEfectivoData w;
    w.setImpressora(printer());
    w.show();
    w.DtReferencia->setDate(D);

    // No owner, then no holding: a beep each, nothing built.
    QTest::keyClick(&w, Qt::Key_Escape);
    w.Proprietario->setmValorNumero(1);
    w.bConfirmar->click();
    EXPECT_EQ(mensagens.beeps(), 2);
    w.Exploracao->setmValorCodigo(marcaHerd);

    QStringList linhas;
    // Runs while the result window is open, so its table exists. Row 2 is A1, since rows come in
    // ear-tag order.
    auto resultado = QuandoListada<fEfectivoData1>([&linhas](fEfectivoData1& r) {
        const FlexGrid& f = *r.Linhas();
        for (int row = 1; row < f.Rows(); ++row)
            linhas << celula(f, row, "Auricular") + "/" + celula(f, row, "Sexo") + "/" + celula(f, row, "NumCasa")
                          + "/" + celula(f, row, "Situacao");
        EXPECT_EQ(r.registos->text(), "Registos: 2");
        EXPECT_EQ(r.Sexo->text(), "<Todos>");
        EXPECT_EQ(r.DtReferencia->text(), DateText::shortDate(D));
        EXPECT_TRUE(listagens::TabelaTemporaria::Existe(Arranque::DBase().connection(), r.sTabela));
        // Choosing a row opens its animal's card.
        emit r.Grelha->Escolheu(2, {});
        r.bSair->click();
    });
    // With owner and holding set, Esc now runs the listing and opens the result window.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(resultado.visto());
    // The selection window stays open after the result closes, and the table has been dropped.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(linhas, QStringList({"A0/Fêmea//", "A1/Fêmea/12/Presente"}));
    EXPECT_EQ(aberturas, QStringList({"Animal A1"}));
    EXPECT_FALSE(listagens::TabelaTemporaria::Existe(Arranque::DBase().connection(), EfectivoData::NomeTabela()));
    // The query is left on the clipboard, with the holding's apostrophe doubled inside the SQL
    // literal.
    const QString texto = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(texto.startsWith("SELECT L.Auricular")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("L.Exploracao = 'PT''H'")) << texto.toStdString();
}

TEST_F(EfectivoDataTest, NoQualifyingLineOpensNothingAndLeavesNoTable)
{
    livro(presente(1, "A1", D.addDays(1)));
    fEfectivoData w;
    w.Proprietario->setmValorNumero(1);
    w.Exploracao->setmValorCodigo(marcaHerd);
    w.DtReferencia->setDate(D);
    // The only line enters the day after D, so nothing qualifies: no window opens and no table is
    // left.
    w.bConfirmar->click();
    EXPECT_FALSE(listagens::TabelaTemporaria::Existe(Arranque::DBase().connection(), EfectivoData::NomeTabela()));

    // The birth range: off at opening; unticked again, its dates go back.
    EXPECT_FALSE(w.frDatas->isEnabled());
    w.chkDtNascimento->setChecked(true);
    EXPECT_TRUE(w.frDatas->isEnabled());
    w.DtInf->setDate(QDate(2020, 1, 1));
    w.DtSup->setDate(QDate(2021, 1, 1));
    w.chkDtNascimento->setChecked(false);
    EXPECT_FALSE(w.frDatas->isEnabled());
    // Unticking resets the range to 1 January 1900 and today.
    EXPECT_EQ(w.DtInf->date(), QDate(1900, 1, 1));
    EXPECT_EQ(w.DtSup->date(), Relogio::Hoje());
}

// An engine error while the table is built: said once, under the
// program's error title, and nothing left behind.
TEST_F(EfectivoDataTest, AnEngineErrorIsToldAndLeavesNoTable)
{
    livro(presente(1, "A1", D.addDays(-10)));
    // Renaming the situations table makes the build fail; the rename is undone at the end.
    pasta.exec("ALTER TABLE TbSituacoes RENAME TO TbSituacoesFora");
    fEfectivoData w;
    w.Proprietario->setmValorNumero(1);
    w.Exploracao->setmValorCodigo(marcaHerd);
    w.DtReferencia->setDate(D);
    mensagens.expect("Ocorreu o Erro: ").withTitle("E R R O");
    w.bConfirmar->click();
    // Exactly the one expected message was shown, so none is pending.
    EXPECT_EQ(mensagens.pending(), 0);
    EXPECT_FALSE(listagens::TabelaTemporaria::Existe(Arranque::DBase().connection(), EfectivoData::NomeTabela()));
    pasta.exec("ALTER TABLE TbSituacoesFora RENAME TO TbSituacoes");
}

class EncabecamentoDataTest : public EfectivoDataTest {
protected:
    // The herd's table with one line per animal, each born on its date.
    std::unique_ptr<listagens::TabelaTemporaria> herd(const QList<std::pair<QDate, int>>& nascidos)
    {
        int n = 0;
        for (const auto& [nascimento, situacao] : nascidos) {
            // Ear tags run PT0001, PT0002 and so on, in list order. Each animal has its situation
            // and a book line entered the day before D.
            const QString auricular = QStringLiteral("PT%1").arg(++n, 4, 10, QChar('0'));
            animal(auricular, situacao);
            LinhaLivro l = presente(n, auricular, D.addDays(-1));
            l.nascimento = nascimento;
            livro(l);
        }
        return EfectivoData::Construir(Arranque::DBase().connection(), seleccao());
    }
    static QList<std::pair<QDate, int>> vezes(int n, const QDate& nascimento, int situacao = situacaoValida)
    {
        // n identical (birth date, situation) pairs.
        return QList<std::pair<QDate, int>>(n, {nascimento, situacao});
    }
};

TEST_F(EncabecamentoDataTest, ThreeCalvesFiveYearlingsAndTenCowsMakeThirteenUnits)
{
    // The coefficients per class are 0 up to 6 months, 0.6 from 6 to 24, and 1.0 beyond.
    Arranque::CoefEncabec0to6 = 0.0;
    Arranque::CoefEncabec6to24 = 0.6;
    Arranque::CoefEncabec24toN = 1.0;
    // There are 21 animals, but the two with an invalid situation and the one with situation 77
    // are not counted: 3 + 5 + 10 = 18.
    auto t = herd(vezes(3, D.addMonths(-2)) + vezes(5, D.addMonths(-12)) + vezes(10, D.addYears(-5))
                  + vezes(2, D.addYears(-5), situacaoInvalida) + vezes(1, D.addYears(-5), 77));
    const Encabecamento::Resultado r = CalculoEncabecamento::Calcular(Arranque::DBase(), t->Sql(), D, "4");
    EXPECT_EQ(r.EfectTotal, "18");
    EXPECT_EQ(r.Efect0to6, "3");
    EXPECT_EQ(r.Efect6to24, "5");
    EXPECT_EQ(r.Efect24toN, "10");
    // Worked values: 3 × 0 = 0; 5 × 0.6 = 3; heads are 0 + 3 + 10 × 1.0 = 13; density is 13 / 4 =
    // 3.25.
    EXPECT_EQ(r.Valor0to6, FormatoNumero::Formatar(0.0, "0.00"));
    EXPECT_EQ(r.Valor6to24, FormatoNumero::Formatar(3.0, "0.00"));
    EXPECT_EQ(r.Cabecas, FormatoNumero::Formatar(13.0, "0.00"));
    EXPECT_EQ(r.Encabecamento, FormatoNumero::Formatar(3.25, "0.00"));
    // A zero, negative or unreadable area gives a density of 0.
    for (const QString& area : {QString("0"), QString("-2"), QString("abc")})
        EXPECT_EQ(CalculoEncabecamento::Calcular(Arranque::DBase(), t->Sql(), D, area).Encabecamento,
                  FormatoNumero::Formatar(0.0, "0.00"));
}

// The classes at the boundaries of 6 and 24 months, whatever the day.
TEST_F(EncabecamentoDataTest, ClassesFollowTheReferenceDateMovedBackByCalendarMonths)
{
    struct Caso {
        QDate referencia;
        QDate nascimento;
        int classe;  // 0: up to 6 months, 1: 6 to 24, 2: older
    };
    const QList<Caso> casos = {
        {QDate(2024, 6, 15), QDate(2022, 6, 15), 2},   // exactly 24 months
        {QDate(2024, 6, 15), QDate(2022, 6, 16), 1},   // a day younger
        {QDate(2024, 6, 15), QDate(2023, 12, 15), 1},  // exactly 6 months: one class only
        {QDate(2024, 6, 15), QDate(2023, 12, 16), 0},
        {QDate(2024, 8, 31), QDate(2024, 3, 1), 1},  // no 31 February: the 1st of March
        {QDate(2024, 8, 31), QDate(2024, 3, 2), 0},
        {QDate(2024, 8, 31), QDate(2022, 8, 31), 2},
        {QDate(2024, 3, 30), QDate(2023, 9, 30), 1},
        {QDate(2024, 3, 30), QDate(2023, 10, 1), 0},
        {QDate(2030, 1, 1), QDate(2029, 12, 1), 0},  // a date in the future classes by age on it
        {QDate(2024, 6, 15), QDate(), 2},            // no birth date
    };
    // An empty herd only provides the table; each case below empties it and inserts X alone.
    auto t = herd({});
    // X gets an animal record with a valid situation, like the animals herd writes.
    pasta.exec("INSERT INTO Animais (Auricular, Situacao) VALUES ('X', ?)", {situacaoValida});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.referencia.toString(Qt::ISODate).toStdString() + " " + c.nascimento.toString(Qt::ISODate).toStdString());
        t->Executar("DELETE FROM {T}");
        t->Executar("INSERT INTO {T} (Auricular, DtNascimento, Situacao) VALUES ('X', ?, ?)",
                    {c.nascimento.isValid() ? QVariant(c.nascimento.toString(Qt::ISODate)) : QVariant(), situacaoValida});
        const Encabecamento::Resultado r = CalculoEncabecamento::Calcular(Arranque::DBase(), t->Sql(), c.referencia, "1");
        EXPECT_EQ(r.EfectTotal, "1");
        // indexOf gives the position of the class holding X (0, 1 or 2), which must match classe;
        // with a total of 1, only that class holds it.
        EXPECT_EQ(QStringList({r.Efect0to6, r.Efect6to24, r.Efect24toN}).indexOf("1"), c.classe);
    }
}

TEST_F(EncabecamentoDataTest, WindowProposesTheHoldingsAreaAndRecalculatesOnlyTheDensity)
{
    Arranque::CoefEncabec0to6 = 0.0;
    Arranque::CoefEncabec6to24 = 0.6;
    Arranque::CoefEncabec24toN = 1.0;
    // Area is added only when the Exploracoes table lacks it, so the test runs on either schema.
    if (!pasta.valor("SELECT count(*) FROM pragma_table_info('Exploracoes') WHERE name = 'Area'").toInt())
        pasta.exec("ALTER TABLE Exploracoes ADD COLUMN Area REAL");
    pasta.exec("UPDATE Exploracoes SET Area = 4 WHERE Exploracao = ?", {marcaHerd});
    auto t = herd(vezes(10, D.addYears(-5)));
    fEfectivoData2 w;
    w.PropNumero->setText("1");
    w.ExpMarca->setText(marcaHerd);
    w.DtReferencia->setText(DateText::shortDate(D));
    w.sTabela = t->Nome();
    w.show();
    QApplication::processEvents();
    w.btnSair->setFocus();
    QApplication::processEvents();
    // The holding's area of 4 is proposed, and 10 cows × 1.0 over 4 give a density of 2.5.
    EXPECT_EQ(w.AreaTotal->text(), FormatoNumero::Formatar(4.0, "0.000"));
    EXPECT_EQ(w.Coef6to24->text(), FormatoNumero::Formatar(0.6, "0.0"));
    EXPECT_EQ(w.Encabecamento->text(), FormatoNumero::Formatar(2.5, "0.00"));

    struct Caso {
        QString escrito;
        double area;
    };
    // A leading number is kept, so "5xyz" reads 5; text without one, or nothing at all, reads 0.
    for (const Caso& c : QList<Caso>{{"5xyz", 5}, {"abc", 0}, {"", 0}}) {
        w.AreaTotal->setFocus();
        w.AreaTotal->setText(c.escrito);
        w.btnSair->setFocus();
        QApplication::processEvents();
        SCOPED_TRACE(c.escrito.toStdString());
        // Leaving the box writes its number back with three decimals.
        EXPECT_EQ(w.AreaTotal->text(), FormatoNumero::Formatar(c.area, "0.000"));
        w.bCalculos->click();
        EXPECT_EQ(w.EfectTotal->text(), "10");
        // Recalculating changes only the density. The head count stays 10, and the density is 10 /
        // 5 = 2, or 0 when the area is 0.
        EXPECT_EQ(w.Encabecamento->text(),
                  FormatoNumero::Formatar(c.area > 0 ? 10.0 / c.area : 0.0, "0.00"));
    }
}

TEST_F(EncabecamentoDataTest, HerdPrintoutMatchesItsGoldenPages)
{
    animal("A1", situacaoValida, "7");
    livro(presente(1, "A1", D.addDays(-10)));
    auto t = EfectivoData::Construir(Arranque::DBase().connection(), seleccao());
    // The result window is filled by hand with the table's name and the selection fields, rather
    // than through fEfectivoData.
    fEfectivoData1 w(nullptr, printer());
    w.sTabela = t->Nome();
    w.nProprietario = 1;
    w.sExploracao = marcaHerd;
    w.sSexo = "<Todos>";
    w.sDtReferencia = D;
    w.show();
    QApplication::processEvents();
    // The heading plus A1's row.
    ASSERT_EQ(w.Linhas()->Rows(), 2);
    w.bListagem->click();
    QString paginas = prn::dumpPages(printer().lastDocument().pages);
    // Today's date is masked so the golden pages hold from day to day.
    paginas.replace(DateText::shortDate(QDate::currentDate()), "<hoje>");
    testfiles::compareWithGolden(paginas, "tests/listings/herd/golden/fEfectivoData1.txt");
}

}  // namespace

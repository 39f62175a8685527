/*
 * Tests ListaParam::Emitir, which builds a listing of animals in per-workstation temporary tables
 * and returns either an emission or an error text. Each test seeds Animais through the fixture's
 * animal helper, calls emitir with grid columns, then reads the result table row by row through
 * valores, keyed by Auricular. Parametrised suites cover how bounds of each field type keep rows,
 * and the refusal of malformed formulas, bounds and field names with nothing changed. Two more
 * suites rebuild the expected rows with independent SQL on a generated herd and compare them with
 * the emission's result table.
 */
#include "listings/parametrised/EmissaoListagem.h"

#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "tests/listings/parametrised/LocalePortugues.h"
#include "data/lookups/Relogio.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/PastaGerada.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QMap>

namespace {

// Fixed emission date, so ages and last-calving dates are deterministic: an animal born
// hojeEmissao.addDays(-365) gets IdadeDias 365.
const QDate hojeEmissao(2024, 6, 15);

class EmissaoListagemTest : public ::testing::Test {
protected:
    // Defaults match the own-holding accumulated rows the tests insert (proprietario 1, exploracao
    // "PT1"); empty strings and an invalid date are written as NULL.
    struct Animal {
        QString auricular;
        QString sexo = "F";
        QDate nascimento;
        QString mae;
        QString pai;
        QVariant pesoEntrada;
        QString numCasa;
        qint32 proprietario = 1;
        QString exploracao = "PT1";
    };
    void animal(const Animal& a)
    {
        // An empty QString becomes NULL rather than '', so fields left out of a designated
        // initializer are absent, not empty text.
        const auto texto = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
        pasta.exec("INSERT INTO Animais (Auricular, Sexo, DtNascimento, AuricularMae, AuricularPai, PesoEntrada, "
                   "NumCasa, Proprietario, Exploracao) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {a.auricular, texto(a.sexo), a.nascimento.isValid() ? QVariant(a.nascimento) : QVariant(),
                    texto(a.mae), texto(a.pai), a.pesoEntrada, texto(a.numCasa), a.proprietario, a.exploracao});
    }
    // Header equals the field name; tests pass primario "1" on the limits meant to filter, and
    // default "0" for columns that are only shown.
    static ListaParam::Coluna coluna(const QString& campo, const QString& lo, const QString& hi,
                                     const QString& formula = {}, const QString& primario = "0")
    {
        ListaParam::Coluna c;
        c.campo = campo;
        c.cabecalho = campo;
        c.limInferior = lo;
        c.limSuperior = hi;
        c.formula = formula;
        c.primario = primario;
        return c;
    }
    // Every emission in the fixture uses hojeEmissao and stores whatever text Emitir hands to the
    // callback in clipboard.
    ListaParam::ResultadoEmissao emitir(const QList<ListaParam::Coluna>& colunas)
    {
        return ListaParam::Emitir(Arranque::DBase(), Arranque::DBGlobais(), colunas, hojeEmissao,
                                  [this](const QString& s) { clipboard = s; });
    }
    // Column `campo` of the result, by ear tag.
    static QMap<QString, QVariant> valores(const ListaParam::Emissao& e, const QString& campo)
    {
        // Row i is found twice with the same ORDER BY Auricular OFFSET i, once for the tag and
        // once for the field, so the pair always comes from one row; a duplicate Auricular would
        // overwrite its earlier entry.
        QMap<QString, QVariant> m;
        db::Connection& c = Arranque::DBase().connection();
        const int n = e.Registos();
        for (int i = 0; i < n; ++i)
            m[c.scalar("SELECT Auricular FROM " + e.Resultado().Sql() + " ORDER BY Auricular LIMIT 1 OFFSET ?", {i})
                  .toString()] = c.scalar("SELECT " + db::Database::quote(campo) + " FROM " + e.Resultado().Sql()
                                              + " ORDER BY Auricular LIMIT 1 OFFSET ?",
                                          {i});
        return m;
    }
    QStringList auriculares(const QList<ListaParam::Coluna>& colunas)
    {
        // The keys of the QMap come back sorted, so the list is in ascending order; with no
        // emission it is empty even though the error check may already have failed.
        const auto r = emitir(colunas);
        EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
        return r.emissao ? valores(*r.emissao, "Auricular").keys() : QStringList();
    }
    int tabelasTemporarias()
    {
        // Underscores are escaped because _ is a LIKE wildcard; only tables whose names really
        // start with "_TMP_" are counted.
        return pasta.valor("SELECT count(*) FROM sqlite_temp_master WHERE type = 'table' AND name LIKE '\\_TMP\\_%' "
                           "ESCAPE '\\'")
            .toInt();
    }

    // Declared before pasta, so it is constructed first and destroyed last.
    LocalePortugues local;
    PastaDadosTeste pasta{PastaDadosTeste::Todos, TestDataFolder::Opened};
    QString clipboard;
};

TEST_F(EmissaoListagemTest, DerivedColumnsOverEveryAnimal)
{
    animal({.auricular = "VACA", .sexo = "F", .nascimento = QDate(2015, 1, 1), .numCasa = "V1"});
    animal({.auricular = "TOURO", .sexo = "M", .nascimento = QDate(2012, 1, 1), .numCasa = "T1"});
    animal({.auricular = "C1", .sexo = "M", .nascimento = QDate(2020, 3, 1), .mae = "VACA", .pai = "TOURO"});
    animal({.auricular = "C2", .sexo = "F", .nascimento = QDate(2022, 5, 9), .mae = "VACA", .pai = "TOURO"});
    animal({.auricular = "C3", .sexo = "F", .nascimento = hojeEmissao.addDays(-365), .mae = "VACA",
            .pesoEntrada = 100.5});
    animal({.auricular = "X1", .sexo = "X", .mae = "AUSENTE"});
    animal({.auricular = "VAZIA", .sexo = "F", .nascimento = QDate(2019, 1, 1)});
    // Only C3 has accumulated rows here, and C3 falls outside the limit below, so they do not
    // reach the result.
    pasta.exec("INSERT INTO AnimaisAcumAuto (Auricular, Proprietario, Exploracao, PesoEstimado) VALUES "
               "('C3', 2, 'OUTRA', 900), ('C3', 1, 'PT1', 20)");

    // C1 is outside the listing's limits and still counts as a calf.
    const auto r = emitir({coluna("DtNascimento", "01/01/1900", "01/01/2021", {}, "1")});
    // NumFilhos is counted over all of Animais, not the kept rows: VACA has 3 (C1, C2, C3) and
    // TOURO 2, though C2 and C3 are cut. X1's sex "X" leaves it NULL, while VAZIA, female without
    // calves, gets 0.
    ASSERT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    ASSERT_TRUE(r.emissao);
    EXPECT_EQ(valores(*r.emissao, "Auricular").keys(), QStringList({"C1", "TOURO", "VACA", "VAZIA", "X1"}));
    const auto filhos = valores(*r.emissao, "NumFilhos");
    EXPECT_EQ(filhos["VACA"], 3);
    EXPECT_EQ(filhos["TOURO"], 2);
    EXPECT_EQ(filhos["VAZIA"], 0);
    EXPECT_TRUE(filhos["X1"].isNull());
    const auto parto = valores(*r.emissao, "UltParto");
    // The latest birth among VACA's calves is C3's, 365 days before the emission date.
    EXPECT_EQ(parto["VACA"].toString(), hojeEmissao.addDays(-365).toString(Qt::ISODate));
    EXPECT_TRUE(parto["TOURO"].isNull());
    const auto casaMae = valores(*r.emissao, "NumCasaMae");
    EXPECT_EQ(casaMae["C1"], "V1");
    // X1's mother AUSENTE has no row in Animais, so the lookup gives NULL, and X1 has no birth
    // date, so no age.
    EXPECT_TRUE(casaMae["X1"].isNull());
    EXPECT_EQ(valores(*r.emissao, "NumCasaPai")["C1"], "T1");
    EXPECT_TRUE(valores(*r.emissao, "IdadeDias")["X1"].isNull());
}

TEST_F(EmissaoListagemTest, AgesWeightsAndTheOwnHoldingsAccumulatedRow)
{
    // SEMPESO has neither an entry weight nor an accumulated row.
    animal({.auricular = "C3", .nascimento = hojeEmissao.addDays(-365), .pesoEntrada = 100.5});
    animal({.auricular = "SEMPESO", .nascimento = hojeEmissao.addDays(-40000)});
    pasta.exec("INSERT INTO AnimaisAcumAuto (Auricular, Proprietario, Exploracao, PesoEstimado) VALUES "
               "('C3', 0, 'ANTES', 900), ('C3', 1, 'PT1', 20), ('C3', 9, 'ZZZ', 700)");
    const auto r = emitir({});
    ASSERT_TRUE(r.emissao) << r.erro.toStdString();
    // 365 days gives 365 / 365.25 ≈ 0.9993 years and that times 12 ≈ 11.99 months.
    EXPECT_EQ(valores(*r.emissao, "IdadeDias")["C3"], 365);
    EXPECT_DOUBLE_EQ(valores(*r.emissao, "IdadeAnos")["C3"].toDouble(), 365 / 365.25);
    EXPECT_DOUBLE_EQ(valores(*r.emissao, "IdadeMeses")["C3"].toDouble(), 365 / 365.25 * 12);
    EXPECT_EQ(valores(*r.emissao, "IdadeDias")["SEMPESO"], 40000);  // past a 16-bit column
    // Only the row matching C3's own proprietario 1 and exploracao PT1 counts: 20 + PesoEntrada
    // 100.5 = 120.5, while the 900 and 700 rows of other holdings are ignored even where they sort
    // first.
    EXPECT_DOUBLE_EQ(valores(*r.emissao, "PesoEstimado")["C3"].toDouble(), 120.5);
    EXPECT_DOUBLE_EQ(valores(*r.emissao, "PesoEstimado")["SEMPESO"].toDouble(), 0);
}

struct CasoLimite {
    const char* campo;
    const char* lo;
    const char* hi;
    // Written in ascending order, since auriculares returns sorted tags.
    QStringList ficam;
};

class LimitesListagem : public EmissaoListagemTest, public ::testing::WithParamInterface<CasoLimite> {};

TEST_P(LimitesListagem, KeepTheAnimalsWithinTheLimits)
{
    // A sits one day before 2000 with a negative weight and an accented house; B holds an
    // apostrophe; C has no date or weight and a house of ten z's.
    animal({.auricular = "A", .nascimento = QDate(1999, 12, 31), .pesoEntrada = -5.5, .numCasa = "Ábaco"});
    animal({.auricular = "B", .nascimento = QDate(2000, 1, 1), .pesoEntrada = 10, .numCasa = "O'Neil"});
    animal({.auricular = "C", .pesoEntrada = QVariant(), .numCasa = "zzzzzzzzzz"});
    const CasoLimite& c = GetParam();
    EXPECT_EQ(auriculares({coluna(c.campo, QString::fromUtf8(c.lo), QString::fromUtf8(c.hi), {}, "1")}), c.ficam);
}

// A 01/01/1900 lower date bound keeps C's NULL date, while 01/01/2000 cuts it; empty or NULL
// weights pass any numeric range.
const CasoLimite casosLimite[] = {CasoLimite{"DtNascimento", "01/01/1900", "01/01/9999", {"A", "B", "C"}},
                                   CasoLimite{"DtNascimento", "01/01/1900", "01/01/1900", {"C"}},
                                   CasoLimite{"DtNascimento", "01/01/2000", "01/01/1900", {"B"}},
                                   CasoLimite{"DtNascimento", "1900-01-01", "31/12/1999", {"A", "C"}},
                                   CasoLimite{"DtNascimento", "não é data", "", {"A", "B", "C"}},
                                   CasoLimite{"PesoEntrada", "-5,5", "0", {"A", "C"}},
                                   CasoLimite{"PesoEntrada", " -5.4 ", "32000", {"B", "C"}},
                                   CasoLimite{"NumCasa", "", "zzzzzzzzz", {"A", "B"}},
                                   CasoLimite{"NumCasa", "O'Neil", "O'Neil", {"B"}},
                                   CasoLimite{"NumCasa", "a", "b", {"A"}}};

INSTANTIATE_TEST_SUITE_P(Casos, LimitesListagem, ::testing::ValuesIn(casosLimite));

// Limits of several columns keep the animals each would keep alone.
TEST_F(EmissaoListagemTest, SeveralLimitsKeepWhatEachKeepsAlone)
{
    animal({.auricular = "A", .nascimento = QDate(1999, 12, 31), .pesoEntrada = -5.5, .numCasa = "Ábaco"});
    animal({.auricular = "B", .nascimento = QDate(2000, 1, 1), .pesoEntrada = 10, .numCasa = "O'Neil"});
    animal({.auricular = "C", .pesoEntrada = QVariant(), .numCasa = "zzzzzzzzzz"});
    // Built through the same helper as the single-limit cases, so each pair differs only in having
    // two limits.
    const auto limite = [](const CasoLimite& c) {
        return coluna(c.campo, QString::fromUtf8(c.lo), QString::fromUtf8(c.hi), {}, "1");
    };
    for (const CasoLimite& a : casosLimite)
        for (const CasoLimite& b : casosLimite) {
            // Pairs on the same field are skipped, and the ordering by field name takes each
            // unordered pair once; for example DtNascimento pairs with NumCasa and PesoEntrada.
            if (QString(a.campo) >= QString(b.campo))
                continue;
            // The intersection keeps a.ficam's order, already ascending, so it compares directly
            // with the sorted tags; an empty intersection matches the empty list returned when
            // nothing is left.
            QStringList ambos;
            for (const QString& x : a.ficam)
                if (b.ficam.contains(x))
                    ambos << x;
            EXPECT_EQ(auriculares({limite(a), limite(b)}), ambos)
                << a.campo << " " << a.lo << ".." << a.hi << " and " << b.campo << " " << b.lo << ".." << b.hi;
        }
}

TEST_F(EmissaoListagemTest, TextLimitsLeaveTheirStatementOnTheClipboardQuoted)
{
    animal({.auricular = "B", .numCasa = "O'Neil"});
    // The return value is not used; only the text sent to the clipboard is checked.
    emitir({coluna("NumCasa", "O'Neil", "zz", {}, "1")});
    // The apostrophe is doubled inside the SQL literal and the table name carries the computer
    // name, so each workstation gets its own temporary table.
    EXPECT_EQ(clipboard, "delete * from [" + QString("_TMP_ListaParam1_") + Mod_Geral::NomeComputador()
                             + "] where (not ([NumCasa] between 'O''Neil' and 'zz'));");
}

TEST_F(EmissaoListagemTest, SpecialAndFormulaColumnsComputedInGridOrder)
{
    // Sexo keeps its default "F", so NumFilhos is 0 for these animals.
    animal({.auricular = "PT123456789", .pesoEntrada = 200});
    animal({.auricular = "PT000000001", .pesoEntrada = 50});
    animal({.auricular = "PT000000002", .sexo = "F", .pesoEntrada = 1000});
    ListaParam::Coluna especial = coluna("_Especial_1", "", "zzzzzzzzz", "Right$(Auricular, 4)");
    // PT000000002 (1000) fails the 0..999 weight limit. PT000000001 gives _Formula_1 = 50/3 ≈
    // 16.67 and _Formula_2 = 16.67 * 4 ≈ 66.67, below its lower bound 100, so it is cut even
    // though that column is not primary. PT123456789 gives 66.67 and 266.67 and stays.
    const auto r = emitir({coluna("PesoEntrada", "0", "999", {}, "1"), especial,
                           coluna("_Formula_1", "0", "999999999", "{PesoEntrada}/3+{NumFilhos}|2", ""),
                           coluna("_Formula_2", "100", "999999999", "{_Formula_1}*2^2", ""),
                           coluna("NumFilhos", "0", "32000")});
    ASSERT_TRUE(r.emissao) << r.erro.toStdString();
    EXPECT_EQ(valores(*r.emissao, "_Especial_1")["PT123456789"], "6789");
    EXPECT_DOUBLE_EQ(valores(*r.emissao, "_Formula_1")["PT123456789"].toDouble(), 200.0 / 3);
    EXPECT_EQ(valores(*r.emissao, "Auricular").keys(), QStringList({"PT123456789"}));
    db::Connection& c = Arranque::DBase().connection();
    // The field list follows grid order and shows each formula's "|n" suffix as its decimal count:
    // 2 for _Formula_1, 0 for _Formula_2 which has none.
    EXPECT_EQ(c.scalar("SELECT group_concat(Campo || ':' || TipoDados || ':' || Mascara || ':' || Decimais || ':' "
                       "|| Tratado, ' ') FROM (SELECT * FROM " + r.emissao->Campos().Sql() + " ORDER BY Ordem)")
                  .toString(),
              "PesoEntrada:7:#,##0.000:0:1 _Especial_1:10::0:1 _Formula_1:7:#,##0.00:2:1 _Formula_2:7:#,##0:0:1 "
              "NumFilhos:3::0:1");
}

// Each refused before anything of it runs; the animals stay and no table is left.
struct CasoInjeccao {
    // Field, lower bound and formula of the third column, and a fragment the error text must
    // contain.
    const char* campo;
    const char* lo;
    const char* formula;
    const char* erro;
};

class InjeccaoListagem : public EmissaoListagemTest, public ::testing::WithParamInterface<CasoInjeccao> {};

TEST_P(InjeccaoListagem, IsRefusedWithAMessageAndChangesNothing)
{
    animal({.auricular = "A", .pesoEntrada = 5});
    const CasoInjeccao& c = GetParam();
    // Two valid primary limits come before the bad column, so the refusal must come before their
    // rows are cut or their tables are left behind.
    const auto r = emitir({coluna("PesoEntrada", "0", "99", {}, "1"), coluna("Sexo", "", "zz", {}, "1"),
                           coluna(c.campo, c.lo, "999999999", c.formula, "")});
    EXPECT_FALSE(r.emissao);
    EXPECT_TRUE(r.erro.contains(QString::fromUtf8(c.erro))) << r.erro.toStdString();
    EXPECT_EQ(pasta.valor("SELECT count(*) FROM Animais").toInt(), 1);
    EXPECT_EQ(tabelasTemporarias(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, InjeccaoListagem,
    ::testing::Values(CasoInjeccao{"_Formula_1", "0", "{PesoEntrada});DELETE FROM Animais;--|0", "não é válida"},
                      CasoInjeccao{"_Formula_1", "0", "1e5|0", "não é válida"},
                      CasoInjeccao{"_Formula_1", "0", "{Sexo}*2|0", "{Sexo}"},
                      CasoInjeccao{"_Formula_1", "0", "{_Formula_2}|0", "{_Formula_2}"},
                      CasoInjeccao{"_Formula_1", "0", "{_Formula_1}+1|0", "{_Formula_1}"},
                      CasoInjeccao{"_Especial_1", "", "Right$(Auricular, 4);DROP TABLE Animais", "inválida"},
                      CasoInjeccao{"_Formula_1", "0) OR (1=1", "{PesoEntrada}|0", "não é um número"},
                      CasoInjeccao{"Animais;DROP TABLE Animais", "0", "", "não existe"}));

TEST_F(EmissaoListagemTest, NothingLeftShowsNothingAndDropsEveryTable)
{
    // With no animals the list is empty and, in auriculares, the error must be empty too.
    EXPECT_TRUE(auriculares({}).isEmpty());  // no animal at all
    animal({.auricular = "A", .pesoEntrada = 5});
    // A weight of 5 fails 6..7, so nothing is left: no emission, no error text, no leftover table.
    const auto r = emitir({coluna("PesoEntrada", "6", "7", {}, "1")});
    EXPECT_FALSE(r.emissao);
    EXPECT_TRUE(r.erro.isEmpty());
    EXPECT_EQ(tabelasTemporarias(), 0);
}

TEST_F(EmissaoListagemTest, TablesLiveWithTheEmissionAndASecondRunReplacesThem)
{
    animal({.auricular = "A", .pesoEntrada = 5});
    {
        const auto r1 = emitir({coluna("PesoEntrada", "0", "9", {}, "1")});
        ASSERT_TRUE(r1.emissao);
        // A live emission keeps two temporary tables, and leaving the block destroys r1 and drops
        // both.
        EXPECT_EQ(tabelasTemporarias(), 2);
    }
    EXPECT_EQ(tabelasTemporarias(), 0);
    const auto r2 = emitir({});
    ASSERT_TRUE(r2.emissao);
    EXPECT_EQ(r2.emissao->Registos(), 1);
}

TEST_F(EmissaoListagemTest, AnEngineRefusalIsReportedWithItsNumberAndNothingIsCut)
{
    animal({.auricular = "A", .pesoEntrada = 5});
    // A lower bound of 31 ones is what this test uses to make the database engine refuse the
    // emission.
    const auto r = emitir({coluna("PesoEntrada", QString(31, u'1'), "9", {}, "1")});
    EXPECT_FALSE(r.emissao);
    // The error text must start with the "Ocorreu o Erro: " prefix and contain a CRLF line break.
    EXPECT_TRUE(r.erro.startsWith("Ocorreu o Erro: ")) << r.erro.toStdString();
    EXPECT_TRUE(r.erro.contains("\r\n"));
    EXPECT_EQ(tabelasTemporarias(), 0);
}

TEST_F(EmissaoListagemTest, AnotherWorkstationsWriteLockDoesNotStopTheEmission)
{
    animal({.auricular = "A", .pesoEntrada = 5});
    // A second connection to the same file holds an uncommitted UPDATE during the whole emission
    // and rolls it back only afterwards.
    db::Connection outra;
    outra.open(Arranque::DBase().connection().path());
    outra.begin();
    outra.execute("UPDATE Animais SET PesoEntrada = 6");
    const auto r = emitir({coluna("PesoEntrada", "0", "9", {}, "1")});
    outra.rollback();
    ASSERT_TRUE(r.emissao) << r.erro.toStdString();
    // The weight read is 5, or 6 if the uncommitted update were seen; both lie within 0..9, so the
    // count is 1 either way.
    EXPECT_EQ(r.emissao->Registos(), 1);
}

// The derived columns worked out again on a copy of the result, one
// statement each as they were before they became one pass, on the
// generator's herd with accumulated rows of the own and of other holdings.
struct CasoDerivadas {
    const char* nome;
    QList<ListaParam::Coluna> colunas;
};

class DerivadasComoAntes : public ::testing::TestWithParam<CasoDerivadas> {};

TEST_P(DerivadasComoAntes, GiveTheSameRows)
{
    LocalePortugues local;
    PastaGerada pasta(gerador::Predefinicao::Pequena);
    // Every third animal gets an own-holding row of 20.5 and every fifth a row of another holding
    // of 700; OR IGNORE skips inserts that would break a constraint.
    pasta.exec("INSERT OR IGNORE INTO AnimaisAcumAuto (Auricular, Proprietario, Exploracao, PesoEstimado) SELECT "
               "Auricular, Proprietario, Exploracao, 20.5 FROM Animais WHERE rowid % 3 = 0");
    pasta.exec("INSERT OR IGNORE INTO AnimaisAcumAuto (Auricular, Proprietario, Exploracao, PesoEstimado) SELECT "
               "Auricular, Proprietario + 1000, 'OUTRA', 700 FROM Animais WHERE rowid % 5 = 0");
    const auto r = ListaParam::Emitir(Arranque::DBase(), Arranque::DBGlobais(), GetParam().colunas, Relogio::Hoje());
    ASSERT_TRUE(r.emissao) << r.erro.toStdString();
    const QString resultado = r.emissao->Resultado().Sql();
    QString definicao = pasta.valor("SELECT sql FROM sqlite_temp_master WHERE type = 'table' AND name = ?",
                                    {r.emissao->Resultado().Nome()})
                            .toString();
    // The result table's own CREATE statement is reused under a new name, so Referencia has the
    // same columns and types.
    definicao.replace(r.emissao->Resultado().Nome(), "Referencia").replace("CREATE TABLE", "CREATE TEMP TABLE");
    pasta.exec(definicao);
    pasta.exec("INSERT INTO temp.Referencia SELECT * FROM " + resultado);
    // All derived columns are cleared before the reference statements below fill them again.
    pasta.exec("UPDATE temp.Referencia SET UltParto = NULL, PesoEstimado = NULL, NumFilhos = NULL, IdadeDias = NULL, "
               "IdadeMeses = NULL, IdadeAnos = NULL, NumCasaMae = NULL, NumCasaPai = NULL");
    // PesoEstimado takes the own-holding accumulated row first, then the first accumulated row by
    // Proprietario and Exploracao, then 0, and adds PesoEntrada when that is numeric; NumFilhos
    // starts at 0 only for sex F or M and then counts by mother or by father.
    const char* antes[] = {
        "UPDATE temp.Referencia SET UltParto = m.u FROM (SELECT AuricularMae AS k, max(DtNascimento) AS u FROM "
        "main.Animais WHERE AuricularMae IS NOT NULL GROUP BY AuricularMae) AS m WHERE m.k = Referencia.Auricular",
        "UPDATE temp.Referencia SET PesoEstimado = coalesce((SELECT CASE WHEN typeof(a.PesoEstimado) IN ('integer', "
        "'real') THEN a.PesoEstimado ELSE 0 END FROM main.AnimaisAcumAuto AS a WHERE a.Auricular = "
        "Referencia.Auricular AND a.Proprietario IS Referencia.Proprietario AND a.Exploracao IS "
        "Referencia.Exploracao), (SELECT CASE WHEN typeof(a.PesoEstimado) IN ('integer', 'real') THEN "
        "a.PesoEstimado ELSE 0 END FROM main.AnimaisAcumAuto AS a WHERE a.Auricular = Referencia.Auricular ORDER BY "
        "a.Proprietario, a.Exploracao LIMIT 1), 0) + CASE WHEN typeof(PesoEntrada) IN ('integer', 'real') THEN "
        "PesoEntrada ELSE 0 END",
        "UPDATE temp.Referencia SET NumFilhos = 0 WHERE Sexo = 'F' OR Sexo = 'M'",
        "UPDATE temp.Referencia SET NumFilhos = f.n FROM (SELECT AuricularMae AS k, count(*) AS n FROM main.Animais "
        "WHERE AuricularMae IS NOT NULL GROUP BY AuricularMae) AS f WHERE f.k = Referencia.Auricular AND "
        "Referencia.Sexo = 'F'",
        "UPDATE temp.Referencia SET NumFilhos = f.n FROM (SELECT AuricularPai AS k, count(*) AS n FROM main.Animais "
        "WHERE AuricularPai IS NOT NULL GROUP BY AuricularPai) AS f WHERE f.k = Referencia.Auricular AND "
        "Referencia.Sexo = 'M'",
        "UPDATE temp.Referencia SET IdadeDias = CAST(julianday(?) - julianday(date(DtNascimento)) AS INTEGER) "
        "WHERE DtNascimento IS NOT NULL",
        "UPDATE temp.Referencia SET IdadeAnos = IdadeDias / 365.25, IdadeMeses = IdadeDias / 365.25 * 12 WHERE "
        "IdadeDias IS NOT NULL",
        "UPDATE temp.Referencia SET NumCasaMae = (SELECT a.NumCasa FROM main.Animais AS a WHERE a.Auricular = "
        "Referencia.AuricularMae)",
        "UPDATE temp.Referencia SET NumCasaPai = (SELECT a.NumCasa FROM main.Animais AS a WHERE a.Auricular = "
        "Referencia.AuricularPai)",
    };
    // Only the IdadeDias statement has a placeholder, and it gets the same date Emitir was given.
    for (const char* sql : antes)
        pasta.exec(sql, QString(sql).contains('?') ? QVariantList{Relogio::Hoje()} : QVariantList{});
    const int linhas = r.emissao->Registos();
    EXPECT_GT(linhas, 0);
    // EXCEPT in both directions compares the two tables as sets of rows, so row order is not
    // checked here.
    EXPECT_EQ(pasta.valor("SELECT count(*) FROM (SELECT * FROM temp.Referencia EXCEPT SELECT * FROM " + resultado
                          + ")").toInt(), 0);
    EXPECT_EQ(pasta.valor("SELECT count(*) FROM (SELECT * FROM " + resultado + " EXCEPT SELECT * FROM temp.Referencia)")
                  .toInt(), 0);
    // The herd gives every derived column something to compare.
    for (const char* campo : {"UltParto", "PesoEstimado", "NumFilhos", "IdadeDias", "NumCasaMae", "NumCasaPai"})
        EXPECT_GT(pasta.valor(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 IS NOT NULL AND %2 <> 0")
                                  .arg(resultado, QLatin1String(campo)))
                      .toInt(),
                  0) << campo;
}

// Same as the fixture's coluna, but at namespace scope, so the INSTANTIATE values below can call
// it outside the fixture.
ListaParam::Coluna colunaDerivadas(const char* campo, const char* lo, const char* hi, const char* formula = "",
                                   const char* primario = "0")
{
    ListaParam::Coluna c;
    c.campo = campo;
    c.cabecalho = campo;
    c.limInferior = QString::fromUtf8(lo);
    c.limSuperior = QString::fromUtf8(hi);
    c.formula = formula;
    c.primario = primario;
    return c;
}

// The nome of each case becomes the test name, so it must stay a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Casos, DerivadasComoAntes,
    ::testing::Values(
        CasoDerivadas{"TodosOsAnimais", {}},
        CasoDerivadas{"ProgenitoresNascidosDesde2000",
                      {colunaDerivadas("DtNascimento", "01/01/2000", "31/12/2100", "", "1"),
                       colunaDerivadas("NumFilhos", "1", "32000")}},
        CasoDerivadas{"FemeasComCasaDaMaeEFormulas",
                      {colunaDerivadas("Sexo", "F", "F", "", "1"), colunaDerivadas("NumCasaMae", "", "zzzzzzzzz"),
                       colunaDerivadas("IdadeDias", "0", "999999999"),
                       colunaDerivadas("PesoEstimado", "0", "999999999"),
                       colunaDerivadas("_Especial_1", "", "zzzzzzzzz", "Right$(Auricular, 4)"),
                       colunaDerivadas("_Formula_1", "0", "999999999", "{IdadeDias}/30+{PesoEstimado}|2")}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The animals the primary limits keep, against copying every animal as the
// emission did before and then taking rows out one limit at a time, on the
// generator's herd.
struct CasoSeleccao {
    const char* nome;
    QList<ListaParam::Coluna> colunas;
    QStringList cortes;  // the conditions each limit took rows out by
};

class SeleccaoComoAntes : public ::testing::TestWithParam<CasoSeleccao> {};

// Referencia starts with every animal and its lookup names in Auricular order, and then each cut
// deletes rows. A NULL makes NOT (x BETWEEN ..) NULL, so the DELETE keeps that row, just as the
// limits keep empty values.
TEST_P(SeleccaoComoAntes, KeepsTheSameAnimals)
{
    LocalePortugues local;
    PastaGerada pasta(gerador::Predefinicao::Pequena);
    const auto r = ListaParam::Emitir(Arranque::DBase(), Arranque::DBGlobais(), GetParam().colunas, Relogio::Hoje());
    ASSERT_TRUE(r.emissao) << r.erro.toStdString();
    // Only these stored columns are compared; the derived columns stay empty in Referencia.
    const QString campos =
        "Auricular, DtNascimento, NumCasa, Chip, Sexo, Raca, AuricularMae, AuricularPai, NomePai, NomeMae, "
        "Inseminacao, Passaporte, Aptidao, Proprietario, Exploracao, Parque, Situacao, DtSituacao, UltimaGuia, "
        "DtUltimaGuia, UltimaGuiaTipo, DtEntrada, PesoOrigem, PesoEntrada, PrecoCompra, Cor, Nome, Sigla, Aptidao1, "
        "Cor1, Raca1, Proprietario1, Exploracao1, Parque1, Situacao1, Valido";
    QString definicao = pasta.valor("SELECT sql FROM sqlite_temp_master WHERE type = 'table' AND name = ?",
                                    {r.emissao->Resultado().Nome()})
                            .toString();
    definicao.replace(r.emissao->Resultado().Nome(), "Referencia").replace("CREATE TABLE", "CREATE TEMP TABLE");
    pasta.exec(definicao);
    pasta.exec("INSERT INTO temp.Referencia (" + campos
               + ") SELECT A.Auricular, A.DtNascimento, A.NumCasa, A.Chip, A.Sexo, A.Raca, A.AuricularMae, "
                 "A.AuricularPai, A.NomePai, A.NomeMae, A.Inseminacao, A.Passaporte, A.Aptidao, A.Proprietario, "
                 "A.Exploracao, A.Parque, A.Situacao, A.DtSituacao, A.UltimaGuia, A.DtUltimaGuia, A.UltimaGuiaTipo, "
                 "A.DtEntrada, A.PesoOrigem, A.PesoEntrada, A.PrecoCompra, A.Cor, A.Nome, A.Sigla, "
                 "TbAptidao.Designacao, TbCores.Designacao, TbRacas.Designacao, Proprietarios.Nome, "
                 "Exploracoes.Designacao, Parques.Designacao, TbSituacoes.Designacao, TbSituacoes.Valido FROM Animais "
                 "AS A LEFT JOIN TbAptidao ON A.Aptidao = TbAptidao.Codigo LEFT JOIN TbCores ON A.Cor = "
                 "TbCores.Codigo LEFT JOIN TbRacas ON A.Raca = TbRacas.Codigo LEFT JOIN Proprietarios ON "
                 "A.Proprietario = Proprietarios.Numero LEFT JOIN Exploracoes ON A.Proprietario = "
                 "Exploracoes.Proprietario AND A.Exploracao = Exploracoes.Exploracao LEFT JOIN Parques ON "
                 "A.Proprietario = Parques.Proprietario AND A.Exploracao = Parques.Exploracao AND A.Parque = "
                 "Parques.Numero LEFT JOIN TbSituacoes ON A.Situacao = TbSituacoes.Codigo ORDER BY A.Auricular");
    for (const QString& corte : GetParam().cortes)
        pasta.exec("DELETE FROM temp.Referencia WHERE " + corte);
    const QString resultado = r.emissao->Resultado().Sql();
    const int ficam = pasta.valor("SELECT count(*) FROM temp.Referencia").toInt();
    // The limits must keep some animals and cut others, so the check is not trivial.
    EXPECT_GT(ficam, 0);
    EXPECT_LT(ficam, pasta.valor("SELECT count(*) FROM Animais").toInt());
    EXPECT_EQ(r.emissao->Registos(), ficam);
    // The same rows in the same order.
    EXPECT_EQ(pasta.linhas("SELECT " + campos + " FROM temp.Referencia ORDER BY rowid"),
              pasta.linhas("SELECT " + campos + " FROM " + resultado + " ORDER BY rowid"));
}

// Only DatasESexo, whose lower date bound is not 01/01/1900, also cuts NULL birth dates; text
// limits compare with COLLATE PT, and numeric bounds compare as reals.
INSTANTIATE_TEST_SUITE_P(
    Casos, SeleccaoComoAntes,
    ::testing::Values(
        CasoSeleccao{"DatasESexo",
                     {colunaDerivadas("DtNascimento", "01/01/2015", "31/12/2100", "", "1"),
                      colunaDerivadas("Sexo", "F", "F", "", "1")},
                     {"DtNascimento < '2015-01-01'", "DtNascimento IS NULL", "DtNascimento > '2100-12-31'",
                      "NOT (Sexo COLLATE PT BETWEEN 'F' AND 'F')"}},
        CasoSeleccao{"NomesEPesos",
                     {colunaDerivadas("Proprietario1", "A", "M", "", "1"),
                      colunaDerivadas("PesoEntrada", "0", "400", "", "1"), colunaDerivadas("Valido", "1", "1", "", "1")},
                     {"NOT (Proprietario1 COLLATE PT BETWEEN 'A' AND 'M')", "NOT (PesoEntrada BETWEEN 0.0 AND 400.0)",
                      "NOT (Valido BETWEEN 1.0 AND 1.0)"}},
        CasoSeleccao{"UltimaGuiaAte2018OuNenhuma",
                     {colunaDerivadas("DtUltimaGuia", "01/01/1900", "31/12/2018", "", "1"),
                      colunaDerivadas("PrecoCompra", "-5", "100000", "", "1")},
                     {"DtUltimaGuia > '2018-12-31'", "NOT (PrecoCompra BETWEEN -5.0 AND 100000.0)"}}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace

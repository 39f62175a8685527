/*
 * Checks how the value of an animal leaving the holding is spread over its pen mates' cost rows of
 * the day, and the cent rounding used for it. That value is its purchase price plus its admin,
 * feed and extras costs. Fixed cases cover the shares, nulls, pens without rows and the two Yes/No
 * questions asked before saving. A handler with its own connection checks that another workstation
 * can write while a question shows. On generated folders, the set-based DistribuirValorAnimal255
 * is compared row for row with a one-row-at-a-time reference run on the same data.
 */
#include "data/posting/Mod_Data_Distribuicao.h"

#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Producao.h"
#include "data/posting/GravarDocumento.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/ScriptedMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <random>
#include <vector>

using namespace Mod_Data;

namespace {

// The day of every declaration and record here. The setup's rows for PTA are dated the day before,
// so they are never pen-mate rows of this day.
const QDate diaDistribuicao(2026, 5, 1);

// 1.005 and 2.675 lie just below their halves in binary yet round up, so the result follows the
// decimal value. -0.125 goes to -0.13, away from zero.
TEST(ArredondarCentimos, HalvesGoAwayFromZeroOnTheDecimalValue)
{
    const struct {
        double valor;
        double esperado;
    } casos[] = {{110.125, 110.13}, {-0.125, -0.13}, {1.005, 1.01}, {2.675, 2.68}, {10.0 / 3, 3.33},
                 {110.124999, 110.12}, {0, 0},       {-2.5, -2.5},  {123456.785, 123456.79}};
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(ArredondarCentimos(c.valor), c.esperado) << c.valor;
}

// The rounding as first written, on the text of every number: the reference
// for the quicker reading of the binary value.
double arredondarPeloTexto(double valor)
{
    const double m = std::fabs(valor);
    // Counts the integer digits of the magnitude (at least 1) so that about 15 significant digits
    // are written, and never fewer than three decimals. For 1.005 that is 14 decimals:
    // "1.00500000000000".
    const int inteiros = m >= 1 ? static_cast<int>(std::floor(std::log10(m))) + 1 : 1;
    const QString t = QString::number(m, 'f', std::max(3, 15 - inteiros));
    const qsizetype ponto = t.indexOf(u'.');
    // The cents come from the integer part and the first two decimals, and the third decimal alone
    // decides the round-up. For 1.005 that is 100 + 0, then 101, so 1.01.
    qint64 centimos = t.left(ponto).toLongLong() * 100 + t.mid(ponto + 1, 2).toLongLong();
    if (t.at(ponto + 3) >= u'5')
        ++centimos;
    const double r = static_cast<double>(centimos) / 100.0;
    // Rounding works on the magnitude and puts the sign back afterwards, which sends halves away
    // from zero.
    return valor < 0 ? -r : r;
}

TEST(ArredondarCentimos, GivesWhatTheTextGivesForEveryKindOfNumber)
{
    // The seed is fixed, so every run checks the same 600012 values: six per loop pass plus the
    // twelve chosen ones.
    std::mt19937_64 sorte(57);
    std::uniform_real_distribution<double> expoente(-12, 12);
    std::uniform_int_distribution<qint64> milesimos(-10000000000, 10000000000);
    std::vector<double> valores;
    for (int i = 0; i < 100000; ++i) {
        // Magnitudes are spread evenly over the 24 decades between 1e-12 and 1e12, with the sign
        // alternating.
        valores.push_back(std::pow(10.0, expoente(sorte)) * (i % 2 ? 1 : -1));
        // A thousandth's five and its neighbours, a share added to cents.
        const double m = static_cast<double>(milesimos(sorte)) / 1000;
        // The two neighbours, one representable step either side of m, are values just off a
        // thousandth's five.
        for (const double v : {m, std::nextafter(m, 1e300), std::nextafter(m, -1e300), m / 10 + 0.0005,
                               std::round(m) / 100 + m / 8743})
            valores.push_back(v);
    }
    // Fixed values: both zeros, numbers around the 2^53 limit of exact integers, the largest and
    // smallest magnitudes, and known half cases.
    for (const double v : {0.0, -0.0, 1e15, 9.007199254740993e15, 1e300, 5e-324, 0.0005, 0.005, 1.005,
                           1.000030517578125, 123456.785, 2.675})
        valores.push_back(v);
    int diferentes = 0;
    for (const double v : valores) {
        // Every mismatch is counted, but only the first nine are reported.
        if (ArredondarCentimos(v) != arredondarPeloTexto(v) && ++diferentes < 10)
            ADD_FAILURE() << std::setprecision(17) << v;
    }
    EXPECT_EQ(diferentes, 0);
}

class Distribuicao : public ::testing::Test {
protected:
    PastaGerada pasta;
    ScriptedMessages mensagens;

    void SetUp() override
    {
        // Spreading happens only with production control on; a test below turns it off and expects
        // nothing to be spread.
        pasta.controloProducao(true);
        // The departing animal: bought for 300, 30 of administrative costs,
        // 6 of feed and 3 of extras in this holding.
        animal("PTA", 300);
        pasta.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, DtCalculo, Auricular, Parque,"
                   " CustoAdmin) VALUES (1, 'M''ONTE', '2026-04-30', 'PTA', 2, 30)");
        pasta.exec("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, DtLancamento, Auricular,"
                   " CustoAlimentacao, CustoExtras) VALUES (1, 'M''ONTE', 2, '2026-04-30', 'PTA', 6, 3)");
    }
    // Pen mates default to pen 2, PTA's pen, and all are in situation 1 of owner 1's M'ONTE.
    void animal(const QString& auricular, double preco, int parque = 2)
    {
        pasta.exec("INSERT INTO Animais (Auricular, Situacao, Proprietario, Exploracao, Parque, PrecoCompra)"
                   " VALUES (?, 1, 1, 'M''ONTE', ?, ?)",
                   {auricular, parque, preco});
    }
    // A pen mate's rows of a day.
    void linhas(const QString& auricular, const QDate& d, const QVariant& admin, const QVariant& alimentacao,
                int parque = 2)
    {
        pasta.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, DtCalculo, Auricular, Parque,"
                   " CustoAdmin) VALUES (1, 'M''ONTE', ?, ?, ?, ?)",
                   {d, auricular, parque, admin});
        // Every pen-mate row carries extras of 1, so extras that have been spread show as 1 plus
        // the share.
        pasta.exec("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, DtLancamento, Auricular,"
                   " CustoAlimentacao, CustoExtras) VALUES (1, 'M''ONTE', ?, ?, ?, ?, 1)",
                   {parque, d, auricular, alimentacao});
    }
    // A declaration of the holding, dated the day, without lines.
    static DadosGuia255 declaracao()
    {
        DadosGuia255 d;
        d.Numero = "N000001";
        d.DtEmissao = diaDistribuicao;
        d.Proprietario = 1;
        d.Exploracao = "M'ONTE";
        return d;
    }
    DadosGuia376 registo()
    {
        DadosGuia376 d;
        d.Numero = "C000001";
        d.Proprietario = 1;
        d.Exploracao = "M'ONTE";
        d.DtMorte = diaDistribuicao;
        d.DtCarga = diaDistribuicao;
        d.Auricular = "PTA";
        return d;
    }
    QStringList custos()
    {
        // Joins each animal's admin row to its launch row of the same date and leaves out PTA. The
        // list shows what the pen mates received; PrecoTotal stays <null> on rows nothing was
        // spread to.
        return pasta.linhas("SELECT c.Auricular, c.DtCalculo, c.CustoAdmin, l.CustoAlimentacao, l.CustoExtras,"
                            " l.PrecoTotal FROM AnimaisCalculosAutomaticos c JOIN AnimaisLancamentosDiarios l"
                            " ON l.Auricular = c.Auricular AND l.DtLancamento = c.DtCalculo"
                            " WHERE c.Auricular <> 'PTA' ORDER BY c.Auricular, c.DtCalculo");
    }
};

TEST_F(Distribuicao, ThreePenMatesOfTheDayShareTheValueAndAnEmptyCostTakesTheWholeShare)
{
    // PTA brings 300 + 30 = 330 of admin, 6 of feed and 3 of extras, split over pen 2's three rows
    // of the day: 110, 2 and 1 each. PTB gets 111.5 and 4. PTC's 0 is a value, so it gets 110, and
    // its null feed takes the 2. PTD's null admin takes 110, and 2.004 + 2 rounds to 4.00. Each
    // total is feed plus extras.
    linhas("PTB", diaDistribuicao, 1.5, 2);
    linhas("PTC", diaDistribuicao, 0, QVariant());
    linhas("PTD", diaDistribuicao, QVariant(), 2.004);
    linhas("PTE", diaDistribuicao.addDays(-1), 1, 1);  // another day
    linhas("PTF", diaDistribuicao, 1, 1, 3);           // another pen
    ASSERT_EQ(GravarGuia376(registo(), true), ResultadoGravacao::Gravado);
    // The PTD entry is written with its rounded cents and then turned into "4|2|6", the form in
    // which the values are listed.
    EXPECT_EQ(custos(), (QStringList{"PTB|2026-05-01|111.5|4|2|6", "PTC|2026-05-01|110|2|2|4",
                                     "PTD|2026-05-01|110|4.00|2|6.00", "PTE|2026-04-30|1|1|1|<null>",
                                     "PTF|2026-05-01|1|1|1|<null>"})
                             .replaceInStrings("4.00|2|6.00", "4|2|6"));
}

TEST_F(Distribuicao, ANullCostTakesTheUnroundedShare)
{
    linhas("PTB", diaDistribuicao, QVariant(), 1);
    linhas("PTC", diaDistribuicao, QVariant(), 1);
    linhas("PTD", diaDistribuicao, QVariant(), 1);
    pasta.exec("UPDATE AnimaisCalculosAutomaticos SET CustoAdmin = 31 WHERE Auricular = 'PTA'");
    ASSERT_EQ(GravarGuia376(registo(), true), ResultadoGravacao::Gravado);
    // 331 over three rows is 110.333.... Every CustoAdmin was null, so the share is stored as it
    // is, not rounded to 110.33.
    EXPECT_DOUBLE_EQ(pasta.valor("SELECT CustoAdmin FROM AnimaisCalculosAutomaticos WHERE Auricular = 'PTB'").toDouble(),
                     331.0 / 3);
}

TEST_F(Distribuicao, WithTheProductionControlOffNothingIsSpread)
{
    pasta.controloProducao(false);
    linhas("PTB", diaDistribuicao, 1, 1);
    ASSERT_EQ(GravarGuia376(registo(), true), ResultadoGravacao::Gravado);
    // PTB's row keeps its values and PrecoTotal stays null.
    EXPECT_EQ(custos(), QStringList{"PTB|2026-05-01|1|1|1|<null>"});
}

TEST_F(Distribuicao, AnimalsLeavingInOneDeclarationGiveNothingToEachOther)
{
    animal("PTB", 90);
    animal("PTC", 0);  // an ear-tag loss is of an animal on the holding
    linhas("PTB", diaDistribuicao, 0, 0);
    linhas("PTC", diaDistribuicao, 0, 0);
    DadosGuia255 d = declaracao();
    d.Saidas[0] = {1, "PTA", diaDistribuicao, Morte};
    d.Saidas[1] = {2, "PTB", diaDistribuicao, Desaparecimento};
    d.Saidas[2] = {3, "PTC", diaDistribuicao, PerdaBrinco1};
    ASSERT_EQ(GravarGuia255(d, true), ResultadoGravacao::Gravado);
    // PTA gives 330, 6 and 3. PTB gives 90 of purchase, 0 admin, 0 feed and its 1 of extras. PTB
    // is leaving itself and receives nothing, so PTC, the only animal staying, takes everything: 0
    // + 330 + 90 = 420, 0 + 6 = 6, and 1 + 3 + 1 = 5, for a total of 11.
    EXPECT_EQ(custos(), (QStringList{"PTB|2026-05-01|0|0|1|<null>", "PTC|2026-05-01|420|6|5|11"}));
}

TEST_F(Distribuicao, EachAnimalOfAPenWithoutRowsIsAskedForAndTheOthersStillSpread)
{
    // PTB and PTC sit in pen 5, where nobody has rows on the day; PTA's pen 2 has PTD's rows.
    animal("PTB", 40, 5);
    animal("PTC", 50, 5);
    linhas("PTD", diaDistribuicao, 1, 1);
    DadosGuia255 d = declaracao();
    d.Saidas[0] = {1, "PTB", diaDistribuicao, Morte};
    d.Saidas[1] = {2, "PTA", diaDistribuicao, Morte};
    d.Saidas[2] = {3, "PTC", diaDistribuicao, Morte};
    // Pen 5 has no rows on the day: both of its animals ask both questions.
    for (int i = 0; i < 2; ++i) {
        // Each leaving animal of pen 5 brings both questions, admin first. After the four Yes
        // answers, PTA's spreading still reaches PTD.
        mensagens.expect("Os cálculos diários Administrativos automáticos ainda", msg::Answer::Yes);
        mensagens.expect("Os lançamentos diários (Alimentação e/ou Extras) ainda", msg::Answer::Yes);
    }
    ASSERT_EQ(GravarGuia255(d, true), ResultadoGravacao::Gravado);
    EXPECT_EQ(mensagens.pending(), 0);
    // PTD gets 1 + 330 = 331, 1 + 6 = 7 and 1 + 3 = 4, for a total of 11. Pen 5's animals find no
    // rows and spread nothing.
    EXPECT_EQ(custos(), (QStringList{"PTD|2026-05-01|331|7|4|11"}));
}

// One row of the parameter table: the two answers given and the save result they must lead to.
struct Respostas {
    msg::Answer primeira;
    msg::Answer segunda;  // asked only after a Yes
    ResultadoGravacao resultado;
};

class Avisos : public Distribuicao, public ::testing::WithParamInterface<Respostas> {};

// PTA's pen has no rows on 2026-05-01, so saving the record asks the admin question and, only
// after a Yes, the feed question, each with fixed text, title and style. Any No cancels the save,
// and no Guias376 row is written.
TEST_P(Avisos, AreAskedInOrderWithNoWriteLockHeld)
{
    const Respostas& r = GetParam();
    const QString pergunta = "não foram efectuados para o dia 01-05-2026 neste\r\nProprietário/Exploração/Parque..."
                             "\r\n\r\nPretende continuar com a gravação da Guia?";
    const int estilo = msg::YesNo | msg::Question | msg::DefaultButton1;
    mensagens.expect("Os cálculos diários Administrativos automáticos ainda\r\n" + pergunta, r.primeira)
        .exactly()
        .withTitle("Distribuição de Valores")
        .withStyle(estilo);
    if (r.primeira == msg::Answer::Yes)
        mensagens.expect("Os lançamentos diários (Alimentação e/ou Extras) ainda\r\n" + pergunta, r.segunda)
            .exactly()
            .withTitle("Distribuição de Valores")
            .withStyle(estilo);
    EXPECT_EQ(GravarGuia376(registo(), true), r.resultado);
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias376").toInt(), r.resultado == ResultadoGravacao::Gravado ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Respostas, Avisos,
    ::testing::Values(Respostas{msg::Answer::Yes, msg::Answer::Yes, ResultadoGravacao::Gravado},
                      Respostas{msg::Answer::Yes, msg::Answer::No, ResultadoGravacao::Cancelado},
                      Respostas{msg::Answer::No, msg::Answer::No, ResultadoGravacao::Cancelado}));

// Writes through a connection of its own while the warning shows, as
// another workstation would, and answers Yes.
class OutroPostoEscreve : public msg::Handler {
public:
    // Installs itself as the message handler and keeps the handler it replaced, so the destructor
    // can put it back.
    explicit OutroPostoEscreve(const QString& ficheiro) : ficheiro_(ficheiro) { anterior_ = msg::setHandler(this); }
    ~OutroPostoEscreve() override { msg::setHandler(anterior_); }
    msg::Answer show(const msg::Message&) override
    {
        // A separate connection with a 200 ms busy timeout stands in for the other workstation.
        // Each message shown adds one breed, 901, 902 and so on, each in its own transaction.
        db::Connection outra;
        db::Connection::Options o;
        o.busyTimeoutMs = 200;
        outra.open(ficheiro_, o);
        outra.begin();
        outra.execute("INSERT INTO TbRacas (Codigo, Designacao) VALUES (?, 'Outra')", {900 + ++escritas});
        outra.commit();
        return msg::Answer::Yes;
    }
    int escritas = 0;

private:
    QString ficheiro_;
    msg::Handler* anterior_;
};

TEST_F(Distribuicao, AnotherWorkstationWritesWhileAWarningShows)
{
    // The handler answers both of the record's questions. Both writes are expected to land, which
    // needs the save to leave the file writable while a question is open.
    OutroPostoEscreve outro(pasta.ficheiro("HXR.db"));
    EXPECT_EQ(GravarGuia376(registo(), true), ResultadoGravacao::Gravado);
    EXPECT_EQ(outro.escritas, 2);
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM TbRacas WHERE Designacao = 'Outra'").toInt(), 2);
}

// --- the set-based spreading against the row-by-row one, on generated folders

// The spreading as it was first written, one row at a time: the reference.
QVariant somarReferencia(const QVariant& antigo, double parte)
{
    // A null old value takes the share unrounded; any other value is summed with it and rounded to
    // cents, row by row.
    return antigo.isNull() ? parte : ArredondarCentimos(antigo.toDouble() + parte);
}

// Spreads one leaving animal's value over the rows of its pen on its day, with one update per row.
// Rows of any animal in saem are skipped, so animals leaving together give nothing to each other.
void espalharLinhaALinha(db::Connection& c, const DadosGuia255Saida& s, const DadosGuia255& d, const QStringList& saem)
{
    // A line without a date takes the declaration's emission date.
    const QDate dia = s.DtOcorrencia.isValid() ? s.DtOcorrencia : d.DtEmissao;
    const qint32 parque = ParqueDoAnimal(s.Auricular);
    // The admin share carries the purchase price as well.
    const double administrativo = CustoAdministrativoDoAnimal(s.Auricular, d.Proprietario, d.Exploracao)
                                  + PrecoCompraDoAnimal(s.Auricular);
    const double alimentacao = CustoAlimentacaoDoAnimal(s.Auricular, d.Proprietario, d.Exploracao);
    const double extras = CustoExtrasDoAnimal(s.Auricular, d.Proprietario, d.Exploracao);
    // The binding order follows onde: owner, holding, pen, day, then one placeholder per leaving
    // animal.
    QVariantList chave = {d.Proprietario, d.Exploracao, parque, dia};
    for (const QString& a : saem)
        chave << a;
    const QString onde = " WHERE Proprietario = ? AND Exploracao = ? AND Parque = ? AND %1 = ? AND Auricular NOT IN ("
                         + QStringList(saem.size(), "?").join(", ") + ")";
    // Reads every matching row before any update, so each share's divisor is the row count of that
    // pen on that day.
    const auto ler = [&](const QString& sql) {
        std::vector<QVariantList> r;
        db::Statement st(c, sql);
        st.bindAll(chave);
        while (st.step())
            r.push_back({st.value(0), st.value(1), st.value(2)});
        return r;
    };
    // Admin rows have a single cost column; the constant 0 keeps the three-column shape that ler
    // reads.
    const auto calculos = ler("SELECT rowid, CustoAdmin, 0 FROM AnimaisCalculosAutomaticos" + onde.arg("DtCalculo"));
    db::Statement admin(c, "UPDATE AnimaisCalculosAutomaticos SET CustoAdmin = ? WHERE rowid = ?");
    for (const QVariantList& l : calculos) {
        admin.bindAll({somarReferencia(l[1], administrativo / double(calculos.size())), l[0]}).execute();
        admin.reset();
    }
    const auto lancamentos = ler("SELECT rowid, CustoAlimentacao, CustoExtras FROM AnimaisLancamentosDiarios"
                                 + onde.arg("DtLancamento"));
    db::Statement custos(c, "UPDATE AnimaisLancamentosDiarios SET CustoAlimentacao = ?, CustoExtras = ?,"
                            " PrecoTotal = ? WHERE rowid = ?");
    for (const QVariantList& l : lancamentos) {
        const QVariant a = somarReferencia(l[1], alimentacao / double(lancamentos.size()));
        const QVariant e = somarReferencia(l[2], extras / double(lancamentos.size()));
        // PrecoTotal is the sum of the two new values, each rounded or not as it came out.
        custos.bindAll({a, e, e.toDouble() + a.toDouble(), l[0]}).execute();
        custos.reset();
    }
}

// Fails the test on any question, since the comparison expects the generated rows to need none.
class NaoPergunta : public PerguntasDistribuicao {
public:
    std::optional<bool> responder(const QString& texto) override
    {
        ADD_FAILURE() << "asked: " << texto.toStdString();
        return false;
    }
};

class DistribuicaoGerada : public ::testing::TestWithParam<gerador::Predefinicao> {
protected:
    PastaGerada pasta{pedidoDeComparacao(GetParam())};
    ScriptedMessages mensagens;

    // The cost rows of the holding on the last two days, every value in full.
    QStringList custos()
    {
        // Only the holding given by the summary's maiorProprietario and maiorExploracao is
        // compared.
        const QVariantList chave = {pasta.resumo().maiorProprietario, pasta.resumo().maiorExploracao};
        return pasta.linhas("SELECT Auricular, DtCalculo, Parque, CustoAdmin FROM AnimaisCalculosAutomaticos"
                            " WHERE Proprietario = ? AND Exploracao = ? AND DtCalculo >= '2026-06-29'"
                            " ORDER BY DtCalculo, Auricular",
                            chave)
               + pasta.linhas("SELECT Auricular, DtLancamento, Parque, CustoAlimentacao, CustoExtras, PrecoTotal"
                              " FROM AnimaisLancamentosDiarios WHERE Proprietario = ? AND Exploracao = ?"
                              " AND DtLancamento >= '2026-06-29' ORDER BY DtLancamento, Auricular",
                              chave);
    }
};

TEST_P(DistribuicaoGerada, GivesTheRowByRowValuesToTheCent)
{
    const gerador::Resumo& g = pasta.resumo();
    db::Connection& c = Arranque::Dados().connection();
    // Some pen mates' costs empty, which take the share unrounded.
    c.execute("UPDATE AnimaisLancamentosDiarios SET CustoAlimentacao = NULL WHERE rowid % 7 = 0");
    // Seven animals present on the first day, highest pens first.
    const QStringList presentes = pasta.linhas(
        "SELECT Auricular FROM AnimaisCalculosAutomaticos WHERE Proprietario = ? AND Exploracao = ?"
        " AND DtCalculo = '2026-06-29' ORDER BY Parque DESC, Auricular LIMIT 7",
        {g.maiorProprietario, g.maiorExploracao});
    ASSERT_EQ(presentes.size(), 7);
    DadosGuia255 d;
    d.Numero = "N000001";
    d.DtEmissao = QDate(2026, 6, 30);
    d.Proprietario = g.maiorProprietario;
    d.Exploracao = g.maiorExploracao;
    // Deaths and disappearances on two days (a line without a date takes
    // the declaration's), and an ear-tag loss that spreads nothing.
    const QDate dia(2026, 6, 29);
    d.Saidas[0] = {1, presentes[0], dia, Morte};
    d.Saidas[1] = {2, presentes[1], dia, Desaparecimento};
    d.Saidas[2] = {3, presentes[2], QDate(), Morte};
    d.Saidas[3] = {4, presentes[3], dia, PerdaBrinco1};
    d.Saidas[4] = {5, presentes[4], dia, Morte};
    d.Saidas[5] = {6, presentes[5], d.DtEmissao, Morte};
    d.Saidas[6] = {7, presentes[6], dia, Morte};
    // The ear-tag loss is left out of saem, so that animal stays and receives shares.
    const QStringList saem = {presentes[0], presentes[1], presentes[2], presentes[4], presentes[5], presentes[6]};
    const QStringList antes = custos();

    QStringList esperado;
    {
        // The reference runs inside a transaction that ends without a commit. The set-based run
        // below is expected to start from the state before it.
        db::Transaction t(c);
        // Only deaths and disappearances spread, in declaration order, so a later line sees the
        // rows that earlier lines already changed.
        for (const DadosGuia255Saida& s : d.Saidas)
            if (!s.Auricular.isEmpty() && (s.Ocorrencia == Morte || s.Ocorrencia == Desaparecimento))
                espalharLinhaALinha(c, s, d, saem);
        esperado = custos();
    }
    NaoPergunta perguntas;
    db::Transaction t(c);
    ASSERT_TRUE(DistribuirValorAnimal255(d, perguntas));
    const QStringList obtido = custos();
    ASSERT_EQ(obtido.size(), esperado.size());
    // Makes sure the spreading changed something, so equal lists are not just untouched rows
    // compared with each other.
    EXPECT_NE(esperado, antes);
    // Stops at the first row that differs and names its index.
    for (qsizetype i = 0; i < esperado.size(); ++i)
        ASSERT_EQ(obtido[i], esperado[i]) << "row " << i;
}

INSTANTIATE_TEST_SUITE_P(Pastas, DistribuicaoGerada,
                         ::testing::Values(gerador::Predefinicao::Pequena, gerador::Predefinicao::Escritorio),
                         [](const auto& info) {
                             // Readable test-name suffixes for the two folder presets.
                             return info.param == gerador::Predefinicao::Pequena ? "Pequena" : "Escritorio";
                         });

}  // namespace

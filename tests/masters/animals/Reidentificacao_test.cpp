/*
 * Checks Reidentificacao from the outside. Gravar moves an animal's tag from MarcaAnterior to
 * MarcaNova in every table that keeps it. Verificar answers the checks made before the question,
 * and Nota and MensagemJaExiste give the texts. The Reidentificar fixture seeds a generated data
 * folder through rebanho, builds the input with dados, and reads tables back with contar,
 * pasta.linhas and tudo, while ScriptedMessages stands for the message boxes each test expects.
 * The parameterised suite varies the animal's sex and the AlterarPais tick to show which parent
 * references move; the other tests cover the note, a repeated run, full rollback on failure and
 * the checks Gravar repeats itself.
 */
#include "masters/animals/Reidentificacao.h"

#include "core/DateText.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/ScriptedMessages.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Reidentificacao;

namespace {

// Both tags hold a single quote, so a test passes only if the tag goes into the database and comes
// back out unchanged.
const QString velha = "PT'X1";
const QString nova = "PT'N1";
// The identification date handed to Gravar; the new occurrence is expected under this date, while
// changed rows get hoje as DtControlo.
const QDate dia(2026, 6, 15);
const QString hoje = "2026-06-30";  // the generated folder's today

// An animal with its rows everywhere the tag is kept, a calf naming it as
// both dam and sire (so either sex shows which reference follows), and
// book lines of its own and of the calf in two holdings, current and history.
class Reidentificar : public ::testing::Test {
protected:
    PastaGerada pasta;
    ScriptedMessages mensagens;

    // Each test runs under the Portuguese locale, so dates formed by the code under test, such as
    // DateText::shortDate in the note, take that form; TearDown sets C back so later suites do not
    // inherit it.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    void rebanho(const QString& sexo, const QVariant& obs = "Nota antiga")
    {
        pasta.exec("INSERT INTO Animais (Auricular, Sexo, Obs) VALUES (?, ?, ?)", {velha, sexo, obs});
        pasta.exec("INSERT INTO Animais (Auricular, Sexo, AuricularMae, AuricularPai) VALUES ('PTCRIA', 'M', ?, ?)",
                   {velha, velha});
        const QVariantList v = {velha};
        pasta.exec("INSERT INTO AnimaisAcumAuto (Auricular, Proprietario, Exploracao) VALUES (?, 1, 'E1')", v);
        pasta.exec("INSERT INTO AnimaisAcumLanc (Auricular, Proprietario, Exploracao, Parque) VALUES (?, 1, 'E1', 1)", v);
        pasta.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, DtCalculo, Auricular)"
                   " VALUES (1, 'E1', '2026-01-01', ?)", v);
        pasta.exec("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, DtLancamento, Auricular)"
                   " VALUES (1, 'E1', 1, '2026-01-01', ?)", v);
        pasta.exec("INSERT INTO AnimaisOcorrencias (Auricular, DtOcorrencia, Ocorrencia) VALUES (?, '2026-01-01', 1)", v);
        pasta.exec("INSERT INTO AnimaisPesagens (Detentor, Exploracao, Auricular, DtPesagem, Peso)"
                   " VALUES (1, 'E1', ?, '2026-02-01', 300)", v);
        pasta.exec("INSERT INTO AnimaisRetencoes (Proprietario, Auricular, Ano) VALUES (1, ?, 2026)", v);
        pasta.exec("INSERT INTO Guias253L (Numero, Linha, Auricular) VALUES ('A000001', 1, ?)", v);
        pasta.exec("INSERT INTO Guias376 (Numero, Auricular) VALUES ('1', ?)", v);
        pasta.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular) VALUES ('1', 1, 1, ?)", v);
        pasta.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular, AuricularMae, AuricularPai)"
                   " VALUES ('1', 1, 2, 'PTCRIA', ?, ?)", {velha, velha});
        pasta.exec("INSERT INTO GuiasIniciais (Proprietario, Exploracao, Linha, Auricular) VALUES (1, 'E1', 1, ?)", v);
        pasta.exec("INSERT INTO GuiasIniciais (Proprietario, Exploracao, Linha, Auricular, AuricularMae, AuricularPai)"
                   " VALUES (1, 'E1', 2, 'PTCRIA', ?, ?)", {velha, velha});
        // The last argument fills AuricularMae: empty for the animal's own lines, velha for the
        // calf's.
        livro("Livros", 1, "E1", 1, velha, "");
        livro("Livros", 2, "E2", 7, velha, "");
        livro("Livros", 1, "E1", 2, "PTCRIA", velha);
        livro("LivrosHST", 1, "E1", 3, velha, "");
        livro("LivrosHST", 1, "E1", 4, "PTCRIA", velha);
    }

    void livro(const QString& tabela, int dono, const QString& exp, int linha, const QString& aur,
               const QString& mae)
    {
        // DtControlo starts at a fixed past date so the tests can tell which book lines Gravar
        // touched, since those end up dated hoje.
        pasta.exec("INSERT INTO " + tabela + " (Proprietario, Exploracao, Linha, Auricular, AuricularMae, DtControlo)"
                   " VALUES (?, ?, ?, ?, ?, '2020-01-01')", {dono, exp, linha, aur, mae});
    }

    // pais becomes AlterarPais; Exploracao and Entidade hold a quote and an accent so the
    // occurrence row and the note show them as stored.
    Dados dados(bool pais = true)
    {
        Dados d;
        d.Proprietario = 5;
        d.Exploracao = "E'5";
        d.Entidade = "Évora";
        d.DtIdentificacao = dia;
        d.MarcaAnterior = velha;
        d.MarcaNova = nova;
        d.Obs = "Brinco perdido";
        d.AlterarPais = pais;
        return d;
    }

    int contar(const QString& tabela, const QString& campo, const QString& marca)
    {
        // Table and field names are pasted into the SQL text while the tag is bound, so only the
        // tag may safely hold a quote.
        return pasta.valor(QString("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(tabela, campo), {marca}).toInt();
    }

    // Every table the change may touch, row by row.
    QStringList tudo()
    {
        QStringList linhas;
        // Ordering by _rowid_ keeps two calls comparable, so equal lists mean no row of these
        // tables, LivrosAlt included, was added, removed or changed.
        for (const char* t : {"Animais", "AnimaisAcumAuto", "AnimaisAcumLanc", "AnimaisCalculosAutomaticos",
                              "AnimaisLancamentosDiarios", "AnimaisOcorrencias", "AnimaisPesagens",
                              "AnimaisRetencoes", "Guias253L", "Guias255L", "Guias376", "GuiasIniciais", "Livros",
                              "LivrosHST", "LivrosAlt"})
            linhas << pasta.linhas(QString("SELECT * FROM %1 ORDER BY _rowid_").arg(t));
        return linhas;
    }
};

// One case of the parent suite: sexo is stored on the animal, visto is passed as AlterarPais, and
// registos is the LivrosAlt row count the case should produce.
struct CasoPais {
    const char* sexo;
    bool visto;
    bool mae;     // the calf's dam references follow, book lines included
    bool pai;     // its sire references follow
    int registos; // rows of the book's change log
};

class ReidentificarPais : public Reidentificar, public ::testing::WithParamInterface<CasoPais> {};

// Only "F" with the tick moves the dam references, which adds the calf's two dam book lines to the
// log (4 rows instead of 2); "M" and an empty sex with the tick move the sire references; "m"
// without the tick and "X" with it move neither.
INSTANTIATE_TEST_SUITE_P(
    SexoEVisto, ReidentificarPais,
    ::testing::Values(CasoPais{"F", true, true, false, 4}, CasoPais{"F", false, false, false, 2},
                      CasoPais{"M", true, false, true, 2}, CasoPais{"m", false, false, false, 2},
                      CasoPais{"", true, false, true, 2}, CasoPais{"X", true, false, false, 2}),
    [](const ::testing::TestParamInfo<CasoPais>& i) {
        // gtest rejects an empty parameter name, so the empty sex is named Vazio; for "m" without
        // the tick the name is mSemVistoMinusculo.
        return std::string(*i.param.sexo ? i.param.sexo : "Vazio") + (i.param.visto ? "ComVisto" : "SemVisto")
               + (i.param.sexo[0] == 'm' ? "Minusculo" : "");
    });

TEST_P(ReidentificarPais, TheTagMovesEverywhereAndParentReferencesFollowTheSexAndTheTick)
{
    const CasoPais c = GetParam();
    rebanho(c.sexo);
    ASSERT_EQ(Gravar(dados(c.visto), "Ana"), Resultado::Efectuada);

    // rebanho put one velha row in each of these tables; AnimaisOcorrencias and Livros are left
    // out because they end with more than one nova row.
    for (const char* t : {"Animais", "AnimaisAcumAuto", "AnimaisAcumLanc", "AnimaisCalculosAutomaticos",
                          "AnimaisLancamentosDiarios", "AnimaisPesagens", "AnimaisRetencoes", "Guias253L",
                          "Guias255L", "Guias376", "GuiasIniciais"}) {
        EXPECT_EQ(contar(t, "Auricular", velha), 0) << t;
        EXPECT_EQ(contar(t, "Auricular", nova), 1) << t;
    }
    // Only the calf's rows hold velha as a parent, so at most one row per table shows nova there,
    // and only on the side the case names.
    for (const char* t : {"Animais", "Guias255L", "GuiasIniciais"}) {
        EXPECT_EQ(contar(t, "AuricularMae", nova), c.mae ? 1 : 0) << t;
        EXPECT_EQ(contar(t, "AuricularPai", nova), c.pai ? 1 : 0) << t;
    }
    // Book lines: each of the animal's own, and the calf's dam column for a
    // female, dated today; the history's own line is not logged.
    EXPECT_EQ(pasta.linhas("SELECT Proprietario, Exploracao, Linha, DtControlo FROM Livros"
                           " WHERE Auricular = ? ORDER BY Linha", {nova}),
              QStringList({"1|E1|1|" + hoje, "2|E2|7|" + hoje}));
    // The history's own line takes the new tag and today's date but, as the log below shows, gets
    // no LivrosAlt row.
    EXPECT_EQ(pasta.linhas("SELECT Linha, DtControlo FROM LivrosHST WHERE Auricular = ?", {nova}),
              QStringList({"3|" + hoje}));
    // The calf's two dam lines, one per book, move together and only when c.mae; otherwise both
    // keep velha.
    EXPECT_EQ(contar("Livros", "AuricularMae", nova) + contar("LivrosHST", "AuricularMae", nova), c.mae ? 2 : 0);
    EXPECT_EQ(contar("Livros", "AuricularMae", velha) + contar("LivrosHST", "AuricularMae", velha), c.mae ? 0 : 2);
    const QString nota = Nota(dados());
    QStringList log = {"1|E1|1|Auricular|" + velha + "|" + nova + "|Ana|" + nota,
                       "2|E2|7|Auricular|" + velha + "|" + nova + "|Ana|" + nota};
    if (c.mae)
        log << "1|E1|2|AuricularMae|" + velha + "|" + nova + "|Ana|" + nota
            << "1|E1|4|AuricularMae|" + velha + "|" + nova + "|Ana|" + nota;
    EXPECT_EQ(pasta.linhas("SELECT Proprietario, Exploracao, Linha, Campo, ValorAnt, ValorPos, Utilizador, Obs"
                           " FROM LivrosAlt ORDER BY ID"),
              log);
    // Keeps the registos column of the case table in step with the log built here.
    EXPECT_EQ(c.registos, log.size());
}

TEST_F(Reidentificar, TheNoteAndTheOccurrenceCarryTheTagsAsTyped)
{
    rebanho("F");
    ASSERT_EQ(Gravar(dados(), "Ana"), Resultado::Efectuada);
    const QString nota = Nota(dados());
    // The tags sit inside angle brackets exactly as typed, quote not doubled, and the note ends
    // with the short date and the entity.
    EXPECT_TRUE(nota.startsWith("Animal rebrincado de <PT'X1> para <PT'N1> em ")) << nota.toStdString();
    EXPECT_TRUE(nota.endsWith(DateText::shortDate(dia) + " pela DRA/DIV de Évora."));
    // The new Obs is the old note, then "REIDENTIFICAÇÃO: " with the note, then the user's Obs,
    // then a dashed line, joined by CRLF; DtControlo becomes today.
    EXPECT_EQ(pasta.linhas("SELECT Obs, DtControlo FROM Animais WHERE Auricular = ?", {nova}),
              QStringList({"Nota antiga\r\nREIDENTIFICAÇÃO: " + nota + "\r\nBrinco perdido\r\n-------|" + hoje}));
    // The earlier occurrence stays as it was; the added one has type 2, date dia, the holder and
    // holding from Dados, an empty NumGuia, no DtGuia and the user's Obs.
    EXPECT_EQ(pasta.linhas("SELECT DtOcorrencia, Ocorrencia, Proprietario, Exploracao, NumGuia, DtGuia, Obs"
                           " FROM AnimaisOcorrencias WHERE Auricular = ? ORDER BY DtOcorrencia", {nova}),
              QStringList({"2026-01-01|1|<null>|<null>|<null>|<null>|<null>",
                           "2026-06-15|2|5|E'5||<null>|Brinco perdido"}));
}

TEST_F(Reidentificar, EmptyNotesTakeTheBlockAlone)
{
    // A null and an empty Obs must give the same result, with no line break before the block.
    for (const QVariant& obs : {QVariant(), QVariant("")}) {
        pasta.exec("DELETE FROM Animais");
        pasta.exec("INSERT INTO Animais (Auricular, Obs) VALUES (?, ?)", {velha, obs});
        Dados d = dados();
        d.Obs.clear();
        d.Entidade.clear();
        ASSERT_EQ(Gravar(d, "Ana"), Resultado::Efectuada);
        // With the user's Obs empty, the empty line still stands: "\r\n\r\n" between the note and
        // the dashes.
        EXPECT_EQ(pasta.valor("SELECT Obs FROM Animais WHERE Auricular = ?", {nova}).toString(),
                  "REIDENTIFICAÇÃO: " + Nota(d) + "\r\n\r\n-------");
        // An empty Entidade leaves the sentence ending in "de ." rather than dropping the phrase.
        EXPECT_TRUE(Nota(d).endsWith(" pela DRA/DIV de ."));
        // Clears the occurrence just added so the next round meets the same empty table.
        pasta.exec("DELETE FROM AnimaisOcorrencias");
    }
}

TEST_F(Reidentificar, TwoRunsOnOneDateKeepOneOccurrenceOfTheLastTag)
{
    rebanho("F");
    ASSERT_EQ(Gravar(dados(), "Ana"), Resultado::Efectuada);
    Dados segunda = dados();
    segunda.MarcaAnterior = nova;
    segunda.MarcaNova = "PT3";
    segunda.Obs = "Outra vez";
    ASSERT_EQ(Gravar(segunda, "Ana"), Resultado::Efectuada);
    // Only one type 2 occurrence remains for the date, carrying the last tag and the last Obs.
    EXPECT_EQ(pasta.linhas("SELECT Auricular, DtOcorrencia, Obs FROM AnimaisOcorrencias WHERE Ocorrencia = 2"),
              QStringList({"PT3|2026-06-15|Outra vez"}));
    EXPECT_EQ(contar("Animais", "Auricular", "PT3"), 1);
    EXPECT_EQ(contar("Livros", "Auricular", "PT3"), 2);
    // Each run logs the two own Livros lines and the calf's two dam lines, which after the first
    // run name nova and so move again: 4 + 4 = 8.
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM LivrosAlt").toInt(), 8);
}

TEST_F(Reidentificar, AFailureAnywhereChangesNothing)
{
    rebanho("F");
    const QStringList antes = tudo();

    // The last statement, the occurrence, refuses an observation too long.
    Dados longa = dados();
    // The occurrence is written last, so this fails only after every other table was changed, and
    // all of that must be undone.
    longa.Obs = QString(300, 'o');
    mensagens.expect("Ocorreu o erro: ").withTitle("Reidentificação");
    EXPECT_EQ(Gravar(longa, "Ana"), Resultado::Falhou);
    EXPECT_TRUE(mensagens.shown().last().text.endsWith("Não foi possível proceder à reidentificação!..."));
    EXPECT_EQ(tudo(), antes);

    // A change-log row that cannot be written undoes the book change too.
    mensagens.expect("").withTitle("Gravar Alteração no Livro");
    mensagens.expect("Não foi possível proceder à reidentificação!...").withTitle("Reidentificação");
    // A 300-character user name makes the LivrosAlt row fail; the book's message comes first, then
    // the general one.
    EXPECT_EQ(Gravar(dados(), QString(300, 'u')), Resultado::Falhou);
    EXPECT_EQ(tudo(), antes);
}

TEST_F(Reidentificar, TagsAreTestedAgainUnderTheWriteLock)
{
    rebanho("F");
    pasta.exec("INSERT INTO Animais (Auricular) VALUES ('PTOUTRO')");
    const QStringList antes = tudo();
    Dados d = dados();
    // No animal has this tag and Verificar was never called, so the refusal shows Gravar repeating
    // the checks itself.
    d.MarcaAnterior = "PTNINGUEM";
    EXPECT_EQ(Gravar(d, "Ana"), Resultado::AnteriorNaoExiste);
    d = dados();
    d.MarcaNova = "ptoutro";  // keys ignore case
    EXPECT_EQ(Gravar(d, "Ana"), Resultado::NovaJaExiste);
    // Neither refusal writes anything or shows a message, unlike the failures above.
    EXPECT_EQ(tudo(), antes);
    EXPECT_TRUE(mensagens.shown().isEmpty());
}

TEST_F(Reidentificar, ChecksBeforeTheQuestion)
{
    rebanho("F");
    // The fifth case is the old tag itself in lowercase: it counts as taken, since the old tag
    // exists and keys ignore case.
    struct Caso {
        const char* anterior;
        const char* nova;
        Verificacao esperada;
    } casos[] = {
        {"", "PTN", Verificacao::FaltaAnterior},   {"PT'X1", "", Verificacao::FaltaNova},
        {"PTZ", "PTN", Verificacao::AnteriorNaoExiste}, {"PT'X1", "PTCRIA", Verificacao::NovaJaExiste},
        {"PT'X1", "pt'x1", Verificacao::NovaJaExiste},  {"PT'X1", "PTN", Verificacao::Valida},
    };
    for (const Caso& c : casos) {
        Dados d = dados();
        d.MarcaAnterior = c.anterior;
        d.MarcaNova = c.nova;
        EXPECT_EQ(Verificar(d), c.esperada) << c.anterior << " -> " << c.nova;
    }
    // The quote is doubled inside the message and the tag is framed by "< " and " >", followed by
    // two CRLFs and the cancellation line.
    EXPECT_EQ(MensagemJaExiste("A'B"), "Já existe um animal com a marca < A''B >.\r\n\r\nOperação cancelada!...");
}

}  // namespace

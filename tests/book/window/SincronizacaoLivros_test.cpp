// The synchronisation copies the card's birth date, sex, breed and dam into
// every current book line of the animal where they differ (by day, without
// regard to case), logs each field and reports it after the commit; what it
// passes over, and a field whose write or log fails, stay as they were.
#include "book/window/SincronizacaoLivros.h"

#include "platform/db/Connection.h"
#include "tests/book/window/LivroFixture.h"

namespace {

using SincronizacaoLivros::Mudanca;
using SincronizacaoLivros::Opcoes;

// Breed 901 is named Mertolenga and 902 Preta. Cards hold the breed code and book lines the name,
// so a run compares a line's name with the name found for the card's code.
class SincronizacaoLivros_ : public LivroFixture {
protected:
    void SetUp() override
    {
        LivroFixture::SetUp();
        pasta.exec("INSERT INTO TbRacas (Codigo, Designacao) VALUES (901, 'Mertolenga'), (902, 'Preta')");
    }

    // Writes a card of the fixture's owner and holding. Any argument may be a null QVariant, which
    // leaves that card field empty.
    void cartao(const QString& auricular, const QVariant& nascimento, const QVariant& sexo, const QVariant& raca,
                const QVariant& mae)
    {
        pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao, DtNascimento, Sexo, Raca, "
                   "AuricularMae) VALUES (?, ?, ?, 1, ?, ?, ?, ?)",
                   {auricular, dono, marca(), nascimento, sexo, raca, mae});
    }

    // Fills in the owner, holding and user every run needs, passes no between-animals callback,
    // and collects the reported changes in the order they arrive.
    std::vector<Mudanca> correr(Opcoes o, SincronizacaoLivros::Resultado* resultado = nullptr)
    {
        o.Proprietario = dono;
        o.Exploracao = marca();
        o.Utilizador = "Administrador";
        std::vector<Mudanca> mudancas;
        const auto r = SincronizacaoLivros::Sincronizar(o, {}, [&](const Mudanca& m) { mudancas.push_back(m); });
        // With no Resultado asked for, any error fails the test. Otherwise the caller checks the
        // error itself.
        if (resultado)
            *resultado = r;
        else
            EXPECT_EQ(r.erro, "");
        return mudancas;
    }

    // The field is pasted into the SQL as text, so an expression such as substr(...) can be read
    // too. The row is chosen by holding and line number, from Livros unless another table is
    // given.
    QString campoLinha(const QString& campo, qint32 numero, const QString& exploracao = marca(),
                       const QString& tabela = "Livros")
    {
        return valor("SELECT " + campo + " FROM " + tabela + " WHERE Exploracao = ? AND Linha = ?",
                     {exploracao, numero})
            .toString();
    }
    int registos() { return valor("SELECT COUNT(*) FROM LivrosAlt").toInt(); }
};

TEST_F(SincronizacaoLivros_, FourDifferingFieldsGiveFourWritesLogsAndReports)
{
    cartao("PT1", "2020-01-02", "F", 901, "PTMAE");
    linha(1, "PT1", {{"Sexo", "M"}, {"Raca", "Preta"}});
    const auto mudancas = correr({});
    ASSERT_EQ(mudancas.size(), 4u);
    QStringList campos;
    for (const Mudanca& m : mudancas) {
        campos << m.Campo + "=" + m.Valor;
        EXPECT_EQ(m.Linha, 1);
        EXPECT_EQ(m.Auricular, "PT1");
        EXPECT_EQ(m.Exploracao, marca());
    }
    // Reports come in field order, birth date first and dam last, each carrying the card's value.
    EXPECT_EQ(campos, QStringList({"DtNascimento=2020-01-02", "Sexo=F", "Raca=Mertolenga", "AuricularMae=PTMAE"}));
    EXPECT_EQ(campoLinha("Sexo", 1), "F");
    EXPECT_EQ(campoLinha("Raca", 1), "Mertolenga");
    EXPECT_EQ(campoLinha("AuricularMae", 1), "PTMAE");
    // Only the first ten characters, the day, are compared, whatever time part the stored date
    // holds.
    EXPECT_EQ(campoLinha("substr(DtNascimento, 1, 10)", 1), "2020-01-02");
    EXPECT_EQ(registos(), 4);
    // Four log rows with four distinct IDs: every logged field gets an ID of its own.
    EXPECT_EQ(valor("SELECT COUNT(DISTINCT ID) FROM LivrosAlt").toInt(), 4);
    // A line with no birth date is logged with an empty old value, not with no value.
    EXPECT_EQ(valor("SELECT ValorAnt FROM LivrosAlt WHERE Campo = 'DtNascimento'").toString(), "");
    EXPECT_EQ(valor("SELECT ValorAnt || '>' || ValorPos FROM LivrosAlt WHERE Campo = 'Sexo'").toString(), "M>F");
    EXPECT_EQ(valor("SELECT Obs FROM LivrosAlt WHERE Campo = 'Raca'").toString(),
              "Sincronização: Valor da ficha do animal foi alterado.");
    EXPECT_EQ(valor("SELECT Utilizador FROM LivrosAlt WHERE Campo = 'Raca'").toString(), "Administrador");
    // A second run finds nothing to do.
    EXPECT_TRUE(correr({}).empty());
}

TEST_F(SincronizacaoLivros_, EqualValuesAndEmptyCardValuesChangeNothing)
{
    struct Caso {
        const char* nome;
        QVariant cartaoNascimento, cartaoSexo, cartaoMae;
        std::map<QString, QVariant> linha;
    };
    // None of these cases may change anything: a card date on the same day at another time, sex,
    // breed and dam that differ only in case, and a card with null date, empty sex and empty dam.
    const std::vector<Caso> casos = {
        {"same day, another time", "2020-01-02 13:45:00", "M", "PTM",
         {{"DtNascimento", "2020-01-02"}, {"Sexo", "M"}, {"Raca", "Mertolenga"}, {"AuricularMae", "PTM"}}},
        {"sex and breed in another case", "2020-01-02", "m", "PTM",
         {{"DtNascimento", "2020-01-02"}, {"Sexo", "M"}, {"Raca", "MERTOLENGA"}, {"AuricularMae", "ptm"}}},
        {"empty card values", QVariant(), "", "",
         {{"DtNascimento", "2019-09-09"}, {"Sexo", "F"}, {"Raca", "Mertolenga"}, {"AuricularMae", "PTX"}}},
    };
    // Each case gets its own animal and line number, n from 1 to 3.
    int n = 0;
    for (const Caso& c : casos) {
        const QString auricular = "PTN" + QString::number(++n);
        cartao(auricular, c.cartaoNascimento, c.cartaoSexo, 901, c.cartaoMae);
        linha(n, auricular, c.linha);
    }
    EXPECT_TRUE(correr({}).empty());
    EXPECT_EQ(registos(), 0);
    EXPECT_EQ(campoLinha("Sexo", 2), "M");
    EXPECT_EQ(campoLinha("AuricularMae", 3), "PTX");
}

TEST_F(SincronizacaoLivros_, ALineWithoutBirthDateReceivesTheCardsAndLogsAnEmptyOldValue)
{
    cartao("PT1", "2021-06-07", "M", 901, "");
    cartao("PT2", "2021-06-08", "M", 901, "");
    linha(1, "PT1", {{"Sexo", "M"}, {"Raca", "Mertolenga"}});
    linha(2, "PT2", {{"DtNascimento", QVariant()}, {"Sexo", "M"}, {"Raca", "Mertolenga"}});
    const auto mudancas = correr({});
    ASSERT_EQ(mudancas.size(), 2u);
    EXPECT_EQ(campoLinha("substr(DtNascimento, 1, 10)", 2), "2021-06-08");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LivrosAlt WHERE ValorAnt = ''").toInt(), 2);
}

TEST_F(SincronizacaoLivros_, AnimalsWithoutCardOrKnownBreedAndHistoryLinesStayAsTheyWere)
{
    // Breed code 999 is not in TbRacas. The test expects this animal's line to stay untouched, its
    // differing sex included.
    cartao("PTSEMRACA", "2020-01-01", "F", 999, "PTM");
    linha(1, "PTSEMRACA", {{"Sexo", "M"}});
    linha(2, "PTSEMCARTAO", {{"Sexo", "M"}});
    cartao("PTH", "2020-01-01", "F", 901, "PTM");
    linha(3, "PTH", {{"Sexo", "M"}}, "LivrosHST");
    EXPECT_TRUE(correr({}).empty());
    EXPECT_EQ(campoLinha("Sexo", 1), "M");
    EXPECT_EQ(campoLinha("Sexo", 3, marca(), "LivrosHST"), "M");
}

TEST_F(SincronizacaoLivros_, DeletedLinesOnlyWhenAskedAndOtherBooksByTheMethod)
{
    cartao("PT1", QVariant(), "F", 901, "");
    cartao("PT2", QVariant(), "F", 901, "");
    linha(1, "PT1", {{"Sexo", "M"}, {"Raca", "Mertolenga"}, {"LinhaEliminada", 1}});
    linha(5, "PT1", {{"Sexo", "M"}, {"Raca", "Mertolenga"}}, "Livros", dono, "OUTRA");
    linha(6, "PT2", {{"Sexo", "M"}, {"Raca", "Mertolenga"}}, "Livros", dono, "OUTRA");

    // An animal of this book, whose line here is deleted, changes elsewhere.
    auto mudancas = correr({});
    // By default only PT1's line in OUTRA changes: PT1 belongs to this book through its deleted
    // line, the deleted line itself is skipped, and PT2, with no line here, is not reached.
    ASSERT_EQ(mudancas.size(), 1u);
    EXPECT_EQ(mudancas[0].Exploracao, "OUTRA");
    EXPECT_EQ(campoLinha("Sexo", 1), "M");
    EXPECT_EQ(campoLinha("Sexo", 6, "OUTRA"), "M");

    Opcoes eliminadas;
    eliminadas.Eliminadas = true;
    mudancas = correr(eliminadas);
    ASSERT_EQ(mudancas.size(), 1u);
    EXPECT_EQ(campoLinha("Sexo", 1), "F");

    Opcoes todos;
    todos.Todos = true;
    mudancas = correr(todos);
    ASSERT_EQ(mudancas.size(), 1u);
    EXPECT_EQ(mudancas[0].Auricular, "PT2");
    EXPECT_EQ(campoLinha("Sexo", 6, "OUTRA"), "F");
}

TEST_F(SincronizacaoLivros_, WithoutLoggingTheLinesChangeAndAreStillReported)
{
    cartao("PT1", QVariant(), "F", 901, "");
    linha(1, "PT1", {{"Sexo", "M"}, {"Raca", "Mertolenga"}});
    Opcoes o;
    o.Registar = false;
    EXPECT_EQ(correr(o).size(), 1u);
    EXPECT_EQ(registos(), 0);
    EXPECT_EQ(campoLinha("Sexo", 1), "F");
}

TEST_F(SincronizacaoLivros_, AFieldThatCannotBeWrittenIsPassedOverAndToldOnce)
{
    // The card keeps up to five characters of sex, the book one.
    cartao("PT1", "2020-01-01", "MACHO", 901, "PTM");
    // PT2's card also has a five-letter sex, but its breed, empty birth date and empty dam match
    // or are skipped, so its only change is the sex, which fails.
    cartao("PT2", QVariant(), "FEMEA", 901, "");
    linha(1, "PT1", {{"Sexo", "M"}, {"Raca", "Preta"}});
    linha(2, "PT2", {{"Sexo", "M"}, {"Raca", "Mertolenga"}});
    SincronizacaoLivros::Resultado r;
    const auto mudancas = correr({}, &r);
    // The failed writes give a single error text starting with this prefix.
    EXPECT_TRUE(r.erro.startsWith("Ocorreu o Erro: ")) << r.erro.toStdString();
    QStringList campos;
    for (const Mudanca& m : mudancas)
        campos << m.Campo;
    EXPECT_EQ(campos, QStringList({"DtNascimento", "Raca", "AuricularMae"}));
    EXPECT_EQ(campoLinha("Sexo", 1), "M");
    EXPECT_EQ(campoLinha("Raca", 1), "Mertolenga");
    EXPECT_EQ(registos(), 3);
}

TEST_F(SincronizacaoLivros_, AFailedLogUndoesItsField)
{
    // Card breed 902 (Preta) differs from the line's Mertolenga, and the card's sex F from the
    // line's M.
    cartao("PT1", QVariant(), "F", 902, "");
    linha(1, "PT1", {{"Sexo", "M"}, {"Raca", "Mertolenga"}});
    // The trigger refuses only the log row for Raca, so the write of that field is expected to be
    // undone.
    pasta.exec("CREATE TRIGGER recusa BEFORE INSERT ON LivrosAlt WHEN NEW.Campo = 'Raca' "
               "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    SincronizacaoLivros::Resultado r;
    const auto mudancas = correr({}, &r);
    EXPECT_TRUE(r.erro.contains("recusado")) << r.erro.toStdString();
    ASSERT_EQ(mudancas.size(), 1u);
    EXPECT_EQ(mudancas[0].Campo, "Sexo");
    // Sex was written and logged, while breed kept its old value: one change, one log row, and the
    // trigger's text in the error.
    EXPECT_EQ(campoLinha("Sexo", 1), "F");
    EXPECT_EQ(campoLinha("Raca", 1), "Mertolenga");
    EXPECT_EQ(registos(), 1);
}

TEST_F(SincronizacaoLivros_, AnotherWorkstationsLogRowsNeverShareAnID)
{
    for (int i = 1; i <= 3; ++i) {
        cartao("PT" + QString::number(i), QVariant(), "F", 901, "");
        linha(i, "PT" + QString::number(i), {{"Sexo", "M"}, {"Raca", "Mertolenga"}});
    }
    // A second connection to the same work file stands for another workstation.
    db::Connection outro;
    outro.open(pasta.ficheiro("HXR.db"));
    Opcoes o;
    o.Proprietario = dono;
    o.Exploracao = marca();
    o.Utilizador = "Administrador";
    // The callback inserts a row with the next free ID of its own. Six rows in the end means it
    // ran once for each of the three animals.
    const auto r = SincronizacaoLivros::Sincronizar(
        o,
        [&](const QString&, int) {
            // Between two animals, the other workstation logs a change of its own.
            outro.execute("INSERT INTO LivrosAlt (ID, Proprietario, Exploracao, Linha, Campo, DtAlteracao) "
                          "SELECT COALESCE(MAX(ID), 0) + 1, 1, 'X', 1, 'Sexo', '2024-01-01' FROM LivrosAlt");
        },
        {});
    EXPECT_EQ(r.erro, "");
    EXPECT_EQ(r.escritas, 3);
    EXPECT_EQ(registos(), 6);
    // Six distinct IDs: the run's own three log rows never reuse an ID that the other connection
    // took meanwhile.
    EXPECT_EQ(valor("SELECT COUNT(DISTINCT ID) FROM LivrosAlt").toInt(), 6);
}

}  // namespace

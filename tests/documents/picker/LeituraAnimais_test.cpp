/*
 * Checks LeituraAnimais, which walks the animals present on one owner's holding, optionally
 * narrowed to a pen and an ear-tag mask, and hands them out one AnimalSeleccao at a time. The ler
 * helper drains a reading with Fim and Seguinte and checks that Lidos has reached Total by the
 * end. The tests then compare either the sorted ear tags or the fields of each row against the
 * rows that PickerFixture put in.
 */
#include "documents/picker/LeituraAnimais.h"

#include "tests/documents/picker/PickerFixture.h"

#include <algorithm>

namespace {

class Leitura : public PickerFixture {
protected:
    static QList<AnimalSeleccao> ler(qint32 parque = 0, const QString& mascara = QString(), const QString& e = exp)
    {
        LeituraAnimais leitura(prop, e, parque, mascara);
        QList<AnimalSeleccao> lidos;
        while (!leitura.Fim())
            lidos.append(leitura.Seguinte());
        EXPECT_EQ(leitura.Lidos(), leitura.Total());
        return lidos;
    }
    static QStringList tags(const QList<AnimalSeleccao>& lidos)
    {
        QStringList t;
        for (const AnimalSeleccao& a : lidos)
            t.append(a.Auricular);
        // The tags are sorted, so the tests do not depend on the order in which the reading hands
        // rows out.
        std::sort(t.begin(), t.end());
        return t;
    }
};

TEST_F(Leitura, OnlyPresentAnimalsOfTheHoldingAndPenAreListed)
{
    animal({.auricular = "PRESENTE1", .parque = 1});
    animal({.auricular = "PRESENTE2", .parque = 2});
    animal({.auricular = "SEMPARQUE", .parque = 9, .raca = 555});
    // Situation 2 is stored with Valido 0 and situation 77 has no row at all, so neither animal is
    // listed.
    animal({.auricular = "VENDIDO", .situacao = 2});
    animal({.auricular = "SEMSITUACAO", .situacao = 77});
    animal({.auricular = "OUTRODONO", .proprietario = 8});
    animal({.auricular = "OUTRAEXP", .exploracao = "EXP2"});
    EXPECT_EQ(tags(ler()), QStringList({"PRESENTE1", "PRESENTE2", "SEMPARQUE"}));
    // The holding given in lower case still finds the same three animals.
    EXPECT_EQ(tags(ler(0, QString(), "exp1")), QStringList({"PRESENTE1", "PRESENTE2", "SEMPARQUE"}));
    EXPECT_EQ(tags(ler(2)), QStringList({"PRESENTE2"}));
    // Pen 3 belongs to owner 8 in the fixture, so this owner's reading of it is empty.
    EXPECT_EQ(tags(ler(3)), QStringList());
    const QList<AnimalSeleccao> semParque = ler(9);
    ASSERT_EQ(semParque.size(), 1);
    EXPECT_EQ(semParque[0].Parque, "");
    EXPECT_EQ(semParque[0].Raca, "");
    EXPECT_EQ(ler(1)[0].Parque, "Norte");
    EXPECT_EQ(ler(1)[0].Raca, "Mertolenga");
}

// The mask is a pattern of the user's, never SQL: * and ? are its only
// wildcards, everything else (SQL's own %, _, quotes) stands for itself.
TEST_F(Leitura, TheMaskMatchesEarTagsAsTheUserMeansIt)
{
    // The tags hold SQL's % and _, a quote and a backslash, so that each can be looked for
    // literally.
    for (const char* t : {"PT1234567", "pt1235999", "PT1634567", "XX4567", "PT12%4", "PT1204", "PT12_4", "O'NEIL1",
                          "ONEIL1", "A\\B", "AXB"})
        animal({.auricular = t});
    // The match is case-insensitive ("pt123*" finds "PT1234567") and covers the whole tag ("PT123"
    // alone finds nothing); "?" stands for exactly one character.
    const QList<QPair<QString, QStringList>> casos = {
        {"PT123*", {"PT1234567", "pt1235999"}},
        {"pt123*", {"PT1234567", "pt1235999"}},
        {"PT1234567", {"PT1234567"}},
        {"PT123", {}},
        {"*4567", {"PT1234567", "PT1634567", "XX4567"}},
        {"PT*4567", {"PT1234567", "PT1634567"}},
        {"PT?63*", {"PT1634567"}},
        {"PT12%4", {"PT12%4"}},
        {"PT12_4", {"PT12_4"}},
        {"O'NEIL*", {"O'NEIL1"}},
        {"A\\B", {"A\\B"}},
        {"*", {"A\\B", "AXB", "O'NEIL1", "ONEIL1", "PT1204", "PT1234567", "PT12%4", "PT12_4", "PT1634567",
               "XX4567", "pt1235999"}},
        {"x' OR '1'='1", {}},
    };
    for (const auto& [mascara, esperados] : casos) {
        QStringList e = esperados;
        std::sort(e.begin(), e.end());
        EXPECT_EQ(tags(ler(0, mascara)), e) << mascara.toStdString();
    }
    EXPECT_EQ(ler(0, "").size(), 11);
}

TEST_F(Leitura, EachRowCarriesTheDetailsThatTellTheAnimalsApart)
{
    const QDate hoje = QDate::currentDate();
    const QDate inicioMes(hoje.year(), hoje.month(), 1);
    // Born the day before this month begins gives Idade 1, while SEMLIVRO, born on the first of
    // the month, gives 0.
    animal({.auricular = "LIVRO", .sexo = "f", .nascimento = inicioMes.addDays(-1), .numCasa = "12",
            .pesoEntrada = 250.5});
    animal({.auricular = "SEMLIVRO", .sexo = QVariant(), .nascimento = inicioMes, .numCasa = QVariant()});
    animal({.auricular = "SEMDATA", .sexo = "M", .nascimento = QVariant()});
    linhaLivro("LIVRO", 4);
    linhaLivro("LIVRO", 9);  // the last line counts whether it is open or closed
    // Book lines in EXP2 are ignored, so LIVRO's NumLinha is 9, its last line in EXP1, and
    // SEMDATA's stays 0.
    linhaLivro("LIVRO", 30, "EXP2");
    linhaLivro("SEMDATA", 3, "EXP2");
    // A line in LivrosHST does not count as a book line: SEMLIVRO reads NumLinha 0.
    run("INSERT INTO LivrosHST (Proprietario, Exploracao, Linha, Auricular) VALUES (7, 'EXP1', 50, 'SEMLIVRO')");
    run("INSERT INTO AnimaisAcumAuto (Auricular, Proprietario, Exploracao, PesoEstimado) "
               "VALUES ('LIVRO', 7, 'EXP1', 31.25)");
    QList<AnimalSeleccao> lidos = ler();
    std::sort(lidos.begin(), lidos.end(), [](const auto& a, const auto& b) { return a.Auricular < b.Auricular; });
    ASSERT_EQ(lidos.size(), 3);
    const AnimalSeleccao& livro = lidos[0];
    EXPECT_EQ(livro.NumLinha, 9);
    EXPECT_EQ(livro.NumCasa, "12");
    EXPECT_EQ(livro.Sexo, "Fêmea");
    EXPECT_EQ(livro.Idade, 1);
    // The entry weight plus the kept gain: 250.5 + 31.25 = 281.75.
    EXPECT_DOUBLE_EQ(livro.Peso, 281.75);
    const AnimalSeleccao& semData = lidos[1];
    EXPECT_EQ(semData.NumLinha, 0);
    EXPECT_EQ(semData.Sexo, "Macho");
    EXPECT_FALSE(semData.DtNascimento.isValid());
    EXPECT_EQ(semData.Idade, 0);
    const AnimalSeleccao& semLivro = lidos[2];
    EXPECT_EQ(semLivro.NumLinha, 0);
    EXPECT_EQ(semLivro.NumCasa, "");
    EXPECT_EQ(semLivro.Sexo, "Macho");
    EXPECT_EQ(semLivro.DtNascimento, inicioMes);
    EXPECT_EQ(semLivro.Idade, 0);
    EXPECT_DOUBLE_EQ(semLivro.Peso, 0);
}

// The gain counts only where it was kept for the animal in this holding of
// this owner, the holding's mark in any case.
TEST_F(Leitura, TheWeightAddsTheGainKeptForThisHoldingOnly)
{
    animal({.auricular = "AQUI", .pesoEntrada = 200});
    animal({.auricular = "NOUTRA", .pesoEntrada = 150});
    animal({.auricular = "SEMGANHO", .pesoEntrada = 100});
    // AQUI gains 12.5 (holding written "exp1"), giving 212.5. NOUTRA's gains belong to EXP2 or to
    // owner 8, so it stays at 150. SEMGANHO's null gain adds nothing, so it stays at 100.
    run("INSERT INTO AnimaisAcumAuto (Auricular, Proprietario, Exploracao, PesoEstimado) VALUES "
        "('AQUI', 7, 'exp1', 12.5), ('NOUTRA', 7, 'EXP2', 40), ('NOUTRA', 8, 'EXP1', 50), ('SEMGANHO', 7, 'EXP1', NULL)");
    QList<AnimalSeleccao> lidos = ler();
    std::sort(lidos.begin(), lidos.end(), [](const auto& a, const auto& b) { return a.Auricular < b.Auricular; });
    ASSERT_EQ(lidos.size(), 3);
    EXPECT_DOUBLE_EQ(lidos[0].Peso, 212.5);
    EXPECT_DOUBLE_EQ(lidos[1].Peso, 150);
    EXPECT_DOUBLE_EQ(lidos[2].Peso, 100);
}

TEST_F(Leitura, AnimalsTableWithoutTattooOrChipFieldsStillReads)
{
    animal({.auricular = "A1"});
    // Sigla and Chip are added and then dropped again; the reading works both ways and gives empty
    // strings when the columns are absent.
    run("ALTER TABLE Animais ADD COLUMN Sigla TEXT");
    run("ALTER TABLE Animais ADD COLUMN Chip TEXT");
    run("UPDATE Animais SET Sigla = 'T1', Chip = 'C1'");
    ASSERT_EQ(ler()[0].Sigla, "T1");
    EXPECT_EQ(ler()[0].Chip, "C1");
    run("ALTER TABLE Animais DROP COLUMN Chip");
    run("ALTER TABLE Animais DROP COLUMN Sigla");
    const QList<AnimalSeleccao> lidos = ler();
    ASSERT_EQ(lidos.size(), 1);
    EXPECT_EQ(lidos[0].Sigla, "");
    EXPECT_EQ(lidos[0].Chip, "");
}

}  // namespace

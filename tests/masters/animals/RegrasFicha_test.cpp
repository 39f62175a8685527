/*
 * Tests the animal card's rules against a data folder opened as at start-up under Portugal's
 * locale: parent names looked up among animals or ascendants, a donor name filled into an empty
 * box, number boxes switched between editing and formatted text, and the search fields with their
 * code lists. Two further tests drive GrelhaCongelada alone: when a clipped cell offers its whole
 * text, and how dragging the freeze line with the mouse changes the frozen columns.
 */
#include "masters/animals/RegrasFicha.h"

#include "masters/animals/GrelhaCongelada.h"
#include "tests/masters/animals/AnimalFixture.h"

#include "controls/grid/FlexGrid.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

class RegrasFicha_ : public AnimalFixture {
protected:
    // Adds an ascendant row, beside the fixture's animal() that adds animals.
    static void ascendente(const QString& sia, const QString& sexo, const QString& nome)
    {
        run("INSERT INTO TbAscendentes (SIA, Sexo, Nome) VALUES (?, ?, ?)", {sia, sexo, nome});
    }
};

// A dam comes from a female animal or a female ascendant, a natural-service sire only from a male
// animal, an AI sire only from a male ascendant; AMBOS is a male animal, so its female ascendant
// row is not used as dam.
TEST_F(RegrasFicha_, ParentNamesComeFromAnimalsOfTheRightSexOrFromAscendants)
{
    animal("VACA", 1, "F");
    animal("TOURO", 1, "M");
    animal("AMBOS", 1, "M");  // an animal and a female ascendant at once
    // Each name is derived from the tag, so an expected name shows which table it came from.
    run("UPDATE Animais SET Nome = 'Nome de ' || Auricular");
    ascendente("ASC-F", "F", "Estrela");
    ascendente("ASC-M", "M", "Bravo");
    ascendente("AMBOS", "F", "Ascendente");
    struct Caso {
        QString tag;
        std::optional<QString> mae;
        std::optional<QString> pai;      // natural service
        std::optional<QString> paiIA;    // artificial insemination
    };
    const QList<Caso> casos = {
        {"VACA", "Nome de VACA", std::nullopt, std::nullopt},
        {"TOURO", std::nullopt, "Nome de TOURO", std::nullopt},  // a bull that is no ascendant
        {"ASC-F", "Estrela", std::nullopt, std::nullopt},
        {"ASC-M", std::nullopt, std::nullopt, "Bravo"},
        {"AMBOS", std::nullopt, "Nome de AMBOS", std::nullopt},  // the animal counts first for the dam
        {"NINGUEM", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(RegrasFicha::NomeDaMae(c.tag), c.mae) << c.tag.toStdString();
        EXPECT_EQ(RegrasFicha::NomeDoPai(c.tag, false), c.pai) << c.tag.toStdString();
        EXPECT_EQ(RegrasFicha::NomeDoPai(c.tag, true), c.paiIA) << c.tag.toStdString();
    }
}

// A female's name fills the box only when it is empty or blank; a male is reported only when the
// box is empty, and an unknown SIA gives neither.
TEST_F(RegrasFicha_, TheDonorNameIsFilledOnlyIntoAnEmptyBoxAndAMaleIsTold)
{
    ascendente("SIA-F", "F", "Dadora");
    ascendente("SIA-M", "M", "Macho");
    struct Caso {
        QString sia;
        QString nomeActual;
        std::optional<QString> nome;
        bool macho;
    };
    const QList<Caso> casos = {
        {"SIA-F", "", "Dadora", false},   {"SIA-F", "  ", "Dadora", false}, {"SIA-F", "Outra", std::nullopt, false},
        {"SIA-M", "", std::nullopt, true}, {"SIA-M", "Outra", std::nullopt, false},
        {"SIA-X", "", std::nullopt, false},
    };
    for (const Caso& c : casos) {
        const RegrasFicha::Dadora d = RegrasFicha::NomeDaDadora(c.sia, c.nomeActual);
        EXPECT_EQ(d.nome, c.nome) << c.sia.toStdString() << " '" << c.nomeActual.toStdString() << "'";
        EXPECT_EQ(d.macho, c.macho) << c.sia.toStdString() << " '" << c.nomeActual.toStdString() << "'";
    }
}

// Edited text drops trailing zeros and uses the comma; formatted text has the given decimals; text
// that is no number gives nullopt both ways.
TEST_F(RegrasFicha_, NumberBoxesShowThePlainNumberWhileEditedAndTheirFormatAfter)
{
    struct Caso {
        QString texto;
        std::optional<QString> aEditar;
        std::optional<QString> comDuas;
    };
    const QList<Caso> casos = {
        {"1200,00", "1200", "1200,00"},
        {"12,500", "12,5", "12,50"},
        {"12.5", "12,5", "12,50"},  // a full stop is read too
        {" 3 ", "3", "3,00"},
        {"-0,5", "-0,5", "-0,50"},
        {"abc", std::nullopt, std::nullopt},  // left as typed, in and out
        {"", std::nullopt, std::nullopt},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(RegrasFicha::TextoParaEditar(c.texto), c.aEditar) << c.texto.toStdString();
        EXPECT_EQ(RegrasFicha::TextoFormatado(c.texto, 2), c.comDuas) << c.texto.toStdString();
    }
    // Three decimals pad 250,5 to 250,500.
    EXPECT_EQ(RegrasFicha::TextoFormatado("250,5", 3), "250,500");
}

TEST_F(RegrasFicha_, TheSearchOffersTwelveFieldsWithTheCodeListsOfTheTables)
{
    run("DELETE FROM TbRacas");
    // Codes out of name order make the sort by name, with Á beside A, visible in the list.
    run("INSERT INTO TbRacas (Codigo, Designacao) VALUES (7, 'Mirandesa'), (3, 'Alentejana'), (9, 'Ázorea')");
    const Crivex1::FilterFields campos = RegrasFicha::CamposBusca(base());
    ASSERT_EQ(campos.size(), 12);
    QStringList legendas;
    for (const Crivex1::FilterField& c : campos)
        legendas << c.caption + "=" + c.expression + ":" + c.type;
    EXPECT_EQ(legendas, QStringList({"Auricular=Auricular:S", "Numero de Casa=NumCasa:S",
                                     "Data de Nascimento=DtNascimento:D", "Sexo=Sexo:S", "Raça=Raca:N",
                                     "Aptidão do Animal=Aptidao:N", "Passaporte=Passaporte:S",
                                     "Auricular da Mãe=AuricularMae:S", "Auricular do Pai=AuricularPai:S",
                                     "Situação=Situacao:N", "Sigla/Tatuagem=Sigla:S",
                                     "Id.Electrónica (Chip)=Chip:S"}));
    // Breeds by name, accents beside their letter.
    EXPECT_EQ(campos[4].list, QStringList({"3|Alentejana", "9|Ázorea", "7|Mirandesa"}));
    EXPECT_EQ(campos[5].list, QStringList({"1|Leite", "2|Carne", "3|Misto"}));
    EXPECT_EQ(campos[9].list.first(), "3|Abatido");  // by name
    run("DELETE FROM TbRacas");
    // An empty breed table gives an empty list, not a missing field.
    EXPECT_TRUE(RegrasFicha::CamposBusca(base())[4].list.isEmpty());
}

// With the margin, 94 + 6 = 100 still fits a 100-wide column, while 95 + 6 = 101 does not and gets
// a tooltip.
TEST(GrelhaCongelada, ACellShowsItsWholeTextOnlyWhenItDoesNotFit)
{
    struct Caso {
        int texto;
        int coluna;
        bool dica;
    };
    // The margin is 100 twips, about 6 pixels.
    for (const Caso& c : {Caso{50, 100, false}, Caso{94, 100, false}, Caso{95, 100, true}, Caso{120, 100, true}})
        EXPECT_EQ(GrelhaCongelada::DicaCelula("texto", c.texto, c.coluna).isEmpty(), !c.dica) << c.texto;
}

// The freeze line is dragged to the middle of column 3 and beyond it, then
// back to column 1: the columns left of the drop stay frozen, and the host
// hears of each move.
TEST(GrelhaCongelada, DraggingTheFreezeLineFreezesTheColumnsLeftOfTheDrop)
{
    // Six columns of 100 pixels and one data row; setColunasFixas starts with column 0 frozen.
    FlexGrid modelo;
    modelo.setCols(6);
    for (int c = 0; c < 6; ++c)
        modelo.setColWidth(c, 1500);  // 100 pixels
    modelo.AddItem({"", "a", "b", "c", "d", "e"}, 1);
    QWidget janela;
    auto* grelha = new GrelhaCongelada(&janela);
    grelha->setGeometry(0, 0, 400, 200);
    grelha->setModel(&modelo);
    grelha->setColunasFixas(1);
    janela.show();
    QApplication::processEvents();
    QList<int> ouvidas;
    QObject::connect(grelha, &GrelhaCongelada::ColunasFixasAlteradas, [&](int n) { ouvidas << n; });
    // Positions are given in grid coordinates and mapped into the viewport, so they hold whatever
    // the viewport's offset.
    const auto arrastar = [&](int de, int para) {
        QWidget* vp = grelha->viewport();
        const QPoint inicio = vp->mapFrom(grelha, QPoint(de, 50));
        const QPoint fim = vp->mapFrom(grelha, QPoint(para, 50));
        QTest::mousePress(vp, Qt::LeftButton, {}, inicio);
        QTest::mouseMove(vp, fim);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, fim);
    };
    // linha is the first pixel right of the frozen view, where the freeze line is; esquerda is
    // where column 0 begins.
    const int linha = grelha->vistaFixa()->geometry().right() + 1;
    const int esquerda = grelha->vistaFixa()->geometry().left();
    arrastar(linha + 1, esquerda + 3 * 100 + 60);  // past the middle of column 3
    EXPECT_EQ(grelha->ColunasFixas(), 3);
    arrastar(grelha->vistaFixa()->geometry().right() - 1, esquerda + 200 + 20);  // short of column 2's middle
    EXPECT_EQ(grelha->ColunasFixas(), 1);
    arrastar(esquerda + 350, esquerda + 10);  // a press away from the line moves nothing
    EXPECT_EQ(grelha->ColunasFixas(), 1);
    // Only the two moves that changed the count are signalled.
    EXPECT_EQ(ouvidas, (QList<int>{3, 1}));
}

}  // namespace

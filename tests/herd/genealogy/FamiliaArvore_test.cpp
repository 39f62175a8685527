/*
 * Tests FamiliaArvore::Ler, which fills the panels of an animal's genealogy tree: the centre,
 * parents, grandparents, name-only great-grandparents and up to 23 offspring. Ancestors come from
 * the register of animals, or from the ancestors table once an embryo transfer, an insemination or
 * a table parent enters a line; the panel's TipoAscendente tells which. The fixture's bicho and
 * ascendente seed the register and the table. A field-by-field reading in lidoCampoACampo is
 * compared with Ler over a generated folder, panel by panel.
 */
#include "herd/genealogy/FamiliaArvore.h"

#include "core/DateText.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/posting/Mod_Data_Auxiliares.h"
#include "tests/herd/genealogy/GenealogiaFixture.h"
#include "tests/support/PastaGerada.h"

#include <gtest/gtest.h>

namespace {

using FamiliaArvore::Familia;
using FamiliaArvore::Painel;
namespace FA = FamiliaArvore;

class FamiliaArvore_ : public GenealogiaFixture {
protected:
    // A panel read from the register: type 0, full height.
    static Painel registo(const QString& parentesco, const QString& tag, const QString& sexo, const QString& p1,
                          const QString& p2, const QString& p3)
    {
        return Painel{tag, parentesco, sexo, p1, p2, p3, 0, false};
    }
    // A panel from the ancestors table (type 1), whose third line defaults to the table's mark.
    static Painel gen(const QString& parentesco, const QString& tag, const QString& sexo, const QString& p1,
                      const QString& p2, const QString& p3 = "(Ascendente Gen.)")
    {
        return Painel{tag, parentesco, sexo, p1, p2, p3, 1, false};
    }
    // A great-grandparent's panel: only the name, in Parametro1, drawn vertical, with tipo giving
    // its source.
    static Painel nome(const QString& parentesco, const QString& tag, const QString& nome, int tipo)
    {
        return Painel{tag, parentesco, {}, nome, {}, {}, tipo, true};
    }
    // Compares each field separately, so a failure names both the field and the place.
    static void esperar(const Familia& f, FA::Lugar lugar, const Painel& p)
    {
        const Painel& a = f.ascendencia[lugar];
        EXPECT_EQ(a.Auricular, p.Auricular) << FA::Nome(lugar);
        EXPECT_EQ(a.Parentesco, p.Parentesco) << FA::Nome(lugar);
        EXPECT_EQ(a.Sexo, p.Sexo) << FA::Nome(lugar);
        EXPECT_EQ(a.Parametro1, p.Parametro1) << FA::Nome(lugar);
        EXPECT_EQ(a.Parametro2, p.Parametro2) << FA::Nome(lugar);
        EXPECT_EQ(a.Parametro3, p.Parametro3) << FA::Nome(lugar);
        EXPECT_EQ(a.TipoAscendente, p.TipoAscendente) << FA::Nome(lugar);
        EXPECT_EQ(a.Vertical, p.Vertical) << FA::Nome(lugar);
    }
    // Four generations of the register: AnimalBase, parents, grandparents
    // and great-grandparents named after their place.
    static void linhagemDoRegisto()
    {
        for (const char* lugar : {"MaeAFM", "MaeAMM", "MaeAFP", "MaeAMP"})
            bicho({.auricular = lugar, .sexo = "F", .nome = QString("Nome ") + lugar});
        for (const char* lugar : {"PaiAFM", "PaiAMM", "PaiAFP", "PaiAMP"})
            bicho({.auricular = lugar, .sexo = "M", .nome = QString("Nome ") + lugar});
        bicho({.auricular = "MaeAvoF", .sexo = "F", .mae = "MaeAFM", .pai = "PaiAFM", .nome = "Avó materna"});
        bicho({.auricular = "MaeAvoM", .sexo = "M", .mae = "MaeAMM", .pai = "PaiAMM", .nome = "Avô materno"});
        bicho({.auricular = "PaiAvoF", .sexo = "F", .mae = "MaeAFP", .pai = "PaiAFP", .nome = "Avó paterna"});
        bicho({.auricular = "PaiAvoM", .sexo = "M", .mae = "MaeAMP", .pai = "PaiAMP", .nome = "Avô paterno"});
        bicho({.auricular = "MAE", .sexo = "F", .mae = "MaeAvoF", .pai = "MaeAvoM", .nome = "Mimosa",
               .nascimento = QDate(2015, 3, 4), .numCasa = "12"});
        bicho({.auricular = "PAI", .sexo = "M", .mae = "PaiAvoF", .pai = "PaiAvoM", .nome = "Bravo",
               .nascimento = QDate(2014, 5, 6), .exploracao = "E2"});
        // The centre's tag holds a quote, so reading must not break on it.
        bicho({.auricular = "PT'1", .sexo = "F", .mae = "MAE", .pai = "PAI", .nome = "Centro",
               .nascimento = QDate(2020, 1, 2), .numCasa = "7"});
    }
};

TEST_F(FamiliaArvore_, EveryPanelOfARegisterPedigreeWithItsTexts)
{
    linhagemDoRegisto();
    const Familia f = FA::Ler("PT'1");
    // The third line is the holding, a space and the house number in brackets, with the brackets
    // left out when there is no number: 'E1 [7]' or 'E1 '. E1 is the holding of animals seeded
    // without one.
    esperar(f, FA::Animal, registo("[Animal]", "PT'1", "F", "02/01/2020 [Fêmea]", "Centro", "E1 [7]"));
    // Parents show only the birth date on their first line, without the sex word the centre gets.
    esperar(f, FA::Mae, registo("[Mãe]", "MAE", "F", "04/03/2015", "Mimosa", "E1 [12]"));
    esperar(f, FA::Pai, registo("[Pai]", "PAI", "M", "06/05/2014", "Bravo", "E2 "));
    // Grandparents have no birth date seeded, so their first line is empty.
    esperar(f, FA::MaeAvoF, registo("[Mãe]", "MaeAvoF", "F", "", "Avó materna", "E1 "));
    esperar(f, FA::MaeAvoM, registo("[Pai]", "MaeAvoM", "M", "", "Avô materno", "E1 "));
    esperar(f, FA::PaiAvoF, registo("[Mãe]", "PaiAvoF", "F", "", "Avó paterna", "E1 "));
    esperar(f, FA::PaiAvoM, registo("[Pai]", "PaiAvoM", "M", "", "Avô paterno", "E1 "));
    for (int i = FA::MaeAFM; i < FA::NumLugares; ++i) {
        const auto lugar = FA::Lugar(i);
        const QString tag = FA::Nome(lugar);
        // Great-grandparents are named after their places, so the tag is the place name and the
        // relation follows its prefix.
        esperar(f, lugar, nome(tag.startsWith("Mae") ? "[Mãe]" : "[Pai]", tag, "Nome " + tag, 0));
    }
    EXPECT_TRUE(f.filhos.isEmpty());
}

TEST_F(FamiliaArvore_, EachGreatGrandparentIsReadThroughItsOwnGrandparent)
{
    linhagemDoRegisto();
    // Each great-grandparent's tag equals its place name only if it was read through the right
    // grandparent.
    const Familia f = FA::Ler("PT'1");
    for (int i = FA::Mae; i < FA::NumLugares; ++i) {
        const auto lugar = FA::Lugar(i);
        EXPECT_EQ(f.ascendencia[lugar].Auricular, i <= FA::Pai ? QString(i == FA::Mae ? "MAE" : "PAI")
                                                               : QString(FA::Nome(lugar)));
    }
}

TEST_F(FamiliaArvore_, AnEmbryoTransferShowsTheDonorAndHerLineFromTheAncestorsTable)
{
    ascendente("DAD", "F", "Dadora", "DAD-M", "DAD-P", QDate(2010, 2, 3));
    ascendente("DAD-M", "F", "Avó Dadora", "BISA", "BISO");
    ascendente("DAD-P", "M", "Avô Dadora");
    ascendente("BISA", "F", "Bisavó");
    // Also an animal of the register: the branch stays in the table all the same.
    bicho({.auricular = "DAD-M", .sexo = "F", .nome = "Homónima do registo"});
    bicho({.auricular = "BISO", .sexo = "M", .nome = "Do registo"});
    bicho({.auricular = "PAI", .sexo = "M"});
    // C's register dam is set aside: with the transfer mark, the mother panel is the donor from
    // the table.
    bicho({.auricular = "C", .sexo = "M", .mae = "RECEPTORA", .pai = "PAI", .transferencia = 1, .dadora = "DAD"});
    const Familia f = FA::Ler("C");
    // Only the mother's own panel gets the donor mark as its third line.
    esperar(f, FA::Mae, gen("[Mãe]", "DAD", "F", "03/02/2010", "Dadora", "(Dadora Emb.)"));
    // The donor's mother is taken from the table, not from the register animal with the same tag.
    esperar(f, FA::MaeAvoF, gen("[Mãe]", "DAD-M", "F", "", "Avó Dadora"));
    esperar(f, FA::MaeAvoM, gen("[Pai]", "DAD-P", "M", "", "Avô Dadora"));
    esperar(f, FA::MaeAFM, nome("[Mãe]", "BISA", "Bisavó", 1));
    // BISO is only in the register, so the table reading leaves its name empty while it stays type
    // 1.
    esperar(f, FA::PaiAFM, nome("[Pai]", "BISO", "", 1));
    // The sire has no mark, so he comes from the register, with no date or name seeded.
    esperar(f, FA::Pai, registo("[Pai]", "PAI", "M", "", "", "E1 "));
}

TEST_F(FamiliaArvore_, AnInseminationShowsTheBullAndHisLineFromTheAncestorsTable)
{
    ascendente("TOURO", "M", "Bravo", "T-MAE", "T-PAI", QDate(2009, 1, 1));
    ascendente("T-MAE", "F", "Mãe do touro");
    bicho({.auricular = "T-PAI", .sexo = "M", .nome = "Só no registo"});
    bicho({.auricular = "C", .sexo = "F", .pai = "TOURO", .inseminacao = 1});
    const Familia f = FA::Ler("C");
    // The insemination mark sends the sire to the table, and his parents follow him there.
    esperar(f, FA::Pai, gen("[Pai]", "TOURO", "M", "01/01/2009", "Bravo"));
    esperar(f, FA::PaiAvoF, gen("[Mãe]", "T-MAE", "F", "", "Mãe do touro"));
    // T-PAI is only in the register, so its table panel shows the tag with no sex, date or name.
    esperar(f, FA::PaiAvoM, gen("[Pai]", "T-PAI", "", "", ""));
    // A parent without the mark is read from the register, though the
    // table knows it: the panel shows its tag and nothing else.
    esperar(f, FA::Mae, registo("[Mãe]", "", "", "", "", " "));
}

TEST_F(FamiliaArvore_, AGrandparentThroughAMarkOfItsChildComesFromTheTable)
{
    ascendente("DAD2", "F", "Dadora da mãe");
    ascendente("IA2", "M", "Touro do pai");
    // The mother's own transfer mark sends her dam to the table as her donor. The third line is
    // the plain table mark, since this place is not the mother's.
    bicho({.auricular = "MAE", .sexo = "F", .transferencia = 1, .dadora = "DAD2"});
    bicho({.auricular = "PAI", .sexo = "M", .pai = "IA2", .inseminacao = 1});
    bicho({.auricular = "C", .mae = "MAE", .pai = "PAI"});
    const Familia f = FA::Ler("C");
    esperar(f, FA::MaeAvoF, gen("[Mãe]", "DAD2", "F", "", "Dadora da mãe"));
    esperar(f, FA::PaiAvoM, gen("[Pai]", "IA2", "M", "", "Touro do pai"));
    // The father's dam has no seeded tag and no mark, so she is a register panel with an empty
    // tag.
    esperar(f, FA::PaiAvoF, registo("[Mãe]", "", "", "", "", " "));
}

TEST_F(FamiliaArvore_, MissingOrEmptyDonorsAndBullsKeepTheFixedLine)
{
    struct Caso {
        QString dadora;
        QString pai;
    };
    // An unknown tag and an empty one must give the same panels.
    const QList<Caso> casos = {{"NAO-HA", "NAO-HA-T"}, {"", ""}};
    for (const Caso& c : casos) {
        run("DELETE FROM Animais");
        bicho({.auricular = "C", .pai = c.pai, .inseminacao = 1, .transferencia = 1, .dadora = c.dadora});
        const Familia f = FA::Ler("C");
        // The parent panels stay in the table with empty fields, and so do the grandparents under
        // them, as type 1 with empty tags. The great-grandparents have no name.
        esperar(f, FA::Mae, gen("[Mãe]", c.dadora, "", "", "", "(Dadora Emb.)"));
        esperar(f, FA::Pai, gen("[Pai]", c.pai, "", "", ""));
        for (FA::Lugar avo : {FA::MaeAvoF, FA::MaeAvoM, FA::PaiAvoF, FA::PaiAvoM})
            esperar(f, avo, gen(QString(FA::Nome(avo)).endsWith('F') ? "[Mãe]" : "[Pai]", "", "", "", ""));
        for (int i = FA::MaeAFM; i < FA::NumLugares; ++i)
            EXPECT_EQ(f.ascendencia[i].Parametro1, "") << FA::Nome(FA::Lugar(i));
    }
}

TEST_F(FamiliaArvore_, ACentreOutsideTheRegisterShowsItsTagAndSeeksCalvesByDam)
{
    ascendente("TOURO", "M", "Bravo");
    bicho({.auricular = "FILHO", .pai = "TOURO", .inseminacao = 1});
    bicho({.auricular = "FILHA", .mae = "TOURO"});
    const Familia f = FA::Ler("TOURO");
    // A centre known only to the table is still read as a register panel: the empty date and sex
    // word give ' []', and the empty holding and house number give ' '.
    esperar(f, FA::Animal, registo("[Animal]", "TOURO", "", " []", "", " "));
    esperar(f, FA::Mae, registo("[Mãe]", "", "", "", "", " "));
    // Calves are sought by the dam column, so FILHA is found and FILHO, the bull's calf by
    // insemination, is not.
    ASSERT_EQ(f.filhos.size(), 1);
    EXPECT_EQ(f.filhos[0].Auricular, "FILHA");
}

TEST_F(FamiliaArvore_, TheCentresSexChoosesTheParentColumnAndTheWord)
{
    struct Caso {
        const char* sexo;
        const char* palavra;
        const char* filho;  // the calf found
    };
    // M in either case and a blank give Macho and seek calves by sire. F gives Fêmea. Another
    // letter gives no word and seeks by dam.
    const QList<Caso> casos = {
        {"M", "Macho", "POR-PAI"},
        {"m", "Macho", "POR-PAI"},
        {"F", "Fêmea", "POR-MAE"},
        {"", "Macho", "POR-PAI"},  // an unrecorded sex counts as male
        {"X", "", "POR-MAE"},
    };
    for (const Caso& c : casos) {
        run("DELETE FROM Animais");
        bicho({.auricular = "C", .sexo = c.sexo, .nascimento = QDate(2019, 9, 9)});
        // Each case has one calf by each column, so exactly one is found.
        bicho({.auricular = "POR-PAI", .sexo = "X", .pai = "C"});
        bicho({.auricular = "POR-MAE", .sexo = "F", .mae = "C"});
        const Familia f = FA::Ler("C");
        EXPECT_EQ(f.ascendencia[FA::Animal].Parametro1, QString("09/09/2019 [%1]").arg(c.palavra)) << c.sexo;
        ASSERT_EQ(f.filhos.size(), 1) << c.sexo;
        EXPECT_EQ(f.filhos[0].Auricular, c.filho) << c.sexo;
    }
}

TEST_F(FamiliaArvore_, OffspringLongUpToFiveShortFromSixAtMostTwentyThree)
{
    bicho({.auricular = "VACA", .sexo = "F"});
    struct Caso {
        int crias;
        int mostradas;
    };
    // Up to five calves give long panels and six or more give short vertical ones; past 23, only
    // the first 23 are read.
    const QList<Caso> casos = {{0, 0}, {1, 1}, {5, 5}, {6, 6}, {23, 23}, {24, 23}};
    for (const Caso& c : casos) {
        run("DELETE FROM Animais WHERE Auricular <> 'VACA'");
        // Calves CRIA01 onwards, born on consecutive days with alternating sex, so birth-date
        // order is also tag order.
        for (int i = 1; i <= c.crias; ++i)
            bicho({.auricular = QString("CRIA%1").arg(i, 2, 10, QChar('0')), .sexo = i % 2 ? "M" : "F",
                   .mae = "VACA", .nome = "Cria", .nascimento = QDate(2020, 1, i), .numCasa = "9"});
        const Familia f = FA::Ler("VACA");
        ASSERT_EQ(f.filhos.size(), c.mostradas) << c.crias;
        const bool curto = c.crias >= 6;
        for (int i = 0; i < f.filhos.size(); ++i) {
            const Painel& p = f.filhos[i];
            const QString sexo = i % 2 ? "F" : "M";
            EXPECT_EQ(p.Auricular, QString("CRIA%1").arg(i + 1, 2, 10, QChar('0')));
            EXPECT_EQ(p.Parentesco, "[Filho]");
            EXPECT_EQ(p.Sexo, sexo);
            EXPECT_EQ(p.Vertical, curto);
            const QString dia = QDate(2020, 1, i + 1).toString("dd/MM/yyyy");
            // The long form writes the sex as a word; the short one keeps the letter in brackets.
            EXPECT_EQ(p.Parametro1, dia + (curto ? " [" + sexo + "]" : sexo == "F" ? " [Fêmea]" : " [Macho]"));
            // The short form writes the lower lines empty.
            EXPECT_EQ(p.Parametro2, curto ? "" : "Cria");
            EXPECT_EQ(p.Parametro3, curto ? "" : "E1 [9]");
        }
    }
}

TEST_F(FamiliaArvore_, ABlankCentreHasNoOffspringThoughManyAnimalsHaveNoDam)
{
    bicho({.auricular = "SEM-MAE"});
    // A blank or all-space centre could match every animal with an empty dam, yet it gets no
    // offspring.
    for (const QString& tag : {QString(), QString("  ")})
        EXPECT_TRUE(FA::Ler(tag).filhos.isEmpty());
}

TEST_F(FamiliaArvore_, APedigreeThatLoopsBackOnItselfEndsAtTheThirdGeneration)
{
    // A and B are each other's parents and their own, and T1 is its own parent in the table.
    bicho({.auricular = "A", .sexo = "F", .mae = "A", .pai = "B"});
    bicho({.auricular = "B", .sexo = "M", .mae = "A", .pai = "B"});
    ascendente("T1", "M", "Touro", "T1", "T1");
    bicho({.auricular = "C", .mae = "A", .pai = "T1", .inseminacao = 1});
    const Familia f = FA::Ler("C");
    // Reading stops at the great-grandparents, which still hold the looping tags; the table line
    // keeps type 1.
    EXPECT_EQ(f.ascendencia[FA::MaeAFM].Auricular, "A");
    EXPECT_EQ(f.ascendencia[FA::PaiAFM].Auricular, "B");
    EXPECT_EQ(f.ascendencia[FA::PaiAMP].Auricular, "T1");
    EXPECT_EQ(f.ascendencia[FA::PaiAMP].TipoAscendente, 1);
    ASSERT_EQ(FA::Ler("A").filhos.size(), 3);  // herself, B and C
}

// The tree as it was read before each row was read once: a keyed lookup
// per field and panel. Compared with the tree of centres of a generated
// folder: the busiest dam and sire, the embryo transfers and inseminations,
// an ancestor of the table alone, an unknown tag, and the first animals
// with a dam.
namespace lidoCampoACampo {

using namespace Mod_Data;

// The table's mark for the third line of an ancestor panel.
const QString gen = "(Ascendente Gen.)";

// Holding, a space and the house-number text, each from its own lookup.
QString terceira(const QString& tag)
{
    return ExploracaoDoAnimal(tag) + ' ' + FA::TextoNumCasa(tag);
}

// Fills a register panel with one lookup per field. A name-only panel gets the name and nothing
// else.
void registo(Painel& p, bool soNome)
{
    p.TipoAscendente = 0;
    p.Parametro1 = NomeDoAnimal(p.Auricular);
    if (soNome)
        return;
    p.Sexo = SexoDoAnimal(p.Auricular);
    // For a full panel, the name put in Parametro1 above is replaced by the birth date.
    p.Parametro1 = DateText::shortDate(DtNascimentoDoAnimal(p.Auricular));
    p.Parametro2 = NomeDoAnimal(p.Auricular);
    p.Parametro3 = terceira(p.Auricular);
}

void ascendente(Painel& p, bool soNome, const QString& linha3)
{
    // One table row per call, read again for each panel that needs it.
    const DadosAscendente r = LerAscendente(p.Auricular);
    p.TipoAscendente = 1;
    p.Parametro1 = r.Nome;
    if (soNome)
        return;
    p.Sexo = r.Sexo;
    p.Parametro1 = DateText::shortDate(r.DtNascimento);
    p.Parametro2 = r.Nome;
    p.Parametro3 = linha3;
}

// Odd places are dams, from the great-grandparents on the name alone.
Painel progenitor(FA::Lugar lugar, const Painel& filho)
{
    const bool mae = lugar % 2 == 1;
    const bool soNome = lugar >= FA::MaeAFM;
    const QString& c = filho.Auricular;
    // The panel starts with only the relation set; Vertical marks the name-only
    // great-grandparents.
    Painel p{{}, mae ? "[Mãe]" : "[Pai]", {}, {}, {}, {}, 0, soNome};
    // Once a child comes from the table, its parents are sought in the table too, whatever marks
    // the register holds.
    if (filho.TipoAscendente != 0) {
        p.Auricular = mae ? LerAscendente(c).Mae : LerAscendente(c).Pai;
        ascendente(p, soNome, gen);
    } else if (mae && TransferenciaDoAnimal(c) == 1) {
        p.Auricular = DadoraDoAnimal(c);
        ascendente(p, soNome, lugar == FA::Mae ? "(Dadora Emb.)" : gen);
    } else if (mae) {
        p.Auricular = AuricularDaMae(c);
        registo(p, soNome);
    } else {
        p.Auricular = AuricularDoPai(c);
        // An inseminated child's sire comes from the table.
        if (InseminacaoDoAnimal(c))
            ascendente(p, soNome, gen);
        else
            registo(p, soNome);
    }
    return p;
}

Familia ler(PastaGerada& pasta, const QString& base)
{
    Familia f;
    const QString sexo = SexoDoAnimal(base);
    const QString data = DateText::shortDate(DtNascimentoDoAnimal(base));
    const QString palavra = sexo == "F" ? "Fêmea" : sexo == "M" ? "Macho" : "";
    // The centre is always a register panel: the date, a space and the sex word in brackets; a sex
    // other than F or M gives empty brackets.
    f.ascendencia[FA::Animal] = {base, "[Animal]", sexo, data + " [" + palavra + "]", NomeDoAnimal(base),
                                 terceira(base), 0, false};
    // Each place reads its child's panel, filled earlier in this loop, so every place must come
    // after its child in place order.
    for (int i = FA::Mae; i < FA::NumLugares; ++i)
        f.ascendencia[i] = progenitor(FA::Lugar(i), f.ascendencia[FA::Filho(FA::Lugar(i))]);
    // A blank centre skips the offspring search.
    if (base.trimmed().isEmpty())
        return f;
    // Sires are sought by the sire column and any other sex by the dam column, taking at most 23
    // calves in birth-date order with ties broken by tag.
    const QStringList tags = pasta.linhas(QString("SELECT Auricular FROM Animais WHERE %1 = ? "
                                                  "ORDER BY DtNascimento, Auricular LIMIT 23")
                                              .arg(sexo == "M" ? "AuricularPai" : "AuricularMae"),
                                          {base});
    // From FilhosEstreitos calves on, every panel is short: date and sex letter only, drawn
    // vertical.
    const bool curto = tags.size() >= FA::FilhosEstreitos;
    for (const QString& tag : tags) {
        const QString s = SexoDoAnimal(tag);
        const QString dia = DateText::shortDate(DtNascimentoDoAnimal(tag));
        if (curto)
            f.filhos << Painel{tag, "[Filho]", s, dia + " [" + s + "]", {}, {}, 0, true};
        else
            f.filhos << Painel{tag, "[Filho]", s, dia + " [" + (s == "F" ? "Fêmea" : s == "M" ? "Macho" : "") + "]",
                               NomeDoAnimal(tag), terceira(tag), 0, false};
    }
    return f;
}

}  // namespace lidoCampoACampo

// Runs the comparison on a folder generated from each listed preset.
class FamiliaArvoreGerada : public ::testing::TestWithParam<gerador::Predefinicao> {};

TEST_P(FamiliaArvoreGerada, EveryPanelAsTheLookupPerFieldReadIt)
{
    PastaGerada pasta(pedidoDeComparacao(GetParam()));
    // The centres to compare, chosen by queries on the generated folder: label and query for each
    // kind.
    const struct {
        const char* quem;
        const char* sql;
    } centros[] = {
        {"busiest dam", "SELECT AuricularMae FROM Animais WHERE AuricularMae <> '' GROUP BY AuricularMae "
                        "ORDER BY COUNT(*) DESC LIMIT 1"},
        {"busiest sire", "SELECT AuricularPai FROM Animais WHERE AuricularPai <> '' GROUP BY AuricularPai "
                         "ORDER BY COUNT(*) DESC LIMIT 1"},
        {"embryo transfers", "SELECT Auricular FROM Animais WHERE Transferencia = 1 LIMIT 5"},
        {"inseminations", "SELECT Auricular FROM Animais WHERE Inseminacao = 1 LIMIT 5"},
        {"ancestor of the table", "SELECT SIA FROM TbAscendentes WHERE SIA NOT IN (SELECT Auricular FROM Animais) "
                                  "LIMIT 2"},
        {"unknown tag", "SELECT 'NAO-HA'"},
        {"with a dam", "SELECT Auricular FROM Animais WHERE AuricularMae <> '' ORDER BY Auricular LIMIT 60"},
    };
    // Counts of centres with calves and of table panels met, checked at the end so that the
    // comparison is shown to reach those branches.
    int comFilhos = 0;
    int doQuadro = 0;
    for (const auto& c : centros) {
        const QStringList tags = pasta.linhas(c.sql);
        // A query that finds no rows fails here rather than comparing nothing.
        ASSERT_FALSE(tags.isEmpty()) << c.quem;
        for (const QString& tag : tags) {
            const Familia nova = FA::Ler(tag);
            const Familia antiga = lidoCampoACampo::ler(pasta, tag);
            // Every place of the ascendancy, centre included, must match the reference reading.
            for (int i = 0; i < FA::NumLugares; ++i) {
                EXPECT_EQ(nova.ascendencia[i], antiga.ascendencia[i])
                    << c.quem << " " << tag.toStdString() << " " << FA::Nome(FA::Lugar(i));
                doQuadro += nova.ascendencia[i].TipoAscendente;
            }
            EXPECT_EQ(nova.filhos, antiga.filhos) << c.quem << " " << tag.toStdString();
            comFilhos += !nova.filhos.isEmpty();
        }
    }
    EXPECT_GT(comFilhos, 1);
    EXPECT_GT(doQuadro, 0);
}

// Only the small preset, named for the test listing.
INSTANTIATE_TEST_SUITE_P(Pastas, FamiliaArvoreGerada, ::testing::Values(gerador::Predefinicao::Pequena),
                         [](const auto&) { return "Pequena"; });

}  // namespace

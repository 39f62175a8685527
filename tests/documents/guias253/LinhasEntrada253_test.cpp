// The checks of an entry guide's lines: the tag with readmission, the dam,
// the sire, and whether a line is complete.
#include "documents/guias253/LinhasEntrada253.h"

#include "tests/documents/guias253/Guias253Fixture.h"

using namespace LinhasEntrada253;
using msg::Answer;

namespace {

// The empty subclass gives these tests their own suite name while reusing the fixture's herd and
// scripted messages.
class LinhasEntrada : public Guias253Fixture {};

TEST_F(LinhasEntrada, TagsNewPresentAndSold)
{
    // r stays empty unless a sold animal is readmitted on Yes.
    std::optional<Readmissao> r;
    QString t = " novo1";
    // The list holds tags already on the guide. Neither entry matches, so the tag is accepted,
    // trimmed, and its first two letters upper-cased.
    EXPECT_EQ(ValidarAuricular(t, {"AN01", ""}, r), Resultado::Aceite);
    EXPECT_EQ(t, "NOvo1");
    EXPECT_FALSE(r);

    // OUT1 is present (situation 1) on holding DES of owner 8, so it is refused with a message
    // naming the holding, the owner and the situation.
    mensagens.expect("Já existe registado um animal com a marca 'OUT1'\r\nna Exploração 'DES' do proprietário nº 8\r\n'Bruno'"
                     "\r\n\r\nSituação do Animal: Activo")
        .exactly().withTitle("Animal Existe");
    t = "OUT1";
    EXPECT_EQ(ValidarAuricular(t, {}, r), Resultado::Recusado);

    // VEN1 is sold (situation 2). Answering No to the readmission prompt refuses it and leaves r
    // empty.
    mensagens.expect("A marca auricular <VEN1> já existe em ficheiro,\r\nmas o animal está em situação de \"Vendido...\""
                     "\r\n\r\nPretende readmitir e actival o animal no ficheiro?",
                     Answer::No)
        .exactly().withStyle(msg::YesNo | msg::Information | msg::DefaultButton1);
    t = "VEN1";
    EXPECT_EQ(ValidarAuricular(t, {}, r), Resultado::Recusado);
    EXPECT_FALSE(r);

    // Repeated and sold: refused, yet the line is filled on Yes.
    mensagens.expect("A marca auricular 'VEN1' já foi utilizada nesta guia...").exactly().withTitle("Auricular Repetido");
    mensagens.expect("Pretende readmitir", Answer::Yes);
    EXPECT_EQ(ValidarAuricular(t, {"ven1"}, r), Resultado::Recusado);
    ASSERT_TRUE(r);

    // With no repeat, Yes accepts the tag, and r carries the record that SetUp gave VEN1.
    mensagens.expect("Pretende readmitir", Answer::Yes);
    EXPECT_EQ(ValidarAuricular(t, {}, r), Resultado::Aceite);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->dtNascimento, QDate(2024, 3, 1));
    EXPECT_EQ(r->sexo, Femea);
    EXPECT_EQ(r->auricularMae, "MAE1");
    EXPECT_EQ(r->auricularPai, "PAI1");
    EXPECT_EQ(r->raca, 2);
    EXPECT_EQ(r->aptidao, 2);
    EXPECT_EQ(r->passaporte, "PP1");
    // Kept from the record, or the save would blank them.
    EXPECT_EQ(r->nomeMae, "Mimosa");
    EXPECT_EQ(r->nomePai, "Trovão");
    EXPECT_TRUE(r->inseminacao);
}

TEST_F(LinhasEntrada, ASoldAnimalWithoutSexIsReadmittedAsMale)
{
    // A null sex comes back as Macho.
    pasta.exec("UPDATE Animais SET Sexo = NULL WHERE Auricular = 'VEN1'");
    mensagens.expect("Pretende readmitir", Answer::Yes);
    std::optional<Readmissao> r;
    QString t = "VEN1";
    ValidarAuricular(t, {}, r);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->sexo, Macho);
}

TEST_F(LinhasEntrada, TheDam)
{
    // AN02 becomes male so that it fails as a dam.
    pasta.exec("UPDATE Animais SET Sexo = 'M' WHERE Auricular = 'AN02'");
    struct Caso {
        const char* digitado;
        QList<QPair<QString, Answer>> mensagens;
        Resultado resultado;
    };
    const QList<Caso> casos = {
        {"mae9", {}, Resultado::Aceite},
        {"an01", {{"Auricular da Mãe", Answer::Yes}}, Resultado::Aceite},
        {"an01", {{"Auricular da Mãe", Answer::No}}, Resultado::Recusado},
        {"ABA1", {{"Auricular da Mãe", Answer::Yes}, {"Animal Inválido", Answer::OK}}, Resultado::Recusado},
        {"AN02", {{"Auricular da Mãe", Answer::Yes}, {"Auricular da Mãe", Answer::OK}}, Resultado::Recusado},
    };
    // Each case scripts its own messages by title with empty text, and they are answered in order.
    // ABA1 is slaughtered (situation 3), and AN02 is refused for being male.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        ScriptedMessages m;
        for (const auto& [titulo, resposta] : c.mensagens)
            m.expect("", resposta).withTitle(titulo);
        QString t = c.digitado;
        EXPECT_EQ(ValidarAuricularMae(t), c.resultado);
        // Whatever the result, the typed tag comes back with its first two letters upper-cased.
        EXPECT_TRUE(t.startsWith(QString(c.digitado).left(2).toUpper()));
    }
}

TEST_F(LinhasEntrada, TheSireNamedFromTheAnimalsOrTheBulls)
{
    // The name Boneco comes from Animais, while the lower-case "an03" row is the bull.
    pasta.exec("UPDATE Animais SET Nome = 'Boneco' WHERE Auricular = 'AN03'");
    pasta.exec("INSERT INTO TbAscendentes (SIA, Nome, Sexo) VALUES ('an03', 'Touro IA', 'M')");
    QString t = "an03";
    // With false, the name comes from Animais and the tag is upper-cased. With true, the bull's
    // name is used and the tag is left as typed.
    EXPECT_EQ(NomeDoPai(t, false).value_or("-"), "Boneco");
    EXPECT_EQ(t, "AN03");
    t = "an03";
    EXPECT_EQ(NomeDoPai(t, true).value_or("-"), "Touro IA");
    EXPECT_EQ(t, "an03");
    t = "  ";
    EXPECT_FALSE(NomeDoPai(t, false));
}

TEST_F(LinhasEntrada, LinhaCompletaNeedsDateSexBreedDamAptitudeAndPen)
{
    // The fields are birth date, sex, breed, dam, aptitude and pen. Each lambda below spoils one
    // of them, and any one alone makes the line incomplete.
    const Linha completa{QDate(2025, 1, 2), Femea, 1, "MAE1", 2, 1};
    EXPECT_TRUE(LinhaCompleta(completa));
    const QList<QPair<const char*, std::function<void(Linha&)>>> faltas = {
        {"no birth date", [](Linha& l) { l.dtNascimento = QDate(); }},
        {"no sex", [](Linha& l) { l.sexo = SemSexo; }},
        {"no breed", [](Linha& l) { l.raca = 0; }},
        {"blank dam", [](Linha& l) { l.auricularMae = "  "; }},
        {"no aptitude", [](Linha& l) { l.aptidao = 0; }},
        {"no pen", [](Linha& l) { l.parque = 0; }},
    };
    for (const auto& [nome, mudar] : faltas) {
        Linha l = completa;
        mudar(l);
        EXPECT_FALSE(LinhaCompleta(l)) << nome;
    }
}

TEST_F(LinhasEntrada, HouseNumbersAndTagsStillFree)
{
    livro("Livros", 8, "DES", 57, "OUT1");
    EXPECT_EQ(NumCasaProposto(8, "DES", 3), "60");
    EXPECT_EQ(NumCasaProposto(0, "", 3), "3");
    // A new tag and the sold VEN1 count as free. The present AN01 and the slaughtered ABA1 do not.
    EXPECT_TRUE(LinhaAindaLivre("NOVO"));
    EXPECT_TRUE(LinhaAindaLivre("VEN1"));
    EXPECT_FALSE(LinhaAindaLivre("AN01"));
    EXPECT_FALSE(LinhaAindaLivre("ABA1"));
}

}  // namespace

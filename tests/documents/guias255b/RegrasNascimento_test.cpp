// The birth panel's rules on plain values: the number boxes in the user's
// locale, the dam on the birth date under either setting of
// PartosInvalidos, the calf's tag already registered.
#include "documents/guias255b/RegrasNascimento.h"

#include "core/Settings.h"
#include "tests/documents/guias255b/Guias255bFixture.h"
#include "tests/support/NumerosTeste.h"

namespace {

// The default locale is Portuguese (Portugal). Inside the number test each LocalTeste swaps in one
// of LocaisDosNumeros for its own scope.
class RegrasNascimentoTest : public Guias255bFixture {
protected:
    void SetUp() override
    {
        Guias255bFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    }
};

// A number box takes one whole number in the user's form; anything else,
// "1.234,5" under a decimal comma included, is refused with a message
// instead of being read up to its first odd character.
TEST_F(RegrasNascimentoTest, NumberBoxesTakeOneWholeNumberOrRefuseWithAMessage)
{
    // Each case has a spelling for a decimal-comma locale and one for a decimal-point locale. The
    // loop picks one by the active locale's decimal point.
    struct Caso {
        const char* pt;
        const char* c;
        double valor;
        const char* mensagem;  // null: accepted
    };
    // "1 234,5" is accepted as grouped, while "1.234,5" is refused in both locales because its
    // point and comma do not fit one locale's form. "1e308" is a number but too large for the box,
    // and gets its own message.
    const Caso casos[] = {
        {"12,5", "12.5", 12.5, nullptr},
        {"-2", "-2", -2, nullptr},
        {"999,5", "999.5", 999.5, nullptr},
        {"1234,5", "1234.5", 1234.5, nullptr},
        {"12345,5", "12345.5", 12345.5, nullptr},
        {"1 234,5", "1,234.5", 1234.5, nullptr},
        {"1.234,5", "1.234,5", 0, "'1.234,5' não é um número."},
        {"12abc", "12abc", 0, "'12abc' não é um número."},
        {"abc", "abc", 0, "'abc' não é um número."},
        {"inf", "inf", 0, "'inf' não é um número."},
        {"1e308", "1e308", 0, "O valor indicado é demasiado grande para este campo."},
    };
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        for (const Caso& k : casos) {
            const QString texto = QString::fromUtf8(QLocale().decimalPoint() == u',' ? k.pt : k.c);
            SCOPED_TRACE(std::string(local) + " " + texto.toStdString());
            // Every refused text must show its message under the title "Valor Inválido". Accepted
            // texts show none.
            if (k.mensagem)
                mensagens.expect(QString::fromUtf8(k.mensagem)).withTitle("Valor Inválido");
            const std::optional<double> v = RegrasNascimento::LerValor(texto, 3);
            EXPECT_EQ(v.has_value(), k.mensagem == nullptr);
            if (v)
                EXPECT_EQ(*v, k.valor);
        }
    }
    // No expected message may be left unshown once every locale has run.
    EXPECT_EQ(mensagens.pending(), 0);
    // The forms the boxes show: plain while typed, formatted after.
    EXPECT_EQ(RegrasNascimento::ValorFormatado(1234.5, 3), "1234,500");
    EXPECT_EQ(RegrasNascimento::ValorFormatado(1234.5, 2), "1234,50");
    EXPECT_EQ(RegrasNascimento::ValorSimples(1234.5), "1234,5");
    EXPECT_EQ(RegrasNascimento::ValorAceite("1234,500", 3), 1234.5);
    EXPECT_EQ(RegrasNascimento::ValorAceite("", 3), 0);
}

TEST_F(RegrasNascimentoTest, TheDamIsJudgedOnTheBirthDateAsTheSettingSays)
{
    // AN02 enters the book on 2026-06-01, so it is absent on 2026-05-01. AN01's entry is moved
    // back to 2020 so it is present on the birth date.
    pasta.exec("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, EntDataEntrada, SaiDocumentoTipo,"
               " LinhaEliminada) VALUES (7, 'ORI', 90, 'AN02', '2026-06-01', 0, 0)");
    pasta.exec("UPDATE Livros SET EntDataEntrada = '2020-01-01' WHERE Auricular = 'AN01'");
    const QDate nascimento(2026, 6, 28);
    struct Caso {
        const char* nome;
        const char* mae;
        const char* partosInvalidos;
        QDate dia;
        const char* titulo;  // "" no message
        int estilo;
        msg::Answer resposta;
        RegrasNascimento::Mae resultado;
    };
    using M = RegrasNascimento::Mae;
    // With PartosInvalidos "1" an unregistered or not-yet-present dam is refused with an OK-only
    // message. With "0" the user is asked, and the answer decides. A male is refused either way.
    // Only the not-yet-present refusal returns RecusadaSoCampo.
    const QList<Caso> casos = {
        {"present cow", "AN01", "1", nascimento, "", 0, msg::Answer::OK, M::Aceite},
        {"male", "TOU1", "1", nascimento, "Impossibilidade", msg::OKOnly | msg::Exclamation, msg::Answer::OK,
         M::Recusada},
        {"unregistered, refused", "NADA", "1", nascimento, "Animal Não Existe", msg::OKOnly | msg::Exclamation,
         msg::Answer::OK, M::Recusada},
        {"unregistered, asked Yes", "NADA", "0", nascimento, "Animal Não Existe",
         msg::YesNo | msg::Question | msg::DefaultButton1, msg::Answer::Yes, M::Aceite},
        {"unregistered, asked No", "NADA", "0", nascimento, "Animal Não Existe",
         msg::YesNo | msg::Question | msg::DefaultButton1, msg::Answer::No, M::Recusada},
        {"not yet there, refused", "AN02", "1", QDate(2026, 5, 1), "Animal não Existe",
         msg::OKOnly | msg::Exclamation, msg::Answer::OK, M::RecusadaSoCampo},
        {"not yet there, asked Yes", "AN02", "0", QDate(2026, 5, 1), "Animal não Existe",
         msg::YesNo | msg::Information | msg::DefaultButton2, msg::Answer::Yes, M::Aceite},
        {"not yet there, asked No", "AN02", "0", QDate(2026, 5, 1), "Animal não Existe",
         msg::YesNo | msg::Information | msg::DefaultButton2, msg::Answer::No, M::Recusada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The setting is rewritten before each case, so no case inherits the previous one's value.
        GravarIni("Configuracao", "PartosInvalidos", c.partosInvalidos);
        ScriptedMessages m;
        if (*c.titulo)
            m.expect("", c.resposta).withTitle(QString::fromUtf8(c.titulo)).withStyle(c.estilo);
        EXPECT_EQ(RegrasNascimento::VerificarMae(QString::fromUtf8(c.mae), 7, "ORI", c.dia), c.resultado);
        EXPECT_EQ(m.pending(), 0);
    }
}

// The refusal names the dam and the date it was judged on, written as dd/MM/yyyy.
TEST_F(RegrasNascimentoTest, AnAbsentDamIsNamedWithTheBirthDate)
{
    GravarIni("Configuracao", "PartosInvalidos", "1");
    pasta.exec("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, EntDataEntrada, SaiDocumentoTipo,"
               " LinhaEliminada) VALUES (7, 'ORI', 90, 'AN02', '2026-06-01', 0, 0)");
    // With PartosInvalidos at "1", VerificarMae is expected to show exactly this message.
    mensagens.expect("A vaca <AN02> não existia\r\nna exploracao em 01/05/2026...").exactly();
    EXPECT_EQ(RegrasNascimento::VerificarMae("AN02", 7, "ORI", QDate(2026, 5, 1)),
              RegrasNascimento::Mae::RecusadaSoCampo);
}

TEST_F(RegrasNascimentoTest, ATagAlreadyRegisteredSaysWhereItIs)
{
    // VerificarAnimalExistente returns true when the tag is already registered. With true as
    // second argument it also shows where: holding and owner number. With false it answers without
    // a message.
    EXPECT_FALSE(RegrasNascimento::VerificarAnimalExistente("PT1", true));
    mensagens.expect("Já existe registado um animal com a marca 'OUT1'\r\nna Exploração 'DES' do proprietário nº 8")
        .withTitle("Animal Existe");
    EXPECT_TRUE(RegrasNascimento::VerificarAnimalExistente("OUT1", true));
    EXPECT_TRUE(RegrasNascimento::VerificarAnimalExistente("OUT1", false));
    // Only the first two characters are upper-cased; the rest of the tag keeps its case.
    EXPECT_EQ(RegrasNascimento::PaisMaiusculo("pt123abc"), "PT123abc");
    EXPECT_EQ(RegrasNascimento::NumCasaProposta(8, "DES"), "1");
}

}  // namespace

// The birth panel's rules on plain values: the number boxes in the user's
// locale, the dam on the birth date under either setting of
// PartosInvalidos, the calf's tag already registered.
#include "documents/guias255b/RegrasNascimento.h"

#include "core/Settings.h"
#include "tests/documents/guias255b/Guias255bFixture.h"

namespace {

class RegrasNascimentoTest : public Guias255bFixture {
protected:
    void SetUp() override
    {
        Guias255bFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    }
};

TEST_F(RegrasNascimentoTest, NumberBoxesReadTheLocaleOrTheLeadingNumber)
{
    struct Caso {
        const char* typed;
        double valor;
        const char* tres;  // "0.000"
        const char* dois;  // "0.00"
        const char* simples;
    };
    for (const Caso& c : {Caso{"12,5", 12.5, "12,500", "12,50", "12,5"}, Caso{"12abc", 12, "12,000", "12,00", "12"},
                          Caso{"abc", 0, "0,000", "0,00", "0"}, Caso{"3.25", 3.25, "3,250", "3,25", "3,25"},
                          Caso{"-2", -2, "-2,000", "-2,00", "-2"}, Caso{"1234,5", 1234.5, "1234,500", "1234,50", "1234,5"}}) {
        SCOPED_TRACE(c.typed);
        const double v = RegrasNascimento::LerValor(QString::fromUtf8(c.typed));
        EXPECT_DOUBLE_EQ(v, c.valor);
        EXPECT_EQ(RegrasNascimento::ValorFormatado(v, 3), QString::fromUtf8(c.tres));
        EXPECT_EQ(RegrasNascimento::ValorFormatado(v, 2), QString::fromUtf8(c.dois));
        EXPECT_EQ(RegrasNascimento::ValorSimples(v), QString::fromUtf8(c.simples));
    }
}

TEST_F(RegrasNascimentoTest, TheDamIsJudgedOnTheBirthDateAsTheSettingSays)
{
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
        GravarIni("Configuracao", "PartosInvalidos", c.partosInvalidos);
        ScriptedMessages m;
        if (*c.titulo)
            m.expect("", c.resposta).withTitle(QString::fromUtf8(c.titulo)).withStyle(c.estilo);
        EXPECT_EQ(RegrasNascimento::VerificarMae(QString::fromUtf8(c.mae), 7, "ORI", c.dia), c.resultado);
        EXPECT_EQ(m.pending(), 0);
    }
}

TEST_F(RegrasNascimentoTest, AnAbsentDamIsNamedWithTheBirthDate)
{
    GravarIni("Configuracao", "PartosInvalidos", "1");
    pasta.exec("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, EntDataEntrada, SaiDocumentoTipo,"
               " LinhaEliminada) VALUES (7, 'ORI', 90, 'AN02', '2026-06-01', 0, 0)");
    mensagens.expect("A vaca <AN02> não existia\r\nna exploracao em 01/05/2026...").exactly();
    EXPECT_EQ(RegrasNascimento::VerificarMae("AN02", 7, "ORI", QDate(2026, 5, 1)),
              RegrasNascimento::Mae::RecusadaSoCampo);
}

TEST_F(RegrasNascimentoTest, ATagAlreadyRegisteredSaysWhereItIs)
{
    EXPECT_FALSE(RegrasNascimento::VerificarAnimalExistente("PT1", true));
    mensagens.expect("Já existe registado um animal com a marca 'OUT1'\r\nna Exploração 'DES' do proprietário nº 8")
        .withTitle("Animal Existe");
    EXPECT_TRUE(RegrasNascimento::VerificarAnimalExistente("OUT1", true));
    EXPECT_TRUE(RegrasNascimento::VerificarAnimalExistente("OUT1", false));
    EXPECT_EQ(RegrasNascimento::PaisMaiusculo("pt123abc"), "PT123abc");
    EXPECT_EQ(RegrasNascimento::NumCasaProposta(8, "DES"), "1");
}

}  // namespace

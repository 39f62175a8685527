/*
 * Tests FichaAnimal::GravarFicha, which writes the card's edited ValoresFicha back to the current
 * Animais record of a db::Recordset. It also covers LimparFicha, ProcurarRegisto,
 * TemEntradaInicial and the code-list fillers. Each save is given the mode mostrado captured when
 * the card was shown, so a record deleted or changed on another connection since then can be
 * detected. The parameterised suites cover the refused checks, the three answers to the birth-date
 * question and engine failures. Each checks the Gravacao result, the scripted messages, and that
 * the table image is unchanged whenever nothing is to be written.
 */
#include "masters/animals/card/RegistoAnimal.h"

#include "platform/db/Recordset.h"
#include "tests/masters/animals/card/FichaFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

using FichaAnimal::GravarFicha;
using FichaAnimal::Gravacao;

const QString tag = QStringLiteral("PT123456789");

class RegistoAnimalTest : public FichaFixture {
protected:
    void SetUp() override
    {
        FichaFixture::SetUp();
        // Every stored value differs from what ficha() sets, so a field left unwritten shows its
        // old value. Proprietario, Exploracao and Situacao are never set by the card.
        animal(tag, {{"DtNascimento", "1997-05-04"}, {"Sexo", "M"}, {"Raca", 3}, {"AuricularMae", "PT000000001"},
                     {"Nome", "Velho"}, {"PesoOrigem", 11.0}, {"PesoEntrada", 22.0}, {"PrecoCompra", 33.0},
                     {"GanhoDiario", 0.5}, {"Proprietario", 1}, {"Exploracao", "AB12"}, {"Situacao", 1}});
        // A second animal lets the tests check that only the tag's record changes, and that a tag
        // naming another record is refused.
        animal("PT999999999", {{"Nome", "Outro"}});
    }

    db::Recordset todos() { return db::Recordset::openDynaset(base(), "SELECT * FROM Animais ORDER BY Auricular"); }
    // The record as the card showed it.
    static GravacaoFicha::Modo mostrado(const db::Recordset& DN)
    {
        // An empty recordset yields a default Modo, which the save refuses as an invalid record
        // (see NewRecordModeIsRefused).
        return DN.recordCount() > 0 ? GravacaoFicha::Alterar(DN) : GravacaoFicha::Modo{};
    }

    // The card as shown for the first animal, then edited.
    static ValoresFicha ficha()
    {
        ValoresFicha f;
        f.Auricular = tag;
        // 30/09/1998 is one day before the 01-10-1998 cut-off named in the refusal message, so by
        // default no dam tag is needed; the dam tag set below is used by other tests.
        f.DtNascimento = QDate(1998, 9, 30);
        f.Sexo = QStringLiteral("Fêmea");
        f.Raca = 7;
        f.Aptidao = 2;
        f.AuricularMae = "  PT000000002 ";
        f.Nome = " Estrela ";
        f.NumCasa = "12 ";
        f.Passaporte = " P1";
        f.AuricularPai = "PT000000003";
        f.Inseminacao = true;
        f.NomePai = "Touro";
        f.NomeMae = "Vaca";
        f.Cor = 4;
        f.Obs = " nota\r\n ";
        f.Sigla = "S";
        f.Chip = "C";
        f.Transferencia = true;
        f.DadoraSIA = "D1";
        f.DadoraNome = "Dadora";
        // A comma decimal, a non-number, a value beyond the range of a double, and a full-stop
        // decimal: only the first and last are expected to be written.
        f.PesoOrigem = "250,500";
        f.PesoEntrada = "abc";
        f.PrecoCompra = "1e999";
        f.GanhoDiario = "1.25";
        return f;
    }

    // An image of the whole Animais table, compared before and after a call to show that nothing
    // was written.
    QString estado() { return linhas("Animais"); }
    // The column name is joined into the SQL text, so only fixed column names from these tests are
    // passed.
    QVariant campo(const QString& nome) { return value("SELECT " + nome + " FROM Animais WHERE Auricular = ?", {tag}); }
};

// Each refused check shows its own message, begins no transaction and
// writes nothing.
struct Recusa {
    const char* caso;
    QDate nascimento;
    QString mae;
    qint32 raca;
    QString auricular;
    const char* mensagem;
    const char* titulo;
};

class GravarFichaRecusa : public RegistoAnimalTest, public ::testing::WithParamInterface<Recusa> {};

TEST_P(GravarFichaRecusa, ShowsItsMessageAndWritesNothing)
{
    const Recusa& r = GetParam();
    db::Recordset DN = todos();
    ValoresFicha f = ficha();
    f.DtNascimento = r.nascimento;
    f.AuricularMae = r.mae;
    f.Raca = r.raca;
    f.Auricular = r.auricular;
    const QString antes = estado();
    ScriptedMessages mensagens;
    mensagens.expect(QString::fromUtf8(r.mensagem)).withTitle(QString::fromUtf8(r.titulo)).withIcon(msg::Exclamation);
    EXPECT_EQ(GravarFicha(DN, base(), f, false, true, mostrado(DN)), Gravacao::NaoGravada);
    EXPECT_EQ(estado(), antes);
    // No transaction may be left open by a refusal.
    EXPECT_FALSE(Arranque::Dados().connection().inTransaction());
}

// 01/10/1998 is the first date needing a dam, and a dam tag of only blanks counts as missing. Raca
// 0 and an invalid QDate each fail their own check. A tag other than the current record's, even
// one differing only by a trailing blank, is refused as an invalid record.
INSTANTIATE_TEST_SUITE_P(
    Checks, GravarFichaRecusa,
    ::testing::Values(
        Recusa{"DamMissingFromTheCutOff", QDate(1998, 10, 1), "", 7, tag,
               "Marca auricular da Mãe obrigatória para animais com\r\ndata de nascimento posterior ou igual a "
               "01-10-1998 !...",
               "Gravar Ficha Animal"},
        Recusa{"DamOfSpaces", QDate(2005, 1, 1), "    ", 7, tag, "Marca auricular da Mãe obrigatória",
               "Gravar Ficha Animal"},
        Recusa{"BreedZero", QDate(1998, 9, 30), "", 0, tag, "É obrigatório indicar a Raça do animal !...",
               "Gravar Ficha Animal"},
        Recusa{"NoDate", QDate(), "PT1", 7, tag, "Data de Nascimento Inválida!...", "Gravar Ficha Animal"},
        Recusa{"AnotherTag", QDate(1998, 9, 30), "PT1", 7, "PT999999999", "O registo já não é válido...",
               "Registo Inválido"},
        Recusa{"TagWithABlank", QDate(1998, 9, 30), "PT1", 7, tag + " ", "O registo já não é válido...",
               "Registo Inválido"}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST_F(RegistoAnimalTest, SavesEveryEditableFieldTrimmedAndNothingElse)
{
    db::Recordset DN = todos();
    ValoresFicha f = ficha();
    f.Auricular = tag.toLower();  // the tags compare without regard to case
    f.AuricularMae.clear();       // born before the cut-off: no dam needed
    ScriptedMessages mensagens;
    ASSERT_EQ(GravarFicha(DN, base(), f, false, true, mostrado(DN)), Gravacao::Gravada);
    EXPECT_EQ(campo("DtNascimento").toString(), "1998-09-30");
    // Fêmea is stored as F.
    EXPECT_EQ(campo("Sexo").toString(), "F");
    EXPECT_EQ(campo("Raca").toInt(), 7);
    EXPECT_EQ(campo("Aptidao").toInt(), 2);
    EXPECT_EQ(campo("AuricularMae").toString(), "");
    // A cleared dam tag is stored as an empty string, not as NULL.
    EXPECT_FALSE(campo("AuricularMae").isNull());
    EXPECT_EQ(campo("Nome").toString(), "Estrela");
    EXPECT_EQ(campo("NumCasa").toString(), "12");
    EXPECT_EQ(campo("Passaporte").toString(), "P1");
    EXPECT_EQ(campo("Inseminacao").toInt(), 1);
    EXPECT_EQ(campo("Cor").toInt(), 4);
    // Only the surrounding blanks are removed: " nota\r\n " loses its outer spaces but keeps the
    // CR LF.
    EXPECT_EQ(campo("Obs").toString(), "nota\r\n");
    EXPECT_EQ(campo("Transferencia").toInt(), 1);
    // The card's DadoraSIA is written to the Dadora column.
    EXPECT_EQ(campo("Dadora").toString(), "D1");
    EXPECT_EQ(campo("DadoraNome").toString(), "Dadora");
    // Numbers in the locale's form or with a full stop are written; a text
    // that is no number, or one beyond range, leaves the field as stored.
    EXPECT_DOUBLE_EQ(campo("PesoOrigem").toDouble(), 250.5);
    EXPECT_DOUBLE_EQ(campo("PesoEntrada").toDouble(), 22.0);
    EXPECT_DOUBLE_EQ(campo("PrecoCompra").toDouble(), 33.0);
    EXPECT_DOUBLE_EQ(campo("GanhoDiario").toDouble(), 1.25);
    // Never the location or the situation.
    EXPECT_EQ(campo("Proprietario").toInt(), 1);
    EXPECT_EQ(campo("Exploracao").toString(), "AB12");
    EXPECT_EQ(campo("Situacao").toInt(), 1);
    // Saving changes the record in place; no row is added.
    EXPECT_EQ(value("SELECT count(*) FROM Animais").toInt(), 2);
}

TEST_F(RegistoAnimalTest, NoItemChosenStoresZeroAndTheFourValuesStayUnlessLoadedForTheRecord)
{
    db::Recordset DN = todos();
    ValoresFicha f = ficha();
    f.Sexo = QStringLiteral("Macho");
    // An optional with no value means no combo item is chosen; it is stored as 0.
    f.Aptidao.reset();
    f.Cor.reset();
    f.PesoOrigem = "1";
    f.GanhoDiario = "2";
    ScriptedMessages mensagens;
    // With the fifth argument false, PesoOrigem and GanhoDiario keep their stored 11 and 0.5, even
    // though the card holds 1 and 2.
    ASSERT_EQ(GravarFicha(DN, base(), f, false, false, mostrado(DN)), Gravacao::Gravada);
    EXPECT_EQ(campo("Sexo").toString(), "M");
    EXPECT_EQ(campo("Aptidao").toInt(), 0);
    EXPECT_EQ(campo("Cor").toInt(), 0);
    EXPECT_DOUBLE_EQ(campo("PesoOrigem").toDouble(), 11.0);
    EXPECT_DOUBLE_EQ(campo("GanhoDiario").toDouble(), 0.5);
}

TEST_F(RegistoAnimalTest, NewRecordModeIsRefused)
{
    db::Recordset DN = db::Recordset::openDynaset(base(), "SELECT * FROM Animais WHERE 0");
    ValoresFicha f;
    FichaAnimal::LimparFicha(f, 1, 1);
    ScriptedMessages mensagens;
    mensagens.expect("O registo já não é válido...").exactly().withTitle("Registo Inválido");
    const QString antes = estado();
    // The default mode from an empty recordset is refused as an invalid record, and the table
    // stays as it was.
    EXPECT_EQ(GravarFicha(DN, base(), f, false, false, mostrado(DN)), Gravacao::NaoGravada);
    EXPECT_EQ(estado(), antes);
}

// The birth-date question while the warning blinks: Cancel writes nothing,
// No writes all but the date, Yes writes the date too.
struct RespostaData {
    msg::Answer resposta;
    bool gravado;
    const char* nome;
    const char* data;
};

class GravarFichaAviso : public RegistoAnimalTest, public ::testing::WithParamInterface<RespostaData> {};

TEST_P(GravarFichaAviso, AsksWithCancelTheDefault)
{
    db::Recordset DN = todos();
    ValoresFicha f = ficha();
    ScriptedMessages mensagens;
    // DefaultButton3 makes Cancel the default, so a reflexive Enter writes nothing.
    mensagens
        .expect("Aparentemente, a data de nascimento apresentada não\r\né uma data de nascimento registada "
                "correctamente.\r\n\r\nPretende gravar a data de nascimento apresentada?",
                GetParam().resposta)
        .exactly()
        .withTitle("Data de Nascimento")
        .withStyle(msg::YesNoCancel | msg::Question | msg::DefaultButton3);
    // The fourth argument true is what raises the birth-date question; the outcome of each answer
    // is set out in the instantiation below.
    EXPECT_EQ(GravarFicha(DN, base(), f, true, true, mostrado(DN)) == Gravacao::Gravada, GetParam().gravado);
    EXPECT_EQ(campo("Nome").toString(), GetParam().nome);
    EXPECT_EQ(campo("DtNascimento").toString(), GetParam().data);
}

INSTANTIATE_TEST_SUITE_P(Answers, GravarFichaAviso,
                         ::testing::Values(RespostaData{msg::Answer::Cancel, false, "Velho", "1997-05-04"},
                                           RespostaData{msg::Answer::No, true, "Estrela", "1997-05-04"},
                                           RespostaData{msg::Answer::Yes, true, "Estrela", "1998-09-30"}));

// Today's date is past the cut-off and the dam tag is cleared, so the dam refusal is shown and no
// answer to the date question is scripted.
TEST_F(RegistoAnimalTest, TheDamCheckComesBeforeTheQuestion)
{
    db::Recordset DN = todos();
    ValoresFicha f = ficha();
    f.DtNascimento = QDate::currentDate();
    f.AuricularMae.clear();
    ScriptedMessages mensagens;
    mensagens.expect("Marca auricular da Mãe obrigatória");
    EXPECT_EQ(GravarFicha(DN, base(), f, true, true, mostrado(DN)), Gravacao::NaoGravada);
}

// Records whether a transaction was open when each message showed.
class Testemunha : public ScriptedMessages {
public:
    // Samples the transaction state before handing on to ScriptedMessages, so the list holds one
    // entry per message, in the order shown.
    msg::Answer show(const msg::Message& message) override
    {
        emTransaccao << Arranque::Dados().connection().inTransaction();
        return ScriptedMessages::show(message);
    }
    QList<bool> emTransaccao;
};

// preparar is SQL run before the save, or an empty string when the case needs none.
struct FalhaMotor {
    const char* caso;
    const char* preparar;
    QString nome;
};

class GravarFichaFalha : public RegistoAnimalTest, public ::testing::WithParamInterface<FalhaMotor> {};

TEST_P(GravarFichaFalha, RollsBackBeforeTheMessageAndKeepsTheRecord)
{
    if (*GetParam().preparar)
        run(GetParam().preparar);
    db::Recordset DN = todos();
    ValoresFicha f = ficha();
    f.Nome = GetParam().nome;
    const QString antes = estado();
    Testemunha mensagens;
    // Only the start of the text is fixed here, because the engine's own error text follows; the
    // ending is checked below.
    mensagens.expect("Ocorreu o Erro: ").withTitle("Gravar Dados").withIcon(msg::Exclamation);
    EXPECT_EQ(GravarFicha(DN, base(), f, false, true, mostrado(DN)), Gravacao::NaoGravada);
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_TRUE(mensagens.shown()[0].text.endsWith("\r\n\r\nDados não gravados..."));
    // A single false shows that the rollback came before the error message was displayed.
    EXPECT_EQ(mensagens.emTransaccao, QList<bool>{false});
    EXPECT_EQ(estado(), antes);
    // The recordset is left out of edit mode, so the card can go on using its record.
    EXPECT_EQ(DN.editMode(), db::Recordset::EditMode::None);
}

// The 22-character name is longer than the Nome column accepts, and the trigger aborts every
// update of Animais.
INSTANTIATE_TEST_SUITE_P(
    Engine, GravarFichaFalha,
    ::testing::Values(FalhaMotor{"NameLongerThanTheField", "", "Nome de vinte e um car"},
                      FalhaMotor{"TriggerRefuses",
                                 "CREATE TRIGGER recusa BEFORE UPDATE ON Animais BEGIN SELECT RAISE(ABORT, 'bloqueado'); END",
                                 "Estrela"}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST_F(RegistoAnimalTest, AnAnimalDeletedElsewhereIsNotWrittenBack)
{
    db::Recordset DN = todos();
    const GravacaoFicha::Modo lido = mostrado(DN);
    openOther();
    // The delete happens on a second connection after the mode was captured, so the save must
    // refuse the record and not recreate it.
    other.execute("DELETE FROM Animais WHERE Auricular = ?", {tag});
    other.close();
    ScriptedMessages mensagens;
    mensagens.expect("O registo já não é válido...").withTitle("Registo Inválido");
    EXPECT_EQ(GravarFicha(DN, base(), ficha(), false, true, lido), Gravacao::NaoGravada);
    // The deleted animal stays deleted, and only the other animal remains.
    EXPECT_TRUE(value("SELECT Auricular FROM Animais WHERE Auricular = ?", {tag}).isNull());
    EXPECT_EQ(value("SELECT count(*) FROM Animais").toInt(), 1);
}

TEST_F(RegistoAnimalTest, AColleaguesChangeIsAskedAboutOnlyAfterTheRollback)
{
    db::Recordset DN = todos();
    const GravacaoFicha::Modo lido = mostrado(DN);
    openOther();
    // This change is made after the card was read, so the save must notice it and ask.
    other.execute("UPDATE Animais SET Chip = 'C9', Sigla = 'S9' WHERE Auricular = ?", {tag});
    ValoresFicha f = ficha();
    f.AuricularMae.clear();
    f.Sigla.clear();  // shown empty, left alone
    const QString antes = estado();
    const QString pergunta =
        "Este animal foi alterado noutro posto de trabalho.\r\n\r\nPretende substituir essas alterações?";
    Testemunha mensagens;
    mensagens.expect(pergunta, msg::Answer::No)
        .exactly()
        .withTitle("Registo Alterado")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    // Answering No rolls back, leaves the table unchanged and returns Recarregar so the card
    // reloads.
    EXPECT_EQ(GravarFicha(DN, base(), f, false, true, lido), Gravacao::Recarregar);
    EXPECT_EQ(estado(), antes);

    // Yes writes the card over the other change: Chip becomes C, while the empty Sigla leaves S9
    // in place.
    mensagens.expect(pergunta, msg::Answer::Yes).exactly();
    EXPECT_EQ(GravarFicha(DN, base(), f, false, true, lido), Gravacao::Gravada);
    // Both questions were shown with no transaction open.
    EXPECT_EQ(mensagens.emTransaccao, (QList<bool>{false, false}));
    EXPECT_EQ(campo("Chip").toString(), "C");
    EXPECT_EQ(campo("Sigla").toString(), "S9");
    EXPECT_EQ(campo("Nome").toString(), "Estrela");
}

TEST_F(RegistoAnimalTest, LimparFichaClearsTheRecordAndKeepsTheRest)
{
    ValoresFicha f = ficha();
    f.PropNumero = "5";
    f.ModUltimaGuiaTag = 253;
    // The second argument becomes Aptidao (10), and nullopt leaves Situacao without a value.
    FichaAnimal::LimparFicha(f, 10, std::nullopt);
    EXPECT_EQ(f.Auricular, "");
    EXPECT_EQ(f.DtNascimento, QDate::currentDate());
    EXPECT_EQ(f.Sexo, "Macho");
    EXPECT_EQ(f.Raca, 0);
    EXPECT_EQ(f.Aptidao, 10);
    EXPECT_FALSE(f.Situacao.has_value());
    EXPECT_FALSE(f.Cor.has_value());
    // The text fields for numbers reset to zero in the locale's form: three decimals for weights,
    // two for prices.
    EXPECT_EQ(f.PropNumero, "0");
    EXPECT_EQ(f.ParqueNumero, "0");
    // The tag becomes a null QVariant, not 0.
    EXPECT_TRUE(f.ModUltimaGuiaTag.isNull());
    EXPECT_EQ(f.PesoOrigem, "0,000");
    EXPECT_EQ(f.PrecoCompra, "0,00");
    // What the clearing does not name stays.
    EXPECT_EQ(f.NomePai, "Touro");
    EXPECT_TRUE(f.Inseminacao);
    EXPECT_EQ(f.Chip, "C");
}

TEST_F(RegistoAnimalTest, ProcurarRegistoFindsOrStaysWhereItWas)
{
    db::Recordset DN = todos();
    // Starting on the last record shows that the search moves back to a match earlier in the set.
    DN.moveLast();
    ScriptedMessages mensagens;
    EXPECT_TRUE(FichaAnimal::ProcurarRegisto(DN, "Nome = 'Velho' OR Nome = 'Ninguém'"));
    EXPECT_EQ(DN.value("Auricular").toString(), tag);

    mensagens.expect("Não foi encontrada nenhum correspondência\r\nno conjunto actual de registos...")
        .exactly()
        .withTitle("Registo Não Existe");
    // With no match the message is shown, the call returns false, and the record stays current.
    EXPECT_FALSE(FichaAnimal::ProcurarRegisto(DN, "Nome = 'Ninguém'"));
    EXPECT_EQ(DN.value("Auricular").toString(), tag);

    // A condition the engine refuses leaves the card usable on its record.
    mensagens.expect("Não foi encontrada nenhum correspondência");
    EXPECT_FALSE(FichaAnimal::ProcurarRegisto(DN, "CampoQueNaoExiste = 1"));
    EXPECT_EQ(DN.value("Auricular").toString(), tag);
}

TEST_F(RegistoAnimalTest, TemEntradaInicialFindsTheTagAsGiven)
{
    insert("GuiasIniciais", {{"Proprietario", 1}, {"Exploracao", "AB12"}, {"Linha", 1}, {"Auricular", "PT'77"}});
    // The lookup ignores letter case but not a trailing blank, and the apostrophe must not break
    // the query.
    EXPECT_TRUE(FichaAnimal::TemEntradaInicial(base(), "PT'77"));
    EXPECT_TRUE(FichaAnimal::TemEntradaInicial(base(), "pt'77"));
    EXPECT_FALSE(FichaAnimal::TemEntradaInicial(base(), "PT'77 "));
    EXPECT_FALSE(FichaAnimal::TemEntradaInicial(base(), tag));
}

TEST_F(RegistoAnimalTest, CodeListsCarryTheirCodes)
{
    run("DELETE FROM TbAptidao");
    run("INSERT INTO TbAptidao (Codigo, Designacao) VALUES (2, 'Leite'), (1, 'Carne')");
    run("DELETE FROM TbCores");
    run("INSERT INTO TbCores (Codigo, Designacao) VALUES (1, 'Vermelha'), (2, 'Água'), (3, 'Branca')");
    QComboBox aptidao;
    // The old item is cleared first, so only the two table rows remain.
    aptidao.addItem("velho");
    FichaAnimal::PreencherAptidoes(aptidao, base());
    ASSERT_EQ(aptidao.count(), 2);
    // Aptidões are ordered by code and shown as "code - designation", with the code kept as item
    // data. Nothing is selected after filling.
    EXPECT_EQ(aptidao.itemText(0), "1 - Carne");
    EXPECT_EQ(aptidao.itemData(1).toInt(), 2);
    EXPECT_EQ(aptidao.currentIndex(), -1);
    QComboBox cores;
    // Colours are shown by designation alone, with their code as item data.
    FichaAnimal::PreencherCores(cores, base());
    ASSERT_EQ(cores.count(), 3);
    // By designation in the Portuguese order, the accent no obstacle.
    EXPECT_EQ(cores.itemText(0), "Água");
    EXPECT_EQ(cores.itemData(0).toInt(), 2);
    EXPECT_EQ(cores.itemText(2), "Vermelha");
}

}  // namespace

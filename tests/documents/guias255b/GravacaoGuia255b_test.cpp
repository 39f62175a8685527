// The save of a new Mod.255-B declaration: the header's tests, the calf
// refused as a whole before any occurrence line, the number up to seven
// digits, and on real files one transaction that posts the calf and the
// occurrences and, when asked, prints the form before its commit.
#include "documents/guias255b/GravacaoGuia255b.h"

#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "documents/guias255b/ImpressaoGuia255b.h"
#include "platform/db/Connection.h"
#include "tests/documents/guias255b/Guias255bFixture.h"

namespace {

using GravacaoGuia255b::Cabecalho;
using GravacaoGuia255b::Foco;
using Linha = GravacaoGuia255::LinhaOcorrencia;

// Fixed issue date for every declaration built here; occurrence lines are dated one day earlier.
const QDate dia255b(2026, 6, 30);

// The default number "b42" is lower case and short. The save normalises it to "B000042": prefix
// upper-cased, digits zero-padded to six.
Cabecalho cabecalho255b(const QString& guia = "b42")
{
    return {guia, dia255b, 7, "ORI"};
}

// A death occurrence at the given line, dated the day before issue, with only Morte set.
Linha morte(int linha, const QString& auricular)
{
    Linha l;
    l.Linha = linha;
    l.Auricular = auricular;
    l.DtOcorrencia = dia255b.addDays(-1);
    l.Morte = true;
    return l;
}

// A print that records what the save asked of it, answering as told.
class ImpressaoTeste : public ImpressaoGuia255b {
public:
    // The answers the three overridable steps return. All default to true, so a test only changes
    // the step it wants to fail.
    bool escolher = true;
    bool desenhar = true;
    bool imprimir = true;
    // Each call is appended in order, so a test can check the exact sequence escolher, desenhar,
    // imprimir, concluir.
    QStringList chamadas;
    // Whether the declaration was in the file, and the write lock held,
    // when the form was drawn and when it was printed.
    bool existiaAoDesenhar = false;
    bool bloqueioAoDesenhar = false;
    // Starts true so that a false value can only come from ImprimirGuia having run with no open
    // transaction.
    bool bloqueioAoImprimir = true;
    // Optional probe called while drawing. Left empty, existiaAoDesenhar stays false.
    std::function<bool(const QString&)> existe;

    bool EscolherImpressao(const Mod_Data::DadosGuia255& g) override
    {
        chamadas << "escolher " + g.Numero;
        return escolher;
    }
    bool DesenharGuia(const QString& numero) override
    {
        chamadas << "desenhar " + numero;
        existiaAoDesenhar = existe && existe(numero);
        // An open transaction on the shared connection is what these tests take as the save's
        // write lock being held.
        bloqueioAoDesenhar = Arranque::DBase().connection().inTransaction();
        return desenhar;
    }
    bool ImprimirGuia() override
    {
        chamadas << "imprimir";
        bloqueioAoImprimir = Arranque::DBase().connection().inTransaction();
        return imprimir;
    }
    void ConcluirImpressao() override { chamadas << "concluir"; }
};

// Builds declarations through MontarGuia with the default header and hands back the optional
// result. The focus field the call reports is dropped.
class Gravacao255b : public Guias255bFixture {
protected:
    std::optional<Mod_Data::DadosGuia255> montar(const Mod_Data::DadosGuia255Nascimento& n, bool completo,
                                                 const QList<Linha>& ocorrencias, const QString& guia = "b42")
    {
        Foco foco = Foco::Nenhum;
        return GravacaoGuia255b::MontarGuia(cabecalho255b(guia), n, completo, ocorrencias, foco);
    }
    QString impressa(const QString& numero)
    {
        return pasta.valor("SELECT Impressa FROM Guias255 WHERE Numero = ?", {numero}).toString();
    }
    int contar(const QString& sql) { return pasta.valor(sql).toInt(); }
};

TEST_F(Gravacao255b, CalfAndDeathsArePostedInOneSave)
{
    const auto d = montar(vitelo("PT900000001"), true, {morte(2, tag(5)), morte(4, tag(6))});
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->Numero, "B000042");
    EXPECT_EQ(d->TipoB, 1);
    ASSERT_TRUE(GravacaoGuia255b::Gravar(*d, false));
    EXPECT_EQ(pasta.linhas("SELECT Numero, Proprietario, Exploracao, TipoB FROM Guias255"),
              QStringList{"B000042|7|ORI|1"});
    EXPECT_EQ(pasta.linhas("SELECT TipoMovimento, Linha, Auricular FROM Guias255L ORDER BY TipoMovimento, Linha"),
              (QStringList{"0|1|PT900000001", "1|2|AN05", "1|4|AN06"}));
    EXPECT_EQ(pasta.linhas("SELECT Auricular, Sexo, AuricularMae, Parque, Situacao FROM Animais WHERE Auricular ="
                           " 'PT900000001'"),
              QStringList{"PT900000001|F|AN01|2|1"});
    EXPECT_EQ(pasta.linhas("SELECT Situacao FROM Animais WHERE Auricular IN ('AN05', 'AN06')"),
              (QStringList{"4", "4"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Livros WHERE Auricular = 'PT900000001'"), 1);
}

// With completo false and an empty calf only the occurrence line is posted. The Animais and Livros
// row counts must not move.
TEST_F(Gravacao255b, OccurrencesOnlyPostNoAnimalAndNoBookLine)
{
    const int animais = contar("SELECT COUNT(*) FROM Animais");
    const int livros = contar("SELECT COUNT(*) FROM Livros");
    const auto d = montar({}, false, {morte(1, tag(3))});
    ASSERT_TRUE(d.has_value());
    ASSERT_TRUE(GravacaoGuia255b::Gravar(*d, false));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animais"), animais);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Livros"), livros);
    EXPECT_EQ(pasta.linhas("SELECT TipoMovimento, Auricular FROM Guias255L"), QStringList{"1|AN03"});
}

// Each typed number is either stored as shown or refused. "a12345678" is upper-cased and kept to
// seven digits. A lone 0, a number with no letter and a non-ASCII letter are refused with one
// message and focus on the number field.
TEST_F(Gravacao255b, NumbersRunToSevenDigits)
{
    struct Caso {
        const char* typed;
        const char* stored;  // nullptr: refused
    };
    for (const Caso& c : {Caso{"A999999", "A999999"}, Caso{"A1000000", "A1000000"}, Caso{"a12345678", "A1234567"},
                          Caso{"A9999999", "A9999999"}, Caso{"A0", nullptr}, Caso{"1234567", nullptr},
                          Caso{"Ç12", nullptr}}) {
        SCOPED_TRACE(c.typed);
        ScriptedMessages m;
        // Refused numbers must show "Número de Guia Inválido..." exactly once under the title
        // "Guia". Accepted ones show nothing.
        if (!c.stored)
            m.expect("Número de Guia Inválido...").exactly().withTitle("Guia");
        Foco foco = Foco::Nenhum;
        const auto d = GravacaoGuia255b::MontarGuia(cabecalho255b(c.typed), {}, false, {morte(1, tag(1))}, foco);
        EXPECT_EQ(d.has_value(), c.stored != nullptr);
        if (d)
            EXPECT_EQ(d->Numero, QString::fromUtf8(c.stored));
        else
            EXPECT_EQ(foco, Foco::Guia);
    }
    // A seven-digit number is then saved for real with a calf and no occurrences, and is stored
    // unpadded as typed.
    ScriptedMessages m;
    const auto d = montar(vitelo("PT900000002"), true, {}, "A1000000");
    ASSERT_TRUE(d && GravacaoGuia255b::Gravar(*d, false));
    EXPECT_EQ(pasta.linhas("SELECT Numero FROM Guias255"), QStringList{"A1000000"});
}

TEST_F(Gravacao255b, HeaderRefusalsComeInOrderEachWithItsMessage)
{
    struct Caso {
        const char* nome;
        Cabecalho c;
        bool animais;
        const char* texto;  // "" none
        const char* titulo;
        Foco foco;
    };
    // Each case breaks one thing: no lines at all, an empty number, owner 0, or an empty holding.
    // The empty number has no message, only focus on the number field.
    const QList<Caso> casos = {
        {"no animal", cabecalho255b(), false, "A guia não tem animais...", "Gravar Guia", Foco::Nenhum},
        {"no number", cabecalho255b(""), true, "", "", Foco::Guia},
        {"no owner", {"b1", dia255b, 0, "ORI"}, true, "Deve indicar o Proprietário dos animais...", "Guia",
         Foco::Nenhum},
        {"no holding", {"b1", dia255b, 7, ""}, true, "Deve indicar a Exploração dos animais...", "Guia",
         Foco::Nenhum},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedMessages m;
        if (*c.texto)
            m.expect(QString::fromUtf8(c.texto)).exactly().withTitle(QString::fromUtf8(c.titulo));
        Foco foco = Foco::Nenhum;
        const QList<Linha> linhas = c.animais ? QList<Linha>{morte(1, tag(1))} : QList<Linha>{};
        EXPECT_FALSE(GravacaoGuia255b::MontarGuia(c.c, {}, false, linhas, foco).has_value());
        EXPECT_EQ(foco, c.foco);
        // Every refusal beeps exactly once, the message-less empty number included.
        EXPECT_EQ(m.beeps(), 1);
    }
}

TEST_F(Gravacao255b, AnIncompleteCalfIsRefusedBeforeAnyOccurrenceLine)
{
    Linha semData = morte(3, tag(2));
    semData.DtOcorrencia = {};
    mensagens.expect("Os dados relativos ao nascimento\r\nestão incorrectos ou incompletos...")
        .exactly().withTitle("Dados Incorrectos").withStyle(msg::OKOnly | msg::Exclamation);
    EXPECT_FALSE(montar(vitelo("PT900000003"), false, {semData}).has_value());
    EXPECT_EQ(mensagens.beeps(), 0);
    mensagens.expect("A linha <3> de Ocorrências com a marca 'AN02'\r\nnão tem os devidos campos preenchidos..."
                     "\r\n\r\nGravação Cancelada!")
        .exactly().withTitle("Linha Inválida");
    EXPECT_FALSE(montar({}, false, {semData}).has_value());
}

// The number is checked twice: by MontarGuia before any lock, and again by Gravar under it. The
// declaration was built before the row was inserted, so only the second check can catch it. AN01
// must stay at Situacao 1, unposted.
TEST_F(Gravacao255b, ATakenNumberIsRefusedBeforeTheLockAndAgainUnderIt)
{
    const auto d = montar({}, false, {morte(1, tag(1))});
    ASSERT_TRUE(d.has_value());
    pasta.exec("INSERT INTO Guias255 (Numero, DtEmissao, Proprietario, Exploracao) VALUES ('B000042', '2026-06-01',"
               " 8, 'DES')");
    mensagens.expect("Já existe uma guia com este número: B000042.").exactly().withTitle("Gravação de Guia 255");
    EXPECT_FALSE(montar({}, false, {morte(1, tag(1))}).has_value());
    // A colleague took it between the window's test and the save.
    mensagens.expect("Já existe uma guia com este número: B000042.").exactly().withTitle("Gravação de Guia 255");
    EXPECT_FALSE(GravacaoGuia255b::Gravar(*d, false));
    EXPECT_EQ(pasta.linhas("SELECT Situacao FROM Animais WHERE Auricular = 'AN01'"), QStringList{"1"});
}

// TE 1 with donor PT777 stores both on the calf line, so the donor is read only when embryo
// transfer is set.
TEST_F(Gravacao255b, ADonorIsKeptOnlyWithEmbryoTransfer)
{
    auto n = vitelo("PT900000004");
    n.TE = 1;
    n.Dadora = "PT777";
    const auto d = montar(n, true, {});
    ASSERT_TRUE(d && GravacaoGuia255b::Gravar(*d, false));
    EXPECT_EQ(pasta.linhas("SELECT TE, Dadora FROM Guias255L"), QStringList{"1|PT777"});
}

// The form is drawn under the lock from what the save wrote, and goes to
// the printer only once the save has committed.
TEST_F(Gravacao255b, TheFormIsDrawnUnderTheLockAndPrintedAfterTheCommit)
{
    // The probe counts Guias255 rows for the number inside the drawing call. Seeing 1 there shows
    // the drawing reads rows the save has written but not yet committed.
    ImpressaoTeste impressao;
    impressao.existe = [&](const QString& n) {
        return pasta.valor("SELECT COUNT(*) FROM Guias255 WHERE Numero = ?", {n}).toInt() == 1;
    };
    const auto d = montar(vitelo("PT900000005"), true, {});
    ASSERT_TRUE(d && GravacaoGuia255b::Gravar(*d, true, &impressao));
    // The print steps run in this order. The transaction is open while drawing and closed by the
    // time imprimir runs, and Impressa ends as "1".
    EXPECT_EQ(impressao.chamadas, (QStringList{"escolher B000042", "desenhar B000042", "imprimir", "concluir"}));
    EXPECT_TRUE(impressao.existiaAoDesenhar);
    EXPECT_TRUE(impressao.bloqueioAoDesenhar);
    EXPECT_FALSE(impressao.bloqueioAoImprimir);
    EXPECT_EQ(impressa("B000042"), "1");
}

// If the printer choice is cancelled or the form cannot be drawn, the user is asked whether to
// save unprinted. Yes commits with Impressa 0 and the calf posted; No rolls back everything and
// adds a cancellation message. imprimir is never reached in any case.
TEST_F(Gravacao255b, APrintNotDoneAsksWhetherToSaveUnprinted)
{
    struct Caso {
        const char* nome;
        bool escolher;
        bool desenhar;
        msg::Answer resposta;
        bool gravada;
    };
    for (const Caso& c : {Caso{"cancelled, Yes", false, true, msg::Answer::Yes, true},
                          Caso{"cancelled, No", false, true, msg::Answer::No, false},
                          Caso{"not drawn, Yes", true, false, msg::Answer::Yes, true},
                          Caso{"not drawn, No", true, false, msg::Answer::No, false}}) {
        SCOPED_TRACE(c.nome);
        // Yes cases commit, so the previous iteration's header, lines, calf and book row are
        // removed to let B000042 and the calf tag be used again.
        pasta.exec("DELETE FROM Guias255L");
        pasta.exec("DELETE FROM Guias255");
        pasta.exec("DELETE FROM Animais WHERE Auricular = 'PT900000006'");
        pasta.exec("DELETE FROM Livros WHERE Auricular = 'PT900000006'");
        ImpressaoTeste impressao;
        impressao.escolher = c.escolher;
        impressao.desenhar = c.desenhar;
        ScriptedMessages m;
        m.expect("Não foi possível imprimir a Guia B000042.\r\n\r\nPretende gravar a guia mesmo assim?", c.resposta)
            .exactly().withTitle("Impressão da Guia").withStyle(msg::YesNo | msg::Exclamation | msg::DefaultButton1);
        if (!c.gravada)
            m.expect("A gravação da Guia foi Cancelada...").withTitle("Gravar Guia Mod 255");
        const auto d = montar(vitelo("PT900000006"), true, {});
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(GravacaoGuia255b::Gravar(*d, true, &impressao), c.gravada);
        EXPECT_FALSE(impressao.chamadas.contains("imprimir"));
        EXPECT_EQ(pasta.linhas("SELECT Numero, COALESCE(Impressa, 0) FROM Guias255"),
                  c.gravada ? QStringList{"B000042|0"} : QStringList{});
        EXPECT_EQ(contar("SELECT COUNT(*) FROM Animais WHERE Auricular = 'PT900000006'"), c.gravada ? 1 : 0);
    }
}

// The printer fails after the commit: the declaration stays saved,
// unprinted, and the user is told.
TEST_F(Gravacao255b, APrinterFailingAfterTheCommitLeavesTheDeclarationSavedUnprinted)
{
    ImpressaoTeste impressao;
    impressao.imprimir = false;
    mensagens.expect("Não foi possível imprimir a Guia B000042.\r\n\r\nA guia ficou gravada sem ser impressa.")
        .exactly()
        .withTitle("Impressão da Guia")
        .withStyle(msg::OKOnly | msg::Exclamation);
    const auto d = montar(vitelo("PT900000008"), true, {});
    ASSERT_TRUE(d && GravacaoGuia255b::Gravar(*d, true, &impressao));
    EXPECT_EQ(impressao.chamadas, (QStringList{"escolher B000042", "desenhar B000042", "imprimir", "concluir"}));
    EXPECT_EQ(pasta.valor("SELECT COALESCE(Impressa, 0) FROM Guias255").toInt(), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animais WHERE Auricular = 'PT900000008'"), 1);
    EXPECT_EQ(mensagens.pending(), 0);
}

// The calf's tag is registered after MontarGuia accepted it, so only the check under the lock
// finds it. The save is cancelled before any print step, and no header row is left.
TEST_F(Gravacao255b, AFailingPostingStepOpensNoPrintWindowAndWritesNothing)
{
    // A calf tag a colleague registered since the panel tested it.
    const auto d = montar(vitelo("PT900000007"), true, {});
    ASSERT_TRUE(d.has_value());
    // Registers the calf tag under owner 8, holding DES.
    animal("PT900000007", 8, "DES", 1);
    ImpressaoTeste impressao;
    mensagens.expect("Já existe registado um animal com a marca 'PT900000007'").withTitle("Animal Existe");
    mensagens.expect("A gravação da Guia foi Cancelada...").withTitle("Gravar Guia Mod 255");
    EXPECT_FALSE(GravacaoGuia255b::Gravar(*d, true, &impressao));
    EXPECT_TRUE(impressao.chamadas.isEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias255"), 0);
}

}  // namespace

// The save of a Mod.255 declaration as its window runs it: the header's
// tests in their order, the rows turned into lines under their own row
// numbers, the births, deaths, disappearances and ear-tag losses posted in
// one transaction on real files, and every refusal shown once the save has
// rolled back.
#include "documents/guias255/GravacaoGuia255.h"

#include "core/ProgramState.h"
#include "platform/db/Connection.h"
#include "tests/documents/guias253/Guias253Fixture.h"
#include "tests/support/OutroPosto.h"

#include <functional>

namespace {

using GravacaoGuia255::Cabecalho;
using GravacaoGuia255::Foco;
using GravacaoGuia255::LinhaNascimento;
using GravacaoGuia255::LinhaOcorrencia;

// The fixed day that serves as both header dates and the anchor for every row date: calves are
// born on it minus their row number, and occurrences fall the day before, 2026-06-29.
const QDate dia255(2026, 6, 30);

// A header that passes every check: owner 7 and holding ORI, which the rows' animals belong to.
// The default number "d42" is a lower-case letter with two digits, which NumeroGuia turns into
// "D000042", the number the saved rows are expected under.
Cabecalho cabecalho255(const QString& guia = "d42")
{
    return {guia, dia255, QDate(2026, 6, 1), dia255, 7, "ORI"};
}

// A calf row complete enough to pass the row check. Breed, aptitude and pen are non-zero because a
// zero counts as unfilled. Each row number gives a distinct birth date and house number: row 3 is
// born 2026-06-27 with house "33".
LinhaNascimento vitelo(int linha, const QString& auricular)
{
    LinhaNascimento l;
    l.Linha = linha;
    l.Auricular = auricular;
    l.DtNascimento = dia255.addDays(-linha);
    l.Sexo = "Fêmea";
    l.Raca = 1;
    l.AuricularMae = "AN01";
    l.Aptidao = 2;
    l.Parque = 1;
    l.PesoEntrada = 38.5;
    l.NumCasa = QString::number(30 + linha);
    return l;
}

// Exactly one tick follows the code given. Any other code leaves all four ticks false, which the
// row check refuses as an untick'd row.
LinhaOcorrencia ocorrencia(int linha, const QString& auricular, int codigo)
{
    LinhaOcorrencia l;
    l.Linha = linha;
    l.Auricular = auricular;
    l.DtOcorrencia = dia255.addDays(-1);
    l.Queda1 = codigo == Mod_Data::PerdaBrinco1;
    l.Queda2 = codigo == Mod_Data::PerdaBrinco2;
    l.Morte = codigo == Mod_Data::Morte;
    l.Desapareceu = codigo == Mod_Data::Desaparecimento;
    return l;
}

// Adds to the guide herd a way to snapshot every table a save touches, and a builder that expects
// the header and rows to be accepted.
class Gravacao255 : public Guias253Fixture {
protected:
    // Every row of every table a declaration writes.
    QStringList tudo255()
    {
        // Each table is read with a fixed ORDER BY, so two snapshots compare equal whenever their
        // contents are equal. A refused save must leave this list unchanged.
        QStringList r;
        for (const char* t : {"Guias255", "Guias255L", "AnimaisOcorrencias", "Animais", "Livros", "LivrosHST"})
            r << pasta.linhas(QString("SELECT * FROM %1 ORDER BY 1, 2, 3").arg(t));
        return r;
    }
    // When MontarGuia refuses, the failed expectation is recorded and an empty declaration is
    // returned, so the test can still run to its end.
    Mod_Data::DadosGuia255 montar(const QList<LinhaNascimento>& n, const QList<LinhaOcorrencia>& o,
                                  const QString& guia = "d42")
    {
        Foco foco = Foco::Nenhum;
        const auto d = GravacaoGuia255::MontarGuia(cabecalho255(guia), n, o, foco);
        EXPECT_TRUE(d.has_value());
        return d.value_or(Mod_Data::DadosGuia255{});
    }
};

// --- the number ------------------------------------------------------------------

TEST(NumeroGuia255, TakesALetterAndOneToSixDigits)
{
    // The letter is upper-cased and the digits are padded to six, so "a5" becomes "A000005". An
    // expected empty text marks a refusal: an all-zero number, no letter, seven digits, a leading
    // blank or a non-ASCII letter.
    const QList<QPair<QString, QString>> casos = {
        {"a5", "A000005"},    {"a12", "A000012"},   {"W000001", "W000001"}, {"y1", "Y000001"},
        {"Z999999", "Z999999"}, {"A000000", ""},    {"", ""},              {"1234567", ""},
        {" a5", ""},          {"A1234567", ""},     {"Ç5", ""},
    };
    for (const auto& [texto, esperado] : casos) {
        SCOPED_TRACE(texto.toStdString());
        // value_or turns a refused number into an empty text, so each refusal can be compared with
        // the table's empty entry.
        EXPECT_EQ(GravacaoGuia255::NumeroGuia(texto).value_or(""), esperado);
    }
}

// --- the tests before the save ---------------------------------------------------

TEST_F(Gravacao255, HeaderTestsBeepAndGiveTheirMessagesInOrder)
{
    // Each case edits a good header and grid, then names the box it expects and the field that
    // should take focus.
    struct Caso {
        std::function<void(Cabecalho&, QList<LinhaNascimento>&, QList<LinhaOcorrencia>&)> mudar;
        const char* texto;  // nullptr: a beep alone
        const char* titulo;
        Foco foco;
    };
    // The cases are ordered to show which test wins. No animals beats an empty number; the number
    // beats a zero owner; the owner beats an empty holding. A calf row whose tag is only blanks
    // does not count as an animal.
    const QList<Caso> casos = {
        {[](Cabecalho& c, QList<LinhaNascimento>& n, QList<LinhaOcorrencia>& o) {
             n = {vitelo(1, "   ")};
             o.clear();
             c.guia.clear();
         },
         "A guia não tem animais...", "Gravar Guia", Foco::Nenhum},
        {[](Cabecalho& c, auto&, auto&) { c.guia.clear(); }, nullptr, nullptr, Foco::Guia},
        {[](Cabecalho& c, auto&, auto&) { c.guia = "A000000"; c.proprietario = 0; }, "Número de Guia Inválido...",
         "Guia", Foco::Guia},
        {[](Cabecalho& c, auto&, auto&) { c.guia = " a5"; }, "Número de Guia Inválido...", "Guia", Foco::Guia},
        {[](Cabecalho& c, auto&, auto&) { c.proprietario = 0; c.exploracao.clear(); },
         "Deve indicar o Proprietário dos animais...", "Guia", Foco::Nenhum},
        {[](Cabecalho& c, auto&, auto&) { c.exploracao.clear(); }, "Deve indicar a Exploração dos animais...", "Guia",
         Foco::Nenhum},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto ? caso.texto : "empty number");
        // A fresh script for each case. Exactly one beep is expected whether or not a box comes
        // with it.
        ScriptedMessages m;
        if (caso.texto)
            m.expect(QString::fromUtf8(caso.texto)).exactly().withTitle(caso.titulo).withIcon(msg::Exclamation);
        Cabecalho c = cabecalho255();
        QList<LinhaNascimento> n = {vitelo(1, "NOVO1")};
        QList<LinhaOcorrencia> o = {ocorrencia(1, tag(1), Mod_Data::Morte)};
        caso.mudar(c, n, o);
        Foco foco = Foco::Nenhum;
        EXPECT_FALSE(GravacaoGuia255::MontarGuia(c, n, o, foco));
        EXPECT_EQ(foco, caso.foco);
        EXPECT_EQ(m.beeps(), 1);
    }
    // Occurrences alone are animals enough.
    Foco foco;
    // One death row with no calves at all is enough to build a declaration.
    EXPECT_TRUE(GravacaoGuia255::MontarGuia(cabecalho255(), {}, {ocorrencia(2, tag(1), Mod_Data::Morte)}, foco));
}

TEST_F(Gravacao255, AnIncompleteRowWithATagStopsTheSaveNamingIt)
{
    // Each case spoils a single field of a calf row or of an occurrence row, both of which
    // otherwise pass.
    struct Caso {
        const char* nome;
        std::function<void(LinhaNascimento&, LinhaOcorrencia&)> mudar;
        const char* texto;  // nullptr: accepted
    };
    // The message carries the row's own number and its tag exactly as typed, leading blank
    // included. The occurrence message names row 5 by the tag of tag(5).
    const char* calf = "A linha <3> com a marca ' NOVO3'\r\ntem campo inválidos ou não preenchidos...\r\n\r\nGravação Cancelada!";
    const char* occ = "A linha <5> com a marca 'AN05'\r\nnão tem os devidos campos preenchidos...\r\n\r\nGravação Cancelada!";
    // Sire, passport and house number are optional. Clearing all three is still accepted.
    const QList<Caso> casos = {
        {"no birth date", [](LinhaNascimento& n, auto&) { n.DtNascimento = {}; }, calf},
        {"no sex", [](LinhaNascimento& n, auto&) { n.Sexo.clear(); }, calf},
        {"no breed", [](LinhaNascimento& n, auto&) { n.Raca = 0; }, calf},
        {"blank dam", [](LinhaNascimento& n, auto&) { n.AuricularMae = "  "; }, calf},
        {"no aptitude", [](LinhaNascimento& n, auto&) { n.Aptidao = 0; }, calf},
        {"no pen", [](LinhaNascimento& n, auto&) { n.Parque = 0; }, calf},
        {"no sire, passport nor house number",
         [](LinhaNascimento& n, auto&) { n.AuricularPai.clear(); n.Passaporte.clear(); n.NumCasa.clear(); }, nullptr},
        {"no tick", [](auto&, LinhaOcorrencia& o) { o.Morte = false; }, occ},
        {"no occurrence date", [](auto&, LinhaOcorrencia& o) { o.DtOcorrencia = {}; }, occ},
        // Both grids are judged before anything is written: the calf first.
        {"both", [](LinhaNascimento& n, LinhaOcorrencia& o) { n.Raca = 0; o.Morte = false; }, calf},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ScriptedMessages m;
        if (caso.texto)
            m.expect(QString::fromUtf8(caso.texto)).exactly().withTitle("Linha Inválida").withIcon(msg::Exclamation);
        // Row 3 follows a complete row 1, so the refusal must name the row that is actually wrong,
        // not the first one.
        LinhaNascimento n = vitelo(3, " NOVO3");
        LinhaOcorrencia o = ocorrencia(5, tag(5), Mod_Data::Morte);
        caso.mudar(n, o);
        Foco foco;
        // The build succeeds only in the cases that expect no message.
        EXPECT_EQ(GravacaoGuia255::MontarGuia(cabecalho255(), {vitelo(1, "NOVO1"), n}, {o}, foco).has_value(),
                  caso.texto == nullptr);
    }
}

// Rows keep their numbers, slots fill from the first, tags are trimmed and
// each row's tick gives its code.
TEST_F(Gravacao255, RowsBecomeLinesUnderTheirOwnNumbers)
{
    // Row 6 carries both a death and a first-tag loss. It comes out as code 0, the code that row
    // 2's second-tag loss shows is not 1.
    LinhaOcorrencia varias = ocorrencia(6, tag(6), Mod_Data::Morte);
    varias.Queda1 = true;  // the last tick in the reading order wins
    // Calf row 2 has an empty tag and occurrence row 4 a blank tag. Both are dropped, while the
    // other rows keep their numbers 1, 3 and 2, 3, 6.
    const Mod_Data::DadosGuia255 d =
        montar({vitelo(1, "NOVO1"), vitelo(2, ""), vitelo(3, "  NOVO3 ")},
               {ocorrencia(2, tag(2), Mod_Data::PerdaBrinco2), ocorrencia(3, tag(3), Mod_Data::Desaparecimento),
                ocorrencia(4, " ", Mod_Data::Morte), varias});
    EXPECT_EQ(d.Numero, "D000042");
    // Both lists always have their fixed number of slots. Slots after the filled ones stay empty,
    // as slot 2 of the calves shows.
    EXPECT_EQ(d.Nascimentos.size(), Mod_Data::NascimentosGuia255);
    EXPECT_EQ(d.Saidas.size(), Mod_Data::SaidasGuia255);
    EXPECT_EQ((QList<int>{d.Nascimentos[0].Linha, d.Nascimentos[1].Linha}), (QList<int>{1, 3}));
    EXPECT_EQ(d.Nascimentos[1].Auricular, "NOVO3");
    EXPECT_TRUE(d.Nascimentos[2].Auricular.isEmpty());
    // The typed sex "Fêmea" is stored as "F", and the entry weight of 38.5 moves to PesoOrigem.
    EXPECT_EQ(d.Nascimentos[0].Sexo, "F");
    EXPECT_EQ(d.Nascimentos[0].PesoOrigem, 38.5);
    QStringList saidas;
    for (const Mod_Data::DadosGuia255Saida& s : d.Saidas)
        if (!s.Auricular.isEmpty())
            saidas << QString("%1|%2|%3").arg(s.Linha).arg(s.Auricular).arg(s.Ocorrencia);
    // Codes in the declaration lines: second-tag loss 1, disappearance 3, first-tag loss 0.
    // Blank-tag slots are skipped when listing.
    EXPECT_EQ(saidas, (QStringList{"2|AN02|1", "3|AN03|3", "6|AN06|0"}));
}

// --- the save on real files ------------------------------------------------------

TEST_F(Gravacao255, PostsBirthsDeathsDisappearancesAndLossesInOneSave)
{
    livro("LivrosHST", 7, "ORI", 40, "VELHO");  // calves' lines follow the higher of both books
    const Mod_Data::DadosGuia255 d =
        montar({vitelo(1, "NOVO1"), vitelo(3, "NOVO3")},
               {ocorrencia(1, tag(1), Mod_Data::PerdaBrinco1), ocorrencia(2, tag(2), Mod_Data::Morte),
                ocorrencia(4, tag(4), Mod_Data::Desaparecimento)});
    // The second argument is true for a declaration not yet on file, as the refused-save cases use
    // it.
    EXPECT_TRUE(GravacaoGuia255::Gravar(d, true));
    EXPECT_EQ(pasta.linhas("SELECT Numero, Proprietario, Exploracao, TipoB FROM Guias255"), QStringList{"D000042|7|ORI|0"});
    // Movement 0 holds the births, with no occurrence code. Movement 1 holds the occurrences:
    // first-tag loss 0, death 2, disappearance 3.
    EXPECT_EQ(pasta.linhas("SELECT TipoMovimento, Linha, Auricular, Ocorrencia FROM Guias255L ORDER BY 1, 2"),
              (QStringList{"0|1|NOVO1|<null>", "0|3|NOVO3|<null>", "1|1|AN01|0", "1|2|AN02|2", "1|4|AN04|3"}));
    // The occurrence table uses its own codes for the same events: first-tag loss 1, death 4,
    // disappearance 3.
    EXPECT_EQ(pasta.linhas("SELECT Auricular, Ocorrencia, NumGuia FROM AnimaisOcorrencias ORDER BY 1"),
              (QStringList{"AN01|1|D000042", "AN02|4|D000042", "AN04|3|D000042"}));
    // A tag loss leaves its animal untouched, with no last declaration. A death sets situation 4
    // and a disappearance 6, both with this declaration. The calves are created active in pen 1.
    EXPECT_EQ(pasta.linhas("SELECT Auricular, Situacao, Exploracao, Parque, Sexo, UltimaGuia FROM Animais"
                           " WHERE Auricular IN ('NOVO1', 'NOVO3', 'AN01', 'AN02', 'AN04') ORDER BY 1"),
              (QStringList{"AN01|1|ORI|1|F|<null>", "AN02|4|ORI|1|F|D000042", "AN04|6|ORI|1|F|D000042",
                           "NOVO1|1|ORI|1|F|D000042", "NOVO3|1|ORI|1|F|D000042"}));
    EXPECT_EQ(pasta.linhas("SELECT Linha, Auricular, EntDocumento FROM Livros WHERE Linha > 30 ORDER BY Linha"),
              (QStringList{"41|NOVO1|D000042", "42|NOVO3|D000042"}));
    // A death closes the animal's book line with MortoExploracao, and a disappearance with
    // Desaparecido. A tag loss leaves the line open.
    EXPECT_EQ(pasta.linhas("SELECT Auricular, SaiDocumento, MortoExploracao, Desaparecido FROM Livros"
                           " WHERE Auricular IN ('AN01', 'AN02', 'AN04') ORDER BY 1"),
              (QStringList{"AN01|<null>|<null>|<null>", "AN02|D000042|1|<null>", "AN04|D000042|<null>|1"}));
}

// A book line never marked deleted (Null) is a live line: its animal's
// death closes it; a deleted line stays as it was.
TEST_F(Gravacao255, ADeathClosesTheLiveBookLineWhateverItsMark)
{
    // LinhaEliminada set to NULL or 0 leaves the line closed by the death, while 1 leaves
    // SaiDocumento empty.
    const QList<QPair<QString, QString>> casos = {{"NULL", "D000042"}, {"0", "D000042"}, {"1", "<null>"}};
    for (const auto& [marca, fechada] : casos) {
        SCOPED_TRACE(marca.toStdString());
        // Each round saves number D000042 again, so the previous round's declaration is removed.
        // Otherwise the number would already be taken.
        pasta.exec("DELETE FROM Guias255");
        // The earlier round left AN02 dead (situation 4), which the save refuses, so it is made
        // active again before the next death.
        pasta.exec("UPDATE Animais SET Situacao = 1 WHERE Auricular = 'AN02'");
        pasta.exec("UPDATE Livros SET SaiDocumento = NULL, SaiDocumentoTipo = 0, LinhaEliminada = " + marca + " WHERE Auricular = 'AN02'");
        ASSERT_TRUE(GravacaoGuia255::Gravar(montar({}, {ocorrencia(2, tag(2), Mod_Data::Morte)}), true));
        EXPECT_EQ(pasta.linhas("SELECT SaiDocumento FROM Livros WHERE Auricular = 'AN02'"), QStringList{fechada});
    }
}

struct CasoFalha255 {
    const char* nome;
    const char* gatilho;  // the statement a RAISE trigger refuses
    const char* titulo;   // of the failing posting's own message
};

class FalhaPostagem255 : public Gravacao255, public ::testing::WithParamInterface<CasoFalha255> {};

// A failing step leaves every table as it was; its box and the
// cancellation come with the files free.
TEST_P(FalhaPostagem255, LeavesEveryTableAsItWas)
{
    // The trigger aborts the one statement its step runs, so the save fails midway after the steps
    // before it have already written.
    pasta.exec(QString("CREATE TRIGGER falha %1 BEGIN SELECT RAISE(ABORT, 'recusado'); END").arg(GetParam().gatilho));
    const QStringList antes = tudo255();
    // The failing step's own box is expected by its title alone, before the cancellation notice.
    mensagens.expect("").withTitle(GetParam().titulo);
    mensagens.expect("A gravação da Guia foi Cancelada...").exactly().withTitle("Gravar Guia Mod 255")
        .withIcon(msg::Information);
    OutroPosto::SalvaAoMostrar livres;
    EXPECT_FALSE(GravacaoGuia255::Gravar(
        montar({vitelo(1, "NOVO1")}, {ocorrencia(1, tag(1), Mod_Data::Morte), ocorrencia(2, tag(2), Mod_Data::PerdaBrinco2)}),
        true));
    // Both boxes, the step's own and the cancellation, are counted by the helper as shown with the
    // files free.
    EXPECT_EQ(livres.vistas(), 2);
    EXPECT_EQ(tudo255(), antes);
    // The rollback also ends the transaction, so the connection is left with none open.
    EXPECT_FALSE(Arranque::DBase().connection().inTransaction());
}

// Each step is made to fail through the statement it alone runs: inserting declaration lines,
// occurrences, calves or book entries, or updating dead animals or book exits.
INSTANTIATE_TEST_SUITE_P(
    Passos, FalhaPostagem255,
    ::testing::Values(CasoFalha255{"declaration", "BEFORE INSERT ON Guias255L", "Criar Guia 255"},
                      CasoFalha255{"occurrence", "BEFORE INSERT ON AnimaisOcorrencias", "Gravar Ocorrência"},
                      CasoFalha255{"calves", "BEFORE INSERT ON Animais", "Criação de Ficha Animal (G.255)"},
                      CasoFalha255{"dead", "BEFORE UPDATE ON Animais", "Gravação de Abatidos/Desaparecidos (G.255)"},
                      CasoFalha255{"book entry", "BEFORE INSERT ON Livros", "Abrir Entrada do Livro (G.255)"},
                      CasoFalha255{"book exit", "BEFORE UPDATE ON Livros", "Gravar Saída do Livro (G.255)"}),
    [](const auto& info) {
        // Spaces become underscores because GoogleTest parameter names accept only letters, digits
        // and underscores.
        QString n = info.param.nome;
        return n.replace(' ', '_').toStdString();
    });

// The colega function changes the files after the rows were built. An empty text means the box is
// checked by title only and a cancellation notice follows it.
struct CasoColega255 {
    const char* nome;
    std::function<void(PastaGerada&)> colega;
    bool nova;
    const char* texto;
    const char* titulo;
};

class Colega255 : public Gravacao255, public ::testing::WithParamInterface<CasoColega255> {};

// What another workstation changed since the rows were typed refuses the
// save under the lock; the box comes after the rollback.
TEST_P(Colega255, RefusesTheSaveAndWritesNothing)
{
    const CasoColega255& c = GetParam();
    // The declaration is built before the other workstation's change, so its own checks pass and
    // only the save under the lock can see the change.
    const Mod_Data::DadosGuia255 d = montar({vitelo(1, "NOVO1")}, {ocorrencia(2, tag(2), Mod_Data::Morte)});
    c.colega(pasta);
    const QStringList antes = tudo255();
    mensagens.expect(QString::fromUtf8(c.texto)).withTitle(c.titulo).withIcon(msg::Exclamation);
    // Only the refusals without text are followed by the cancellation notice. A taken number and a
    // missing declaration show their box alone.
    if (QString(c.texto).isEmpty())
        mensagens.expect("A gravação da Guia foi Cancelada...").exactly();
    OutroPosto::SalvaAoMostrar livres;
    EXPECT_FALSE(GravacaoGuia255::Gravar(d, c.nova));
    EXPECT_EQ(tudo255(), antes);
    // Every box shown, however many, must have come after the files were freed.
    EXPECT_EQ(livres.vistas(), mensagens.shown().size());
}

// The cases cover a number saved meanwhile, an edit of a declaration that is not on file, a calf
// tag now in use, and an occurrence animal moved to ORI2 or already dead with situation 4.
INSTANTIATE_TEST_SUITE_P(
    Casos, Colega255,
    ::testing::Values(
        CasoColega255{"number_taken", [](PastaGerada& p) { p.exec("INSERT INTO Guias255 (Numero) VALUES ('D000042')"); },
                      true, "Já existe uma guia com este número: D000042.", "Gravação de Guia 255"},
        CasoColega255{"declaration_gone", [](PastaGerada&) {}, false,
                      "A Guia <D000042> já não existe em ficheiro\r\nou não está disponível...", "Guia Não Existe"},
        CasoColega255{"calf_tag_taken", [](PastaGerada& p) { p.exec("INSERT INTO Animais (Auricular) VALUES ('NOVO1')"); },
                      true, "", "Animal Existe"},
        CasoColega255{"occurrence_animal_moved",
                      [](PastaGerada& p) { p.exec("UPDATE Animais SET Exploracao = 'ORI2' WHERE Auricular = 'AN02'"); },
                      true, "", "Fora de Efectivo"},
        CasoColega255{"occurrence_animal_dead",
                      [](PastaGerada& p) { p.exec("UPDATE Animais SET Situacao = 4 WHERE Auricular = 'AN02'"); }, true,
                      "", "Animal Inválido"}),
    [](const auto& info) { return std::string(info.param.nome); });

// A saved declaration takes more lines; its first lines stay.
TEST_F(Gravacao255, LinesAddedToASavedDeclarationKeepTheFirstOnes)
{
    // The first save creates the declaration. The second one (false) adds calf 7 and death 7 to
    // it, without touching calf 1.
    ASSERT_TRUE(GravacaoGuia255::Gravar(montar({vitelo(1, "NOVO1")}, {}), true));
    ASSERT_TRUE(GravacaoGuia255::Gravar(montar({vitelo(7, "NOVO7")}, {ocorrencia(7, tag(7), Mod_Data::Morte)}), false));
    EXPECT_EQ(pasta.linhas("SELECT TipoMovimento, Linha, Auricular FROM Guias255L ORDER BY 1, 2"),
              (QStringList{"0|1|NOVO1", "0|7|NOVO7", "1|7|AN07"}));
}

}  // namespace

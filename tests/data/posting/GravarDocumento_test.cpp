/*
 * Exercises the posting functions GravarGuia253, GravarGuia255, GravarGuia376 and
 * GravarGuiaInicial on a generated folder held by PastaGerada, with each expected message box
 * scripted through ScriptedMessages. Each test seeds the rows a document needs, saves it, and
 * checks the result code and the rows written. A refused, failed or cancelled save is checked by
 * comparing a full dump of the data taken before and after it. The second half runs one
 * parameterised test over many cases: each prepares a conflict or installs a trigger that makes
 * one statement abort, lists the boxes it expects in order, and checks through
 * OutroPosto::SalvaAoMostrar that the number of boxes seen equals the number listed.
 */
#include "data/posting/GravarDocumento.h"

#include "core/ProgramState.h"
#include "data/posting/Mod_Data_Distribuicao.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "tests/support/OutroPosto.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/ScriptedMessages.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Mod_Data;

namespace {

// The one date given to every document built in this file.
const QDate dia(2026, 6, 10);

// Builds a guide for a given direction and destination kind. Linhas is never shorter than
// LinhasGuia253, and lines past the last animal keep an empty tag. Animal i gets PT plus nine
// zero-padded digits, so the first is PT000000001 and the 500th is PT000000500.
DadosGuia253 guia(int sentido, int saiPara, int animais, const QString& numero = "S000001")
{
    DadosGuia253 d;
    d.Numero = numero;
    d.DtGuia = dia;
    d.DtSaida = dia;
    d.Sentido = sentido;
    d.SaiPara = saiPara;
    d.OrigemProp = 1;
    d.OrigemExp = "ORIG";
    d.DestinoProp = 2;
    d.DestinoExp = "DEST";
    d.EntDataEntrada = dia;
    d.Linhas.resize(std::max<qsizetype>(animais, LinhasGuia253));
    for (int i = 0; i < animais; ++i) {
        d.Linhas[i].Linha = i + 1;
        d.Linhas[i].Auricular = QString("PT%1").arg(i + 1, 9, 10, QChar('0'));
        d.Linhas[i].Parque = 1;
    }
    return d;
}

class GravarDocumento : public ::testing::Test {
protected:
    PastaGerada pasta;
    ScriptedMessages mensagens;

    // A full dump of the open data connection, compared as text before and after a save to show
    // that nothing changed.
    QString despejo() { return gerador::despejar(Arranque::Dados().connection()); }
    int contar(const QString& sql) { return pasta.valor(sql).toInt(); }
    // The animals of a guide present in the origin, each with its open line.
    void presentes(const DadosGuia253& d)
    {
        db::Transaction t(Arranque::Dados().connection());
        int linha = 0;
        for (const DadosGuia253Linha& l : d.Linhas) {
            if (l.Auricular.isEmpty())
                continue;
            pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao) VALUES (?, 1, 'ORIG', 1)",
                       {l.Auricular});
            pasta.exec("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, SaiDocumentoTipo,"
                       " LinhaEliminada) VALUES (1, 'ORIG', ?, ?, 0, 0)",
                       {++linha, l.Auricular});
        }
        t.commit();
    }
};

TEST_F(GravarDocumento, AnInternalExitOf500AnimalsIsOneSave)
{
    // Direction 1 with destination kind 2: in this one save the 500 animals leave ORIG for DEST of
    // owner 2.
    const DadosGuia253 d = guia(1, 2, 500);
    presentes(d);
    EXPECT_EQ(GravarGuia253(d, true), ResultadoGravacao::Gravado);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias253L"), 500);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Livros WHERE Exploracao = 'ORIG' AND SaiDocumentoTipo = 253"
                     " AND SaiInterno = 1 AND SaiExploracao = 'DEST'"),
              500);
    // The destination book gets fresh open lines numbered 1 to 500, one per animal.
    EXPECT_EQ(pasta.linhas("SELECT MIN(Linha), MAX(Linha), COUNT(*) FROM Livros WHERE Exploracao = 'DEST'"
                           " AND SaiDocumentoTipo = 0 AND LinhaEliminada = 0"),
              QStringList{"1|500|500"});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animais WHERE Exploracao = 'DEST' AND Proprietario = 2 AND Situacao = 1"),
              500);
}

// One expected outcome per direction and destination kind. Both strings use the pipe-joined form
// that pasta.linhas returns, and livros holds one book row per comma-separated item.
struct Sequencia {
    int sentido;
    int saiPara;
    QString animais;  // situation and holding afterwards
    QString livros;   // the book lines afterwards
};

class SequenciaDaGuia : public GravarDocumento, public ::testing::WithParamInterface<Sequencia> {};

TEST_P(SequenciaDaGuia, PostsWhatItsKindPosts)
{
    const Sequencia& s = GetParam();
    DadosGuia253 d = guia(s.sentido, s.saiPara, 1);
    // Direction 0 brings in a new animal, so it must not already be on file; the other directions
    // need the animal present in ORIG.
    if (s.sentido == 0)
        d.Linhas[0].Auricular = "PTNOVO";
    else
        presentes(d);
    ASSERT_EQ(GravarGuia253(d, true), ResultadoGravacao::Gravado);
    EXPECT_EQ(pasta.linhas("SELECT Situacao, Exploracao FROM Animais"), QStringList{s.animais});
    // The rows are ordered by holding, so DEST's line comes before ORIG's.
    EXPECT_EQ(pasta.linhas("SELECT Exploracao, Linha, SaiDocumentoTipo FROM Livros ORDER BY Exploracao"),
              s.livros.split(','));
}

// Direction 0 opens a DEST line for a new animal. Direction 1 closes the ORIG line with 253 and
// leaves situation 3 or 2. With destination kind 2, the animal instead becomes present in DEST
// with a new line there.
INSTANTIATE_TEST_SUITE_P(Tipos, SequenciaDaGuia,
                         ::testing::Values(Sequencia{0, 0, "1|DEST", "DEST|1|0"},
                                           Sequencia{1, 0, "3|ORIG", "ORIG|1|253"},
                                           Sequencia{1, 1, "2|ORIG", "ORIG|1|253"},
                                           Sequencia{1, 2, "1|DEST", "DEST|1|0,ORIG|1|253"}));

TEST_F(GravarDocumento, ANumberTakenMeanwhileInAnyCaseIsRefusedAndNothingChanges)
{
    // The number is stored in lower case, yet the save of S000001 is still refused, so numbers are
    // matched without regard to case.
    pasta.exec("INSERT INTO Guias253 (Numero) VALUES ('s000001')");
    const DadosGuia253 d = guia(1, 0, 3);
    presentes(d);
    const QString antes = despejo();
    EXPECT_EQ(GravarGuia253(d, true), ResultadoGravacao::NumeroOcupado);
    EXPECT_EQ(despejo(), antes);
    // Lines added to a saved guide need no free number.
    EXPECT_EQ(GravarGuia253(d, false), ResultadoGravacao::Gravado);
    // The three lines are stored under the number as the document writes it.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias253L WHERE Numero = 'S000001'"), 3);
}

TEST_F(GravarDocumento, LinesAddedToAGuideNoLongerThereAreRefused)
{
    const QString antes = despejo();
    // With false the save only adds lines, so it needs an existing header, and none exists here.
    EXPECT_EQ(GravarGuia253(guia(0, 0, 2), false), ResultadoGravacao::GuiaInexistente);
    DadosGuia255 d;
    d.Numero = "N000001";
    d.Saidas[0] = {1, "PTA", QDate(2026, 6, 1), PerdaBrinco1};
    EXPECT_EQ(GravarGuia255(d, false), ResultadoGravacao::GuiaInexistente);
    EXPECT_EQ(despejo(), antes);
}

// Another window added the same line numbers first: a declaration's save
// says so, not the engine's duplicate key; a guide's append fails on the
// key and its posting reports it. Neither writes anything.
TEST_F(GravarDocumento, LinesSavedMeanwhileUnderTheirNumbersAreToldAsSuch)
{
    DadosGuia253 g = guia(1, 0, 2);
    presentes(g);
    pasta.exec("INSERT INTO Guias253 (Numero) VALUES ('S000001')");
    pasta.exec("INSERT INTO Guias253L (Numero, Linha, Auricular) VALUES ('S000001', 2, 'OUTRO')");
    pasta.exec("INSERT INTO Guias255 (Numero, Proprietario, Exploracao) VALUES ('N000001', 1, 'ORIG')");
    pasta.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular) VALUES ('N000001', 1, 3, 'OUTRO')");
    pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao) VALUES ('PTA', 1, 'ORIG', 1)");
    DadosGuia255 d;
    d.Numero = "N000001";
    d.Proprietario = 1;
    d.Exploracao = "ORIG";
    d.Saidas[0] = {3, "PTA", QDate(2026, 6, 1), PerdaBrinco1};
    const struct {
        std::function<ResultadoGravacao()> gravar;
        QString texto;
        QString titulo;
    } casos[] = {
        {[&] { return GravarGuia253(g, false); },
         "Foi impossível gravar a Guia 'S000001'.\r\n\r\nErro: 3022\r\n" + db::describe(db::ErrDuplicateKey),
         "Criar Guia 253"},
        {[&] { return GravarGuia255(d, false); },
         "A linha <3> de ocorrências da Guia <N000001>\r\njá foi gravada entretanto...\r\n\r\n"
         "Volte a abrir a Guia para a ver.",
         "Linha Já Gravada"},
    };
    const QString antes = despejo();
    // Each case must show its own box and fail without writing. The guide's text carries the code
    // 3022 and the description that db::describe gives for db::ErrDuplicateKey.
    for (const auto& c : casos) {
        mensagens.expect(c.texto).exactly().withTitle(c.titulo);
        EXPECT_EQ(c.gravar(), ResultadoGravacao::Falhou) << c.texto.toStdString();
        EXPECT_EQ(despejo(), antes);
    }
    // A birth line is told by its own kind.
    d.Saidas[0] = {};
    d.Nascimentos[0].Linha = 3;
    d.Nascimentos[0].Auricular = "PTNOVO";
    mensagens.expect("A linha <3> de nascimentos", msg::Answer::OK).withTitle("Linha Já Gravada");
    // Turning the existing line into a birth line makes the clash one of births, so the message
    // names births.
    pasta.exec("UPDATE Guias255L SET TipoMovimento = 0");
    EXPECT_EQ(GravarGuia255(d, false), ResultadoGravacao::Falhou);
    // Every expected box has been shown.
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(GravarDocumento, AFailureAtTheLastAnimalLeavesEveryTableUnchanged)
{
    DadosGuia253 d = guia(1, 2, 30);
    presentes(d);
    d.Linhas[29].NumCasa = "12345678901";  // longer than the record's field
    const QString antes = despejo();
    // The 30th animal's record fails after 29 animals and the guide's lines were written in the
    // same save; the unchanged dump shows that all of them were undone.
    mensagens.expect("Foi impossível criar a ficha do animal 'PT000000030'.\r\n\r\nErro: ")
        .withTitle("Criação de Ficha Animal (G.253)");
    EXPECT_EQ(GravarGuia253(d, true), ResultadoGravacao::Falhou);
    EXPECT_EQ(despejo(), antes);
}

TEST_F(GravarDocumento, AFailureThatNoPostingReportsIsToldAndUndoesTheSave)
{
    // With no Animais table, a statement fails that no posting step reports itself, so the generic
    // box appears.
    pasta.exec("ALTER TABLE Animais RENAME TO AnimaisAntigos");
    mensagens.expect("Foi impossível gravar o documento.\r\n\r\nErro: ").withTitle("E R R O");
    EXPECT_EQ(GravarGuia253(guia(0, 0, 2), true), ResultadoGravacao::Falhou);
    // Neither the header nor its lines remain.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias253") + contar("SELECT COUNT(*) FROM Guias253L"), 0);
}

TEST_F(GravarDocumento, TheHookRunsInsideTheSaveAndCanCancelIt)
{
    const DadosGuia253 d = guia(0, 0, 2);
    const QString antes = despejo();
    // Stays at -1 if the hook never ran.
    int visto = -1;
    // The hook runs after the lines are written and before the save is kept. It sees both lines,
    // and returning false turns the result into Cancelado with nothing kept.
    EXPECT_EQ(GravarGuia253(d, true,
                            [&] {
                                visto = contar("SELECT COUNT(*) FROM Guias253L");
                                return false;
                            }),
              ResultadoGravacao::Cancelado);
    EXPECT_EQ(visto, 2);
    EXPECT_EQ(despejo(), antes);
    // A hook that returns true lets the same guide save.
    EXPECT_EQ(GravarGuia253(d, true, [] { return true; }), ResultadoGravacao::Gravado);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias253L"), 2);
}

// --- the other documents: lines under the lock, boxes with the lock free --------

// A declaration with a calf (PTN) and a death (PTM), a carcass record of
// PTM and an initial entry of PTI, all in holding M'ONTE of owner 1.
struct Documentos {
    DadosGuia255 declaracao;
    DadosGuia376 registo;
    DadosGuiaInicial inicial;

    // The declaration's death and the carcass record both name PTM, the animal that SetUp makes
    // present.
    Documentos()
    {
        declaracao.Numero = "N000001";
        declaracao.DtEmissao = dia;
        declaracao.Proprietario = 1;
        declaracao.Exploracao = "M'ONTE";
        declaracao.Nascimentos[0].Linha = 1;
        declaracao.Nascimentos[0].Auricular = "PTN";
        declaracao.Nascimentos[0].DtNascimento = dia;
        declaracao.Nascimentos[0].Sexo = "F";
        declaracao.Saidas[0] = {1, "PTM", dia, Morte};
        registo.Numero = "R000001";
        registo.Proprietario = 1;
        registo.Exploracao = "M'ONTE";
        registo.Auricular = "PTM";
        registo.DtMorte = registo.DtCarga = dia;
        inicial.Proprietario = 1;
        inicial.Exploracao = "M'ONTE";
        inicial.Linha = 1;
        inicial.Auricular = "PTI";
        inicial.DtEntrada = dia;
    }
};

enum class Documento { Declaracao, Registo, Inicial };

// One case of the parameterised test: which document to save, what to change first, the titles of
// the boxes it must show in order, and the expected result.
struct CasoDocumento {
    const char* nome;
    Documento documento;
    // The colleague's posting, a failure forced by a trigger, or the
    // document changed.
    std::function<void(PastaGerada&, Documentos&)> preparar;
    QStringList titulos;  // the boxes in order, each answered by its default
    ResultadoGravacao resultado;
};

class Documentacao : public GravarDocumento {
protected:
    void SetUp() override
    {
        // PTM present in pen 2 with an open book line; a pen mate with the
        // day's cost rows for the value distribution.
        for (const char* t : {"PTM", "PTP"}) {
            pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao, Parque, PrecoCompra)"
                       " VALUES (?, 1, 'M''ONTE', 1, 2, 100)",
                       {t});
            // The line number is one past the rows already in Livros, so the two animals get
            // different lines.
            pasta.exec("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, SaiDocumentoTipo,"
                       " LinhaEliminada) VALUES (1, 'M''ONTE', (SELECT COUNT(*) + 1 FROM Livros), ?, 0, 0)",
                       {t});
        }
        pasta.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, DtCalculo, Auricular, Parque,"
                   " CustoAdmin) VALUES (1, 'M''ONTE', ?, 'PTP', 2, 1)",
                   {dia});
        pasta.exec("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, DtLancamento, Auricular,"
                   " CustoAlimentacao, CustoExtras) VALUES (1, 'M''ONTE', 2, ?, 'PTP', 1, 1)",
                   {dia});
        pasta.controloProducao(true);
    }
    ResultadoGravacao gravar(Documento documento, const Documentos& d)
    {
        switch (documento) {
        case Documento::Declaracao:
            return GravarGuia255(d.declaracao, true);
        case Documento::Registo:
            return GravarGuia376(d.registo, true);
        case Documento::Inicial:
            return GravarGuiaInicial(d.inicial);
        }
        // Reached only for a value outside the enum.
        return ResultadoGravacao::Falhou;
    }
};

class OutrosDocumentos : public Documentacao, public ::testing::WithParamInterface<CasoDocumento> {};

// Every box the save shows comes with the three files free for another
// workstation; a refused or failed save leaves everything as it was.
TEST_P(OutrosDocumentos, RefuseOrFailWithTheLockReleasedBeforeAnyBox)
{
    const CasoDocumento& c = GetParam();
    Documentos d;
    if (c.preparar)
        c.preparar(pasta, d);
    for (const QString& titulo : c.titulos)
        mensagens.expect("", titulo == TituloDistribuicao() ? msg::Answer::No : msg::Answer::OK).withTitle(titulo);
    const QString antes = despejo();
    // The count of boxes it saw, vistas(), must equal the number of expected titles.
    OutroPosto::SalvaAoMostrar livres;
    EXPECT_EQ(gravar(c.documento, d), c.resultado);
    EXPECT_EQ(livres.vistas(), c.titulos.size());
    // A save that did not end as Gravado must leave the dump unchanged.
    if (c.resultado != ResultadoGravacao::Gravado)
        EXPECT_EQ(despejo(), antes);
}

// Makes one kind of statement fail: gatilho("BEFORE INSERT ON Livros") aborts the first insert
// into Livros with the message recusado.
std::function<void(PastaGerada&, Documentos&)> gatilho(const char* quando)
{
    const QString sql = QString("CREATE TRIGGER falha %1 BEGIN SELECT RAISE(ABORT, 'recusado'); END").arg(quando);
    return [sql](PastaGerada& p, Documentos&) { p.exec(sql); };
}

// Puts the tag on file with the given situation and holding, or moves it there if the tag is
// already on file.
std::function<void(PastaGerada&, Documentos&)> animal(const char* auricular, int situacao, const char* exploracao)
{
    return [=](PastaGerada& p, Documentos&) {
        p.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao) VALUES (?, 1, ?, ?)"
               " ON CONFLICT (Auricular) DO UPDATE SET Exploracao = excluded.Exploracao, Situacao = excluded.Situacao",
               {auricular, exploracao, situacao});
    };
}

// Cases whose document lines no longer hold against the data: each is refused or cancelled with
// one box and writes nothing.
INSTANTIATE_TEST_SUITE_P(
    LinhasSobBloqueio, OutrosDocumentos,
    ::testing::Values(
        CasoDocumento{"calf_whose_tag_is_a_present_animal", Documento::Declaracao, animal("PTN", 1, "OUTRA"),
                      {"Animal Existe"}, ResultadoGravacao::Falhou},
        CasoDocumento{"calf_repeated", Documento::Declaracao,
                      [](PastaGerada&, Documentos& d) {
                          // The copy differs only in case, ptn against PTN, and is still counted
                          // as repeated.
                          d.declaracao.Nascimentos[1] = d.declaracao.Nascimentos[0];
                          d.declaracao.Nascimentos[1].Auricular = "ptn";
                      },
                      {"Auricular Repetido"}, ResultadoGravacao::Falhou},
        CasoDocumento{"death_of_an_animal_already_dead", Documento::Declaracao, animal("PTM", 4, "M'ONTE"),
                      {"Animal Inválido"}, ResultadoGravacao::Falhou},
        CasoDocumento{"death_of_an_animal_moved_away", Documento::Declaracao, animal("PTM", 1, "OUTRA"),
                      {"Fora de Efectivo"}, ResultadoGravacao::Falhou},
        CasoDocumento{"ear_tag_loss_of_no_animal", Documento::Declaracao,
                      [](PastaGerada&, Documentos& d) { d.declaracao.Saidas[1] = {2, "PTNADA", dia, PerdaBrinco1}; },
                      {"Animal Não Existe"}, ResultadoGravacao::Falhou},
        CasoDocumento{"calf_born_and_dead_in_one_declaration", Documento::Declaracao,
                      [](PastaGerada&, Documentos& d) { d.declaracao.Saidas[1] = {2, "PTN", dia, Morte}; },
                      {TituloDistribuicao()}, ResultadoGravacao::Cancelado},
        CasoDocumento{"carcass_of_an_animal_already_dead", Documento::Registo, animal("PTM", 4, "M'ONTE"),
                      {"Animal Inválido"}, ResultadoGravacao::Falhou},
        CasoDocumento{"carcass_of_an_animal_moved_away", Documento::Registo, animal("PTM", 1, "OUTRA"),
                      {"Fora de Efectivo"}, ResultadoGravacao::Falhou},
        CasoDocumento{"initial_entry_of_an_animal_on_file", Documento::Inicial, animal("PTI", 2, "OUTRA"),
                      {"Animal Existe"}, ResultadoGravacao::Falhou}),
    [](const auto& info) { return std::string(info.param.nome); });

// Each trigger makes one step of the save fail. The box title names that step, and everything
// written before it is undone.
INSTANTIATE_TEST_SUITE_P(
    FalhasForcadas, OutrosDocumentos,
    ::testing::Values(
        CasoDocumento{"declaration", Documento::Declaracao, gatilho("BEFORE INSERT ON Guias255L"),
                      {"Criar Guia 255"}, ResultadoGravacao::Falhou},
        CasoDocumento{"occurrence", Documento::Declaracao, gatilho("BEFORE INSERT ON AnimaisOcorrencias"),
                      {"Gravar Ocorrência"}, ResultadoGravacao::Falhou},
        CasoDocumento{"calves", Documento::Declaracao, gatilho("BEFORE INSERT ON Animais"),
                      {"Criação de Ficha Animal (G.255)"}, ResultadoGravacao::Falhou},
        CasoDocumento{"dead_animals", Documento::Declaracao, gatilho("BEFORE UPDATE ON Animais"),
                      {"Gravação de Abatidos/Desaparecidos (G.255)"}, ResultadoGravacao::Falhou},
        CasoDocumento{"calves_book", Documento::Declaracao, gatilho("BEFORE INSERT ON Livros"),
                      {"Abrir Entrada do Livro (G.255)"}, ResultadoGravacao::Falhou},
        CasoDocumento{"dead_animals_book", Documento::Declaracao, gatilho("BEFORE UPDATE ON Livros"),
                      {"Gravar Saída do Livro (G.255)"}, ResultadoGravacao::Falhou},
        CasoDocumento{"distribution", Documento::Declaracao, gatilho("BEFORE UPDATE ON AnimaisCalculosAutomaticos"),
                      {"Distribuição do Valor Animal"}, ResultadoGravacao::Falhou},
        CasoDocumento{"distribution_question", Documento::Registo,
                      [](PastaGerada& p, Documentos&) { p.exec("DELETE FROM AnimaisLancamentosDiarios"); },
                      {TituloDistribuicao()}, ResultadoGravacao::Cancelado},
        CasoDocumento{"carcass_record", Documento::Registo, gatilho("BEFORE INSERT ON Guias376"),
                      {"Criar Guia 376"}, ResultadoGravacao::Falhou},
        CasoDocumento{"carcass_animal", Documento::Registo, gatilho("BEFORE UPDATE ON Animais"),
                      {"Gravação de Mortos na Exploração (G.376)"}, ResultadoGravacao::Falhou},
        CasoDocumento{"carcass_book", Documento::Registo, gatilho("BEFORE UPDATE ON Livros"),
                      {"Gravar Saída do Livro (G.376)"}, ResultadoGravacao::Falhou},
        CasoDocumento{"initial_entry", Documento::Inicial, gatilho("BEFORE INSERT ON GuiasIniciais"),
                      {"Criar Guia (999)"}, ResultadoGravacao::Falhou},
        CasoDocumento{"initial_animal", Documento::Inicial, gatilho("BEFORE INSERT ON Animais"),
                      {"Criação de Ficha Animal (G.999)"}, ResultadoGravacao::Falhou},
        CasoDocumento{"initial_book", Documento::Inicial, gatilho("BEFORE INSERT ON Livros"),
                      {"Abrir Entrada do Livro (G.999)"}, ResultadoGravacao::Falhou}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Documentacao, EachDocumentSavesWhenItsLinesStillHold)
{
    const Documentos d;
    // The initial entry and the declaration both save against the data that SetUp prepared.
    EXPECT_EQ(GravarGuiaInicial(d.inicial), ResultadoGravacao::Gravado);
    EXPECT_EQ(GravarGuia255(d.declaracao, true), ResultadoGravacao::Gravado);
    // PTI and the calf PTN end up present, and PTM ends with situation 4, the same situation the
    // already-dead cases give it.
    EXPECT_EQ(pasta.linhas("SELECT Auricular, Situacao FROM Animais WHERE Auricular IN ('PTI', 'PTM', 'PTN')"
                           " ORDER BY 1"),
              (QStringList{"PTI|1", "PTM|4", "PTN|1"}));
    // The carcass of the animal the declaration has just declared dead.
    mensagens.expect("").withTitle("Animal Inválido");
    // The carcass record of PTM is then refused, just as when the death was already on file.
    EXPECT_EQ(GravarGuia376(d.registo, true), ResultadoGravacao::Falhou);
}

}  // namespace

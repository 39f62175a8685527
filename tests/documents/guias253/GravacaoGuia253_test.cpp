// The save of a Mod.253 guide as the windows run it: the header's tests in
// their order, the postings of each kind in one transaction, the number,
// the destination and the lines tested again under the write lock, the
// official form drawn under it and printed with it released, every box of
// the save shown with the files free, and two workstations saving at once.
#include "documents/guias253/GravacaoGuia253.h"

#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "data/schema/DataFolderSetup.h"
#include "documents/guias253/ImpressaoGuia253.h"
#include "platform/db/Connection.h"
#include "tests/documents/guias253/Guias253Fixture.h"
#include "tests/support/OutroPosto.h"
#include "tests/support/ProcessoFilho.h"
#include "tests/support/TestDataFolder.h"

#include <QFile>

#include <functional>

using namespace GravacaoGuia253;
using Mod_Data::DadosGuia253;
using msg::Answer;

namespace {

// The guide and entry date of every guide built here. The workstation child fixes Relogio to it
// too.
const QDate dia(2026, 6, 30);

// An exit guide from ORI with the given tags on the given grid lines.
DadosGuia253 saida(int saiPara, const QList<QPair<int, QString>>& linhas, const QString& numero = "A000042")
{
    // saiPara 0, 1 and 2 select a slaughterhouse, a client or another holding. Only the chosen
    // destination's fields get values.
    DadosGuia253 d;
    d.Numero = numero;
    d.Sentido = 1;
    d.SaiPara = saiPara;
    d.DtGuia = d.DtSaida = dia;
    d.OrigemProp = 7;
    d.OrigemExp = "ORI";
    d.DestinoMatadouro = saiPara == 0 ? "MAT1" : "";
    d.SaiCliente = saiPara == 1 ? 9 : 0;
    d.SaiClienteMarca = saiPara == 1 ? "CLI9" : "";
    if (saiPara == 2) {
        d.DestinoProp = 8;
        d.DestinoExp = "DES";
        // An internal move enters the destination the day after it leaves.
        d.EntDataEntrada = dia.addDays(1);
    }
    for (int i = 0; i < linhas.size(); ++i) {
        d.Linhas[i].Linha = linhas[i].first;
        d.Linhas[i].Auricular = linhas[i].second;
        d.Linhas[i].Sexo = "F";
        d.Linhas[i].Raca = 1;
        d.Linhas[i].Parque = 2;
        d.Linhas[i].DtNascimento = QDate(2024, 3, 1);
    }
    return d;
}

DadosGuia253 entrada(const QList<QPair<int, QString>>& linhas, const QString& numero = "E000007")
{
    // An entry is an internal-move guide turned around: Sentido 0, supplier 5 with mark FMARCA as
    // origin, and 8/DES kept as destination.
    DadosGuia253 d = saida(2, linhas, numero);
    d.Sentido = 0;
    d.SaiPara = 0;
    d.OrigemProp = 5;
    d.OrigemExp = "FMARCA";
    return d;
}

// Records each print step and whether files were locked or a transaction was open when it ran. The
// three flags decide each step's answer.
class Impressao : public ImpressaoGuia253 {
public:
    bool escolhe = true;
    bool desenha = true;
    bool imprime = true;
    QStringList vistas;
    bool EscolherImpressao(const DadosGuia253& g) override
    {
        // An empty locked-file list means the form is chosen with no lock held.
        vistas << g.Numero + (OutroPosto::FicheirosBloqueados().isEmpty() ? " escolhida" : " escolhida sob bloqueio");
        return escolhe;
    }
    bool DesenharGuia(const QString& n) override
    {
        // The pages come from what the open transaction has written.
        vistas << n + (Arranque::DBase().connection().inTransaction() ? " desenhada dentro " : " desenhada fora ")
                      + Arranque::DBase().connection().scalar("SELECT COUNT(*) FROM Guias253L WHERE Numero = ?", {n}).toString();
        return desenha;
    }
    bool ImprimirGuia() override
    {
        // Tells whether printing happened inside the save's transaction or after it ended.
        vistas << (Arranque::DBase().connection().inTransaction() ? "impressa dentro" : "impressa fora");
        return imprime;
    }
    void ConcluirImpressao() override
    {
        vistas << (OutroPosto::FicheirosBloqueados().isEmpty() ? "concluída" : "concluída sob bloqueio");
    }
    bool ImprimirGuiaSaida(const QString&) override { return true; }
};

class Gravacao : public Guias253Fixture {};

// --- the window's tests, in order ---------------------------------------------

struct CasoSaida {
    const char* nome;
    std::function<void(CabecalhoSaida&)> mudar;
    const char* texto;  // nullptr: a beep alone
    const char* titulo;
    Foco foco;
};

// An internal move from 7/ORI to 8/DES with two animals, which passes VerificarSaida (checked
// after the loop).
CabecalhoSaida cabecalhoValido()
{
    CabecalhoSaida c;
    c.animais = 2;
    c.guia = "A000042";
    c.proprietario = 7;
    c.exploracao = "ORI";
    c.saiPara = 2;
    c.destProprietario = 8;
    c.destExploracao = "DES";
    return c;
}

TEST_F(Gravacao, ExitHeaderTestsGiveTheirMessagesInOrder)
{
    // Each case breaks one field of the valid header. Some also break a later field to show which
    // test comes first: "no letter" clears the owner too, yet the number message wins.
    const QList<CasoSaida> casos = {
        {"no animal, empty number", [](CabecalhoSaida& c) { c.animais = 0; c.guia.clear(); },
         "A guia não tem animais...", "Gravar Guia", Foco::Nenhum},
        {"empty number", [](CabecalhoSaida& c) { c.guia.clear(); }, nullptr, nullptr, Foco::Guia},
        {"no letter", [](CabecalhoSaida& c) { c.guia = "1234"; c.proprietario = 0; },
         "Número de Guia inválido...", "Falta de Dados", Foco::Guia},
        {"number 0", [](CabecalhoSaida& c) { c.guia = "A0"; }, "Número de Guia inválido...", "Falta de Dados", Foco::Guia},
        {"no country", [](CabecalhoSaida& c) { c.pais = -1; c.proprietario = 0; },
         "Deve indicar o País de Origem...", "Falta de Dados", Foco::Nenhum},
        {"no owner", [](CabecalhoSaida& c) { c.proprietario = 0; c.exploracao.clear(); },
         "Deve indicar o Proprietário de origem...", "Falta de Dados", Foco::Nenhum},
        {"no holding", [](CabecalhoSaida& c) { c.exploracao.clear(); },
         "Deve indicar a Exploração de origem...", "Falta de Dados", Foco::Nenhum},
        {"no slaughterhouse", [](CabecalhoSaida& c) { c.saiPara = 0; },
         "Deve indicar o Matadouro de Destino...", "Falta de Dados", Foco::Nenhum},
        {"no client", [](CabecalhoSaida& c) { c.saiPara = 1; },
         "Deve indicar o Cliente de Destino...", "Falta de Dados", Foco::Nenhum},
        {"no destination owner", [](CabecalhoSaida& c) { c.destProprietario = 0; c.destExploracao.clear(); },
         "Deve indicar o Proprietário de Destino...", "Falta de Dados", Foco::Nenhum},
        {"no destination holding", [](CabecalhoSaida& c) { c.destExploracao.clear(); },
         "Deve indicar a Exploração de Destino...", "Falta de Dados", Foco::Nenhum},
        {"same holding in other case", [](CabecalhoSaida& c) { c.destProprietario = 7; c.destExploracao = "ori"; },
         "O destino dos animais não pode ser o mesmo da origem.\r\nPara efectuar mudanças de parque dentro da mesma "
         "exploração\r\ndeve utilizar o módulo de \"Transferência entre Parques\".",
         "Destino dos Animais", Foco::Nenhum},
        {"printed form without transporter", [](CabecalhoSaida& c) { c.imprimir = true; },
         "Deve indicar um Transportador autorizado...", "Falta de Dados", Foco::Nenhum},
    };
    for (const CasoSaida& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A fresh handler per case, so beeps and expectations do not carry over.
        ScriptedMessages m;
        if (caso.texto)
            m.expect(QString::fromUtf8(caso.texto)).exactly().withTitle(QString::fromUtf8(caso.titulo))
                .withIcon(msg::Exclamation);
        CabecalhoSaida c = cabecalhoValido();
        caso.mudar(c);
        // Focus starts at Pais, so cases expecting Nenhum show that the function sets it on every
        // refusal.
        Foco foco = Foco::Pais;
        EXPECT_FALSE(VerificarSaida(c, foco));
        EXPECT_EQ(foco, caso.foco);
        // "A guia não tem animais" beeps once, the other messages do not, and an empty number
        // beeps alone. That gives 1, 0 or 1.
        EXPECT_EQ(m.beeps(), caso.texto && QString(caso.texto).startsWith("A guia") ? 1 : caso.texto ? 0 : 1);
    }
    CabecalhoSaida semTransportador = cabecalhoValido();
    Foco foco;
    EXPECT_TRUE(VerificarSaida(semTransportador, foco));  // a transporter is needed only for the printed form
}

TEST_F(Gravacao, EntryHeaderTestsBeepAndGiveTheirMessagesInOrder)
{
    struct Caso {
        std::function<void(CabecalhoEntrada&)> mudar;
        const char* texto;
        const char* titulo;
        Foco foco;
    };
    // The third case refuses a nine-character number. Eight is the most a number may take.
    const QList<Caso> casos = {
        {[](CabecalhoEntrada& c) { c.animais = 0; c.pais = -1; }, "A guia não tem animais...", "Gravar Guia", Foco::Nenhum},
        {[](CabecalhoEntrada& c) { c.guia.clear(); }, nullptr, nullptr, Foco::Guia},
        {[](CabecalhoEntrada& c) { c.guia = "A10000000"; }, "Número de Guia Inválido...", "Guia", Foco::Guia},
        {[](CabecalhoEntrada& c) { c.pais = -1; c.fornecedor = 0; }, "País Inválido...", "Guia", Foco::Pais},
        {[](CabecalhoEntrada& c) { c.fornecedor = 0; }, "Deve indicar a Origem...", "Guia", Foco::Nenhum},
        {[](CabecalhoEntrada& c) { c.proprietario = 0; }, "Deve indicar o Proprietário de destino...", "Guia", Foco::Nenhum},
        {[](CabecalhoEntrada& c) { c.exploracao.clear(); }, "Deve indicar a Exploração de destino...", "Guia", Foco::Nenhum},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto ? caso.texto : "empty number");
        ScriptedMessages m;
        if (caso.texto)
            m.expect(QString::fromUtf8(caso.texto)).exactly().withTitle(caso.titulo);
        CabecalhoEntrada c{3, "a7", 0, 5, 8, "DES"};
        caso.mudar(c);
        // Focus starts at Nenhum, so the Guia and Pais cases show the function moving it.
        Foco foco = Foco::Nenhum;
        EXPECT_FALSE(VerificarEntrada(c, foco));
        EXPECT_EQ(foco, caso.foco);
        // Unlike the exit tests, every entry refusal beeps once, with or without a box.
        EXPECT_EQ(m.beeps(), 1);
    }
    Foco foco;
    EXPECT_TRUE(VerificarEntrada({3, "a7", 0, 5, 8, "DES"}, foco));  // no transporter needed
}

// --- postings -------------------------------------------------------------------

struct CasoTipo {
    int saiPara;
    const char* animal;  // Situacao|Proprietario|Exploracao of AN02 and AN05 afterwards
    const char* livro;   // SaiDocumento|SaiMatadouro|SaiCliente|SaiExploracao|SaiInterno of their old book line
};

class GravacaoPorTipo : public Guias253Fixture, public ::testing::WithParamInterface<CasoTipo> {};

// Lines 2 and 5 of the grid give guide lines 2 and 5.
TEST_P(GravacaoPorTipo, PostsGuideLinesAnimalsAndBooksInOneSave)
{
    livro("LivrosHST", 8, "DES", 40, "VELHO");
    livro("Livros", 8, "DES", 12, "OUT1");
    EXPECT_TRUE(Gravar(saida(GetParam().saiPara, {{2, tag(2)}, {5, tag(5)}})));
    EXPECT_EQ(pasta.linhas("SELECT Numero, Sentido, SaiPara, OrigemExp FROM Guias253"),
              QStringList{QString("A000042|1|%1|ORI").arg(GetParam().saiPara)});
    EXPECT_EQ(pasta.linhas("SELECT Linha, Auricular FROM Guias253L ORDER BY Linha"), (QStringList{"2|AN02", "5|AN05"}));
    for (const QString& t : {tag(2), tag(5)}) {
        EXPECT_EQ(pasta.linhas("SELECT Situacao, Proprietario, Exploracao FROM Animais WHERE Auricular = ?", {t}),
                  QStringList{GetParam().animal});
        EXPECT_EQ(pasta.linhas("SELECT SaiDocumento, SaiMatadouro, SaiCliente, SaiExploracao, SaiInterno FROM Livros"
                               " WHERE Exploracao = 'ORI' AND Auricular = ?",
                               {t}),
                  QStringList{QString("A000042|") + GetParam().livro});
    }
    // Internal moves open lines after the higher of the two books.
    const QStringList abertas = pasta.linhas("SELECT Linha, Auricular FROM Livros WHERE Exploracao = 'DES' AND Linha > 12 ORDER BY Linha");
    EXPECT_EQ(abertas, GetParam().saiPara == 2 ? (QStringList{"41|AN02", "42|AN05"}) : QStringList());
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Livros WHERE Exploracao = 'ORI' AND SaiDocumentoTipo = 0").toInt(), 28);
}

// A slaughter leaves the animal at Situacao 3 with its old owner, a sale at 2, and an internal
// move at 1 under 8/DES. Only the move marks SaiInterno.
INSTANTIATE_TEST_SUITE_P(Tipos, GravacaoPorTipo,
                         ::testing::Values(CasoTipo{0, "3|7|ORI", "MAT1|0||0"}, CasoTipo{1, "2|7|ORI", "|9|CLI9|0"},
                                           CasoTipo{2, "1|8|DES", "|8|DES|1"}));

// The highest numbers take eight characters; every place that keeps the
// number keeps all of them.
TEST_F(Gravacao, AnEightCharacterNumberIsKeptWhole)
{
    // An eight-character number must appear whole in the guide, its lines, the animal's last guide
    // and both book lines.
    EXPECT_TRUE(Gravar(saida(2, {{1, tag(1)}}, "B1234567")));
    EXPECT_EQ(pasta.linhas("SELECT Numero FROM Guias253"), QStringList{"B1234567"});
    EXPECT_EQ(pasta.linhas("SELECT Numero, Linha FROM Guias253L"), QStringList{"B1234567|1"});
    EXPECT_EQ(pasta.linhas("SELECT UltimaGuia, UltimaGuiaTipo FROM Animais WHERE Auricular = ?", {tag(1)}),
              QStringList{"B1234567|253"});
    EXPECT_EQ(pasta.linhas("SELECT SaiDocumento FROM Livros WHERE Exploracao = 'ORI' AND Auricular = ?", {tag(1)}),
              QStringList{"B1234567"});
    EXPECT_EQ(pasta.linhas("SELECT EntDocumento FROM Livros WHERE Exploracao = 'DES' AND Auricular = ?", {tag(1)}),
              QStringList{"B1234567"});
}

TEST_F(Gravacao, EntryPostsNewAndReadmittedAnimalsAfterTheHigherBook)
{
    livro("Livros", 8, "DES", 12, "OUT1");
    livro("LivrosHST", 8, "DES", 30, "VELHO");
    // VEN1 already has an animal row, so it is readmitted rather than created. The count of 1
    // checks no duplicate was made.
    DadosGuia253 d = entrada({{2, "NOVO1"}, {5, "VEN1"}});
    d.Linhas[1].NomeMae = "Mimosa";
    EXPECT_TRUE(Gravar(d));
    EXPECT_EQ(pasta.linhas("SELECT Linha, Auricular FROM Guias253L ORDER BY Linha"), (QStringList{"2|NOVO1", "5|VEN1"}));
    EXPECT_EQ(pasta.linhas("SELECT Linha, Auricular FROM Livros WHERE Exploracao = 'DES' AND Linha > 12 ORDER BY Linha"),
              (QStringList{"31|NOVO1", "32|VEN1"}));
    EXPECT_EQ(pasta.linhas("SELECT Auricular, Situacao, Exploracao, Parque FROM Animais WHERE Auricular IN ('NOVO1', 'VEN1')"
                           " ORDER BY 1"),
              (QStringList{"NOVO1|1|DES|2", "VEN1|1|DES|2"}));
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Animais WHERE Auricular = 'VEN1'").toInt(), 1);
}

// --- nothing half posted -------------------------------------------------------

struct CasoFalha {
    const char* nome;
    int sentido;
    int saiPara;
    const char* gatilho;  // the statement a RAISE trigger refuses
    const char* titulo;   // of the failing posting's own message
};

class FalhaPostagem : public Guias253Fixture, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(FalhaPostagem, LeavesEveryTableAsItWas)
{
    const CasoFalha& c = GetParam();
    // The trigger aborts the one statement named by the case. Its box title is the failing
    // posting's, followed by the cancel box.
    pasta.exec(QString("CREATE TRIGGER falha %1 BEGIN SELECT RAISE(ABORT, 'recusado'); END").arg(c.gatilho));
    const QStringList antes = tudo();
    mensagens.expect("").withTitle(c.titulo);
    mensagens.expect("A gravação da Guia foi Cancelada...").exactly().withTitle("Gravar Guia Mod 253")
        .withIcon(msg::Information);
    // Both boxes come with every file free for another workstation.
    OutroPosto::SalvaAoMostrar livres;
    const auto linhas = QList<QPair<int, QString>>{{1, tag(1)}, {3, tag(3)}};
    // Entries use new tags, because an entry of an existing animal is refused before posting.
    EXPECT_FALSE(Gravar(c.sentido == 0 ? entrada({{1, "NOVO1"}, {3, "NOVO2"}}) : saida(c.saiPara, linhas)));
    // Exactly two boxes, both shown with the files free.
    EXPECT_EQ(livres.vistas(), 2);
    EXPECT_EQ(tudo(), antes);
    // No transaction is left open after the rollback.
    EXPECT_FALSE(Arranque::DBase().connection().inTransaction());
}

INSTANTIATE_TEST_SUITE_P(
    Passos, FalhaPostagem,
    ::testing::Values(
        CasoFalha{"guide", 1, 0, "BEFORE INSERT ON Guias253L", "Criar Guia 253"},
        CasoFalha{"book exit", 1, 0, "BEFORE UPDATE ON Livros", "Gravar Saída do Livro (G.253)"},
        CasoFalha{"slaughtered", 1, 0, "BEFORE UPDATE ON Animais", "Gravação de Abatidos (G.253)"},
        CasoFalha{"sold", 1, 1, "BEFORE UPDATE ON Animais", "Gravação de Vendidos (G.253)"},
        CasoFalha{"moved animals", 1, 2, "BEFORE UPDATE ON Animais", "Criação de Ficha Animal (G.253)"},
        CasoFalha{"destination book", 1, 2, "BEFORE INSERT ON Livros", "Abrir Entrada do Livro (G.253)"},
        CasoFalha{"entry guide", 0, 0, "BEFORE INSERT ON Guias253", "Criar Guia 253"},
        CasoFalha{"new animals", 0, 0, "BEFORE INSERT ON Animais", "Criação de Ficha Animal (G.253)"},
        CasoFalha{"entry book", 0, 0, "BEFORE INSERT ON Livros", "Abrir Entrada do Livro (G.253)"}),
    [](const auto& info) {
        QString n = info.param.nome;
        return n.replace(' ', '_').toStdString();
    });

// The form is chosen before the lock, drawn under it from what the save
// wrote, and printed once the save has committed.
TEST_F(Gravacao, TheOfficialFormIsChosenBeforeTheLockDrawnUnderItAndPrintedAfterTheCommit)
{
    Impressao impressao;
    // The drawing fails. Answering No cancels, and the form drawn inside the transaction leaves
    // nothing behind.
    impressao.desenha = false;
    const QStringList antes = tudo();
    mensagens.expect("Não foi possível imprimir a Guia A000042.\r\n\r\nPretende gravar a guia mesmo assim?", Answer::No)
        .exactly().withTitle("Impressão da Guia").withStyle(msg::YesNo | msg::Exclamation | msg::DefaultButton1);
    mensagens.expect("A gravação da Guia foi Cancelada...");
    EXPECT_FALSE(Gravar(saida(0, {{1, tag(1)}}), true, &impressao));
    // Chosen before the lock, drawn inside the transaction from the one line already written, then
    // concluded. Nothing is printed.
    EXPECT_EQ(impressao.vistas, (QStringList{"A000042 escolhida", "A000042 desenhada dentro 1", "concluída"}));
    EXPECT_EQ(tudo(), antes);

    // Yes saves it unprinted.
    mensagens.expect("Não foi possível imprimir a Guia A000042.", Answer::Yes);
    EXPECT_TRUE(Gravar(saida(0, {{1, tag(1)}}), true, &impressao));
    EXPECT_EQ(pasta.linhas("SELECT Numero, Impressa FROM Guias253"), QStringList{"A000042|<null>"});
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias253L").toInt(), 1);

    impressao.desenha = true;
    impressao.vistas.clear();
    // A new number and tag(2), since A000042 and tag(1) are already saved.
    EXPECT_TRUE(Gravar(saida(0, {{1, tag(2)}}, "A000043"), true, &impressao));
    EXPECT_EQ(impressao.vistas,
              (QStringList{"A000043 escolhida", "A000043 desenhada dentro 1", "impressa fora", "concluída"}));
    EXPECT_EQ(pasta.valor("SELECT Impressa FROM Guias253 WHERE Numero = 'A000043'").toInt(), 1);

    // The printer fails after the commit: the guide stays saved, unprinted.
    impressao.imprime = false;
    impressao.vistas.clear();
    mensagens.expect("Não foi possível imprimir a Guia A000044.\r\n\r\nA guia ficou gravada sem ser impressa.")
        .exactly()
        .withTitle("Impressão da Guia")
        .withStyle(msg::OKOnly | msg::Exclamation);
    EXPECT_TRUE(Gravar(saida(0, {{1, tag(3)}}, "A000044"), true, &impressao));
    EXPECT_EQ(impressao.vistas,
              (QStringList{"A000044 escolhida", "A000044 desenhada dentro 1", "impressa fora", "concluída"}));
    EXPECT_EQ(pasta.linhas("SELECT Impressa FROM Guias253 WHERE Numero = 'A000044'"), QStringList{"<null>"});
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(Gravacao, APrintGivenUpInTheWindowAsksWithoutTakingTheLock)
{
    Impressao impressao;
    // Nothing is drawn once the choice is given up. The question is still asked, and Yes saves.
    impressao.escolhe = false;
    mensagens.expect("Não foi possível imprimir a Guia A000042.", Answer::Yes);
    EXPECT_TRUE(Gravar(saida(0, {{1, tag(1)}}), true, &impressao));
    EXPECT_EQ(impressao.vistas, QStringList{"A000042 escolhida"});
    EXPECT_EQ(pasta.linhas("SELECT Numero, Impressa FROM Guias253"), QStringList{"A000042|<null>"});
}

// Every box a save can show, besides the postings' failures above: each
// comes with the three files free for another workstation.
struct CasoCaixa {
    const char* nome;
    std::function<void(PastaGerada&)> preparar;
    bool imprimir;
    bool imprime;  // the form drawn, when a driver is given
    bool comDriver;
    QStringList titulos;  // in order; every one answered by its default
};

class CaixasDaGravacao : public Guias253Fixture, public ::testing::WithParamInterface<CasoCaixa> {};

TEST_P(CaixasDaGravacao, ShowWithEveryFileFreeForAnotherWorkstation)
{
    const CasoCaixa& c = GetParam();
    if (c.preparar)
        c.preparar(pasta);
    for (const QString& titulo : c.titulos)
        mensagens.expect("", titulo == "Impressão da Guia" ? Answer::No : Answer::OK).withTitle(titulo);
    Impressao impressao;
    impressao.desenha = c.imprime;
    const QStringList antes = tudo();
    OutroPosto::SalvaAoMostrar livres;
    // Each case is an internal move with one animal and must not save.
    EXPECT_FALSE(Gravar(saida(2, {{1, tag(1)}}), c.imprimir, c.comDriver ? &impressao : nullptr));
    // One view per expected box means every box came with the files free.
    EXPECT_EQ(livres.vistas(), c.titulos.size());
    EXPECT_EQ(tudo(), antes);
}

// A taken number shows its one box with no cancel box after it. Every other case is followed by
// "Gravar Guia Mod 253".
INSTANTIATE_TEST_SUITE_P(
    Caixas, CaixasDaGravacao,
    ::testing::Values(
        CasoCaixa{"print_failed", {}, true, false, true, {"Impressão da Guia", "Gravar Guia Mod 253"}},
        CasoCaixa{"number_taken",
                  [](PastaGerada& p) { p.exec("INSERT INTO Guias253 (Numero) VALUES ('A000042')"); }, false,
                  true, true, {"Gravação de Guia"}},
        CasoCaixa{"line_no_longer_valid",
                  [](PastaGerada& p) { p.exec("UPDATE Animais SET Situacao = 3 WHERE Auricular = 'AN01'"); },
                  true, true, true, {"Animal Inválido", "Gravar Guia Mod 253"}},
        CasoCaixa{"destination_gone",
                  [](PastaGerada& p) { p.exec("DELETE FROM Exploracoes WHERE Exploracao = 'DES'"); }, true,
                  true, true, {"Gravação de Guia", "Gravar Guia Mod 253"}},
        CasoCaixa{"unexpected_error",
                  [](PastaGerada& p) { p.exec("ALTER TABLE Proprietarios RENAME TO Antigos"); }, false,
                  true, true, {"E R R O", "Gravar Guia Mod 253"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// --- tested again under the lock -----------------------------------------------

TEST_F(Gravacao, ATakenNumberOrALineNoLongerValidIsRefusedUnderTheLock)
{
    // The header already exists, so the number is refused under the lock with a single box and no
    // cancel box.
    pasta.exec("INSERT INTO Guias253 (Numero, Sentido) VALUES ('A000042', 0)");
    mensagens.expect("Já existe uma guia com este número: A000042.").exactly().withTitle("Gravação de Guia");
    const QStringList antes = tudo();
    EXPECT_FALSE(Gravar(saida(0, {{1, tag(1)}})));
    EXPECT_EQ(tudo(), antes);

    struct Caso {
        DadosGuia253 guia;
        const char* mensagem;
    };
    const QList<Caso> casos = {
        {saida(0, {{1, "ABA1"}}, "A000050"), "Animal Inválido"},
        {saida(0, {{1, "OUT1"}}, "A000050"), "Fora de Efectivo"},
        {saida(0, {{1, "NADA"}}, "A000050"), "Animal Não Existe"},
        {saida(0, {{1, tag(1)}, {2, tag(1).toLower()}}, "A000050"), "Auricular Repetido"},
        {entrada({{1, tag(1)}}, "A000050"), "Animal Existe"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        mensagens.expect("").withTitle(c.mensagem);
        mensagens.expect("A gravação da Guia foi Cancelada...");
        EXPECT_FALSE(Gravar(c.guia));
        EXPECT_EQ(tudo(), antes);
    }
}

TEST_F(Gravacao, AnEntryWhoseDestinationWasDeletedMeanwhileIsRefused)
{
    const struct {
        const char* apagar;
        const char* repor;
        const char* mensagem;
    } casos[] = {
        {"DELETE FROM Proprietarios WHERE Numero = 8", "INSERT INTO Proprietarios (Numero, Nome) VALUES (8, 'Bruno')",
         "O proprietário de destino nº 8 já não existe..."},
        {"DELETE FROM Exploracoes WHERE Exploracao = 'DES'",
         "INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (8, 'DES', 'Destino')",
         "A exploração de destino 'DES' do proprietário nº 8 já não existe..."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.apagar);
        // The destination is deleted before the save, then put back by repor, so the last save
        // succeeds.
        pasta.exec(c.apagar);
        const QStringList antes = tudo();
        mensagens.expect(QString::fromUtf8(c.mensagem)).exactly().withTitle("Gravação de Guia")
            .withStyle(msg::OKOnly | msg::Exclamation);
        mensagens.expect("A gravação da Guia foi Cancelada...");
        OutroPosto::SalvaAoMostrar livres;
        EXPECT_FALSE(Gravar(entrada({{1, "NOVO1"}})));
        EXPECT_EQ(tudo(), antes);
        pasta.exec(c.repor);
    }
    EXPECT_TRUE(Gravar(entrada({{1, "NOVO1"}})));
}

// --- two workstations ----------------------------------------------------------

class Registo : public msg::Handler {
public:
    // Records each box title and answers with the style's default, for the child workstation to
    // report.
    QStringList titulos;
    msg::Answer show(const msg::Message& m) override
    {
        titulos << m.title;
        return msg::defaultAnswer(m.style);
    }
};

TEST(Guias253Postos, Filho)
{
    // This test runs only when launched as a child with HXR_LOCAL set. A normal run skips it.
    const auto local = filho::papel("HXR_LOCAL");
    if (!local)
        GTEST_SKIP() << "runs only as a workstation of the test";
    Registo registo;
    // The previous handler is restored at the end.
    msg::Handler* anterior = msg::setHandler(&registo);
    Arranque::DriveTrabalhoActual = *local;
    Relogio::Fixar(dia);
    TestDataFolder::openWorkspace(*local);
    // Waits for the start signal so both children save at the same moment.
    filho::esperarPartida(*filho::papel("HXR_POSTO"));
    const bool gravada = Gravar(saida(0, {{1, *filho::papel("HXR_ANIMAL")}}, *filho::papel("HXR_NUMERO")));
    QFile saidaFicheiro(*filho::papel("HXR_SAIDA"));
    ASSERT_TRUE(saidaFicheiro.open(QIODevice::WriteOnly));
    // Writes "gravada", or "recusada" followed by the box titles joined by commas.
    saidaFicheiro.write((gravada ? QString("gravada") : "recusada " + registo.titulos.join(',')).toUtf8());
    saidaFicheiro.close();
    Arranque::Dados().close();
    msg::setHandler(anterior);
}

// Both save at the same moment; the answers, in either order.
QStringList aoMesmoTempo(const QString& local, const QStringList& numeros, const QStringList& animais)
{
    const QString partida = local + "/partida";
    // Two child processes of this test binary, each given a number, an animal, an output file and
    // the shared start file.
    std::vector<std::unique_ptr<QProcess>> postos;
    for (int i = 0; i < 2; ++i)
        postos.push_back(filho::lancar("Guias253Postos.Filho",
                                       {{"HXR_LOCAL", local}, {"HXR_POSTO", QString::number(i)},
                                        {"HXR_NUMERO", numeros[i]}, {"HXR_ANIMAL", animais[i]},
                                        {"HXR_SAIDA", local + "/saida" + QString::number(i)}, {"HXR_PARTIDA", partida}}));
    // If a child never becomes ready, a single diagnostic line is returned, which cannot match the
    // expected pair.
    if (!filho::darPartida(partida, {"0", "1"}))
        return {"a workstation did not start"};
    QStringList r;
    for (int i = 0; i < 2; ++i) {
        // Waits up to two minutes for each child.
        postos[i]->waitForFinished(120000);
        QFile f(local + "/saida" + QString::number(i));
        f.open(QIODevice::ReadOnly);
        r << QString::fromUtf8(f.readAll());
    }
    // Sorted so the finishing order does not matter: "gravada" comes before "recusada".
    r.sort();
    return r;
}

TEST_F(Gravacao, TwoWorkstationsSavingOneNumberAtOnceGetOneGuideAndOneRefusal)
{
    // The children run the same binary, so a child skips the parent tests.
    if (filho::papel())
        GTEST_SKIP();
    // The same number with different animals: only one guide line for B000001 may exist.
    EXPECT_EQ(aoMesmoTempo(pasta.local(), {"B000001", "B000001"}, {tag(1), tag(2)}),
              (QStringList{"gravada", "recusada Gravação de Guia"}));
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias253L WHERE Numero = 'B000001'").toInt(), 1);
}

TEST_F(Gravacao, OneAnimalOnTwoExitGuidesAtOnceIsSavedOnce)
{
    if (filho::papel())
        GTEST_SKIP();
    // The same animal on two numbers: the second save finds it invalid under the lock and cancels.
    EXPECT_EQ(aoMesmoTempo(pasta.local(), {"B000001", "B000002"}, {tag(7), tag(7)}),
              (QStringList{"gravada", "recusada Animal Inválido,Gravar Guia Mod 253"}));
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias253L WHERE Auricular = ?", {tag(7)}).toInt(), 1);
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias253").toInt(), 1);
}

}  // namespace

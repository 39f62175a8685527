// The new Mod.255 declaration window driven as a user drives it, offscreen,
// on real files.
#include "documents/guias255/fGuia255.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/ProgramState.h"
#include "tests/documents/guias253/GrelhaTeste.h"
#include "tests/documents/guias255/Guias255Fixture.h"
#include "tests/support/Fotografia.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <memory>

using msg::Answer;

namespace {

// Opens the new-declaration window, empty or set to owner 7 and holding ORI, and fills rows
// through the grid editors as a user would.
class Guia255 : public Guias255Fixture {
protected:
    // Shows and activates the window so that focus and editors behave as on screen. The caller
    // owns the window.
    std::unique_ptr<fGuia255> abrir()
    {
        auto j = std::make_unique<fGuia255>();
        j->show();
        QApplication::setActiveWindow(j.get());
        return j;
    }
    // Owner 7 and holding ORI are the owner and holding that the fixture's animals and book lines
    // belong to.
    std::unique_ptr<fGuia255> abrirEmOri()
    {
        auto j = abrir();
        j->Proprietario->setmValorNumero(7);
        j->Exploracao->setmValorCodigo("ORI");
        return j;
    }
    // A complete birth row.
    static void vitelo(fGuia255& j, int l, const QString& t)
    {
        GrelhaGuia253* g = j.Grelha;
        ASSERT_TRUE(digitar(g, l, "Auricular", t));
        ASSERT_TRUE(digitar(g, l, "DtNascimento", "01062026"));
        ASSERT_TRUE(escolher(g, l, "Sexo", 2));
        ASSERT_TRUE(escolher(g, l, "Raca", 91));
        ASSERT_TRUE(digitar(g, l, "AuricularMae", "an01"));
        ASSERT_TRUE(escolher(g, l, "Parque", 1));
    }
    // Fills tag and date, then ticks one mark column named by its key.
    static void ocorrencia(fGuia255& j, int l, const QString& t, const char* marca)
    {
        ASSERT_TRUE(digitar(j.gMortes, l, "Auricular", t));
        ASSERT_TRUE(digitar(j.gMortes, l, "DtOcorrencia", "02062026"));
        marcar(j.gMortes, l, marca);
    }
    // l is the 1-based grid row; the model index is 0-based, hence l - 1.
    static void marcar(GrelhaGuia253* g, int l, const char* chave)
    {
        const int c = g->modelo()->coluna(chave);
        g->modelo()->setData(g->modelo()->index(l - 1, c), Qt::Checked, Qt::CheckStateRole);
    }
};

// The first loop checks, with production control off and on, the defaults: number A000000, no
// owner, 18 birth rows, 17 occurrence rows and a period starting on day 1. The cost columns show
// only under production control, and the occurrences tab alone enables animal picking. Then the
// owner and holding saved for the user are restored on opening.
TEST_F(Guia255, OpensOnTheUsersLastOwnerAndHoldingAndShowsCostColumnsOnlyUnderProductionControl)
{
    for (const bool producao : {false, true}) {
        pasta.controloProducao(producao);
        auto j = abrir();
        EXPECT_EQ(j->objectName(), "fGuia255");
        EXPECT_EQ(j->windowTitle(), "Declaração de Nascimentos/Mortes/Desaparecimentos/Quedas de Brincos (Mod.255/DGV)");
        for (const char* nome : {"Guia", "DtGuia", "DtOcorreInf", "DtOcorreSup", "Proprietario", "Exploracao", "Livro",
                                 "bProprietarios", "bExploracoes", "bCarregarParques", "bGravar", "bSair", "Tb1",
                                 "Grelha", "gMortes", "bColunas", "bLimpar", "bSelAnimais", "Estado", "nascimentos",
                                 "mortes", "desaparecimentos", "quedas"})
            EXPECT_NE(j->findChild<QWidget*>(nome), nullptr) << nome;
        EXPECT_EQ(j->Guia->text(), "A000000");
        EXPECT_EQ(j->Proprietario->mValorNumero(), 0);
        EXPECT_EQ(j->Exploracao->mValorCodigo(), "");
        EXPECT_EQ(j->Livro->text(), "");
        EXPECT_EQ(j->Grelha->modelo()->linhas(), 18);
        EXPECT_EQ(j->gMortes->modelo()->linhas(), 17);
        EXPECT_EQ(j->DtOcorreInf->date().day(), 1);
        for (const char* c : {"PesoEntrada", "GanhoDiario", "ValorInicial"})
            EXPECT_EQ(j->Grelha->colunaVisivel(c), producao) << c;
        EXPECT_EQ(j->gMortes->colunaVisivel("Valor"), producao);
        EXPECT_TRUE(j->Grelha->isVisible());
        EXPECT_FALSE(j->gMortes->isVisible());
        EXPECT_FALSE(j->bSelAnimais->isEnabled());
        j->Tb1->setCurrentIndex(1);
        EXPECT_FALSE(j->Grelha->isVisible());
        EXPECT_TRUE(j->gMortes->isVisible());
        EXPECT_TRUE(j->bSelAnimais->isEnabled());
    }
    GravarIni(Arranque::NomeUtilizador, "Guia255_Proprietario", "7");
    GravarIni(Arranque::NomeUtilizador, "Guia255_Exploracao", "ORI");
    auto j = abrir();
    EXPECT_EQ(j->Proprietario->mValorNumero(), 7);
    EXPECT_EQ(j->Exploracao->mValorCodigo(), "ORI");
    EXPECT_EQ(j->Livro->text(), "L7");
    // ORI's pens fill the pen list once the holding is set.
    EXPECT_EQ(j->Grelha->modelo()->lista("Parque").size(), 2);
    // Another owner empties the holding, its book and its pens.
    j->Proprietario->setmValorNumero(8);
    EXPECT_EQ(j->Exploracao->mValorCodigo(), "");
    EXPECT_EQ(j->Livro->text(), "");
    EXPECT_EQ(j->bExploracoes->toolTip(), "Ficheiro de Explorações do Proprietário 8");
}

// Holds the text typed, the text left in the box after leaving it, and whether leaving beeps.
struct CasoNumero255 {
    const char* texto;
    const char* fica;
    bool beep;
};

// A valid number is one letter plus one to six digits. The letter is uppercased and the digits are
// padded to six, so "a5" becomes A000005. The all-zero number, an empty box, seven digits and a
// leading space are refused by a beep and left as typed; no message box is shown.
TEST_F(Guia255, LeavingTheNumberBoxTakesALetterAndOneToSixDigitsOrBeeps)
{
    auto j = abrir();
    for (const CasoNumero255& c : {CasoNumero255{"a5", "A000005", false}, CasoNumero255{"W1", "W000001", false},
                                CasoNumero255{"A000000", "A000000", true}, CasoNumero255{"", "", true},
                                CasoNumero255{"1234567", "1234567", true}, CasoNumero255{" a5", " a5", true}}) {
        const int antes = mensagens.beeps();
        j->Guia->setText(c.texto);
        EXPECT_EQ(j->SairDeGuia(), !c.beep) << c.texto;
        EXPECT_EQ(j->Guia->text(), c.fica);
        EXPECT_EQ(mensagens.beeps() - antes, c.beep ? 1 : 0) << c.texto;
    }
    EXPECT_TRUE(mensagens.shown().isEmpty());
}

// With ValidarCD at 1, a failed check digit asks the user, and "Yes" accepts the tag trimmed and
// uppercased. In row 3, "No" refuses it, yet the repetition is still told, and the editor keeps
// the text while the cell stays empty.
TEST_F(Guia255, ACalfsTagRunsItsThreeChecksAndIsTrimmed)
{
    configuracao("ValidarCD", "1");
    auto j = abrirEmOri();
    GrelhaGuia253* g = j->Grelha;
    mensagens.expect("Aparentemente, a marca auricular < PT012345678 > não é válida", Answer::Yes);
    ASSERT_TRUE(digitar(g, 1, "Auricular", "  pt012345678  "));
    EXPECT_EQ(j->Grelha->modelo()->auricular(1), "PT012345678");
    // Answered No, the check digit refuses; the repetition and the register
    // are told all the same.
    mensagens.expect("Aparentemente, a marca auricular < PT012345678 > não é válida").withTitle("Auricular Inválido")
        .withStyle(msg::YesNo | msg::Exclamation | msg::DefaultButton2);
    mensagens.expect("A marca auricular 'PT012345678' já foi utilizada nesta guia...").withTitle("Auricular Repetido");
    ASSERT_TRUE(digitar(g, 3, "Auricular", "pt012345678"));
    EXPECT_EQ(editorTexto(g), "PT012345678");
    EXPECT_EQ(j->Grelha->modelo()->auricular(3), "");
    QTest::keyClick(g->editorAberto(), Qt::Key_Escape);
    // With the check digit off, only the register check refuses AN05, which already exists in ORI.
    configuracao("ValidarCD", "0");
    mensagens.expect("Já existe registado um animal com a marca 'AN05'\r\nna Exploração 'ORI' do proprietário nº 7")
        .withTitle("Animal Existe");
    ASSERT_TRUE(digitar(g, 3, "Auricular", "an05"));
    EXPECT_EQ(j->Grelha->modelo()->auricular(3), "");
    EXPECT_EQ(mensagens.pending(), 0);
}

// nome names the instance, partos is the PartosInvalidos setting, and texto is the expected
// message (empty when none is expected). aceite says whether the dam cell ends up filled.
struct CasoMae255 {
    const char* nome;
    const char* mae;
    const char* partos;  // PartosInvalidos
    const char* texto;
    const char* titulo;
    int estilo;
    Answer resposta;
    bool aceite;
};

class Mae255 : public Guia255, public ::testing::WithParamInterface<CasoMae255> {};

// The birth date is typed before the dam because the dam cell does not open without it.
TEST_P(Mae255, TheDamIsJudgedAsTheSettingSays)
{
    const CasoMae255& c = GetParam();
    configuracao("PartosInvalidos", c.partos);
    auto j = abrirEmOri();
    GrelhaGuia253* g = j->Grelha;
    ASSERT_TRUE(digitar(g, 1, "Auricular", "NOVO1"));
    ASSERT_TRUE(digitar(g, 1, "DtNascimento", "01062026"));
    if (*c.texto)
        mensagens.expect(QString::fromUtf8(c.texto), c.resposta).withTitle(QString::fromUtf8(c.titulo)).withStyle(c.estilo);
    ASSERT_TRUE(digitar(g, 1, "AuricularMae", c.mae));
    EXPECT_EQ(!j->Grelha->modelo()->valor(1, "AuricularMae").toString().isEmpty(), c.aceite);
    EXPECT_EQ(mensagens.pending(), 0);
}

// With PartosInvalidos at "1", an unknown dam or one outside the holding is refused outright. With
// "0" the user is asked: "Yes" keeps the unknown dam, and "No" refuses the dam outside the
// holding. A male dam is always refused.
INSTANTIATE_TEST_SUITE_P(
    Casos, Mae255,
    ::testing::Values(
        CasoMae255{"present", "an01", "1", "", "", 0, Answer::OK, true},
        CasoMae255{"male", "AN30", "1", "O animal < AN30 > não pode ser a mãe\r\numa vez que é um Macho...",
                "Impossibilidade", msg::OKOnly | msg::Exclamation, Answer::OK, false},
        CasoMae255{"unknown_refused", "XX1", "1", "O animal < XX1 > não existe\r\nno conjunto de explorações disponíveis...",
                "Animal Não Existe", msg::OKOnly | msg::Exclamation, Answer::OK, false},
        CasoMae255{"unknown_asked", "XX1", "0",
                "O animal < XX1 > não existe\r\nno conjunto de explorações disponíveis...\r\n\r\nPretende assumir?",
                "Animal Não Existe", msg::YesNo | msg::Question | msg::DefaultButton1, Answer::Yes, true},
        CasoMae255{"outside_refused", "OUT1", "1", "O animal <OUT1> não estava na exploração em ",
                "Vaca Fora da Exploração", msg::OKOnly | msg::Exclamation, Answer::OK, false},
        CasoMae255{"outside_asked", "OUT1", "0",
                "O animal <OUT1> não estava na\r\nexploração em ",
                "Vaca Fora da Exploração", msg::YesNo | msg::Question | msg::DefaultButton2, Answer::No, false}),
    [](const auto& info) { return std::string(info.param.nome); });

// The dam cell refuses to open and asks for the birth date first. In a row with no tag, no other
// cell opens either.
TEST_F(Guia255, TheDamWaitsForTheBirthDate)
{
    auto j = abrirEmOri();
    ASSERT_TRUE(digitar(j->Grelha, 1, "Auricular", "NOVO1"));
    mensagens.expect("Preencha primeiro a Data de Nascimento...").withTitle("Auricular da Mãe");
    EXPECT_FALSE(j->Grelha->editar(1, "AuricularMae"));
    // Nothing else opens before the tag.
    EXPECT_FALSE(j->Grelha->editar(2, "Sexo"));
}

// The book's last line for ORI is 120, so row 1 gets house 121 and row 5 gets 125: last line plus
// row number.
TEST_F(Guia255, TheHouseNumberFollowsTheBookAndTheRowAboveFillsTheEmptyCells)
{
    pasta.exec("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, LinhaEliminada) VALUES (7, 'ORI', 120, 'AN99', 0)");
    auto j = abrirEmOri();
    vitelo(*j, 1, "NOVO1");
    EXPECT_EQ(j->Grelha->modelo()->valor(1, "NumCasa").toString(), "121");
    EXPECT_EQ(j->Grelha->modelo()->valor(1, "Aptidao").toInt(), 71);  // the breed's
    ASSERT_TRUE(digitar(j->Grelha, 5, "Auricular", "NOVO5"));
    EXPECT_EQ(j->Grelha->modelo()->valor(5, "NumCasa").toString(), "125");
    // A new row copies only from the row directly above. Row 4 is empty, so row 5's sex stays 0.
    EXPECT_EQ(j->Grelha->modelo()->valor(5, "Sexo").toInt(), 0);  // row 4 is empty
    ASSERT_TRUE(digitar(j->Grelha, 2, "Auricular", "NOVO2"));
    for (const char* c : {"Sexo", "Raca", "Aptidao", "Parque"})
        EXPECT_EQ(j->Grelha->modelo()->valor(2, c), j->Grelha->modelo()->valor(1, c)) << c;
    EXPECT_EQ(j->nascimentos->text(), "Nascimentos: 3");
    // ORI2 has no book line here, so row 5's house number is just its row number, 5.
    j->Exploracao->setmValorCodigo("ORI2");
    ASSERT_TRUE(digitar(j->Grelha, 5, "Auricular", "NOVO5"));
    EXPECT_EQ(j->Grelha->modelo()->valor(5, "NumCasa").toString(), "5");
    // A tag erased empties its row.
    ASSERT_TRUE(digitar(j->Grelha, 1, "Auricular", ""));
    EXPECT_FALSE(j->Grelha->modelo()->valor(1, "Raca").isValid());
    EXPECT_EQ(j->nascimentos->text(), "Nascimentos: 2");
}

// The tag is trimmed and uppercased, and the hidden Valor column is filled anyway. A repeated tag,
// one registered outside the herd, or an invalid one is refused and the row stays empty. Ticking a
// second mark clears the first, and erasing the tag clears its tick and the counters.
TEST_F(Guia255, TheOccurrenceGridJudgesTheTagKeepsOneTickAndFillsTheValueWhileHidden)
{
    auto j = abrirEmOri();
    GrelhaMortes* g = j->gMortes;
    ASSERT_FALSE(g->colunaVisivel("Valor"));
    ASSERT_TRUE(digitar(g, 1, "Auricular", " an01 "));
    EXPECT_EQ(g->modelo()->auricular(1), "AN01");
    EXPECT_TRUE(g->modelo()->valor(1, "Valor").isValid());
    mensagens.expect("A marca auricular < AN01 > já foi utilizada neste documento...").withTitle("Auricular Repetido");
    ASSERT_TRUE(digitar(g, 2, "Auricular", "an01"));
    // Unlike the births grid, the occurrences editor is emptied on a repeated tag.
    EXPECT_EQ(editorTexto(g), "");
    QTest::keyClick(g->editorAberto(), Qt::Key_Escape);
    mensagens.expect("Existe um animal 'OUT1' mas está registado").withTitle("Fora de Efectivo");
    ASSERT_TRUE(digitar(g, 2, "Auricular", "OUT1"));
    QTest::keyClick(g->editorAberto(), Qt::Key_Escape);
    mensagens.expect("").withTitle("Animal Inválido");
    ASSERT_TRUE(digitar(g, 2, "Auricular", "ABA1"));
    QTest::keyClick(g->editorAberto(), Qt::Key_Escape);
    EXPECT_EQ(g->modelo()->auricular(2), "");
    // Row 2 has no tag, so its date does not open; Valor never opens for typing.
    EXPECT_FALSE(g->editar(2, "DtOcorrencia"));
    EXPECT_FALSE(g->editar(1, "Valor"));
    marcar(g, 1, "Queda1");
    marcar(g, 1, "Morte");
    EXPECT_FALSE(g->modelo()->valor(1, "Queda1").toBool());
    EXPECT_TRUE(g->modelo()->valor(1, "Morte").toBool());
    EXPECT_EQ(j->mortes->text(), "Mortos: 1");
    EXPECT_EQ(j->quedas->text(), "Quedas de Brincos: 0");
    ASSERT_TRUE(digitar(g, 1, "Auricular", ""));
    EXPECT_FALSE(g->modelo()->valor(1, "Morte").toBool());
    EXPECT_EQ(j->mortes->text(), "Mortos: 0");
    EXPECT_EQ(mensagens.pending(), 0);
}

// The retention runs from 2026-01-01 to 2026-12-31. The period's first date, 2026-06-01, falls
// inside it, so the retention is told, yet the tag is kept.
TEST_F(Guia255, RetentionIsToldFromTheFirstDateOfThePeriod)
{
    pasta.exec("INSERT INTO AnimaisRetencoes (Proprietario, Auricular, Ano, DtRetencao, Inicio) VALUES"
               " (7, 'AN03', 2026, '2026-12-31', '2026-01-01')");
    auto j = abrirEmOri();
    j->DtOcorreInf->setDate(QDate(2026, 6, 1));
    mensagens.expect("O animal < AN03 > encontra-se em período de retenção ").withTitle("Período de Retenção");
    ASSERT_TRUE(digitar(j->gMortes, 1, "Auricular", "AN03"));
    EXPECT_EQ(j->gMortes->modelo()->auricular(1), "AN03");
    EXPECT_EQ(mensagens.pending(), 0);
}

// The selector stub records the maximum it is given and returns the tags in marcados.
TEST_F(Guia255, PickedAnimalsFillTheGapsAndNeverMoreThanTheFreeRows)
{
    auto j = abrirEmOri();
    int maximo = -1;
    QStringList marcados;
    j->setSeleccionador([&](qint32 p, const QString& e, int m) {
        EXPECT_EQ(p, 7);
        EXPECT_EQ(e, "ORI");
        maximo = m;
        return marcados;
    });
    GrelhaMortes* g = j->gMortes;
    ASSERT_TRUE(digitar(g, 2, "Auricular", "AN02"));
    mensagens.expect("").withTitle("Fora de Efectivo");
    marcados = {"AN01", "OUT1", "AN03", "AN04"};
    j->SelAnimais();
    // 17 occurrence rows minus row 2, already taken by AN02, leave 16.
    EXPECT_EQ(maximo, 16);
    // The refused tag leaves its row empty for the next one.
    EXPECT_EQ(g->modelo()->auricular(1), "AN01");
    EXPECT_EQ(g->modelo()->auricular(3), "AN03");
    EXPECT_EQ(g->modelo()->auricular(4), "AN04");
    for (int l = 5; l <= 16; ++l)
        ASSERT_TRUE(digitar(g, l, "Auricular", tag(l)));
    marcados = {"AN17", "AN18"};
    j->SelAnimais();
    // Rows 1 to 16 are full, so only row 17 is offered, and AN18 is dropped.
    EXPECT_EQ(maximo, 1);
    EXPECT_EQ(g->modelo()->auricular(17), "AN17");  // one more has no row
    maximo = -1;
    const int beeps = mensagens.beeps();
    // With no free row the selector is not called at all and the window beeps.
    j->SelAnimais();
    EXPECT_EQ(maximo, -1);
    EXPECT_EQ(mensagens.beeps(), beeps + 1);
    EXPECT_EQ(mensagens.pending(), 0);
}

// "b12" is saved as B000012, and each row goes under its own row number. Desapareceu is stored as
// code 3 and Queda2 as code 1, and the disappearance sets AN02's Situacao to 6. A new declaration
// then starts, keeping and remembering the owner and holding.
TEST_F(Guia255, ASaveWritesRowsUnderTheirNumbersAndStartsTheNextDeclaration)
{
    auto j = abrirEmOri();
    j->Guia->setText("b12");
    vitelo(*j, 1, "NOVO1");
    vitelo(*j, 3, "NOVO3");
    ocorrencia(*j, 2, "AN02", "Desapareceu");
    ocorrencia(*j, 5, "AN05", "Queda2");
    j->bGravar->click();
    EXPECT_EQ(pasta.linhas("SELECT Numero, TipoMovimento, Linha, Auricular, Ocorrencia FROM Guias255L ORDER BY 2, 3"),
              (QStringList{"B000012|0|1|NOVO1|<null>", "B000012|0|3|NOVO3|<null>", "B000012|1|2|AN02|3", "B000012|1|5|AN05|1"}));
    EXPECT_EQ(pasta.valor("SELECT Situacao FROM Animais WHERE Auricular = 'AN02'").toInt(), 6);
    EXPECT_EQ(j->Guia->text(), "A000000");
    EXPECT_EQ(j->Grelha->modelo()->auricular(1), "");
    EXPECT_EQ(j->gMortes->modelo()->auricular(2), "");
    EXPECT_EQ(j->Exploracao->mValorCodigo(), "ORI");
    EXPECT_EQ(LerIni(Arranque::NomeUtilizador, "Guia255_Exploracao", ""), "ORI");
    // The same number again is refused once the files say so.
    j->Guia->setText("B000012");
    ocorrencia(*j, 1, "AN07", "Morte");
    mensagens.expect("Já existe uma guia com este número: B000012.").withTitle("Gravação de Guia 255");
    j->bGravar->click();
    EXPECT_EQ(j->gMortes->modelo()->auricular(1), "AN07");
    EXPECT_EQ(mensagens.pending(), 0);
    // A fresh window starts on the owner and holding stored by the save.
    auto outra = abrir();
    EXPECT_EQ(outra->Proprietario->mValorNumero(), 7);
    EXPECT_EQ(outra->Exploracao->mValorCodigo(), "ORI");
}

// Under production control the save asks about spreading values. "No" cancels before any write to
// the lines, animals, book or header. The number stays normalised to C000007 and the typed rows
// are kept.
TEST_F(Guia255, NoToTheSpreadingQuestionWritesNothingAndKeepsTheWindow)
{
    pasta.controloProducao(true);
    auto j = abrirEmOri();
    j->Guia->setText("C7");
    vitelo(*j, 1, "NOVO1");
    ocorrencia(*j, 1, "AN02", "Morte");
    const QStringList antes = pasta.linhas("SELECT * FROM Guias255L") + pasta.linhas("SELECT * FROM Animais ORDER BY 1")
                              + pasta.linhas("SELECT * FROM Livros ORDER BY 1, 2, 3");
    mensagens.expect("Os cálculos diários Administrativos automáticos ainda", Answer::No).withTitle("Distribuição de Valores");
    mensagens.expect("A gravação da Guia foi Cancelada...").withTitle("Gravar Guia Mod 255");
    j->bGravar->click();
    EXPECT_EQ(pasta.linhas("SELECT * FROM Guias255L") + pasta.linhas("SELECT * FROM Animais ORDER BY 1")
                  + pasta.linhas("SELECT * FROM Livros ORDER BY 1, 2, 3"),
              antes);
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias255").toInt(), 0);
    EXPECT_EQ(j->Guia->text(), "C000007");
    EXPECT_EQ(j->gMortes->modelo()->auricular(1), "AN02");
    EXPECT_EQ(mensagens.pending(), 0);
}

// Leaving an invalid number beeps and keeps focus in the box, but Sair still closes the window.
TEST_F(Guia255, TheNumberBoxHoldsTheFocusButSairStillCloses)
{
    auto j = abrirEmOri();
    j->Guia->setFocus();
    j->Guia->setText("1234567");
    const int beeps = mensagens.beeps();
    j->DtGuia->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(mensagens.beeps(), beeps + 1);
    EXPECT_TRUE(j->Guia->hasFocus());
    j->bSair->click();
    EXPECT_FALSE(j->isVisible());
}

// Row 4 has only a tag, so the save stops on it, names its row and tag, and writes no header.
// Limpar then asks with "No" as default, and "Yes" empties the row.
TEST_F(Guia255, AnIncompleteRowStopsTheSaveAndKeepsTheWindow)
{
    auto j = abrirEmOri();
    j->Guia->setText("C1");
    ASSERT_TRUE(digitar(j->Grelha, 4, "Auricular", "NOVO4"));
    mensagens.expect("A linha <4> com a marca 'NOVO4'\r\ntem campo inválidos ou não preenchidos...").withTitle("Linha Inválida");
    j->bGravar->click();
    EXPECT_EQ(j->Grelha->modelo()->auricular(4), "NOVO4");
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias255").toInt(), 0);
    mensagens.expect("Confirma a limpeza da Grelha de Nascimentos?", Answer::Yes).withTitle("Limpar Grelha")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    j->bLimpar->click();
    EXPECT_EQ(j->Grelha->modelo()->auricular(4), "");
    EXPECT_EQ(mensagens.pending(), 0);
}

// Saves one image per tab under production control, each with two filled rows.
TEST_F(Guia255, Pictures)
{
    pasta.controloProducao(true);
    auto j = abrirEmOri();
    j->resize(1000, 560);
    vitelo(*j, 1, "PT0001");
    vitelo(*j, 2, "PT0002");
    guardarImagem(*j, "fGuia255");
    ocorrencia(*j, 1, "AN02", "Morte");
    ocorrencia(*j, 2, "AN05", "Queda1");
    j->Tb1->setCurrentIndex(1);
    guardarImagem(*j, "fGuia255_Mortes");
}

}  // namespace

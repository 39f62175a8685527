// The entry guide window driven as a user drives it, offscreen.
#include "documents/guias253/fEntrada253.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/Settings.h"
#include "documents/guias253/DataComMarca.h"
#include "tests/documents/guias253/GrelhaTeste.h"
#include "tests/documents/guias253/Guias253Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <memory>

using msg::Answer;

namespace {

class Entrada : public Guias253Fixture {
protected:
    // Showing and activating the window lets focus moves, such as leaving DtSaida, reach the
    // handlers the window reacts to.
    std::unique_ptr<fEntrada253> abrir()
    {
        auto j = std::make_unique<fEntrada253>();
        j->show();
        QApplication::setActiveWindow(j.get());
        return j;
    }
    // Supplier 5, owner 8 and holding DES: together they fill FornMarca with FMARCA, the book box
    // with L8, and the pen list with two pens.
    static void partes(fEntrada253& j)
    {
        j.Fornecedor->setmValorNumero(5);
        j.Proprietario->setmValorNumero(8);
        j.Exploracao->setmValorCodigo("DES");
    }
    // A complete new line: tag, birth date, sex, breed, dam, pen.
    static void linha(fEntrada253& j, int l, const QString& t)
    {
        GrelhaGuia253* g = j.Grelha;
        // The tag goes first: until a line has one, its other cells cannot be edited.
        ASSERT_TRUE(digitar(g, l, "Auricular", t));
        // Typed as day, month and year digits; "31022025", a 31 February, beeps further down.
        ASSERT_TRUE(digitar(g, l, "DtNascimento", "02032025"));
        // Choice 2 shows as "Fêmea" once copied to the line below.
        ASSERT_TRUE(escolher(g, l, "Sexo", 2));
        ASSERT_TRUE(escolher(g, l, "Raca", 1));
        // A line without a dam's tag is not complete.
        ASSERT_TRUE(digitar(g, l, "AuricularMae", "mae7"));
        ASSERT_TRUE(escolher(g, l, "Parque", 1));
    }
};

TEST_F(Entrada, OpensEmptyWithTheOriginFrameAndProductionColumnsOnlyWithProductionControl)
{
    // The same checks run with production control off and on; only the production columns differ.
    for (const bool producao : {false, true}) {
        pasta.controloProducao(producao);
        auto j = abrir();
        EXPECT_EQ(j->windowTitle(), "Entrada de Animais (Mod.253/DGV)");
        for (const char* nome : {"Guia", "Pais", "Certificado", "DtCertificado", "Fornecedor", "bFornecedores",
                                 "FornContribuinte", "FornMarca", "FornMorada", "DtSaida", "Proprietario",
                                 "bProprietarios", "Exploracao", "bExploracoes", "Livro", "DtEntrada",
                                 "bCarregarParques", "Transportador", "bTransportadores", "TranspContrib",
                                 "TranspMatricula", "TranspAprovacao", "Tb", "Tb1", "Grelha", "bColunas", "bLimpar",
                                 "bGravar", "bSair", "Estado", "registos"})
            EXPECT_NE(j->findChild<QWidget*>(nome), nullptr) << nome;
        // A new guide shows number A000000, no supplier and 24 empty lines, with the origin frame
        // up.
        EXPECT_EQ(j->Guia->text(), "A000000");
        EXPECT_TRUE(j->Fr[0]->isVisible());
        EXPECT_FALSE(j->Fr[1]->isVisible());
        EXPECT_EQ(j->Fornecedor->mValorNumero(), 0);
        EXPECT_EQ(j->linhas()->rowCount(), 24);
        for (const char* c : {"PesoOrigem", "PesoEntrada", "GanhoDiario", "PrecoCompra"})
            EXPECT_EQ(j->Grelha->colunaVisivel(c), producao) << c;
        EXPECT_TRUE(j->Grelha->colunaVisivel("Inseminacao"));
        j->Tb->setCurrentIndex(2);
        EXPECT_TRUE(j->Fr[2]->isVisible());
    }
}

TEST_F(Entrada, PartiesFillTheirDetailsAndTheOwnerEmptiesTheHolding)
{
    auto j = abrir();
    partes(*j);
    EXPECT_EQ(j->FornMarca->text(), "FMARCA");
    EXPECT_EQ(j->Livro->text(), "L8");
    EXPECT_EQ(j->bExploracoes->toolTip(), "Ficheiro de Explorações do Proprietário 8");
    EXPECT_EQ(j->linhas()->lista("Parque").size(), 2);
    // Lower-case "des" is the same holding, so the book box keeps L8.
    j->Exploracao->setmValorCodigo("des");  // the same holding: nothing changes
    EXPECT_EQ(j->Livro->text(), "L8");
    // Clearing the owner to 0 empties the holding and the book, and drops the owner from the
    // button's tooltip.
    j->Proprietario->setmValorNumero(0);
    EXPECT_EQ(j->Exploracao->mValorCodigo(), "");
    EXPECT_EQ(j->Livro->text(), "");
    EXPECT_EQ(j->bExploracoes->toolTip(), "Ficheiro de Explorações");
}

TEST_F(Entrada, LinesProposeHouseNumbersCopyTheLineAboveAndReadmitFromTheRecord)
{
    livro("Livros", 8, "DES", 57, "OUT1");
    auto j = abrir();
    partes(*j);
    j->Guia->setText("A000001");  // the starting number would call the focus back with a beep
    GrelhaGuia253* g = j->Grelha;
    // Sexo cannot be edited on a line that has no tag.
    EXPECT_FALSE(g->editar(2, "Sexo"));
    linha(*j, 2, "novo1");
    EXPECT_EQ(j->linhas()->auricular(2), "NOvo1");
    EXPECT_EQ(j->linhas()->texto(2, "NumCasa"), "59");
    EXPECT_EQ(j->linhas()->texto(2, "Aptidao"), "");  // breed 1 has no aptitude of its own
    ASSERT_TRUE(escolher(g, 2, "Aptidao", 2));
    EXPECT_TRUE(j->LinhaCompleta(2));

    ASSERT_TRUE(digitar(g, 3, "Auricular", "NOVO2"));
    EXPECT_EQ(j->linhas()->texto(3, "NumCasa"), "60");
    EXPECT_EQ(j->linhas()->texto(3, "Sexo"), "Fêmea");
    EXPECT_EQ(j->linhas()->valor(3, "Aptidao").toInt(), 2);
    EXPECT_EQ(j->linhas()->valor(3, "Parque").toInt(), 1);
    EXPECT_FALSE(j->LinhaCompleta(3));  // no birth date, no dam

    // VEN1 is on record, so the window asks whether to readmit it. Yes brings back its parents'
    // names, insemination and breed.
    mensagens.expect("Pretende readmitir", Answer::Yes);
    ASSERT_TRUE(digitar(g, 5, "Auricular", "VEN1"));
    EXPECT_EQ(j->linhas()->texto(5, "NomeMae"), "Mimosa");
    EXPECT_EQ(j->linhas()->texto(5, "NomePai"), "Trovão");
    EXPECT_TRUE(j->linhas()->valor(5, "Inseminacao").toBool());
    EXPECT_EQ(j->linhas()->valor(5, "Raca").toInt(), 2);
    EXPECT_EQ(j->registos->text(), "Animais: 3");

    // A birth date that is none beeps; the editor stays.
    const int beeps = mensagens.beeps();
    ASSERT_TRUE(digitar(g, 3, "DtNascimento", "31022025"));
    EXPECT_EQ(mensagens.beeps(), beeps + 1);
    EXPECT_NE(g->editorAberto(), nullptr);
}

TEST_F(Entrada, AnIncompleteLineIsNamedAndNothingIsWritten)
{
    auto j = abrir();
    partes(*j);
    linha(*j, 1, "NOVO1");
    ASSERT_TRUE(escolher(j->Grelha, 1, "Aptidao", 1));
    ASSERT_TRUE(digitar(j->Grelha, 4, "Auricular", "NOVO4"));
    j->Guia->setText("b12");
    // A snapshot of every table; the refused save must leave it unchanged.
    const QStringList antes = tudo();
    mensagens.expect("A linha <4> com a marca 'NOVO4'\r\ntem campo inválidos ou não preenchidos...\r\n\r\nGravação Cancelada!")
        .exactly().withTitle("Linha Inválida");
    j->bGravar->click();
    EXPECT_EQ(tudo(), antes);
    EXPECT_EQ(j->linhas()->auricular(4), "NOVO4");
}

TEST_F(Entrada, ASaveFromTheWindowPostsLinesTwoAndFiveAndStartsANewGuide)
{
    livro("Livros", 8, "DES", 12, "OUT1");
    // The posted lines follow 30, the line in LivrosHST, not 12 in Livros, whereas house numbers
    // ignore the history.
    livro("LivrosHST", 8, "DES", 30, "VELHO");
    auto j = abrir();
    partes(*j);
    j->DtSaida->setDate(QDate(2026, 6, 10));
    j->DtEntrada->setDate(QDate(2026, 6, 12));
    linha(*j, 2, "NOVO1");
    ASSERT_TRUE(escolher(j->Grelha, 2, "Aptidao", 1));
    mensagens.expect("Pretende readmitir", Answer::Yes);
    ASSERT_TRUE(digitar(j->Grelha, 5, "Auricular", "VEN1"));
    ASSERT_TRUE(escolher(j->Grelha, 5, "Parque", 2));
    ASSERT_TRUE(digitar(j->Grelha, 5, "AuricularMae", "MAE1"));
    j->Guia->setText("e7");
    j->bGravar->click();
    // The guide row takes supplier 5 and its mark FMARCA as origin, DES as destination, and the
    // exit date. Lines keep their grid numbers 2 and 5, gap included.
    EXPECT_EQ(pasta.linhas("SELECT Numero, Sentido, OrigemProp, OrigemExp, DestinoExp, DtSaida FROM Guias253"),
              QStringList{"E000007|0|5|FMARCA|DES|2026-06-10"});
    EXPECT_EQ(pasta.linhas("SELECT Linha, Auricular FROM Guias253L ORDER BY Linha"), (QStringList{"2|NOVO1", "5|VEN1"}));
    // Both posted lines take the entry date set above, 2026-06-12.
    EXPECT_EQ(pasta.linhas("SELECT Linha, Auricular, EntDataEntrada FROM Livros WHERE Exploracao = 'DES' AND Linha > 12"
                           " ORDER BY Linha"),
              (QStringList{"31|NOVO1|2026-06-12", "32|VEN1|2026-06-12"}));
    // The readmitted animal keeps its parents' names; a tick is a 0/1 flag.
    EXPECT_EQ(pasta.linhas("SELECT Auricular, Situacao, NomeMae, NomePai, Inseminacao FROM Animais"
                           " WHERE Auricular IN ('NOVO1', 'VEN1') ORDER BY 1"),
              (QStringList{"NOVO1|1|||0", "VEN1|1|Mimosa|Trovão|1"}));
    // A new guide starts with empty lines but the holding kept. Supplier and holding are stored
    // under the user's name.
    EXPECT_EQ(j->Guia->text(), "A000000");
    EXPECT_EQ(j->registos->text(), "Animais: 0");
    EXPECT_EQ(j->Exploracao->mValorCodigo(), "DES");
    EXPECT_EQ(LerIni(Arranque::NomeUtilizador, "Entrada253_Fornecedor", "?"), "5");
    EXPECT_EQ(LerIni(Arranque::NomeUtilizador, "Entrada253_Exploracao", "?"), "DES");
}

TEST_F(Entrada, LeavingTheExitDateCopiesItToTheEntryDate)
{
    auto j = abrir();
    j->DtEntrada->setDate(QDate(2026, 1, 1));
    j->DtSaida->setDate(QDate(2026, 6, 3));
    j->DtSaida->setFocus();
    // The focus change is handled only once events are processed. Leaving DtSaida then copies its
    // date over the DtEntrada set before it.
    QApplication::processEvents();
    j->Certificado->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(j->DtEntrada->date(), QDate(2026, 6, 3));
}

}  // namespace

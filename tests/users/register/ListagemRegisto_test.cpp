/*
 * Tests of the access-register printout. ImprimirLinhas lays out the given rows on the fixture's
 * test printer. The tests read back the recorded pages' texts, positions and orientation, and the
 * values passed to the progress callback, and compare each page dump with a golden file. Imprimir
 * is also run from an fTbUsersReg window after its confirmation question.
 */
#include "users/register/ListagemRegisto.h"

#include "core/ProgramState.h"
#include "platform/print/TextMetrics.h"
#include "tests/controls/printouts/ListagemTeste.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/ScriptedMessages.h"
#include "users/register/fTbUsersReg.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using ListagemRegisto::Linha;

class ListagemRegistoTest : public ListagemTest {
protected:
    // The pages of the last document the test printer recorded.
    const std::vector<prn::PageRecord>& paginas() { return printer().lastDocument().pages; }

    void imprimir(const QList<Linha>& linhas)
    {
        // Cleared on every call so each run's values stand alone, as the loop in
        // APageFilledExactly needs.
        progresso.clear();
        // The name is passed with spaces around it; the page shows it trimmed, as "Utilizador:
        // Técnico".
        ListagemRegisto::ImprimirLinhas(printer(), "  Técnico ", linhas, QDate(2024, 3, 9), [this](int v) { progresso << v; });
    }
    static QList<Linha> linhas(int quantas)
    {
        QList<Linha> lista;
        for (int i = 0; i < quantas; ++i)
            lista.append({"01/03/2024", QString("%1:00:00").arg(i % 24, 2, 10, QChar('0')), "01/03/2024", "23:59:00",
                          false});
        return lista;
    }
    void golden(const QString& nome)
    {
        testfiles::compareWithGolden(prn::dumpPages(paginas()), "tests/users/register/golden/" + nome);
    }
    QList<int> progresso;
};

TEST_F(ListagemRegistoTest, AnEmptyRegister)
{
    imprimir({});
    ASSERT_EQ(paginas().size(), 1u);
    const QStringList t = textos(paginas()[0]);
    EXPECT_TRUE(t.contains("REGISTO DE ACESSOS"));
    EXPECT_TRUE(t.contains("Utilizador: Técnico"));
    EXPECT_TRUE(t.contains("Data Entrada"));
    // The count is the text item right after its label.
    EXPECT_EQ(t.indexOf("Total de Registos Listados: ") + 1, t.indexOf("0"));
    // With no rows, the callback gets only the final 100.
    EXPECT_EQ(progresso, QList<int>({100}));
    golden("Registo_vazio.txt");
}

TEST_F(ListagemRegistoTest, ThreeRowsOneActive)
{
    margens("20", "12");
    QList<Linha> tres = linhas(3);
    tres[2].activa = true;
    tres[2].dtSaida.clear();
    tres[2].hrSaida.clear();
    imprimir(tres);
    ASSERT_EQ(paginas().size(), 1u);
    EXPECT_EQ(textos(paginas()[0]).count("Sim"), 1);
    const prn::TextItem* data = texto(paginas()[0], "Data Entrada");
    ASSERT_NE(data, nullptr);
    // The header is centred in a 35-unit column that starts at the left margin of 20.
    EXPECT_NEAR(data->pos.x(), 20 + (35 - prn::TextMetrics::width(data->font, "Data Entrada")) / 2, 0.01);
    // One value per row, 1/3 → 33, 2/3 → 66, 3/3 → 100, then a closing 100.
    EXPECT_EQ(progresso, QList<int>({33, 66, 100, 100}));
    golden("Registo_tres_linhas.txt");
}

// The last row fills the page: the next page holds the frame alone.
TEST_F(ListagemRegistoTest, APageFilledExactly)
{
    int cheia = 0;
    // Grows the list one row at a time from 30 until a second page appears, and keeps that row
    // count.
    for (int n = 30; n < 120 && !cheia; ++n) {
        imprimir(linhas(n));
        if (paginas().size() == 2)
            cheia = n;
    }
    ASSERT_GT(cheia, 0);
    const QStringList segunda = textos(paginas()[1]);
    EXPECT_TRUE(segunda.contains("Utilizador: Técnico"));
    EXPECT_FALSE(segunda.contains("01/03/2024"));
    // The second page, holding no rows, still carries the total, which equals the row count.
    EXPECT_TRUE(segunda.contains(QString::number(cheia)));
    golden("Registo_pagina_cheia.txt");
}

TEST_F(ListagemRegistoTest, PortraitAndTheOrientationPutBack)
{
    PastaDadosTeste pasta;
    // The printer is set to landscape first: the listing prints portrait and the printer is put
    // back to landscape.
    ASSERT_TRUE(printer().setOrientation(prn::Landscape));
    fTbUsersReg janela;
    janela.Utilizador->setText("Ninguém");
    janela.show();
    // Lets the shown window finish loading before it is printed.
    QApplication::processEvents();
    ScriptedMessages mensagens;
    mensagens.expect("Confirma a emissão da Listagem?", msg::Answer::Yes).withTitle("Impressão");
    ListagemRegisto::Imprimir(janela, printer());
    ASSERT_EQ(paginas().size(), 1u);
    EXPECT_EQ(paginas()[0].orientation(), prn::Portrait);
    EXPECT_EQ(printer().Orientation(), prn::Landscape);
    // After printing, the window's bar is hidden again and reset to 0.
    EXPECT_TRUE(janela.Fita->isHidden());
    EXPECT_EQ(janela.Fita->value(), 0);
}

}  // namespace

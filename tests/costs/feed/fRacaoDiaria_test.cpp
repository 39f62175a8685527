/*
 * Exercises the daily feed-load entry window over one owner with two holdings and three pens.
 * SetUp fills situations, masters and animals, and abrir builds and shows a fresh window and
 * caches its grid. The helpers find a pen's row by its label, read cells and marks, and type into
 * a cell through the grid's own editor. The tests cover layout, edit rules and running sums,
 * numbers typed under several locales, rounding of what is summed and saved, marking and folding,
 * the read-only access level, heading colours and the focus frame.
 */
#include "costs/feed/fRacaoDiaria.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "core/FormatoNumero.h"
#include "tests/support/Fotografia.h"
#include "tests/support/NumerosTeste.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/ScriptedMessages.h"
#include "ui/Vistos.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class RacaoDiariaJanela : public ::testing::Test {
protected:
    PastaDadosTeste pasta;
    ScriptedMessages mensagens;
    // A default-constructed QLocale takes the default in force before SetUp replaces it; TearDown
    // puts it back.
    QLocale anterior_;
    // Each abrir replaces the window; TearDown destroys it before restoring the locale.
    std::unique_ptr<fRacaoDiaria> janela;
    FlexGrid* g = nullptr;
    GrelhaFlex* grelha = nullptr;

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        // Situation 90 is valid and 91 is not, so an animal in 91 is left out of the head counts.
        pasta.exec("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (90, 'Presente', 1), (91, 'Saiu', 0)");
        pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Dono')");
        pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (1, 'A', 'Norte'), "
                   "(1, 'B', 'Sul')");
        // Poço has no price, which lets tests see an empty price cell and a change from empty.
        pasta.exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao, PrecoRacao) VALUES "
                   "(1, 'A', 1, 'Eira', 0.5), (1, 'A', 2, 'Poço', NULL), (1, 'B', 1, 'Vale', 1)");
        for (const char* a : {"PT1", "PT2", "PT3"})
            animal(a, "A", 1);
        // PT4 shares Eira with PT1–PT3 but is in situation 91, so Eira counts 3, not 4.
        animal("PT4", "A", 1, 91);
        animal("PT5", "B", 1);
    }
    void TearDown() override
    {
        janela.reset();
        QLocale::setDefault(anterior_);
    }
    void animal(const QString& auricular, const QString& exploracao, int parque, int situacao = 90)
    {
        pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Parque, Situacao) VALUES (?, 1, ?, ?, ?)",
                   {auricular, exploracao, parque, situacao});
    }
    void abrir()
    {
        janela = std::make_unique<fRacaoDiaria>();
        janela->show();
        grelha = janela->findChild<GrelhaFlex*>("Grelha");
        g = grelha->flexGrid();
    }
    // Looks the column up by the grid's column key, not by its heading text.
    int c(const char* chave) const { return g->ColIndex(QString::fromLatin1(chave)); }
    // Scans the data rows for the Parque label; with no match it records a test failure and
    // returns -1.
    int linha(const QString& parque) const
    {
        for (int r = g->FixedRows(); r < g->Rows(); ++r)
            if (g->TextMatrix(r, c("Parque")) == parque)
                return r;
        ADD_FAILURE() << "no row " << parque.toStdString();
        return -1;
    }
    QString celula(const QString& parque, const char* chave) const { return g->TextMatrix(linha(parque), c(chave)); }
    // Reads the mark from the cell data, where 1 means marked, and checks that the picture shown
    // agrees, so data and image cannot drift apart unnoticed.
    bool marcado(const QString& parque) const
    {
        const int r = linha(parque);
        const bool dado = g->CellData(r, c("Calcular")).toInt() == 1;
        const QImage imagem = g->CellPicture(r, c("Calcular")).toImage();
        EXPECT_EQ(imagem, (dado ? Vistos::Visto1() : Vistos::Visto0()).toImage());
        return dado;
    }
    // Types as the user does; false when refused (the editor stays open)
    // or no editor opened.
    bool escrever(const QString& parque, const char* chave, const QString& texto)
    {
        // Sum rows and read-only columns open no editor, as later tests check.
        if (!grelha->editar(linha(parque), c(chave)))
            return false;
        auto* editor = qobject_cast<QLineEdit*>(grelha->editorAberto());
        editor->setText(texto);
        // A refused text leaves the editor open with the typed text untouched.
        grelha->confirmarEditor(editor, false);
        if (grelha->editorAberto()) {
            EXPECT_EQ(editor->text(), texto);
            // Escape cancels the refused edit, so the next call starts with no editor open.
            QTest::keyClick(editor, Qt::Key_Escape);
            EXPECT_EQ(grelha->editorAberto(), nullptr);
            return false;
        }
        return true;
    }
    QString painel(const char* nome) const { return janela->findChild<QLabel*>(nome)->text(); }
    QStringList linhas(const QString& sql) { return pasta.linhas(sql); }
    // Sets the maintenance flag for Animais_ProcessaRacao, inserting the row when absent. It then
    // replaces any profile row for that command with level-0 access for the Administrator profile.
    void nivelZero()
    {
        pasta.exec("UPDATE globais.Manutencoes SET Manutencao = 1 WHERE Comando = 'Animais_ProcessaRacao'");
        if (pasta.valor("SELECT count(*) FROM globais.Manutencoes WHERE Comando = 'Animais_ProcessaRacao'").toInt() == 0)
            pasta.exec("INSERT INTO globais.Manutencoes (Comando, Manutencao) VALUES ('Animais_ProcessaRacao', 1)");
        pasta.exec("DELETE FROM users.Perfis1 WHERE Comando = 'Animais_ProcessaRacao'");
        pasta.exec("INSERT INTO users.Perfis1 (Perfil, Comando, Acede, Nivel) SELECT Perfil, 'Animais_ProcessaRacao', "
                   "1, 0 FROM users.Utilizadores WHERE Nome = 'Administrador'");
    }
};

TEST_F(RacaoDiariaJanela, ListsEveryPenUnderItsOwnerAndHoldingSums)
{
    abrir();
    EXPECT_EQ(janela->windowTitle(), "Cargas Diárias de Ração");
    // Row 0 holds group headings and row 1 the sub-headings, as Peso's "Ração" over "Peso (Kg)"
    // shows.
    EXPECT_EQ(g->FixedRows(), 2);
    EXPECT_EQ(g->Cols(), 13);
    QStringList rotulos;
    for (int r = g->FixedRows(); r < g->Rows(); ++r)
        rotulos << QString::number(g->IsSubtotal(r) ? g->RowOutlineLevel(r) : 9) + u':' + g->TextMatrix(r, c("Parque"));
    EXPECT_EQ(rotulos, (QStringList{"0:Dono [1]", "1:Norte [A]", "9:Eira [1]", "9:Poço [2]", "1:Sul [B]",
                                    "9:Vale [1]"}));
    // The key columns stay hidden, though the grid still fills them, e.g. mExplora B for Vale.
    for (const char* oculta : {"Proprietario", "Exploracao", "nParque", "mExplora", "nProp"})
        EXPECT_TRUE(g->ColHidden(c(oculta))) << oculta;
    for (const char* vista : {"Parque", "Efectivo", "Calcular", "Preco", "Peso", "ValorRacao", "ValorExtra", "ValorTotal"})
        EXPECT_FALSE(g->ColHidden(c(vista))) << vista;
    EXPECT_EQ(g->TextMatrix(0, c("Peso")), "Ração");
    EXPECT_EQ(g->TextMatrix(1, c("Peso")), "Peso (Kg)");
    EXPECT_EQ(celula("Eira [1]", "Efectivo"), "3");  // the one gone is not counted
    // The owner counts four present animals: three in Eira and PT5 in Vale.
    EXPECT_EQ(celula("Dono [1]", "Efectivo"), "4");
    EXPECT_EQ(celula("Norte [A]", "Efectivo"), "3");
    EXPECT_EQ(celula("Eira [1]", "Preco"), "0,50");
    EXPECT_EQ(celula("Poço [2]", "Preco"), "");
    EXPECT_EQ(celula("Norte [A]", "Preco"), "");
    EXPECT_EQ(celula("Eira [1]", "nProp"), "1");
    EXPECT_EQ(celula("Vale [1]", "mExplora"), "B");
    EXPECT_EQ(celula("Vale [1]", "nParque"), "1");
    EXPECT_EQ(celula("Dono [1]", "Peso"), "0,000");
    // Passes when no colour is set or the colour set is yellow.
    EXPECT_EQ(g->CellForeColor(linha("Dono [1]"), c("Parque")).isValid()
                  ? g->CellForeColor(linha("Dono [1]"), c("Parque"))
                  : QColor(255, 255, 0),
              QColor(255, 255, 0));
    EXPECT_FALSE(marcado("Eira [1]"));
    // Three pens are counted; sum rows are not.
    EXPECT_EQ(painel("registos"), "Registos: 3");
    // Before any typing the panels read "Ração em"; once values are typed they read "Total em", as
    // the next test shows.
    EXPECT_EQ(painel("peso"), "Ração em Kg: 0");
    EXPECT_EQ(painel("preco"), "Ração em €: 0");
    EXPECT_EQ(painel("extras"), "Extras em €: 0");
    EXPECT_EQ(janela->findChild<QDateEdit*>("DtDia")->date(), QDate::currentDate());
    EXPECT_TRUE(janela->findChild<QPushButton*>("bGravar")->isEnabled());
}

TEST_F(RacaoDiariaJanela, EditsFollowTheirRules)
{
    abrir();
    struct Caso {
        const char* coluna;
        const char* texto;
        bool aceite;
        const char* mostrado;
        bool marcado;
    };
    // The cases run in order on one pen, so each starts from the state the last one left. The mark
    // holds while weight or extras is above zero: extras 2 marks with zero weight, and weight 0
    // clears it only once extras is 0 too. Negatives show as zero, and "abc" is refused with the
    // cell unchanged.
    const Caso casos[] = {
        {"Peso", "12,5", true, "12,500", true},  {"Peso", "0", true, "0,000", false},
        {"Peso", "-3", true, "0,000", false},    {"Peso", "abc", false, "0,000", false},
        {"Peso", "", true, "0,000", false},      {"ValorExtra", "2", true, "2,00", true},
        {"Peso", "4", true, "4,000", true},      {"ValorExtra", "-1", true, "0,00", true},
        {"Peso", "0", true, "0,000", false},
    };
    for (const Caso& k : casos) {
        EXPECT_EQ(escrever("Eira [1]", k.coluna, QString::fromUtf8(k.texto)), k.aceite) << k.texto;
        EXPECT_EQ(celula("Eira [1]", k.coluna), QString::fromUtf8(k.mostrado)) << k.texto;
        EXPECT_EQ(marcado("Eira [1]"), k.marcado) << k.texto;
    }
    ASSERT_TRUE(escrever("Eira [1]", "Peso", "12,5"));
    // 12.5 kg at Eira's 0.5 gives 6,25; adding 1,5 extras gives 7,75.
    EXPECT_EQ(celula("Eira [1]", "ValorRacao"), "6,25");
    ASSERT_TRUE(escrever("Eira [1]", "ValorExtra", "1,5"));
    EXPECT_EQ(celula("Eira [1]", "ValorTotal"), "7,75");
    ASSERT_TRUE(escrever("Vale [1]", "Peso", "10"));
    EXPECT_EQ(celula("Vale [1]", "ValorRacao"), "10,00");
    EXPECT_EQ(celula("Norte [A]", "Peso"), "12,500");
    EXPECT_EQ(celula("Norte [A]", "ValorTotal"), "7,75");
    EXPECT_EQ(celula("Sul [B]", "ValorRacao"), "10,00");
    // The owner sums both holdings: 12.5 + 10 = 22.5 kg, and 6.25 + 10 + 1.5 = 17.75 in all.
    EXPECT_EQ(celula("Dono [1]", "Peso"), "22,500");
    EXPECT_EQ(celula("Dono [1]", "ValorExtra"), "1,50");
    EXPECT_EQ(celula("Dono [1]", "ValorTotal"), "17,75");
    EXPECT_EQ(painel("peso"), "Total em Kg: 22,500");
    EXPECT_EQ(painel("preco"), "Total em €: 16,25");
    EXPECT_EQ(painel("extras"), "Total em €: 1,50");
    EXPECT_EQ(painel("registos"), "Registos: 3");

    // A price changes the amounts, never the mark; an equal one sets no marker.
    ASSERT_TRUE(escrever("Eira [1]", "Preco", "0,5"));
    EXPECT_EQ(celula("Eira [1]", "Preco"), "0,50");
    EXPECT_TRUE(g->CellPicture(linha("Eira [1]"), c("Preco")).isNull());
    EXPECT_FALSE(escrever("Eira [1]", "Preco", "x"));
    ASSERT_TRUE(escrever("Eira [1]", "Preco", "2"));
    // Price 2 recomputes 12.5 × 2 = 25,00 and puts a marker picture in the price cell.
    EXPECT_EQ(celula("Eira [1]", "ValorRacao"), "25,00");
    EXPECT_FALSE(g->CellPicture(linha("Eira [1]"), c("Preco")).isNull());
    EXPECT_TRUE(marcado("Eira [1]"));
    ASSERT_TRUE(escrever("Poço [2]", "Preco", "1"));  // empty before: a change
    // Poço has zero weight and extras, so a price alone does not mark it.
    EXPECT_FALSE(marcado("Poço [2]"));
    // The current cell, width and scroll position are pinned so the saved image comes out the same
    // each run.
    grelha->setCurrentCell(linha("Vale [1]"), c("Calcular"));
    janela->resize(700, janela->height());
    grelha->horizontalScrollBar()->setValue(0);
    guardarImagem(*janela, "fRacaoDiaria");

    // Sum rows and other columns are not edited.
    EXPECT_FALSE(grelha->editar(linha("Norte [A]"), c("Peso")));
    EXPECT_FALSE(grelha->editar(linha("Eira [1]"), c("ValorRacao")));
    EXPECT_FALSE(grelha->editar(linha("Eira [1]"), c("Efectivo")));

    // The changed prices are offered to the pens before posting; No keeps them.
    mensagens.expect("Pretende gravar os preços alterados\r\nnas respectivas fichas de exploração?", msg::Answer::No)
        .withTitle("Gravar Preços");
    janela->findChild<QDateEdit*>("DtDia")->setDate(QDate(2026, 11, 30));
    janela->findChild<QPushButton*>("bGravar")->click();
    // Only marked pens are posted: Eira and Vale, not Poço, whose only change was its price.
    EXPECT_EQ(linhas("SELECT Exploracao, Parque, Dia, PesoRacao, PrecoRacao, ValorRacao, ValorExtras FROM DiarioParque "
                     "ORDER BY Exploracao, Parque"),
              (QStringList{"A|1|2026-11-30|12.5|2|25|1.5", "B|1|2026-11-30|10|1|10|0"}));
    // Each pen's amounts are split over its present animals: 25 / 3 = 8.33 and 1.5 / 3 = 0.5 for
    // PT1–PT3, and all 10 to PT5; PT4 gets nothing.
    EXPECT_EQ(linhas("SELECT Auricular, CustoAlimentacao, CustoExtras FROM AnimaisLancamentosDiarios ORDER BY 1"),
              (QStringList{"PT1|8.33|0.5", "PT2|8.33|0.5", "PT3|8.33|0.5", "PT5|10|0"}));
    // Answering No leaves the stored prices, Poço's NULL included, as they were.
    EXPECT_EQ(linhas("SELECT PrecoRacao FROM Parques ORDER BY Exploracao, Numero"),
              (QStringList{"0.5", "null", "1"}));
    // The grid stays; the question is not asked again until a price changes.
    EXPECT_EQ(celula("Eira [1]", "Peso"), "12,500");
    janela->findChild<QPushButton*>("bGravar")->click();
    // Only the first save's price question was shown.
    EXPECT_EQ(mensagens.shown().size(), 1);
}

// Weights typed under either locale give their amounts; hostile texts are
// refused (too large ones with a message) and the pen's price stays.
TEST_F(RacaoDiariaJanela, TypedNumbersUnderEveryLocaleAndHostileOnesRefused)
{
    // Each locale gets a new window, so the grid formats under that locale from the start.
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        abrir();
        for (const PesoDigitado& p : PesosDigitados) {
            SCOPED_TRACE(std::string(local) + " " + p.texto().toStdString());
            ASSERT_TRUE(escrever("Eira [1]", "Peso", p.texto()));
            // The expected texts come from the formatter the test shares with the grid, so they
            // hold in every locale; ValorRacao uses Eira's 0.5.
            EXPECT_EQ(celula("Eira [1]", "Peso"), FormatoNumero::Formatar(p.valor, "0.000"));
            EXPECT_EQ(celula("Eira [1]", "ValorRacao"), FormatoNumero::Formatar(p.valor * 0.5, "0.00"));
        }
        for (const char* chave : {"Preco", "Peso", "ValorExtra"}) {
            for (const NumeroHostil& h : NumerosHostis) {
                SCOPED_TRACE(std::string(local) + " " + chave + " " + h.texto);
                // Large values must raise the message before they are refused; the others are
                // refused silently.
                if (h.grande)
                    mensagens.expect(MensagemNumeroGrande).withTitle("Valor Inválido");
                EXPECT_FALSE(escrever("Eira [1]", chave, QString::fromUtf8(h.texto)));
                // After each refusal Eira's price stays 0,50 and extras stay empty, whichever
                // column was typed in.
                EXPECT_EQ(celula("Eira [1]", "Preco"), FormatoNumero::Formatar(0.5, "0.00"));
                EXPECT_EQ(celula("Eira [1]", "ValorExtra"), "");
            }
        }
        // No price marker, so the save below asks no price question.
        EXPECT_TRUE(g->CellPicture(linha("Eira [1]"), c("Preco")).isNull());
        janela->findChild<QDateEdit*>("DtDia")->setDate(QDate(2026, 11, 30));
        janela->findChild<QPushButton*>("bGravar")->click();
        // The weight left after the refusals is stored with the unchanged price.
        EXPECT_EQ(linhas("SELECT PesoRacao, PrecoRacao FROM DiarioParque WHERE Exploracao = 'A'"),
                  QStringList{"1234.5|0.5"});
        EXPECT_EQ(linhas("SELECT PrecoRacao FROM Parques ORDER BY Exploracao, Numero"),
                  (QStringList{"0.5", "null", "1"}));
        // Both tables are cleared so the next locale's save is checked on its own.
        pasta.exec("DELETE FROM DiarioParque");
        pasta.exec("DELETE FROM AnimaisLancamentosDiarios");
    }
    // Every scripted large-number message was shown.
    EXPECT_EQ(mensagens.pending(), 0);
}

// Every typed amount, large or rounded for display, is summed and posted
// as the grid shows it: price and extras to the cent, weight to the gram.
TEST_F(RacaoDiariaJanela, SumsAndTheSaveUseTheValuesAsShown)
{
    struct Caso {
        const char* preco;
        const char* peso;
        const char* extra;
        double precoGuardado;
        double pesoGuardado;
        double extraGuardado;
    };
    // Price and extras are kept to cents and weight to grams, with halves rounding up: 0,005 gives
    // 0.01, 0,125 gives 0.13 and 1234,5675 gives 1234.568.
    const Caso casos[] = {
        {"999,5", "999,5", "999,5", 999.5, 999.5, 999.5},
        {"1234,5", "1234,5", "1234,5", 1234.5, 1234.5, 1234.5},
        {"12345,5", "12345,5", "12345,5", 12345.5, 12345.5, 12345.5},
        {"0,12345", "2,00049", "0,005", 0.12, 2.0, 0.01},
        {"0,125", "1234,5675", "1,995", 0.13, 1234.568, 2.0},
    };
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        // Writes the case with the locale's decimal separator, swapping comma for dot where the
        // separator is not a comma.
        const auto digitado = [](const char* t) {
            QString texto = QString::fromUtf8(t);
            return QLocale().decimalPoint() == u',' ? texto : texto.replace(u',', u'.');
        };
        for (const Caso& k : casos) {
            SCOPED_TRACE(std::string(local) + " " + k.preco + " " + k.peso + " " + k.extra);
            abrir();
            ASSERT_TRUE(escrever("Eira [1]", "Preco", digitado(k.preco)));
            ASSERT_TRUE(escrever("Eira [1]", "Peso", digitado(k.peso)));
            ASSERT_TRUE(escrever("Eira [1]", "ValorExtra", digitado(k.extra)));
            // The amount uses the rounded inputs, e.g. 0.13 × 1234.568 = 160.49384, which rounds
            // to 160.49.
            const double racao = FormatoNumero::Arredondar(k.precoGuardado * k.pesoGuardado, 2);
            EXPECT_EQ(celula("Eira [1]", "Preco"), FormatoNumero::Formatar(k.precoGuardado, "0.00"));
            EXPECT_EQ(celula("Eira [1]", "Peso"), FormatoNumero::Formatar(k.pesoGuardado, "0.000"));
            EXPECT_EQ(celula("Eira [1]", "ValorRacao"), FormatoNumero::Formatar(racao, "0.00"));
            EXPECT_EQ(celula("Eira [1]", "ValorTotal"), FormatoNumero::Formatar(racao + k.extraGuardado, "0.00"));
            EXPECT_EQ(celula("Dono [1]", "ValorTotal"), FormatoNumero::Formatar(racao + k.extraGuardado, "0.00"));
            EXPECT_EQ(painel("peso"), "Total em Kg: " + FormatoNumero::Formatar(k.pesoGuardado, "0.000"));
            EXPECT_EQ(painel("preco"), "Total em €: " + FormatoNumero::Formatar(racao, "0.00"));

            // Each case's price differs from the stored 0.5, so the question comes every time, and
            // Yes writes the price to the pen.
            mensagens.expect("Pretende gravar os preços alterados\r\nnas respectivas fichas de exploração?",
                             msg::Answer::Yes);
            janela->findChild<QDateEdit*>("DtDia")->setDate(QDate(2026, 11, 30));
            janela->findChild<QPushButton*>("bGravar")->click();
            const QString diario = "SELECT %1 FROM DiarioParque WHERE Exploracao = 'A' AND Parque = 1";
            EXPECT_EQ(pasta.valor(diario.arg("PrecoRacao")).toDouble(), k.precoGuardado);
            EXPECT_EQ(pasta.valor(diario.arg("PesoRacao")).toDouble(), k.pesoGuardado);
            EXPECT_EQ(pasta.valor(diario.arg("ValorRacao")).toDouble(), racao);
            EXPECT_EQ(pasta.valor(diario.arg("ValorExtras")).toDouble(), k.extraGuardado);
            EXPECT_EQ(pasta.valor("SELECT PrecoRacao FROM Parques WHERE Exploracao = 'A' AND Numero = 1").toDouble(),
                      k.precoGuardado);
            // The window is destroyed, then the tables are cleared and Eira's price reset to 0.5
            // for the next case.
            janela.reset();
            pasta.exec("DELETE FROM DiarioParque");
            pasta.exec("DELETE FROM AnimaisLancamentosDiarios");
            pasta.exec("UPDATE Parques SET PrecoRacao = 0.5 WHERE Exploracao = 'A' AND Numero = 1");
        }
    }
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(RacaoDiariaJanela, MarksByDoubleClickAndSpaceFoldsBySumRows)
{
    abrir();
    const int cMarca = c("Calcular");
    grelha->setCurrentCell(linha("Poço [2]"), cMarca);
    // A double-click on the mark column toggles the mark; Space toggles it only while the current
    // cell is in that column.
    emit grelha->DblClick(linha("Poço [2]"), cMarca);
    EXPECT_TRUE(marcado("Poço [2]"));
    emit grelha->KeyPress(Qt::Key_Space);
    EXPECT_FALSE(marcado("Poço [2]"));
    emit grelha->KeyPress(Qt::Key_Space);
    EXPECT_TRUE(marcado("Poço [2]"));
    grelha->setCurrentCell(linha("Eira [1]"), c("Parque"));
    emit grelha->KeyPress(Qt::Key_Space);  // not on the mark
    // Space and double-click away from the mark column leave the pen unmarked.
    emit grelha->DblClick(linha("Eira [1]"), c("Parque"));
    EXPECT_FALSE(marcado("Eira [1]"));
    emit grelha->DblClick(0, cMarca);  // the heading: nothing
    EXPECT_TRUE(marcado("Poço [2]"));

    const int exploracao = linha("Norte [A]");
    // A double-click on a holding's sum row folds it, and a second one unfolds it.
    emit grelha->DblClick(exploracao, c("Parque"));
    EXPECT_EQ(g->IsCollapsed(exploracao), FlexGrid::Recolhido);
    emit grelha->DblClick(exploracao, c("Parque"));
    EXPECT_EQ(g->IsCollapsed(exploracao), FlexGrid::Expandido);

    // A pen marked with nothing typed posts zero amounts.
    janela->findChild<QDateEdit*>("DtDia")->setDate(QDate(2026, 11, 30));
    janela->findChild<QPushButton*>("bGravar")->click();
    // A marked pen posts even with nothing typed; its price is empty, so all amounts are zero, and
    // no question comes because no price changed.
    EXPECT_EQ(linhas("SELECT Exploracao, Parque, PesoRacao, ValorRacao, ValorExtras FROM DiarioParque"),
              (QStringList{"A|2|0|0|0"}));
    EXPECT_TRUE(mensagens.shown().isEmpty());
}

TEST_F(RacaoDiariaJanela, LevelZeroOnlyShowsAndMarks)
{
    nivelZero();
    abrir();
    // At level 0 saving is disabled and the three typed columns open no editor, but marking still
    // works.
    EXPECT_FALSE(janela->findChild<QPushButton*>("bGravar")->isEnabled());
    for (const char* coluna : {"Preco", "Peso", "ValorExtra"})
        EXPECT_FALSE(grelha->editar(linha("Eira [1]"), c(coluna))) << coluna;
    grelha->setCurrentCell(linha("Eira [1]"), c("Calcular"));
    emit grelha->KeyPress(Qt::Key_Space);
    EXPECT_TRUE(marcado("Eira [1]"));
}

TEST_F(RacaoDiariaJanela, TheCurrentColumnsHeadingIsBlue)
{
    abrir();
    grelha->setCurrentCell(linha("Eira [1]"), c("Peso"));
    // Peso sits under a group heading in row 0, and only its own sub-heading turns blue; both of
    // Efectivo's heading rows turn blue, and Peso's goes back to black.
    EXPECT_EQ(g->HeadingForeColor(1, c("Peso")), QColor(0, 0, 255));
    EXPECT_EQ(g->HeadingForeColor(0, c("Peso")), QColor(0, 0, 0));
    grelha->setCurrentCell(linha("Eira [1]"), c("Efectivo"));
    EXPECT_EQ(g->HeadingForeColor(0, c("Efectivo")), QColor(0, 0, 255));
    EXPECT_EQ(g->HeadingForeColor(1, c("Efectivo")), QColor(0, 0, 255));
    EXPECT_EQ(g->HeadingForeColor(1, c("Peso")), QColor(0, 0, 0));
}

TEST_F(RacaoDiariaJanela, TheFrameIsHeavyOnlyWhereAPenIsTyped)
{
    abrir();
    using Estilo = GrelhaFlex::EstiloFoco;
    // The frame is heavy only on a pen row in Preco, Peso or ValorExtra, the columns that take
    // typing; other columns and sum rows get the light frame.
    const struct {
        const char* linha;
        const char* coluna;
        Estilo estilo;
    } casos[] = {
        {"Eira [1]", "Preco", Estilo::Pesado},    {"Eira [1]", "Peso", Estilo::Pesado},
        {"Vale [1]", "ValorExtra", Estilo::Pesado}, {"Eira [1]", "Efectivo", Estilo::Leve},
        {"Eira [1]", "ValorTotal", Estilo::Leve}, {"Norte [A]", "Peso", Estilo::Leve},
        {"Dono [1]", "Preco", Estilo::Leve},
    };
    for (const auto& caso : casos) {
        grelha->setCurrentCell(linha(caso.linha), c(caso.coluna));
        EXPECT_EQ(grelha->FocusRect(), caso.estilo) << caso.linha << " " << caso.coluna;
    }
}

}  // namespace

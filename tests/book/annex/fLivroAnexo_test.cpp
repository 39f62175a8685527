// The annex window driven offscreen against a real work file: the load at
// the first activation with its history and deleted marks, paging and the
// page print, the animal columns, the search, which cells take an edit and
// what an edit accepts, the year pre-fill, the tooltip, and the save and
// close questions.
#include "book/annex/fLivroAnexo.h"

#include "book/annex/GrelhaAnexo.h"
#include "controls/grid/CabecalhoGrelha.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/Papeis.h"
#include "core/DateText.h"
#include "platform/print/Printer.h"
#include "tests/book/window/LivroFixture.h"
#include "tests/support/Fotografia.h"
#include "tests/support/ImpressoraTeste.h"
#include "tests/support/ScriptedMessages.h"
#include "ui/CorGuardada.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The exact texts the save and close questions must show, including their \r\n line breaks.
const QString confirmaGravacao = QStringLiteral("Confirma a gravação dos dados?");
const QString alterados = QStringLiteral("Os dados foram alterados...\r\n\r\nPretende efectuar a sua gravação?");

// Builds an annex window with a filled header against the fixture's work file, with helpers to add
// lines, read cells by column key and read a stored annex field. Message boxes and beeps go to
// mensagens.
class fLivroAnexo_ : public LivroFixture {
protected:
    // The load starts only once the window is shown, so this waits up to ten seconds for Carregado
    // before giving the window back.
    std::unique_ptr<fLivroAnexo> abrir(bool historico = false)
    {
        auto j = criar(historico);
        j->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return j->Carregado(); }, 10000));
        return j;
    }

    // Returns the window unshown, so its load has not begun. The title is the only thing set here
    // that differs with historico. Windows built with true show the LivrosHST lines, and windows
    // built with false leave them out.
    std::unique_ptr<fLivroAnexo> criar(bool historico)
    {
        auto j = std::make_unique<fLivroAnexo>();
        j->setWindowTitle(historico ? QStringLiteral("Livro Anexo (com Histórico)") : QStringLiteral("Livro Anexo"));
        JanelasDoLivro::CabecalhoLivro c;
        c.PropNumero = QString::number(dono);
        c.PropNome = QStringLiteral("Dono Sete");
        c.ExpMarca = marca();
        c.PropContribuinte = QStringLiteral("123456789");
        c.ExpDesignacao = QStringLiteral("Herdade");
        c.ExpLocProducao = QStringLiteral("Montemor-o-Novo");
        c.LivroNumero = QStringLiteral("L-1");
        c.LivroAnexo = QStringLiteral("A-1");
        c.DtAbertura = QStringLiteral("1-02-2003");
        j->PreencherCabecalho(c);
        return j;
    }

    void linhas(int de, int ate, const QString& sexo = QStringLiteral("F"), const QString& tabela = QStringLiteral("Livros"))
    {
        pasta.exec("BEGIN");
        for (int i = de; i <= ate; ++i)
            linha(i, QString("PT%1").arg(i, 6, 10, QChar('0')), {{"Sexo", sexo}}, tabela);
        pasta.exec("COMMIT");
    }

    // Columns are found by key, not position, because paging adds a column in front and shifts the
    // others by one.
    static int col(fLivroAnexo& j, const char* chave) { return j.flex()->ColIndex(QString::fromLatin1(chave)); }
    static QString celula(fLivroAnexo& j, int row, const char* chave) { return j.flex()->TextMatrix(row, col(j, chave)); }
    QVariant anexo(int linha, const char* campo)
    {
        return valor(QStringLiteral("SELECT %1 FROM LivrosAnexo WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?")
                         .arg(QString::fromLatin1(campo)),
                     {dono, marca(), linha});
    }

    ScriptedMessages mensagens;
};

TEST_F(fLivroAnexo_, HistoryAndDeletedLinesCarryTheirMarks)
{
    linhas(1, 30);
    pasta.exec("DELETE FROM Livros WHERE Linha IN (5, 12)");
    linha(5, "PTHIST5", {{"Sexo", "F"}}, "LivrosHST");
    linha(12, "PTHIST12", {{"Sexo", "F"}, {"LinhaEliminada", 1}}, "LivrosHST");
    linha(31, "PTDEL31", {{"LinhaEliminada", 1}, {"DtNascimento", "2004-03-05"}});
    pasta.exec("INSERT INTO LivrosAnexo (Proprietario, Exploracao, Linha, PremiosVacas1, PremiosVacas2) VALUES "
               "(?, ?, 1, 2001, 0)",
               {dono, marca()});
    auto j = abrir(true);
    EXPECT_EQ(j->flex()->Rows(), 2 + 31);
    EXPECT_EQ(j->pRegistos->text(), "Registos: 31");
    EXPECT_EQ(j->flex()->Cols(), 28);
    EXPECT_EQ(j->flex()->TextMatrix(0, 8), "Prémios de Vacas Aleitantes");
    EXPECT_EQ(j->flex()->TextMatrix(1, 6), "1ª Classe");
    EXPECT_EQ(j->flex()->ColKey(27), "IndemComp10");
    // Row 0 joins each group under one heading, row 1 keeps every "Ano"
    // apart, and the descriptive headings run down both rows.
    std::vector<QStringList> legendas;
    for (int c = 0; c < j->flex()->Cols(); ++c)
        legendas.push_back(j->flex()->headerData(c, Qt::Horizontal, grid::PapelCabecalhos).toStringList());
    std::vector<int> semUniao;
    for (const QVariant& v : j->flex()->headerData(0, Qt::Horizontal, grid::PapelLinhasSemUniao).toList())
        semUniao.push_back(v.toInt());
    using Bloco = CabecalhoGrelha::Bloco;
    const std::vector<Bloco> blocos = CabecalhoGrelha::Blocos(legendas, semUniao);
    EXPECT_EQ(std::count_if(blocos.begin(), blocos.end(), [](const Bloco& b) { return b.texto == "Ano"; }), 20);
    EXPECT_NE(std::find(blocos.begin(), blocos.end(), Bloco{8, 17, 0, 1, "Prémios de Vacas Aleitantes"}), blocos.end());
    EXPECT_NE(std::find(blocos.begin(), blocos.end(), Bloco{0, 0, 0, 2, "Sequência Numérica"}), blocos.end());
    // Row r holds line r - 1, so the lines in LivrosHST sit in their numbered places among the
    // current ones.
    for (int r = 2; r < j->flex()->Rows(); ++r)
        EXPECT_EQ(celula(*j, r, "Sequencia"), QString::number(r - 1)) << "history interleaved by line";
    EXPECT_EQ(celula(*j, 2, "PremiosVacas1"), "2001");
    EXPECT_EQ(celula(*j, 2, "PremiosVacas2"), "") << "0 shows empty";
    EXPECT_EQ(celula(*j, 3, "PremiosVacas1"), "") << "no annex record";
    EXPECT_EQ(celula(*j, 32, "DtNascimento"), DateText::shortDate(QDate(2004, 3, 5)));
    const QColor normal = j->flex()->CellForeColor(2, 0);
    for (int linha : {5, 12})
        for (int c = 0; c < 28; ++c)
            EXPECT_NE(j->flex()->CellForeColor(linha + 1, c), normal) << linha << " " << c;
    // The deleted lines carry a picture in column 0 and a struck-through font in every other
    // column, but not in column 0.
    for (int linha : {12, 31}) {
        EXPECT_FALSE(j->flex()->CellPicture(linha + 1, 0).isNull());
        EXPECT_FALSE(j->flex()->CellFontStrikethru(linha + 1, 0));
        for (int c = 1; c < 28; ++c)
            EXPECT_TRUE(j->flex()->CellFontStrikethru(linha + 1, c));
    }
    EXPECT_TRUE(j->flex()->CellPicture(2, 0).isNull());
    EXPECT_EQ(j->flex()->CellBackColor(2, 6), QColor(0, 255, 255));
    EXPECT_EQ(j->flex()->CellBackColor(2, 8), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(j->flex()->CellBackColor(2, 27), QColor(0, 255, 255));
    // After the load both buttons are enabled and the progress bar is hidden. The year box holds
    // the current year, and the current cell is row 2, column 1.
    EXPECT_TRUE(j->bSair->isEnabled() && j->bGravar->isEnabled());
    EXPECT_FALSE(j->Fita->isVisible());
    EXPECT_TRUE(j->cPaginar->isVisible() && j->AnoActual->isVisible());
    EXPECT_EQ(j->AnoActual->text(), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(j->Grelha->Row(), 2);
    EXPECT_EQ(j->Grelha->Col(), 1);
    // The first window is destroyed before the one without history is opened.
    j.reset();
    // Without history the two lines moved there are not shown; the mark
    // with its apostrophe is found all the same.
    auto sem = abrir(false);
    EXPECT_EQ(sem->flex()->Rows(), 2 + 29);
    EXPECT_EQ(sem->pRegistos->text(), "Registos: 29");
}

// With 400 lines the load lasts across several passes of the event loop, and the zero-interval
// timer tries to close the window on each pass. While aCarregar holds, the buttons are disabled,
// the status reads "A ler: " and the progress bar shows. Each close is ignored, so the window is
// still visible when the load ends. tentativas > 0 shows at least one close was really tried
// mid-load.
TEST_F(fLivroAnexo_, TheCloseBoxWaitsForTheLoad)
{
    linhas(1, 400);
    auto j = criar(false);
    int tentativas = 0;
    QTimer temporizador;
    QObject::connect(&temporizador, &QTimer::timeout, [&] {
        if (!j->aCarregar())
            return;
        EXPECT_FALSE(j->bSair->isEnabled());
        EXPECT_FALSE(j->bGravar->isEnabled());
        EXPECT_FALSE(j->cPaginar->isVisible());
        EXPECT_TRUE(j->pRegistos->text().startsWith("A ler: ")) << j->pRegistos->text().toStdString();
        EXPECT_TRUE(j->Fita->isVisible());
        j->close();
        ++tentativas;
    });
    temporizador.start(0);
    j->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return j->Carregado(); }, 10000));
    temporizador.stop();
    EXPECT_GT(tentativas, 0);
    EXPECT_TRUE(j->isVisible());
    EXPECT_EQ(j->flex()->Rows(), 402);
    EXPECT_EQ(j->pRegistos->text(), "Registos: 400");
}

// With no lines only the two heading rows remain. A search has nothing to find and beeps once, and
// saving nothing succeeds and writes no record.
TEST_F(fLivroAnexo_, AnEmptyBookLoadsNothingAndSearchOnlyBeeps)
{
    auto j = abrir();
    EXPECT_EQ(j->flex()->Rows(), 2);
    EXPECT_EQ(j->pRegistos->text(), "Registos: 0");
    j->bProcurar->click();
    EXPECT_EQ(mensagens.beeps(), 1);
    // Nothing to write is a success.
    EXPECT_TRUE(j->GravarAnexo());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LivrosAnexo").toInt(), 0);
}

// ImpressoraTeste stands in for the printer and Keep holds the pages for inspection. Each tick
// puts a "Pág" column in front, freezing two columns instead of one. Each untick removes it, and
// the page-print button follows the tick. Twenty-one lines go on a page: rows 2 to 22 are page 1,
// 23 to 43 page 2 and 44 to 46 page 3.
TEST_F(fLivroAnexo_, PagingNumbersTheRowsAndPrintsThePageOfTheCurrentRow)
{
    ImpressoraTeste impressora;
    prn::currentPrinter().setOutput(prn::Output::Keep);
    linhas(1, 45);
    auto j = abrir();
    EXPECT_FALSE(j->bImprimePagina->isEnabled());
    for (int vez = 0; vez < 2; ++vez) {
        j->cPaginar->click();
        EXPECT_TRUE(j->bImprimePagina->isEnabled());
        ASSERT_EQ(j->flex()->ColKey(0), "Pagina");
        EXPECT_EQ(j->flex()->TextMatrix(0, 0), "Pág");
        EXPECT_EQ(j->Grelha->FrozenCols(), 2);
        EXPECT_EQ(j->flex()->Cols(), 29);
        for (int r = 2; r <= 46; ++r)
            EXPECT_EQ(j->flex()->TextMatrix(r, 0), QString::number(r <= 22 ? 1 : r <= 43 ? 2 : 3)) << r;
        j->cPaginar->click();
        EXPECT_FALSE(j->bImprimePagina->isEnabled());
        EXPECT_EQ(j->flex()->Cols(), 28);
        EXPECT_EQ(j->flex()->ColKey(0), "Sequencia");
        EXPECT_EQ(j->Grelha->FrozenCols(), 1);
    }
    j->cPaginar->click();
    j->Grelha->setCurrentCell(45, 3);
    j->bImprimePagina->click();
    const auto paginas = prn::currentPrinter().lastDocument().pages;
    ASSERT_EQ(paginas.size(), 1u);
    QStringList t;
    for (const prn::TextItem& i : paginas[0].texts())
        t << i.text;
    EXPECT_TRUE(t.contains("Página: 3 de 3"));
    for (const char* n : {"43", "44", "45"})
        EXPECT_TRUE(t.contains(n)) << n;
    EXPECT_FALSE(t.contains("42"));
    EXPECT_EQ(mensagens.pending(), 0);
}

// A history row is drawn in the buttons' shadow, the system colour
// &H80000010, in every cell; a current row keeps the grid's text colour.
TEST_F(fLivroAnexo_, HistoryRowsAreDrawnInTheButtonShadowColour)
{
    const QColor sombra = CorGuardada::DoSistema(0x10).cor();
    // The shadow must differ from the disabled text colour, or the check below could not tell the
    // two apart.
    ASSERT_NE(sombra, QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
    linhas(1, 1);
    linha(2, "PTHIST2", {{"Sexo", "F"}}, "LivrosHST");
    auto j = abrir(true);
    ASSERT_EQ(j->flex()->Rows(), 2 + 2);
    for (int c = 0; c < j->flex()->Cols(); ++c) {
        EXPECT_EQ(j->flex()->CellForeColor(3, c).name().toStdString(), sombra.name().toStdString()) << c;
        EXPECT_NE(j->flex()->CellForeColor(2, c).name().toStdString(), sombra.name().toStdString()) << c;
    }
}

// Every year column takes its group's background on every kind of row
// (current, history, deleted), the descriptive columns none; paging puts
// the page numbers in blue in front and the backgrounds move with their
// columns.
TEST_F(fLivroAnexo_, EachYearColumnTakesItsGroupsBackground)
{
    linhas(1, 3);
    linha(4, "PTHIST4", {{"Sexo", "F"}}, "LivrosHST");
    linha(5, "PTDEL5", {{"LinhaEliminada", 1}});
    auto j = abrir(true);
    ASSERT_EQ(j->flex()->Rows(), 2 + 5);
    const QColor ciano(0, 255, 255);
    const QColor cinzento(0xE0, 0xE0, 0xE0);
    // Column bands before paging: 0 to 5 with no background (an invalid QColor), then bands in
    // cyan, grey and cyan.
    const struct {
        int primeiro, ultimo;
        QColor fundo;
    } faixas[] = {{0, 5, {}}, {6, 7, ciano}, {8, 17, cinzento}, {18, 27, ciano}};
    // The first pass checks the unpaged grid. The click then pages it, and the second pass expects
    // every band one column to the right with blue page numbers in column 0. The final click
    // unpages it again.
    for (const int desvio : {0, 1}) {
        for (int r = 2; r < j->flex()->Rows(); ++r) {
            for (const auto& f : faixas) {
                for (int c = f.primeiro; c <= f.ultimo; ++c)
                    EXPECT_EQ(j->flex()->CellBackColor(r, c + desvio), f.fundo) << desvio << " " << r << " " << c;
            }
            if (desvio == 1)
                EXPECT_EQ(j->flex()->CellForeColor(r, 0), QColor(0, 0, 255)) << r;
        }
        j->cPaginar->click();
    }
}

// Unticking cMostrar hides the five animal columns and disables the search, and ticking it shows
// them again. A search from the line-number column only beeps.
TEST_F(fLivroAnexo_, AnimalColumnsAndTheSearch)
{
    linhas(1, 3);
    auto j = abrir();
    j->cMostrar->click();
    for (const char* c : {"Auricular", "DtNascimento", "Sexo", "Raca", "AuricularMae"})
        EXPECT_TRUE(j->flex()->ColHidden(col(*j, c))) << c;
    EXPECT_FALSE(j->bProcurar->isEnabled());
    j->cMostrar->click();
    for (const char* c : {"Auricular", "DtNascimento", "Sexo", "Raca", "AuricularMae"})
        EXPECT_FALSE(j->flex()->ColHidden(col(*j, c))) << c;
    EXPECT_TRUE(j->bProcurar->isEnabled());
    // The line-number column cannot be searched.
    j->Grelha->setCurrentCell(3, 0);
    j->bProcurar->click();
    EXPECT_EQ(mensagens.beeps(), 1);
}

// editar reports whether an edit opened. The male columns take edits only for "M" or "m", the
// female ones only for "F" or "f", and "" and "X" take none. The current cell goes back to column
// 1 between tries. The same holds paged and unpaged.
TEST_F(fLivroAnexo_, WhichCellsTakeAnEdit)
{
    const std::vector<QString> sexos{"M", "m", "F", "f", "", "X"};
    for (std::size_t i = 0; i < sexos.size(); ++i)
        linha(int(i) + 1, QString("PT%1").arg(i), {{"Sexo", sexos[i]}});
    linha(7, "PTHIST", {{"Sexo", "F"}}, "LivrosHST");
    auto j = abrir(true);
    for (bool paginado : {false, true}) {
        SCOPED_TRACE(paginado);
        if (paginado)
            j->cPaginar->click();
        for (std::size_t i = 0; i < sexos.size(); ++i) {
            const int row = 2 + int(i);
            const bool macho = sexos[i].toUpper() == "M";
            const bool femea = sexos[i].toUpper() == "F";
            EXPECT_EQ(j->Grelha->editar(row, col(*j, "PremiosMachos1")), macho) << sexos[i].toStdString();
            j->Grelha->setCurrentCell(row, 1);
            EXPECT_EQ(j->Grelha->editar(row, col(*j, "PremiosMachos2")), macho) << sexos[i].toStdString();
            j->Grelha->setCurrentCell(row, 1);
            EXPECT_EQ(j->Grelha->editar(row, col(*j, "PremiosVacas1")), femea) << sexos[i].toStdString();
            j->Grelha->setCurrentCell(row, 1);
            EXPECT_EQ(j->Grelha->editar(row, col(*j, "IndemComp10")), femea) << sexos[i].toStdString();
            j->Grelha->setCurrentCell(row, 1);
        }
        // The history row, the descriptive and page columns never.
        EXPECT_FALSE(j->Grelha->editar(8, col(*j, "PremiosVacas1")));
        for (const char* c : {"Sequencia", "Auricular", "DtNascimento", "Sexo", "Raca", "AuricularMae"})
            EXPECT_FALSE(j->Grelha->editar(4, col(*j, c))) << c;
        if (paginado)
            EXPECT_FALSE(j->Grelha->editar(4, 0));
    }
    // Opening editors alone does not mark the data as changed.
    EXPECT_FALSE(j->DadosAlterados);
}

TEST_F(fLivroAnexo_, WhatAnEditAccepts)
{
    linhas(1, 1);
    auto j = abrir();
    struct Caso {
        const char* texto;
        bool aceite;
        const char* celula;
        int gravado;
    };
    // Years from 1900 to 9999 are accepted, and so are "0", "" and "abc", which leave an empty
    // cell and store 0. 1899, 10000 and -2001 are refused. The stored year is the leading number,
    // rounded: " 2001" and "2001abc" give 2001, and "2001.5" gives 2002.
    const Caso casos[] = {{"0", true, "", 0},          {"", true, "", 0},           {"abc", true, "", 0},
                          {"1899", false, nullptr, 0}, {"1900", true, "1900", 1900}, {"9999", true, "9999", 9999},
                          {"10000", false, nullptr, 0}, {" 2001", true, " 2001", 2001}, {"2001abc", true, "2001abc", 2001},
                          {"-2001", false, nullptr, 0}, {"2001.5", true, "2001.5", 2002}};
    const int c = col(*j, "PremiosVacas3");
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.texto);
        // Each case starts from a cell holding 1950 with no pending change, so a refusal can be
        // seen to leave both untouched.
        j->flex()->setTextMatrix(2, c, "1950");
        j->DadosAlterados = false;
        QString texto = QString::fromUtf8(k.texto);
        const auto v = j->Grelha->Validar(2, c, texto);
        EXPECT_EQ(v == GrelhaFlex::Validacao::Aceite, k.aceite);
        EXPECT_EQ(j->DadosAlterados, k.aceite);
        if (!k.aceite) {
            EXPECT_EQ(j->flex()->TextMatrix(2, c), "1950") << "a refused edit changes nothing";
            continue;
        }
        EXPECT_EQ(j->flex()->TextMatrix(2, c), QString::fromUtf8(k.celula));
        ASSERT_TRUE(j->GravarAnexo());
        EXPECT_FALSE(j->DadosAlterados);
        EXPECT_EQ(anexo(1, "PremiosVacas3").toInt(), k.gravado);
    }
}

// The year box pre-fills the editor of an empty cell only. The cell changes only when the edit is
// confirmed, and a cell that already holds a year keeps it. A pre-filled "05" is refused on
// confirm and its editor stays open. Unticking cAnoActual disables the box and stops the pre-fill;
// ticking it again enables it with yellow text.
TEST_F(fLivroAnexo_, TheYearBoxPrefillsAnEmptyCell)
{
    linhas(1, 2);
    auto j = abrir();
    const int c = col(*j, "PremiosVacas1");
    auto editor = [&](int row) {
        j->Grelha->setCurrentCell(row, 1);
        EXPECT_TRUE(j->Grelha->editar(row, c));
        auto* caixa = qobject_cast<QLineEdit*>(j->Grelha->editorAberto());
        return caixa;
    };
    j->AnoActual->setText("2005");
    QLineEdit* caixa = editor(2);
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->text(), "2005");
    EXPECT_EQ(j->flex()->TextMatrix(2, c), "") << "the cell changes only when the edit is accepted";
    j->Grelha->confirmarEditor(caixa, false);
    EXPECT_EQ(j->flex()->TextMatrix(2, c), "2005");
    EXPECT_TRUE(j->DadosAlterados);
    // A cell that holds a year keeps it.
    j->AnoActual->setText("2006");
    caixa = editor(2);
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->text(), "2005");
    QTest::keyClick(caixa, Qt::Key_Escape);
    // A two-digit year box: the pre-filled edit is refused at its end.
    j->AnoActual->setText("05");
    caixa = editor(3);
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->text(), "05");
    j->Grelha->confirmarEditor(caixa, false);
    EXPECT_EQ(j->Grelha->editorAberto(), caixa) << "the editor stays open";
    EXPECT_EQ(j->flex()->TextMatrix(3, c), "");
    caixa->setText("2007");
    j->Grelha->confirmarEditor(caixa, false);
    EXPECT_EQ(j->flex()->TextMatrix(3, c), "2007");
    // Unticked: the box is disabled and nothing is pre-filled.
    j->cAnoActual->click();
    EXPECT_FALSE(j->AnoActual->isEnabled());
    j->flex()->setTextMatrix(3, c, QString());
    caixa = editor(3);
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->text(), "");
    QTest::keyClick(caixa, Qt::Key_Escape);
    j->cAnoActual->click();
    EXPECT_TRUE(j->AnoActual->isEnabled());
    EXPECT_EQ(j->AnoActual->palette().color(QPalette::Text), QColor(255, 255, 0));
    // Cleared so the window ends the test with no pending change, as ClosingWithChanges also does.
    j->DadosAlterados = false;
}

// Row 2, the first data row, and column 0 leave the tooltip as it was. In row 3 the long race,
// wider than its column, becomes the tooltip, and in row 4 the short "MT" sets it empty.
TEST_F(fLivroAnexo_, TheTooltipShowsATextWiderThanItsColumn)
{
    linha(1, "PT1", {{"Raca", "CRUZADO DE CARNE DE RAÇA MUITO COMPRIDA"}});
    linha(2, "PT2", {{"Raca", "CRUZADO DE CARNE DE RAÇA MUITO COMPRIDA"}});
    linha(3, "PT3", {{"Raca", "MT"}});
    auto j = abrir();
    const int raca = col(*j, "Raca");
    j->Grelha->setToolTip("antes");
    j->DicaCelula(2, raca);
    EXPECT_EQ(j->Grelha->toolTip(), "antes") << "the first data row gets none";
    j->DicaCelula(3, 0);
    EXPECT_EQ(j->Grelha->toolTip(), "antes") << "nor the line number";
    j->DicaCelula(3, raca);
    EXPECT_EQ(j->Grelha->toolTip(), "CRUZADO DE CARNE DE RAÇA MUITO COMPRIDA");
    j->DicaCelula(4, raca);
    EXPECT_EQ(j->Grelha->toolTip(), "");
}

// Answering No to the save question writes nothing and keeps the change pending. Answering Yes
// gives every current line a record, with 0 where nothing was typed. Closing afterwards asks
// nothing because no change is pending.
TEST_F(fLivroAnexo_, SaveButtonAsksFirst)
{
    linhas(1, 2);
    auto j = abrir();
    QString ano = QStringLiteral("2003");
    j->Grelha->Validar(2, col(*j, "PremiosVacas2"), ano);
    mensagens.expect(confirmaGravacao, msg::Answer::No)
        .exactly()
        .withTitle("Gravação de Livro Anexo")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton1);
    j->bGravar->click();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LivrosAnexo").toInt(), 0);
    EXPECT_TRUE(j->DadosAlterados);
    mensagens.expect(confirmaGravacao, msg::Answer::Yes);
    j->bGravar->click();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LivrosAnexo").toInt(), 2) << "every current line gets its record";
    EXPECT_EQ(anexo(1, "PremiosVacas2").toInt(), 2003);
    EXPECT_EQ(anexo(2, "PremiosVacas2").toInt(), 0);
    EXPECT_FALSE(j->DadosAlterados);
    // Closing with nothing changed asks nothing.
    j->bSair->click();
    EXPECT_FALSE(j->isVisible());
    EXPECT_EQ(mensagens.pending(), 0);
}

// Closing with a change asks first. Yes saves and closes, No closes without saving, and Cancel
// stays open. Yes with a failing row shows the error, writes nothing and keeps the change pending.
// It also leaves the window open with the progress bar hidden and cMostrar shown again.
TEST_F(fLivroAnexo_, ClosingWithChanges)
{
    linhas(1, 3);
    struct Caso {
        msg::Answer resposta;
        bool falha;
        bool fechada;
        int gravado;
    };
    for (const Caso& c : {Caso{msg::Answer::Yes, false, true, 2004}, Caso{msg::Answer::No, false, true, 0},
                          Caso{msg::Answer::Cancel, false, false, 0}, Caso{msg::Answer::Yes, true, false, 0}}) {
        // The trace value joins the answer and the failure flag, e.g. Yes with failure gives
        // answer * 10 + 1.
        SCOPED_TRACE(int(c.resposta) * 10 + int(c.falha));
        pasta.exec("DELETE FROM LivrosAnexo");
        pasta.exec("DROP TRIGGER IF EXISTS recusar");
        if (c.falha)
            pasta.exec("CREATE TRIGGER recusar BEFORE INSERT ON LivrosAnexo WHEN NEW.Linha = 3 "
                       "BEGIN SELECT RAISE(ABORT, 'linha recusada'); END");
        auto j = abrir();
        QString ano = QStringLiteral("2004");
        j->Grelha->Validar(2, col(*j, "PremiosVacas2"), ano);
        mensagens.expect(alterados, c.resposta)
            .exactly()
            .withTitle("Alteração de Dados")
            .withStyle(msg::YesNoCancel | msg::Question | msg::DefaultButton1);
        if (c.falha)
            mensagens.expect("Ocorreu o erro: ")
                .withTitle("Gravação de Livro Anexo")
                .withStyle(msg::OKOnly | msg::Exclamation);
        j->close();
        EXPECT_EQ(j->isVisible(), !c.fechada);
        EXPECT_EQ(mensagens.pending(), 0);
        EXPECT_EQ(anexo(1, "PremiosVacas2").toInt(), c.gravado);
        if (c.falha) {
            EXPECT_EQ(valor("SELECT COUNT(*) FROM LivrosAnexo").toInt(), 0) << "all or nothing";
            EXPECT_TRUE(j->DadosAlterados);
            EXPECT_FALSE(j->Fita->isVisible());
            EXPECT_TRUE(j->cMostrar->isVisible());
        }
        // Cleared so the window is destroyed without a pending change.
        j->DadosAlterados = false;
    }
}

// At any requested size the window keeps a minimum of 7245 by 4320 twips and a 135-twip margin on
// both sides of the grid. The buttons share one row above the status bar, and the paging box sits
// below the grid.
TEST_F(fLivroAnexo_, LayoutKeepsItsMarginsAndMinimumSize)
{
    auto j = abrir();
    for (const QSize& tamanho : {QSize(100, 100), QSize(900, 500), QSize(1400, 800)}) {
        j->resize(tamanho);
        QApplication::processEvents();
        EXPECT_GE(j->width(), Twips::px(7245));
        EXPECT_GE(j->height(), Twips::px(4320));
        EXPECT_EQ(j->Grelha->x(), Twips::px(135));
        EXPECT_EQ(j->width() - j->Grelha->x() - j->Grelha->width(), Twips::px(135));
        EXPECT_LT(j->bSair->y() + j->bSair->height(), j->Estado->y());
        EXPECT_EQ(j->bGravar->y(), j->bSair->y());
        EXPECT_EQ(j->bImprimePagina->x(), Twips::px(135));
        EXPECT_GT(j->cPaginar->y(), j->Grelha->y() + j->Grelha->height());
    }
}

TEST_F(fLivroAnexo_, Screenshot)
{
    const char* racas[] = {"MERTOLENGA", "ALENTEJANA", "CRUZADO CARNE", "LIMOUSINE"};
    pasta.exec("BEGIN");
    for (int i = 1; i <= 30; ++i) {
        const QString tabela = i == 5 || i == 12 ? QStringLiteral("LivrosHST") : QStringLiteral("Livros");
        linha(i, QString("PT%1").arg(400000000 + i * 7919, 12, 10, QChar('0')),
              {{"Sexo", i % 3 ? "F" : "M"}, {"DtNascimento", QDate(2001, 1, 1).addDays(i * 37)},
               {"Raca", racas[i % 4]}, {"LinhaEliminada", i == 9 ? 1 : 0},
               {"AuricularMae", QString("PT%1").arg(300000000 + i * 104729, 12, 10, QChar('0'))}},
              tabela);
        pasta.exec("INSERT INTO LivrosAnexo (Proprietario, Exploracao, Linha, PremiosMachos1, PremiosVacas1, "
                   "PremiosVacas2, IndemComp1, IndemComp2) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {dono, marca(), i, i % 3 ? 0 : 2002, i % 3 ? 2001 : 0, i % 3 && i % 2 ? 2002 : 0, 2001 + i % 2,
                    i % 4 ? 2003 : 0});
    }
    pasta.exec("COMMIT");
    auto j = abrir(true);
    j->cPaginar->click();
    j->resize(1000, 560);
    guardarImagem(*j, QStringLiteral("fLivroAnexo"));
}

}  // namespace

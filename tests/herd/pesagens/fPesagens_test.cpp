// The weighings and forecasts window driven as a user drives it, offscreen.
#include "herd/pesagens/fPesagens.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/grid/FlexGrid.h"
#include "data/lookups/Relogio.h"
#include "herd/pesagens/GrelhaPesagens.h"
#include "platform/print/PageRecord.h"
#include "platform/print/PrintSetup.h"
#include "tests/support/NumerosTeste.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/PrinterFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using msg::Answer;

namespace {

// The worked example: PT1 weighed 250 kg on 1 March 2023 growing 1.2 a day,
// PT2 never weighed, PT3 weighed with no growth of a breed growing 0.5.
class PrevisoesPesagens : public PrinterTest {
protected:
    // Held in an optional so it is built after PrinterTest::SetUp and destroyed in TearDown before
    // the printer fixture is torn down.
    std::optional<PastaGerada> pasta;
    ScriptedMessages mensagens;

    void SetUp() override
    {
        PrinterTest::SetUp();
        pasta.emplace();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        // A fixed today of 2023-03-11 makes the forecasts repeatable. PT1's PesoCalc is 250 + 1.2
        // × 10 days = 262, and the default DtSaida is that date.
        Relogio::Fixar(QDate(2023, 3, 11));
        pasta->exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Ana')");
        pasta->exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (1, 'M''ONTE', 'Monte')");
        // Only breed 2 has a growth (0.5). Every other breed gets NULL, so PT1 and PT2 of breed 1
        // have no breed growth to fall back on.
        pasta->exec("UPDATE TbRacas SET Crescimento = CASE Codigo WHEN 2 THEN 0.5 ELSE NULL END");
        pasta->exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao, Parque, Raca, DtNascimento)"
                    " VALUES ('PT1', 1, 'M''ONTE', 1, 1, 1, '2023-01-15'), ('PT2', 1, 'M''ONTE', 1, 1, 1, NULL),"
                    " ('PT3', 1, 'M''ONTE', 1, 1, 2, NULL)");
        // PT3's stored growth is 0, which the window replaces with breed 2's 0.5 for its forecasts
        // while leaving the growth cell empty.
        pasta->exec("INSERT INTO AnimaisPesagens (Detentor, Exploracao, Auricular, DtPesagem, Peso, Crescimento)"
                    " VALUES (1, 'M''ONTE', 'PT1', '2023-03-01', 250, 1.2), (1, 'M''ONTE', 'PT3', '2023-03-01', 300, 0)");
    }

    void TearDown() override
    {
        pasta.reset();
        QLocale::setDefault(QLocale::c());
        PrinterTest::TearDown();
    }

    std::unique_ptr<fPesagens> abrir()
    {
        auto j = std::make_unique<fPesagens>(nullptr, printer());
        j->show();
        QApplication::setActiveWindow(j.get());
        return j;
    }

    // The default target date 2023-03-31 gives PT1 a PesoData of 250 + 1.2 × 30 = 286.
    static void ler(fPesagens& j, const QString& alvo, const QDate& data = QDate(2023, 3, 31))
    {
        j.Proprietario->setmValorNumero(1);
        j.Exploracao->setmValorCodigo("M'ONTE");
        j.txtPeso->setText(alvo);
        j.DtSaida->setDate(data);
        j.bLerAnimais->click();
    }

    static int linha(fPesagens& j, const QString& auricular)
    {
        FlexGrid& g = j.Grelha->g();
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (g.TextMatrix(r, g.ColIndex("Auricular")) == auricular)
                return r;
        return -1;
    }

    static QString celula(fPesagens& j, const QString& auricular, const char* chave)
    {
        return j.Grelha->g().TextMatrix(linha(j, auricular), j.Grelha->col(chave));
    }

    // A flagged cell carries a picture. The check here also requires that flagged cells, and only
    // they, are bold.
    static bool assinalada(fPesagens& j, const QString& auricular, const char* chave)
    {
        const FlexGrid& g = j.Grelha->g();
        const int r = linha(j, auricular);
        const int c = j.Grelha->col(chave);
        const bool imagem = !g.CellPicture(r, c).isNull();
        EXPECT_EQ(imagem, g.CellFontBold(r, c)) << "a flag shows its text in bold";
        return imagem;
    }

    // Sends the focus event straight to the widget, so its focus handlers run without any real
    // change of focus.
    static void focar(QWidget* w, QEvent::Type tipo)
    {
        QFocusEvent e(tipo);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(PrevisoesPesagens, StatesAndCaptions)
{
    auto j = abrir();
    EXPECT_EQ(j->windowTitle(), "Tratamento de Pesagens");
    EXPECT_EQ(j->bLerAnimais->text(), "Ler Animais >>");
    EXPECT_EQ(j->txtPeso->text(), "0");
    EXPECT_EQ(j->DtSaida->date(), QDate(2023, 3, 11));
    EXPECT_TRUE(j->impressora->text().startsWith("Impressora: Laser Escritorio em USB001"));
    EXPECT_EQ(j->Grelha->g().Cols(), 12);
    // With a target of 400, reading makes the target read-only, locks the criteria and reads all
    // three animals.
    ler(*j, "400");
    EXPECT_EQ(j->bLerAnimais->text(), "<< &Outras Pesagens");
    EXPECT_TRUE(j->txtPeso->isReadOnly());
    EXPECT_TRUE(j->Exploracao->Locked());
    EXPECT_FALSE(j->DtSaida->isEnabled());
    EXPECT_EQ(j->registos->text(), "Registos: 3");
    // Returning to the criteria makes the target editable again and leaves the grid with its two
    // rows.
    j->bLerAnimais->click();
    EXPECT_EQ(j->bLerAnimais->text(), "&Ler Animais >>");
    EXPECT_FALSE(j->txtPeso->isReadOnly());
    EXPECT_TRUE(j->DtSaida->isEnabled());
    EXPECT_EQ(j->Grelha->g().Rows(), 2);
}

TEST_F(PrevisoesPesagens, ThePrinterSetUpRewritesThePanelEitherWay)
{
    auto j = abrir();
    const auto naConfiguracao = [](bool aceitar) {
        // The click runs the setup dialog modally, so the selection is scheduled with a zero timer
        // that fires once the dialog's loop runs. It picks "Matricial Armazem", then accepts or
        // rejects.
        QTimer::singleShot(0, [aceitar] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<prn::PrintSetupDialog*>(w); d && d->isVisible()) {
                    auto* lista = d->findChild<QComboBox*>(QStringLiteral("impressoras"));
                    lista->setCurrentIndex(lista->findText(QStringLiteral("Matricial Armazem")));
                    aceitar ? d->accept() : d->reject();
                }
        });
    };
    naConfiguracao(false);
    j->bConfPRN->click();
    // Even a rejected dialog rewrites the panel, now with the orientation appended, while keeping
    // the old printer.
    EXPECT_EQ(j->impressora->text(), "Impressora: Laser Escritorio em USB001 (Vertical)");
    naConfiguracao(true);
    j->bConfPRN->click();
    EXPECT_EQ(j->impressora->text(), "Impressora: Matricial Armazem (Vertical)");
    EXPECT_TRUE(j->bConfPRN->isEnabled());
}

TEST_F(PrevisoesPesagens, TheWorkedExampleAndItsTargetReached)
{
    auto j = abrir();
    // Target 400: PT1 needs (400 − 250) / 1.2 = 125 days from 01/03/2023, giving 04/07/2023. PT3
    // needs (400 − 300) / 0.5 = 200 days, giving 17/09/2023, and its PesoCalc is 300 + 0.5 × 10 =
    // 305.
    ler(*j, "400");
    EXPECT_EQ(celula(*j, "PT1", "DtPesagem"), "01/03/2023");
    EXPECT_EQ(celula(*j, "PT1", "Peso"), "250,000");
    EXPECT_EQ(celula(*j, "PT1", "Crescimento"), "1,200");
    EXPECT_EQ(celula(*j, "PT1", "PesoCalc"), "262,000");
    EXPECT_EQ(celula(*j, "PT1", "DtSaida"), "04/07/2023");
    EXPECT_EQ(celula(*j, "PT1", "PesoData"), "286,000");
    EXPECT_EQ(celula(*j, "PT1", "Idade"), "1");
    EXPECT_FALSE(assinalada(*j, "PT1", "PesoCalc"));
    EXPECT_FALSE(assinalada(*j, "PT1", "DtSaida"));
    // Never weighed: nothing in the six cells, nothing flagged.
    for (const char* chave : {"DtPesagem", "Peso", "Crescimento", "PesoCalc", "DtSaida", "PesoData"})
        EXPECT_EQ(celula(*j, "PT2", chave), "") << chave;
    // No growth of its own: the breed's for the forecasts, the cell empty.
    EXPECT_EQ(celula(*j, "PT3", "Crescimento"), "");
    EXPECT_EQ(celula(*j, "PT3", "PesoCalc"), "305,000");
    EXPECT_EQ(celula(*j, "PT3", "DtSaida"), "17/09/2023");

    j->bLerAnimais->click();
    // Target 260: PT1's PesoCalc of 262 already passes it, so PesoCalc and DtSaida are flagged,
    // and the date is eight days after the weighing (10 / 1.2 ≈ 8.33).
    ler(*j, "260");
    EXPECT_TRUE(assinalada(*j, "PT1", "PesoCalc"));
    EXPECT_TRUE(assinalada(*j, "PT1", "DtSaida"));
    EXPECT_EQ(celula(*j, "PT1", "DtSaida"), "09/03/2023");
    EXPECT_FALSE(assinalada(*j, "PT1", "PesoData"));
    EXPECT_FALSE(assinalada(*j, "PT2", "PesoCalc"));
}

TEST_F(PrevisoesPesagens, ASecondReadingGivesTheSameGrid)
{
    auto j = abrir();
    const auto grelha = [&] {
        const FlexGrid& g = j->Grelha->g();
        QStringList linhas;
        // Each cell is recorded with "*" when bold, so the comparison also covers the flags.
        for (int r = 0; r < g.Rows(); ++r) {
            QStringList celulas;
            for (int c = 0; c < g.Cols(); ++c)
                celulas << g.TextMatrix(r, c) + (g.CellFontBold(r, c) ? "*" : "");
            linhas << celulas.join(u'|');
        }
        return linhas;
    };
    ler(*j, "260");
    const QStringList primeira = grelha();
    // Going back and reading again reuses the criteria left in the controls. The grid, two rows
    // above three animals, must come out identical.
    j->bLerAnimais->click();
    j->bLerAnimais->click();
    EXPECT_EQ(grelha(), primeira);
    EXPECT_EQ(primeira.size(), 5);
}

TEST_F(PrevisoesPesagens, TheTargetWeightShowsItsBareNumberWhileTyped)
{
    auto j = abrir();
    // On leaving, the number at the start of the text is kept and shown with three places ("abc"
    // becomes 0). On entering, the bare number returns without its trailing zeros.
    const struct {
        const char* digitado;
        const char* aSair;
        const char* aEntrar;
    } casos[] = {{"250kg", "250,000", "250"}, {"abc", "0,000", "0"}, {"12,5", "12,500", "12,5"},
                 {"7.25 kg", "7,250", "7,25"}};
    for (const auto& c : casos) {
        j->txtPeso->setText(c.digitado);
        focar(j->txtPeso, QEvent::FocusOut);
        EXPECT_EQ(j->txtPeso->text(), c.aSair) << c.digitado;
        focar(j->txtPeso, QEvent::FocusIn);
        EXPECT_EQ(j->txtPeso->text(), c.aEntrar) << c.digitado;
    }
}

TEST_F(PrevisoesPesagens, TheListingQuestionHasThreeAnswersAndEveryRowShowsAfter)
{
    auto j = abrir();
    ler(*j, "400");
    const struct {
        Answer resposta;
        QString total;  // none: nothing printed
    } casos[] = {{Answer::Yes, "2"}, {Answer::No, "3"}, {Answer::Cancel, ""}};
    for (const auto& c : casos) {
        mensagens.expect("Pretende a listagem apenas dos animais que têm pesagens lançadas?", c.resposta)
            .exactly()
            .withTitle("Listagem de Pesagens")
            .withStyle(msg::YesNoCancel | msg::Information | msg::DefaultButton1);
        // Clearing the title before each click shows whether that click printed anything.
        printer().setDocumentTitle("");
        j->bListagem->click();
        EXPECT_EQ(printer().DocumentTitle().isEmpty(), c.total.isEmpty());
        if (!c.total.isEmpty()) {
            const auto& paginas = printer().lastDocument().pages;
            ASSERT_FALSE(paginas.empty());
            QStringList textos;
            for (const prn::TextItem& t : paginas.back().texts())
                textos << t.text;
            // The total is the text item that follows its label on the last page.
            const qsizetype i = textos.indexOf("Total de Registos Listados: ");
            ASSERT_GE(i, 0);
            EXPECT_EQ(textos.value(i + 1), c.total);
        }
        // Rows hidden for a weighed-only listing must all be shown again afterwards, both in the
        // FlexGrid and in the view.
        const FlexGrid& g = j->Grelha->g();
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            EXPECT_FALSE(g.RowHidden(r));
        for (int r = 0; r < j->Grelha->model()->rowCount(); ++r)
            EXPECT_FALSE(j->Grelha->isRowHidden(r));
    }
}

// The target weight typed grouped, as the lists show numbers, is read whole.
TEST(PesoAlvo, AGroupedWeightReadsAsItsValue)
{
    // fPesagens::NumeroInicial is checked under every locale, both on the text as the lists show
    // it and on its typed form.
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        for (const NumeroMostrado& m : NumerosMostrados) {
            for (const QString& texto : {m.texto(), m.digitado()})
                EXPECT_EQ(fPesagens::NumeroInicial(texto), m.valor) << local << " " << texto.toStdString();
        }
    }
}

}  // namespace

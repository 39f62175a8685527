// Correcting the entry data of an animal entered without a document: the
// initial entry always takes the new values; the book line of type 999 and
// its change log only what really changed; one write transaction.
#include "book/upkeep/fAnimalEntrada.h"

#include "book/upkeep/DadosEntrada.h"
#include "book/upkeep/Identificacao.h"
#include "masters/owners/DataComVisto.h"
#include "tests/book/window/LivroFixture.h"
#include "tests/support/Fotografia.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QCheckBox>
#include <QTimer>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

using msg::Answer;

// Built on LivroFixture's owner, holding and book; adds one animal, PTX, entered without a
// document, so every test below starts from the same initial entry and the same book line.
class DadosEntrada_ : public LivroFixture {
protected:
    void SetUp() override
    {
        LivroFixture::SetUp();
        // The initial entry every case is measured against: guide G1, date 2020-05-06, origin
        // ORIG. The first test resets to exactly these values before each case.
        pasta.exec("INSERT INTO GuiasIniciais (Proprietario, Exploracao, Linha, Auricular, GuiaEntrada, DtEntrada, "
                   "ExpOrigem) VALUES (?, ?, 1, 'PTX', 'G1', '2020-05-06', 'ORIG')",
                   {dono, marca()});
        linha(4, "PTX",
              {{"EntDocumento", "G1"}, {"EntDocumentoData", "2020-05-06"}, {"EntDataEntrada", "2020-05-06"},
               {"EntExploracao", "ORIG"}, {"EntDocumentoTipo", 999}});
    }

    // The fields go in the order Alteracao takes them: owner, holding, ear tag, guide, date,
    // origin, and whether changes are logged.
    DadosEntrada::Alteracao alteracao(const QString& guia, const QDate& data, const QString& origem, bool registar)
    {
        return {dono, marca(), "PTX", guia, data, origem, registar};
    }
    // A single entry row is expected, so joining with nothing gives that row's text. As the
    // expected strings show, fields are split by "|" and a null shows as "<null>".
    QString inicial() { return pasta.linhas("SELECT GuiaEntrada, DtEntrada, ExpOrigem FROM GuiasIniciais").join(""); }
    QString livro()
    {
        // Both date columns are read because a new date is expected in EntDocumentoData and in
        // EntDataEntrada alike.
        return pasta.linhas("SELECT EntDocumento, EntDocumentoData, EntDataEntrada, EntExploracao FROM Livros").join("");
    }
    QStringList log()
    {
        // One string per logged cell, in the order the rows were written.
        return pasta.linhas("SELECT Linha, Campo, ValorAnt, ValorPos, Obs FROM LivrosAlt ORDER BY ID");
    }
};

TEST_F(DadosEntrada_, WhatIsWrittenAndLogged)
{
    struct Caso {
        const char* nome;
        DadosEntrada::Alteracao a;
        QString inicial;
        QString livro;
        // How many cells are expected in LivrosAlt after the case.
        int registos;
    };
    // In "case only" the initial entry takes the lower-case text as given, while the book keeps
    // G1/ORIG and nothing is logged, so a difference of case alone is not a change to the book. An
    // emptied date counts twice because it sits in both date columns: "date emptied" gives 2, "all
    // changed" 4. With registar false the same four changes are written but not logged.
    const QList<Caso> casos = {
        {"case only", alteracao("g1", QDate(2020, 5, 6), "orig", true), "g1|2020-05-06|orig",
         "G1|2020-05-06|2020-05-06|ORIG", 0},
        {"same date, new guide", alteracao("G2", QDate(2020, 5, 6), "ORIG", true), "G2|2020-05-06|ORIG",
         "G2|2020-05-06|2020-05-06|ORIG", 1},
        {"date emptied", alteracao("G1", QDate(), "ORIG", true), "G1|<null>|ORIG", "G1|<null>|<null>|ORIG", 2},
        {"all changed", alteracao("G3", QDate(2021, 1, 2), "NOVA", true), "G3|2021-01-02|NOVA",
         "G3|2021-01-02|2021-01-02|NOVA", 4},
        {"all changed, not logged", alteracao("G3", QDate(2021, 1, 2), "NOVA", false), "G3|2021-01-02|NOVA",
         "G3|2021-01-02|2021-01-02|NOVA", 0},
    };
    ScriptedMessages mensagens;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case writes, so the initial entry, book line and log are put back first; otherwise
        // a case would be compared against the previous case's values.
        pasta.exec("UPDATE GuiasIniciais SET GuiaEntrada = 'G1', DtEntrada = '2020-05-06', ExpOrigem = 'ORIG'");
        pasta.exec("UPDATE Livros SET EntDocumento = 'G1', EntDocumentoData = '2020-05-06', EntDataEntrada = "
                   "'2020-05-06', EntExploracao = 'ORIG'");
        pasta.exec("DELETE FROM LivrosAlt");
        EXPECT_EQ(DadosEntrada::Gravar(c.a), DadosEntrada::Resultado::Gravado);
        EXPECT_EQ(inicial(), c.inicial);
        EXPECT_EQ(livro(), c.livro);
        EXPECT_EQ(log().size(), c.registos);
        for (const QString& l : log())
            EXPECT_TRUE(l.startsWith("4|") && l.endsWith("|Alteração de Lançamentos Iniciais")) << l.toStdString();
    }
}

// The Campo names logged are the book's own column names, one per changed cell; an emptied date
// logs an empty ValorPos.
TEST_F(DadosEntrada_, TheLoggedCellsAreTheBooksKeys)
{
    ScriptedMessages mensagens;
    EXPECT_EQ(DadosEntrada::Gravar(alteracao("G3", QDate(), "NOVA", true)), DadosEntrada::Resultado::Gravado);
    EXPECT_EQ(pasta.linhas("SELECT Campo, ValorPos FROM LivrosAlt ORDER BY ID"),
              (QStringList{"EntDocumento|G3", "EntDocumentoData|", "EntDataEntrada|", "EntExploracao|NOVA"}));
}

// A missing book line does not stop the initial entry being saved; with no book line there is
// nothing to log. A missing initial entry is refused with a message and SemLancamento.
TEST_F(DadosEntrada_, AnEntryGoneOrABookLineMissing)
{
    ScriptedMessages mensagens;
    pasta.exec("DELETE FROM Livros");
    EXPECT_EQ(DadosEntrada::Gravar(alteracao("G9", QDate(), "X", true)), DadosEntrada::Resultado::Gravado);
    EXPECT_EQ(inicial(), "G9|<null>|X");
    EXPECT_TRUE(log().isEmpty());
    pasta.exec("DELETE FROM GuiasIniciais");
    mensagens.expect("Este animal não consta de Lançamentos Iniciais\r\nneste Proprietário/Exploração!...")
        .exactly()
        .withTitle("Alterar Dados de Entrada");
    EXPECT_EQ(DadosEntrada::Gravar(alteracao("G8", QDate(), "X", true)), DadosEntrada::Resultado::SemLancamento);
}

TEST_F(DadosEntrada_, AFailureRollsBackTheEntryTheLineAndTheLog)
{
    // The trigger makes every update of Livros fail, so the save fails after the initial entry may
    // already have been changed.
    pasta.exec("CREATE TRIGGER recusa BEFORE UPDATE ON Livros BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    ScriptedMessages mensagens;
    mensagens.expect("Alteração Cancelada!...").withTitle("Alterar Dados de Entrada");
    EXPECT_EQ(DadosEntrada::Gravar(alteracao("G3", QDate(), "NOVA", true)), DadosEntrada::Resultado::Falhou);
    // The initial entry is back at its set-up values and the log stays empty: the entry, the line
    // and the log share one transaction.
    EXPECT_EQ(inicial(), "G1|2020-05-06|ORIG");
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(DadosEntrada_, TheWindowShowsTheEntryAndSavesAfterTheQuestion)
{
    ScriptedMessages mensagens;
    fAnimalEntrada f;
    f.MyAuricular = "PTX";
    f.show();
    EXPECT_EQ(f.Auricular->text(), "PTX");
    EXPECT_EQ(f.identificacao->PropNome->text(), "Dono Sete");
    EXPECT_EQ(f.identificacao->ExpMarca->text(), marca());
    EXPECT_EQ(f.GuiaEntradaNew->text(), "G1");
    EXPECT_EQ(f.DtEntradaNew->Valor(), QDate(2020, 5, 6));
    // The spaces typed around G5 are not saved: the stored guide is "G5".
    f.GuiaEntradaNew->setText("  G5 ");
    f.chkRegisto->setChecked(true);
    const QString pergunta =
        "Confirma a alteração dos dados Iniciais lançados,\r\ne consequente alteração do respectivo Livro?";
    // Answering No to the confirmation writes nothing; the second click, answered Yes, saves.
    mensagens.expect(pergunta, Answer::No).exactly().withTitle("Alterar Dados de Entrada");
    f.bConfirmar->click();
    EXPECT_EQ(inicial(), "G1|2020-05-06|ORIG");
    mensagens.expect(pergunta, Answer::Yes).exactly();
    f.bConfirmar->click();
    EXPECT_EQ(inicial(), "G5|2020-05-06|ORIG");
    EXPECT_EQ(log().size(), 1);
    // The "as opened" field is not refreshed by the save.
    EXPECT_EQ(f.GuiaEntrada->text(), "G1");  // as opened
    guardarImagem(f, "fAnimalEntrada");
}

// No ear tag is set, so the window is expected to reject itself once exec starts.
TEST_F(DadosEntrada_, WithoutAnEarTagTheWindowCloses)
{
    fAnimalEntrada f;
    bool fechadaPeloTeste = false;
    // Only a guard against a window that never closes.
    QTimer::singleShot(60000, &f, [&] {
        fechadaPeloTeste = true;
        f.reject();
    });
    // The timer would only fire if the window stayed open for a minute; fechadaPeloTeste staying
    // false shows the window closed by itself.
    EXPECT_EQ(f.exec(), QDialog::Rejected);
    EXPECT_FALSE(fechadaPeloTeste);
}

}  // namespace

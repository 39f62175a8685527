// Passing a book's closed lines to history: which lines are selected, the
// move field by field by name in one write transaction (all or nothing),
// a history row of the same number replaced only for the same animal, the
// grid's model, and the window's dialogue.
#include "book/upkeep/fLivroHistorico.h"

#include "book/upkeep/PassagemHistorico.h"
#include "book/upkeep/clsListaPassaHst.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/grid/GrelhaFlex.h"
#include "data/lookups/Relogio.h"
#include "masters/animals/JanelasAnimal.h"
#include "masters/animals/fAnimal.h"
#include "platform/print/PageDump.h"
#include "tests/book/window/LivroFixture.h"
#include "tests/support/Fotografia.h"
#include "tests/support/ImpressoraTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestFiles.h"

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

using msg::Answer;

// Adds three helpers to LivroFixture: one reads back what a selection picks, one reads what a pass
// left in each table, and one sets up a line with an exit. All three work on the fixture's owner
// dono and holding marca().
class Historico : public LivroFixture {
protected:
    // Turns SeleccionarLinhas's result into line numbers as text, in the order it returns them, so
    // a test can compare them with a plain list. The cut-off defaults to 2024-06-30.
    QStringList selecionadas(const QDate& ate = QDate(2024, 6, 30))
    {
        QStringList l;
        for (const PassagemHistorico::LinhaLivro& x : PassagemHistorico::SeleccionarLinhas(dono, marca(), ate))
            l << QString::number(x.Linha);
        return l;
    }
    // Lists the Linha numbers of this holding in the named table, lowest first. The table name is
    // pasted into the SQL, so only the fixed names Livros and LivrosHST are passed.
    QStringList numeros(const QString& tabela)
    {
        return pasta.linhas("SELECT Linha FROM " + tabela + " WHERE Exploracao = ? ORDER BY Linha", {marca()});
    }
    // Adds line n with ear tag "PT" plus n and an exit of document type 253 numbered "G" plus n on
    // the given date. For example, saida(3) gives PT3 with guide G3, dated 2024-03-01.
    void saida(qint32 n, const QString& data = "2024-03-01")
    {
        linha(n, "PT" + QString::number(n), {{"SaiDataSaida", data}, {"SaiDocumentoTipo", 253}, {"SaiDocumento", "G" + QString::number(n)}});
    }
};

TEST_F(Historico, LinesAreSelectedByTheirExitDateAlone)
{
    linha(1, "A1", {{"SaiDataSaida", "2024-06-30"}});
    linha(2, "A2", {{"SaiDataSaida", "2024-07-01"}});
    linha(3, "A3", {{"MorteData", "2024-01-01"}, {"MortoExploracao", 1}});
    linha(4, "A4", {{"SaiDataSaida", "2024-01-05"}, {"LinhaEliminada", 1}});
    linha(5, "A5");
    linha(6, "A6", {{"SaiDataSaida", "2024-01-05"}}, "Livros", dono, "OUTRA");
    EXPECT_EQ(selecionadas(), (QStringList{"1", "4"}));
}

TEST_F(Historico, APassMovesEveryFieldByNameAndLeavesTheLogs)
{
    linha(1, "A1",
          {{"DtNascimento", "2020-01-02"}, {"Sexo", "F"}, {"Raca", "Mirandesa"}, {"AuricularMae", "MAE"},
           {"EntDocumento", "E1"}, {"EntDocumentoTipo", 253}, {"EntExploracao", "ORIG"}, {"SaiDataSaida", "2024-02-03"},
           {"SaiDocumentoTipo", 253}, {"SaiMatadouro", "MAT"}, {"DtControlo", "2024-02-04"}, {"LinhaEliminada", 1},
           {"LinhaEliminadaMotivo", "erro"}});
    alteracao(1, 1, "Auricular");
    const QString colunas = "Proprietario, Exploracao, Linha, Auricular, DtNascimento, Sexo, Raca, AuricularMae, "
                            "EntDocumento, EntDocumentoTipo, EntExploracao, SaiDataSaida, SaiDocumentoTipo, "
                            "SaiMatadouro, DtControlo, LinhaEliminada, LinhaEliminadaMotivo";
    // Snapshot of the book row taken with the same column list as the later read from LivrosHST.
    // Equality then means every listed field arrived unchanged, owner and holding included.
    const QStringList antes = pasta.linhas("SELECT " + colunas + " FROM Livros");
    ScriptedMessages mensagens;
    EXPECT_TRUE(PassagemHistorico::PassarHistorico(dono, marca(), {1}));
    EXPECT_EQ(pasta.linhas("SELECT " + colunas + " FROM LivrosHST"), antes);
    EXPECT_TRUE(numeros("Livros").isEmpty());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LivrosAlt").toInt(), 1);
    // Again: nothing left to move, nothing changed.
    EXPECT_TRUE(PassagemHistorico::PassarHistorico(dono, marca(), {1}));
    EXPECT_EQ(pasta.linhas("SELECT " + colunas + " FROM LivrosHST"), antes);
}

TEST_F(Historico, AFailureOnTheThirdOfFiveLeavesAllFiveAndOneMessage)
{
    for (int n = 1; n <= 5; ++n)
        saida(n);
    pasta.exec("CREATE TRIGGER recusa BEFORE INSERT ON LivrosHST WHEN NEW.Linha = 3 BEGIN SELECT RAISE(ABORT, "
               "'recusado'); END");
    ScriptedMessages mensagens;
    mensagens.expect("A operação foi cancelada!...").withTitle("Passagem Para Histórico").withIcon(msg::Exclamation);
    EXPECT_FALSE(PassagemHistorico::PassarHistorico(dono, marca(), {1, 2, 3, 4, 5}));
    EXPECT_EQ(mensagens.shown().size(), 1);
    EXPECT_EQ(numeros("Livros"), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_TRUE(numeros("LivrosHST").isEmpty());
}

TEST_F(Historico, AHistoryRowOfTheSameNumberIsReplacedOnlyForTheSameAnimal)
{
    saida(1);
    saida(2);
    // History row 1 holds "pt1", the lower-case form of PT1, and counts as the same animal; row 2
    // holds a different one.
    linha(1, "pt1", {{"Sexo", "M"}}, "LivrosHST");
    linha(2, "OUTRO", {}, "LivrosHST");
    ScriptedMessages mensagens;
    mensagens.expect("A linha 2 já existe no Histórico deste Livro com o animal 'OUTRO'.")
        .withTitle("Passagem Para Histórico");
    EXPECT_FALSE(PassagemHistorico::PassarHistorico(dono, marca(), {1, 2}));
    EXPECT_EQ(numeros("Livros"), (QStringList{"1", "2"}));
    pasta.exec("DELETE FROM LivrosHST WHERE Linha = 2");
    // With the clash gone both lines move. History row 1 now carries PT1 from the book, so it was
    // replaced rather than kept, and each number appears once.
    EXPECT_TRUE(PassagemHistorico::PassarHistorico(dono, marca(), {1, 2}));
    EXPECT_EQ(pasta.linhas("SELECT Linha, Auricular FROM LivrosHST ORDER BY Linha"), (QStringList{"1|PT1", "2|PT2"}));
}

TEST_F(Historico, TheGridsModelShowsEachCellAsTheListDoes)
{
    linha(1, "A1", {{"Sexo", "f"}, {"SaiDataSaida", "2024-02-03"}, {"SaiDocumento", "G1"}, {"SaiDocumentoTipo", 253},
                    {"SaiMatadouro", "MAT"}});
    linha(2, "A2", {{"SaiDataSaida", "2024-02-03"}, {"MorteData", "2024-02-01"}, {"MortoExploracao", 1},
                    {"SaiDocumentoTipo", 255}});
    linha(3, "A3", {{"SaiDataSaida", "2024-02-03"}, {"MorteData", "2024-02-01"}, {"Desaparecido", 1},
                    {"SaiExploracao", "DEST"}});
    // The cut-off at the end of 2024 picks all three lines, which each left on 2024-02-03.
    clsListaPassaHst lista(PassagemHistorico::SeleccionarLinhas(dono, marca(), QDate(2024, 12, 31)));
    // The tester checks the model's consistency for as long as it lives and, in Fatal mode, aborts
    // on the first breach.
    QAbstractItemModelTester tester(&lista, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(lista.NumRegistos(), 3);
    EXPECT_EQ(lista.GetData(clsListaPassaHst::Sexo, 0), "Fêmea");
    EXPECT_EQ(lista.GetData(clsListaPassaHst::Sexo, 1), "Macho");
    // The exit document shows as its number followed by the type in brackets. With no number, as
    // in row 1, only a blank and the bracket are left.
    EXPECT_EQ(lista.GetData(clsListaPassaHst::DocSaida, 0), "G1 (Mod.253)");
    EXPECT_EQ(lista.GetData(clsListaPassaHst::DocSaida, 1), " (Mod.255)");
    EXPECT_TRUE(lista.GetData(clsListaPassaHst::DtSaida, 1).isEmpty());  // died on the holding
    EXPECT_FALSE(lista.GetData(clsListaPassaHst::DtMorte, 1).isEmpty());
    EXPECT_TRUE(lista.GetData(clsListaPassaHst::DtMorte, 2).isEmpty());  // missing
    EXPECT_EQ(lista.GetData(clsListaPassaHst::Exploracao, 2), "DEST");
    EXPECT_EQ(lista.GetData(clsListaPassaHst::Matadouro, 0), "MAT");
    // Column 10 lies outside the listed columns and yields empty text rather than failing.
    EXPECT_TRUE(lista.GetData(10, 0).isEmpty());
    EXPECT_EQ(lista.flags(lista.index(0, 0)) & Qt::ItemIsEditable, Qt::NoItemFlags);
}

TEST_F(Historico, TheWindowSelectsPassesAndReturnsToChoosing)
{
    saida(1, "2023-05-05");
    saida(2, "2023-12-31");
    saida(3, "2024-01-01");
    ScriptedMessages mensagens;
    fLivroHistorico f;
    f.show();
    // The default cut-off is the last day of the year before the current year as Relogio gives it.
    EXPECT_EQ(f.DtSaida->date(), QDate(Relogio::Hoje().year() - 1, 12, 31));
    EXPECT_FALSE(f.bPassar->isEnabled());
    f.Proprietario->setmValorNumero(dono);
    f.Exploracao->setmValorCodigo(marca());
    EXPECT_EQ(f.Livro->text(), "L-1");
    f.DtSaida->setDate(QDate(2023, 12, 31));
    f.bSeleccionar->click();
    // Selecting leaves the choosing state. The button now offers to go back, the count shows the
    // two lines and the owner can no longer be changed.
    EXPECT_FALSE(f.aEscolher());
    EXPECT_EQ(f.bSeleccionar->text(), "<< Outros &Movimentos");
    EXPECT_EQ(f.registos->text(), "Registos: 2");
    EXPECT_TRUE(f.Proprietario->Locked());
    // Answering No leaves all three lines in the book.
    mensagens.expect("Confirma a passagem dos movimentos apresentados", Answer::No)
        .withTitle("Passagem Para Histórico")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton1);
    f.bPassar->click();
    EXPECT_EQ(numeros("Livros").size(), 3);
    mensagens.expect("Confirma a passagem dos movimentos apresentados", Answer::Yes);
    f.bPassar->click();
    EXPECT_EQ(numeros("Livros"), QStringList{"3"});
    EXPECT_EQ(numeros("LivrosHST"), (QStringList{"1", "2"}));
    // After the pass the grid keeps the moved lines and the window stays enabled until the user
    // goes back to choosing.
    EXPECT_EQ(f.lista()->NumRegistos(), 2);  // still listed
    EXPECT_TRUE(f.isEnabled());
    guardarImagem(f, "fLivroHistorico");
    // Going back empties the list and restores choosing.
    f.bSeleccionar->click();
    EXPECT_TRUE(f.aEscolher());
    EXPECT_EQ(f.lista()->NumRegistos(), 0);
    // An empty selection stays in choosing, without a word.
    f.bSeleccionar->click();
    EXPECT_TRUE(f.aEscolher());
    EXPECT_EQ(f.registos->text(), "Registos: 0");
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(Historico, TheMenuOpensTheAnimalsCardAndItsExitDocument)
{
    saida(1, "2023-05-05");
    linha(2, "PT2", {{"SaiDataSaida", "2023-05-05"}, {"SaiDocumentoTipo", 255}});
    // An Animais record for PT1 of this holding gives the card an animal to open.
    pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao, DtNascimento, Sexo) VALUES ('PT1', ?, ?, 1, "
               "'2020-01-01', 'M')",
               {dono, marca()});
    ScriptedMessages mensagens;
    ui::RegistoAbridores janelas;
    QList<QPair<qint32, QString>> guias;
    // The guide opener is registered to record the type and number instead of opening a window.
    janelas.registar(JanelasAnimal::EditarGuia,
                     [&guias](qint32 tipo, const QString& numero, QWidget*) { guias.append({tipo, numero}); });
    fLivroHistorico f;
    f.show();
    EXPECT_EQ(f.mnu->defaultAction(), f.mnu_FichaAnimal);
    f.Proprietario->setmValorNumero(dono);
    f.Exploracao->setmValorCodigo(marca());
    f.DtSaida->setDate(QDate(2023, 12, 31));
    f.bSeleccionar->click();
    f.Grelha->setCurrentIndex(f.lista()->index(0, 1));
    f.mnu_GuiaSaida->trigger();
    f.Grelha->setCurrentIndex(f.lista()->index(1, 1));
    f.mnu_GuiaSaida->trigger();  // no number: nothing
    EXPECT_EQ(guias, (QList<QPair<qint32, QString>>{{253, "G1"}}));
    f.Grelha->setCurrentIndex(f.lista()->index(0, 1));
    // When a modal fAnimal opens, this checks that it shows PT1 and rejects it, so the trigger
    // below returns.
    QuandoModal<fAnimal> ficha([](fAnimal& a) {
        EXPECT_EQ(a.Auricular->text(), "PT1");
        a.reject();
    });
    f.mnu_FichaAnimal->trigger();
    EXPECT_TRUE(ficha.visto());
}

TEST_F(Historico, TheListingPrintsWhatTheGridShows)
{
    linha(1, "PT1", {{"DtNascimento", "2020-01-02"}, {"Sexo", "F"}, {"AuricularMae", "MAE"},
                     {"SaiDataSaida", "2023-02-03"}, {"SaiDocumento", "G1"}, {"SaiDocumentoTipo", 253},
                     {"SaiMatadouro", "MAT"}});
    linha(2, "PT2", {{"SaiDataSaida", "2023-02-03"}, {"MorteData", "2023-02-01"}, {"MortoExploracao", 1},
                     {"SaiDocumentoTipo", 255}});
    ImpressoraTeste impressora;
    ScriptedMessages mensagens;
    // The test printer is handed to the window so the listing's pages can be read back instead of
    // printed.
    fLivroHistorico f(nullptr, impressora.impressora());
    f.show();
    f.Proprietario->setmValorNumero(dono);
    f.Exploracao->setmValorCodigo(marca());
    f.DtSaida->setDate(QDate(2023, 12, 31));
    f.bSeleccionar->click();
    mensagens.expect("Confirma a emissão da Listagem?", Answer::Yes);
    f.bListagem->click();
    // The confirmation was asked and answered, and the dumped pages must then match the golden
    // file.
    EXPECT_EQ(mensagens.pending(), 0);
    testfiles::compareWithGolden(prn::dumpPages(impressora.impressora().lastDocument().pages),
                                 "tests/book/upkeep/golden/historico.txt");
}

}  // namespace

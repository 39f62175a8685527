// The list window and edit dialog that every code table shares, driven
// through the plainest member, the coats.
#include "masters/reference/fTbLista.h"

#include "masters/reference/fTbCores.h"
#include "masters/reference/fTbCores1.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "tests/masters/reference/CodeTableFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

using msg::Answer;

class ListaBase : public CodeTableFixture {
protected:
    // Replaces the whole table with the given rows, each with an empty Obs.
    void cores(const QList<std::pair<int, QString>>& linhas)
    {
        execute("DELETE FROM TbCores");
        for (const auto& [codigo, nome] : linhas)
            Arranque::DBase().connection().execute("INSERT INTO TbCores (Codigo, Designacao, Obs) VALUES (?, ?, '')",
                                                   {codigo, nome});
    }
    // Novo or Alterar with the boxes typed as given, then Confirmar.
    void gravar(fTbCores& lista, bool novo, const QString& codigo, const QString& designacao,
                const QString& obs = QString())
    {
        // A null codigo leaves the Codigo box as the dialog opened it, which is read-only on
        // Alterar.
        comDialogo<fTbCores1>([&] { novo ? lista.Novo() : lista.Alterar(); },
                              [&](fTbCores1& d) {
                                  if (!codigo.isNull())
                                      d.Codigo->setText(codigo);
                                  d.Designacao->setText(designacao);
                                  d.Obs->setPlainText(obs);
                                  d.bConfirmar->click();
                              });
    }
    // Rows as "code|name|obs" in code order, so Obs and trimming are checked too.
    QStringList tabela() { return rows("SELECT Codigo || '|' || Designacao || '|' || Obs FROM TbCores ORDER BY Codigo"); }
    QStringList rows(const QString& sql)
    {
        QStringList r;
        db::Statement s(Arranque::DBase().connection(), sql);
        while (s.step())
            r << s.value(0).toString();
        return r;
    }
};

// Even with no rows, constructing the window already sets the counts and sort text; this sort text
// has no trailing space, unlike the one a header click writes. Alterar, Eliminar and a double
// click with no current row each beep, three in all. Novo proposes 1 in an editable box that has
// the focus.
TEST_F(ListaBase, AnEmptyTableBeepsForAlterarAndEliminarAndProposesOne)
{
    cores({});
    ScriptedMessages messages;
    fTbCores lista;
    EXPECT_EQ(lista.objectName(), "fTbCores");
    EXPECT_EQ(lista.windowTitle(), "Tabela de Cores/Pelagens");
    EXPECT_EQ(lista.painelRegistos->text(), "Registos: 0");
    EXPECT_EQ(lista.painelOrdem->text(), "Ordenação: Código");
    lista.bAlterar->click();
    lista.bEliminar->click();
    emit lista.Grelha->doubleClicked(QModelIndex());
    EXPECT_EQ(messages.beeps(), 3);

    comDialogo<fTbCores1>([&] { lista.bNovo->click(); }, [](fTbCores1& d) {
        EXPECT_EQ(d.windowTitle(), "Cor/Pelagem [NOVA]");
        EXPECT_EQ(d.Codigo->text(), "1");
        EXPECT_FALSE(d.Codigo->isReadOnly());
        EXPECT_EQ(d.focusWidget(), d.Codigo);
    });
}

TEST_F(ListaBase, AnAddedRecordShowsLastAndCurrentUntilTheNextReRead)
{
    cores({{1, "Preta"}, {2, "Branca"}, {5, "Malhada"}});
    ScriptedMessages messages;
    fTbCores lista;
    EXPECT_EQ(lista.painelRegistos->text(), "Registos: 3");
    // The proposal is the highest code plus one, 5 + 1 = 6.
    comDialogo<fTbCores1>([&] { lista.Novo(); }, [](fTbCores1& d) { EXPECT_EQ(d.Codigo->text(), "6"); });
    gravar(lista, true, "4", "  Castanha  ", " nota ");
    EXPECT_EQ(tabela(), QStringList({"1|Preta|", "2|Branca|", "4|Castanha|nota", "5|Malhada|"}));
    // The new record is added at the end of the grid and made current (row 3), out of code order,
    // until OrdenarPorColuna re-reads it in order.
    EXPECT_EQ(coluna(lista.Grelha, 0), QStringList({"1", "2", "5", "4"}));
    EXPECT_EQ(linhaActual(lista), 3);
    EXPECT_EQ(lista.painelRegistos->text(), "Registos: 4");
    lista.OrdenarPorColuna(0);
    EXPECT_EQ(coluna(lista.Grelha, 0), QStringList({"1", "2", "4", "5"}));
    EXPECT_EQ(lista.painelOrdem->text(), "Ordenação: Código ");
}

TEST_F(ListaBase, HeaderClicksReReadInThatColumnsOrderWithPortugueseText)
{
    cores({{1, "Zebrada"}, {2, "Árabe"}, {3, "alaranjada"}, {4, "Baia"}});
    ScriptedMessages messages;
    fTbCores lista;
    const struct {
        int coluna;
        QString painel;
        QStringList codigos;
    } casos[] = {{1, "Ordenação: Designação ", {"3", "2", "4", "1"}},
                 {2, "Ordenação: Observações ", {"1", "2", "3", "4"}},
                 {0, "Ordenação: Código ", {"1", "2", "3", "4"}}};
    for (const auto& c : casos) {
        emit lista.Grelha->horizontalHeader()->sectionClicked(c.coluna);
        EXPECT_EQ(lista.painelOrdem->text(), c.painel);
        EXPECT_EQ(coluna(lista.Grelha, 0), c.codigos) << c.painel.toStdString();
        EXPECT_EQ(linhaActual(lista), 0);
    }
}

TEST_F(ListaBase, DeleteAsksThenMakesTheNextOrTheLastRecordCurrent)
{
    const struct {
        int linha;            // the row deleted
        Answer resposta;
        QStringList ficam;    // codes left in the grid
        int actual;           // the current row afterwards
    } casos[] = {{1, Answer::Yes, {"1", "3"}, 1}, {2, Answer::Yes, {"1", "2"}, 1},
                 {0, Answer::No, {"1", "2", "3"}, 0}};
    for (const auto& c : casos) {
        cores({{1, "a"}, {2, "b"}, {3, "c"}});
        ScriptedMessages messages;
        messages.expect("Confirma a eliminação do registo seleccionado?", c.resposta)
            .exactly()
            .withTitle("Eliminar registo")
            .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
        fTbCores lista;
        lista.Grelha->setCurrentIndex(lista.Grelha->model()->index(c.linha, 0));
        lista.bEliminar->click();
        EXPECT_EQ(coluna(lista.Grelha, 0), c.ficam);
        EXPECT_EQ(linhaActual(lista), c.actual);
        EXPECT_EQ(lista.painelRegistos->text(), QString("Registos: %1").arg(c.ficam.size()));
    }
    cores({{1, "a"}});
    ScriptedMessages messages;
    // Deleting the only record leaves an empty grid that shows "Registos: 0".
    messages.expect("Confirma a eliminação", Answer::Yes);
    fTbCores lista;
    lista.Eliminar();
    EXPECT_EQ(lista.painelRegistos->text(), "Registos: 0");
    EXPECT_EQ(lista.Grelha->model()->rowCount(), 0);
}

TEST_F(ListaBase, DialogChecksBeepAndFocusWithoutAMessage)
{
    const struct {
        QString codigo;
        QString designacao;
        const char* foco;  // nothing written
    } casos[] = {{"abc", "x", "Codigo"}, {"0", "x", "Codigo"}, {"40000", "x", "Codigo"}, {"2.5", "x", "Codigo"},
                 {"9", "   ", "Designacao"}};
    cores({});
    for (const auto& c : casos) {
        ScriptedMessages messages;
        fTbCores lista;
        comDialogo<fTbCores1>([&] { lista.Novo(); }, [&](fTbCores1& d) {
            d.Codigo->setText(c.codigo);
            d.Designacao->setText(c.designacao);
            d.bConfirmar->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.focusWidget()->objectName(), c.foco);
        });
        EXPECT_EQ(messages.beeps(), 1) << c.codigo.toStdString();
    }
    EXPECT_TRUE(tabela().isEmpty());
    ScriptedMessages messages;
    fTbCores lista;
    // "12ab" is accepted, because only the leading number is read, and is stored as 12.
    gravar(lista, true, "12ab", "Doze");
    EXPECT_EQ(tabela(), QStringList({"12|Doze|"}));
}

TEST_F(ListaBase, ATakenCodeIsRefusedAndTheDialogKeepsWhatWasTyped)
{
    cores({{1, "Preta"}});
    ScriptedMessages messages;
    fTbCores lista;
    comDialogo<fTbCores1>([&] { lista.Novo(); }, [&](fTbCores1& d) {
        EXPECT_EQ(d.Codigo->text(), "2");
        // Another workstation takes the proposed code meanwhile.
        OutroPosto().exec("INSERT INTO TbCores (Codigo, Designacao, Obs) VALUES (2, 'Outra', '')");
        messages.expect("Já existe uma Cor/Pelagem com este Código...")
            .exactly()
            .withTitle("Registo Já Existe")
            .withStyle(msg::OKOnly | msg::Exclamation);
        d.Designacao->setText("Minha");
        d.bConfirmar->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.Designacao->text(), "Minha");
        d.bSair->click();
    });
    EXPECT_EQ(tabela(), QStringList({"1|Preta|", "2|Outra|"}));
}

TEST_F(ListaBase, ARecordDeletedElsewhereMayBeAddedAgain)
{
    // The edited record is deleted elsewhere before Confirmar. Yes writes it again as a new record
    // holding the typed name, No writes nothing, and in both cases the dialog closes.
    for (const Answer resposta : {Answer::Yes, Answer::No}) {
        cores({{1, "Preta"}, {2, "Branca"}});
        ScriptedMessages messages;
        fTbCores lista;
        lista.Grelha->setCurrentIndex(lista.Grelha->model()->index(1, 0));
        comDialogo<fTbCores1>([&] { lista.Alterar(); }, [&](fTbCores1& d) {
            EXPECT_EQ(d.windowTitle(), "Cor/Pelagem");
            EXPECT_EQ(d.Codigo->text(), "2");
            EXPECT_TRUE(d.Codigo->isReadOnly());
            EXPECT_EQ(d.Designacao->text(), "Branca");
            OutroPosto().exec("DELETE FROM TbCores WHERE Codigo = 2");
            messages.expect("O registo solicitado já não existe em tabela...\r\n\r\nPretende abrir como Novo?", resposta)
                .exactly()
                .withTitle("Registo Não Existe")
                .withStyle(msg::YesNo | msg::Exclamation);
            d.Designacao->setText("Alva");
            d.bConfirmar->click();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(tabela(), resposta == Answer::Yes ? QStringList({"1|Preta|", "2|Alva|"}) : QStringList({"1|Preta|"}));
    }
}

TEST_F(ListaBase, ChangesKeepTheCodeAndTheCurrentRow)
{
    cores({{1, "Preta"}, {2, "Branca"}, {3, "Ruiva"}});
    ScriptedMessages messages;
    fTbCores lista;
    lista.Grelha->setCurrentIndex(lista.Grelha->model()->index(1, 0));
    // A double click is Alterar; Sair writes nothing.
    comDialogo<fTbCores1>([&] { emit lista.Grelha->doubleClicked(lista.Grelha->currentIndex()); },
                          [](fTbCores1& d) {
                              EXPECT_EQ(d.Designacao->text(), "Branca");
                              d.Designacao->setText("outra");
                              d.bSair->click();
                          });
    EXPECT_EQ(tabela(), QStringList({"1|Preta|", "2|Branca|", "3|Ruiva|"}));
    // An edit trims " Alva ", updates the grid in place, and leaves row 1 current.
    gravar(lista, false, QString(), " Alva ", "x");
    EXPECT_EQ(tabela(), QStringList({"1|Preta|", "2|Alva|x", "3|Ruiva|"}));
    EXPECT_EQ(coluna(lista.Grelha, 1), QStringList({"Preta", "Alva", "Ruiva"}));
    EXPECT_EQ(linhaActual(lista), 1);
}

TEST_F(ListaBase, ACallerPositionsData1BeforeShowing)
{
    cores({{1, "a"}, {2, "b"}, {3, "c"}});
    ScriptedMessages messages;
    fTbCores lista;
    // Positioning Data1 before show decides which row is current when the window first appears,
    // and Escape then hides the window.
    lista.Data1().findFirst("Codigo = ?", {3});
    lista.show();
    EXPECT_EQ(linhaActual(lista), 2);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&lista, &esc);
    EXPECT_FALSE(lista.isVisible());
}

TEST_F(ListaBase, WithoutTheRightToItsCommandTheListOnlyShows)
{
    cores({{1, "a"}});
    // With the Geral_Cores command denied in the profile, every edit button is disabled, and a
    // double click leaves the list as it was.
    execute("UPDATE users.Perfis1 SET Acede = 0 WHERE Comando = 'Geral_Cores'");
    ScriptedMessages messages;
    fTbCores lista;
    EXPECT_FALSE(lista.bNovo->isEnabled());
    EXPECT_FALSE(lista.bAlterar->isEnabled());
    EXPECT_FALSE(lista.bEliminar->isEnabled());
    emit lista.Grelha->doubleClicked(lista.Grelha->model()->index(0, 0));
    EXPECT_EQ(lista.Grelha->model()->rowCount(), 1);
}

TEST_F(ListaBase, EngineErrorsAreToldAndTheWindowStaysUsable)
{
    cores({{1, "a"}, {2, "b"}});
    ScriptedMessages messages;
    fTbCores lista;
    // The table grows a check that refuses every write.
    OutroPosto().exec("CREATE TRIGGER recusa BEFORE INSERT ON TbCores BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    messages.expect("Ocorreu o erro").withTitle("E R R O").withIcon(msg::Critical);
    comDialogo<fTbCores1>([&] { lista.Novo(); }, [&](fTbCores1& d) {
        d.Designacao->setText("Nova");
        d.bConfirmar->click();
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_FALSE(Arranque::DBase().connection().inTransaction());
    EXPECT_EQ(lista.painelRegistos->text(), "Registos: 2");
    // With the table dropped, the re-read fails and the grid is left empty, so Alterar then finds
    // no row and beeps.
    OutroPosto().exec("DROP TABLE TbCores");
    messages.expect("Ocorreu o erro").withTitle("E R R O");
    lista.OrdenarPorColuna(1);
    EXPECT_EQ(lista.painelRegistos->text(), "Registos: 0");
    lista.bAlterar->click();
    EXPECT_EQ(messages.beeps(), 1);
}

}  // namespace

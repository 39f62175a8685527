/*
 * Tests the main window (Principal): its menus and toolbar, how its commands route and what
 * windows they open, how each activation refreshes the status panels from the settings and the
 * data, the general timer with its calculations offer, and the profile's rights. PrincipalTest
 * gives each test a fresh data folder and a new Principal, deleted afterwards. CalculosTest adds
 * production control and one animal due for processing. DireitosTest instead runs the whole start
 * with a user whose profile denies some commands. A command that opens a modal window blocks until
 * it closes, so tests watch for it from a 10 ms timer, a zero-delay single shot or QuandoModal,
 * and close it from there.
 */
#include "app/mainwindow/Principal.h"

#include "ui/JanelaPrincipal.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "ui/Twips.h"
#include "app/mainwindow/Comandos.h"
#include "app/mainwindow/ComandosAjuda.h"
#include "app/mainwindow/MenuPrincipal.h"
#include "controls/Bevel.h"
#include "data/schema/MenuCommands.h"
#include "data/upgrade/mod_VerEstruturas.h"
#include "core/DateText.h"
#include "platform/sys/WebPage.h"
#include "app/start/Arranque.h"
#include "book/upkeep/fIniciais1.h"
#include "data/schema/PasswordHash.h"
#include "tests/support/LoginDriver.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/StartFixture.h"
#include "users/personal/clsPersonal.h"
#include "costs/calculos/fCalculosAuto.h"
#include "platform/db/Statement.h"
#include "tests/support/QuandoModal.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

using msg::Answer;

// The menu bar as (name, depth) pairs, depth first, separators left out.
void percorrer(const QList<QAction*>& accoes, int profundidade, QList<schema::MenuCommand>& lista,
               QStringList& legendas)
{
    // Pre-order walk: an entry is listed before the entries of its submenu, and the next sibling
    // follows only after the whole submenu. A top-level menu gets depth 1 and its items depth 2.
    for (QAction* a : accoes) {
        if (a->isSeparator())
            continue;
        // An entry that opens a submenu is named by the submenu's objectName, not by its action's.
        QMenu* menu = a->menu();
        lista.append({menu ? menu->objectName() : a->objectName(), profundidade});
        legendas.append(a->text());
        if (menu)
            percorrer(menu->actions(), profundidade + 1, lista, legendas);
    }
}

// pasta is declared before janela, so the data folder exists when the Principal is built. janela
// is a QPointer, so a test that deletes the window itself leaves it null, and deleting null in
// TearDown does nothing.
class PrincipalTest : public ::testing::Test {
protected:
    PastaDadosTeste pasta;
    QPointer<Principal> janela = new Principal;

    // ProximoAvisoCalculos is static state. Clearing it stops a postponement set by an earlier
    // test (as in DueCalculationsOpenThePromptOnActivation) from holding back the offer here.
    void SetUp() override { Arranque::ProximoAvisoCalculos = QDateTime(); }
    void TearDown() override { delete janela; }

    // Writes key=valor into the "Configuracao" section of the settings file.
    void config(const QString& chave, const QString& valor) { GravarIni("Configuracao", chave, valor); }
};

// Checks the menus in order and by count against the schema's list, then the captions against
// MenuPrincipal's entries with the separators left out.
TEST_F(PrincipalTest, EveryMenuEntryWithItsNameAndCaption)
{
    QList<schema::MenuCommand> lista;
    QStringList legendas;
    percorrer(janela->menuBar()->actions(), 1, lista, legendas);
    // ASSERT rather than EXPECT, so the indexed loop below never reads past the shorter list.
    ASSERT_EQ(lista.size(), schema::menuCommands().size());
    for (qsizetype i = 0; i < lista.size(); ++i) {
        EXPECT_EQ(lista[i].name, schema::menuCommands()[i].name);
        EXPECT_EQ(lista[i].depth, schema::menuCommands()[i].depth) << lista[i].name.toStdString();
    }
    QStringList esperadas;
    for (const MenuPrincipal::Entrada& e : MenuPrincipal::entradas()) {
        if (e.tipo != MenuPrincipal::Entrada::Separador)
            esperadas << e.legenda;
    }
    EXPECT_EQ(legendas, esperadas);
    EXPECT_EQ(janela->Item("Animais_Guia255B")->text(), "Guias Mod.255-B (Entradas e Saídas)");
    EXPECT_EQ(janela->findChild<QMenu*>("Movimentos_Guias253")->title(), "Guias Mod.253/DGV");
    // These two items exist but are hidden; the code-tables test runs the touros handler directly
    // for that reason.
    EXPECT_FALSE(janela->Item("AnaliseEntradasSaidas")->isVisible());
    EXPECT_FALSE(janela->Item("Animais_TourosInseminacao")->isVisible());
    EXPECT_TRUE(janela->Item("Geral_Barra")->isCheckable());
    EXPECT_TRUE(janela->Item("Geral_Barra")->isChecked());
}

// Every item that is a command has a handler, and nothing else has one.
TEST_F(PrincipalTest, EveryCommandIsRouted)
{
    QStringList folhas;
    const auto& entradas = MenuPrincipal::entradas();
    for (qsizetype i = 0; i < entradas.size(); ++i) {
        // An entry has items exactly when the next entry is deeper. Example: "Movim" at depth 1
        // followed by a depth-2 entry is not a leaf. The last entry can never have items.
        const bool temItens = i + 1 < entradas.size() && entradas[i + 1].profundidade > entradas[i].profundidade;
        // Unnamed entries are not commands and are skipped.
        if (!entradas[i].nome.isEmpty() && !temItens)
            folhas << entradas[i].nome;
    }
    QStringList rotas = Comandos::tabela().keys();
    // Order does not matter here, only the set, so both lists are sorted before comparing.
    folhas.sort();
    rotas.sort();
    EXPECT_EQ(rotas, folhas);
}

TEST_F(PrincipalTest, ToolbarButtons)
{
    QStringList legendas;
    // A separator shows as "|" so group boundaries show in the expected string; every other button
    // shows as caption/name/tooltip.
    for (QAction* a : janela->Barra->actions())
        legendas << (a->isSeparator() ? QStringLiteral("|") : a->text() + "/" + a->objectName() + "/" + a->toolTip());
    EXPECT_EQ(legendas.join(' '),
              "Proprietários/bProp/Ficheiro de Proprietários "
              "Dashboard/bDash/Dashboard (Proprietários/Explorações/Livros...) | "
              "Animais/bAnimais/Ficheiro de Animais | Guias 255/bGuias255/Criar Guia 255 "
              "Guias 255-B/bGuias255B/Criar Guia 255-B | Guias 253(E)/bGuias253E/Criar Guia 253 de Entrada "
              "Guias 253(S)/bGuias253S/Criar Guia 253 de saída | Sair/bSair/Sair da Aplicação");
    // The button name is matched regardless of case ("BGUIAS255B", "bsair"), and an unknown name
    // gives a null QString.
    EXPECT_EQ(Comandos::ComandoDaChave("BGUIAS255B"), "Animais_Guia255B");
    EXPECT_EQ(Comandos::ComandoDaChave("bAnimais"), "Animais_ListaManut");
    EXPECT_EQ(Comandos::ComandoDaChave("bDash"), "Exploracoes");
    EXPECT_EQ(Comandos::ComandoDaChave("bsair"), "Geral_Sair");
    EXPECT_EQ(Comandos::ComandoDaChave("bNada"), QString());
}

// The carcass-collection record, the last command to get its window:
// the menu item opens it modally, a fresh one each time (nothing typed in
// the first is in the second), the busy pointer gone once it shows.
TEST_F(PrincipalTest, TheCarcassRecordCommandOpensAFreshWindowEachTime)
{
    ScriptedMessages mensagens;
    QList<QPointer<QWidget>> vistas;
    QStringList numeros;
    bool ocupado = false;
    QTimer vigia;
    // trigger() blocks inside the dialog's own event loop, and the timer still fires there. vistas
    // lets a window that is still visible while being rejected be counted only once.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != "fGuia376B" || !w->isVisible() || vistas.contains(w))
            return;
        vistas << w;
        // ORed, so a busy pointer at any one sighting fails the test.
        ocupado = ocupado || QApplication::overrideCursor() != nullptr;
        auto* guia = w->findChild<QLineEdit*>("Guia");
        numeros << guia->text();
        // "R1" typed into the first window: if the second were the same window, its number would
        // come back as "R1" instead of "".
        guia->setText("R1");
        static_cast<QDialog*>(w)->reject();
    });
    vigia.start(10);
    janela->Item("Animais_Guias376B")->trigger();
    janela->Item("Animais_Guias376B")->trigger();
    EXPECT_EQ(vistas.size(), 2);
    EXPECT_EQ(numeros, QStringList({"", ""}));
    EXPECT_FALSE(ocupado);
    EXPECT_TRUE(mensagens.shown().isEmpty());
}

TEST_F(PrincipalTest, TheCodeTablesOpenModallyAndLeaveNoBusyPointer)
{
    // Brings the database structure up to date so the code tables have their tables to show.
    ASSERT_TRUE(mod_VerEstruturas::runStructureSteps(Arranque::DBase(), Arranque::DBGlobais()));
    const QList<std::pair<const char*, const char*>> janelas = {
        {"Geral_DCF", "fTbINE"},           {"Geral_CPO", "fTbCodPostal"},
        {"Geral_Racas", "fTbRacas"},       {"Geral_Cores", "fTbCores"},
        {"Geral_Situacoes", "fTbSituacoes"}, {"Geral_Ocorrencias", "fTbOcorrencias"},
        {"Geral_TbPaises", "fTbPaises"},   {"Animais_TourosInseminacao", "fTbTouros"},
        {"Exploracoes", "fProprietarioL"}, {"Animais_Ascendentes", "fTbAscendentes"}};
    ScriptedMessages mensagens;
    for (const auto& [comando, nome] : janelas) {
        QString vista;
        // Runs once the command's modal loop processes events. If no modal opens, vista stays
        // empty and the check below fails, naming the command.
        QTimer::singleShot(0, [&vista] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            vista = modal->objectName();
            // The busy pointer must already be gone while the table is showing.
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            static_cast<QDialog*>(modal)->reject();
        });
        // The hidden item cannot be triggered: its handler runs directly.
        Comandos::tabela().value(comando)({*janela, comando, QString()});
        EXPECT_EQ(vista, nome) << comando;
    }
}

TEST_F(PrincipalTest, TheOwnerButtonOpensTheCardOnTheFirstOwner)
{
    ASSERT_TRUE(mod_VerEstruturas::runStructureSteps(Arranque::DBase(), Arranque::DBGlobais()));
    // Owners are inserted 7 then 3. The card must open on 3, the lowest number, not the first row
    // inserted.
    Arranque::Dados().connection().execute("INSERT INTO Proprietarios (Numero, Nome) VALUES (7, 'Sete'), (3, 'Tres')");
    QString janelaVista;
    QString numero;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        janelaVista = modal->objectName();
        if (const auto* caixa = modal->findChild<QLineEdit*>("Numero"))
            numero = caixa->text();
        modal->close();
    });
    janela->BarraClick("bProp");
    EXPECT_EQ(janelaVista, "fProprietario");
    EXPECT_EQ(numero, "3");
}

TEST_F(PrincipalTest, InitialEntriesWarnFirst)
{
    ScriptedMessages mensagens;
    // First answered No: the warning is shown and the command stops without opening its window.
    mensagens.expect("Depois de ter lido, pretende continuar?", Answer::No)
        .withTitle("Lançamentos Iniciais e Sem Documentos")
        .withStyle(msg::YesNo | msg::Information | msg::DefaultButton2);
    janela->Executar("Movimentos_Iniciais");
    EXPECT_EQ(mensagens.shown().size(), 1);
    EXPECT_TRUE(mensagens.shown()[0].text.startsWith("ATENÇÃO:\r\n---------------\r\nEste módulo"));
    mensagens.expect("pretende continuar?", Answer::Yes);
    // On the second run, answered Yes, the initial-entries window must open with no busy pointer;
    // it is rejected at once so Executar returns.
    QuandoModal<fIniciais1> iniciais([](fIniciais1& f) {
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        f.reject();
    });
    janela->Executar("Movimentos_Iniciais");
    EXPECT_TRUE(iniciais.visto());
}

TEST_F(PrincipalTest, HelpItemsAndTheWebPage)
{
    ScriptedMessages mensagens;
    QList<QUrl> abertos;
    // setUrlOpener hands back the previous opener. It is put back below so this lambda, which
    // holds the local list by reference, does not outlive the test.
    const sys::UrlOpener anterior = sys::setUrlOpener([&](const QUrl& url) {
        abertos << url;
        return true;
    });
    janela->Item("Ajuda_Ajuda")->trigger();
    janela->Item("Ajuda_Conteudo")->trigger();
    janela->Item("Ajuda_Web")->trigger();
    sys::setUrlOpener(anterior);
    // Of the three items, only the web one opens an address; none of them shows a message.
    EXPECT_EQ(abertos, QList<QUrl>{QUrl(ComandosAjuda::EnderecoWeb())});
    EXPECT_TRUE(mensagens.shown().isEmpty());
}

TEST_F(PrincipalTest, ActivationRefreshesThePanelsFromTheDataAndTheSettings)
{
    clsPersonal empresa;
    empresa.Designacao = "Quinta do Teste";
    ASSERT_TRUE(empresa.Gravar());
    // "Intervalo" is in seconds: "10" gives the 10000 ms interval checked below.
    config("ControloProducao", "1");
    config("Intervalo", "10");
    GravarIni("Personal", "UsaLogo", "1");
    // The latest DtCalculo, 2024-03-05 10:00, shows only as its date, so the time part does not
    // matter.
    pasta.exec("INSERT INTO AnimaisAcumAuto (Auricular, Proprietario, Exploracao, DtCalculo) VALUES "
               "('PT1', 1, 'A', '2024-03-01'), ('PT2', 1, 'A', '2024-03-05 10:00:00')");
    janela->Activar();
    EXPECT_EQ(janela->Painel("versao")->text(), Principal::TextoVersao(schema::programVersion));
    EXPECT_EQ(janela->Painel("utilizador")->text(), "Utilizador: Administrador [Administrador] ");
    EXPECT_EQ(janela->Painel("drive")->text(), "Drive de Trabalho: " + pasta.local() + "/ ");
    EXPECT_EQ(janela->Painel(QString())->text(), "Quinta do Teste");
    EXPECT_EQ(janela->TimerGeral->interval(), 10000);
    EXPECT_TRUE(janela->TimerGeral->isActive());
    EXPECT_FALSE(janela->BevEstado->isHidden());
    EXPECT_EQ(janela->UltProcessamento->text(), DateText::shortDate(QDate(2024, 3, 5)));
    // No daily feed entries: "<N/D>", against "<Não Faz>" once production control is off.
    EXPECT_EQ(janela->UltRacao->text(), "<N/D>");
    EXPECT_FALSE(janela->logo_pers->pixmap().isNull());

    // Production control off and a non-numeric interval: the panel hides, both dates read "<Não
    // Faz>", and the stopped timer stays stopped.
    config("ControloProducao", "0");
    config("Intervalo", "abc");
    GravarIni("Personal", "UsaLogo", "0");
    // The profile name shows with each word capitalised: "gestor de exploração" becomes "Gestor De
    // Exploração".
    pasta.exec("UPDATE users.Perfis SET Designacao = 'gestor de exploração' WHERE Numero = 1");
    janela->TimerGeral->stop();
    janela->Activar();
    EXPECT_EQ(janela->Painel("utilizador")->text(), "Utilizador: Administrador [Gestor De Exploração] ");
    EXPECT_EQ(janela->UltProcessamento->text(), "<Não Faz>");
    EXPECT_EQ(janela->UltRacao->text(), "<Não Faz>");
    EXPECT_TRUE(janela->BevEstado->isHidden());
    EXPECT_FALSE(janela->TimerGeral->isActive());
    EXPECT_TRUE(janela->logo_pers->pixmap().isNull());

    // A profile number with no row gives empty brackets.
    Arranque::PerfilUtilizador = 42;
    janela->Activar();
    EXPECT_EQ(janela->Painel("utilizador")->text(), "Utilizador: Administrador [] ");
}

// The first activation of the start, before any file is open.
TEST_F(PrincipalTest, ActivationWithTheFilesClosed)
{
    // With the files closed, the user panel shows no name or profile.
    Arranque::Dados().close();
    // A UNC drive is shown with each word capitalised and a closing backslash: "\\SERVIDOR\DADOS"
    // becomes "\\Servidor\Dados\".
    Arranque::DriveTrabalhoActual = "\\\\SERVIDOR\\DADOS";
    janela->Activar();
    EXPECT_EQ(janela->Painel("utilizador")->text(), "Utilizador:");
    EXPECT_EQ(janela->Painel("drive")->text(), "Drive de Trabalho: \\\\Servidor\\Dados\\ ");
    EXPECT_EQ(janela->Painel("versao")->text(), Principal::TextoVersao(schema::programVersion));
    EXPECT_TRUE(janela->Painel("datadia")->text().endsWith(' '));
    EXPECT_EQ(janela->UltProcessamento->text(), "<Não Faz>");
}

// Every text of the last-processing box lies whole inside it, each date
// right of its caption, and the box keeps its place at the right.
void esperarCaixaInteira(const Principal& janela)
{
    // The last two pixel columns and rows of the box are left out of the area a text may use.
    const QRect interior = janela.BevEstado->rect().adjusted(0, 0, -2, -2);
    for (const QLabel* texto :
         {janela.Label2, janela.Label1_0, janela.UltProcessamento, janela.Label1_1, janela.UltRacao}) {
        SCOPED_TRACE(texto->objectName().toStdString() + ": " + texto->text().toStdString());
        EXPECT_TRUE(interior.contains(texto->geometry()));
        // Wide enough for its whole text, so nothing is clipped on the right.
        EXPECT_GE(texto->width(), texto->fontMetrics().horizontalAdvance(texto->text()));
    }
    EXPECT_GT(janela.UltProcessamento->x(), janela.Label1_0->geometry().right());
    EXPECT_GT(janela.UltRacao->x(), janela.Label1_1->geometry().right());
    EXPECT_EQ(janela.UltRacao->x(), janela.UltProcessamento->x());
    EXPECT_TRUE(interior.contains(janela.bProcessar->geometry()));
    // geometry().right() is x + width − 1, hence the +1. The box ends 45 twips short of the
    // central widget's right edge.
    EXPECT_EQ(janela.BevEstado->geometry().right() + 1, janela.centralWidget()->width() - Twips::px(45));
}

// At the start screen (the design texts) and after the login (the dates).
TEST_F(PrincipalTest, TheLastProcessingBoxShowsItsTextsWhole)
{
    {
        SCOPED_TRACE("start screen");
        // Before any activation the box still holds its design texts.
        EXPECT_EQ(janela->UltRacao->text(), "00-00-0000");
        esperarCaixaInteira(*janela);
    }
    config("ControloProducao", "1");
    pasta.exec("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, DtLancamento, Auricular) "
               "VALUES (1, 'A', 1, '2026-12-13', 'PT1')");
    // Shown and laid out at its real size before the activation fills the dates.
    janela->show();
    QApplication::processEvents();
    janela->Activar();
    {
        SCOPED_TRACE("after the login");
        EXPECT_EQ(janela->UltRacao->text(), DateText::shortDate(QDate(2026, 12, 13)));
        EXPECT_EQ(janela->UltProcessamento->text(), "<N/D>");
        esperarCaixaInteira(*janela);
    }
    // Narrowed by 100 px: the box must follow the right edge and still hold its texts whole.
    janela->resize(janela->width() - 100, janela->height());
    QApplication::processEvents();
    esperarCaixaInteira(*janela);
}

TEST_F(PrincipalTest, ClockAndVersionTexts)
{
    // 2024-01-07 is a Sunday, hence "Domingo"; the text ends with the seconds digit "5" and a
    // space.
    const QString domingo = Principal::TextoDataHora(QDateTime(QDate(2024, 1, 7), QTime(10, 30, 5)));
    EXPECT_TRUE(domingo.startsWith("Domingo, " + DateText::shortDate(QDate(2024, 1, 7)) + " ")) << domingo.toStdString();
    EXPECT_TRUE(domingo.endsWith("5 "));
    // 2024-01-09 is a Tuesday: "Terça-feira".
    EXPECT_TRUE(Principal::TextoDataHora(QDateTime(QDate(2024, 1, 9), QTime(8, 0))).startsWith("Terça-feira, "));
    EXPECT_EQ(Principal::TextoVersao({2, 3, 15}), "Versão: 2.3.15 ");
}

TEST_F(PrincipalTest, ToolbarSwitchPerUser)
{
    // The toolbar switch is stored per user, under a section named after the user; "0" hides it.
    GravarIni("Administrador", "Barra", "0");
    janela->Activar();
    EXPECT_FALSE(janela->Item("Geral_Barra")->isChecked());
    EXPECT_TRUE(janela->Barra->isHidden());
    config("ControloProducao", "1");
    janela->Activar();
    // With the toolbar hidden, the status box sits 90 twips from the top.
    EXPECT_EQ(janela->BevEstado->y(), Twips::px(90));

    janela->Item("Geral_Barra")->trigger();
    // Turning the toolbar on stores "-1"; running the command again turns it off and stores "0".
    EXPECT_EQ(LerIni("Administrador", "Barra", "x"), "-1");
    EXPECT_TRUE(janela->Item("Geral_Barra")->isChecked());
    EXPECT_FALSE(janela->Barra->isHidden());
    // With the toolbar shown, the box sits 25 twips below Bevel1.
    EXPECT_EQ(janela->BevEstado->y(), janela->Bevel1->height() + Twips::px(25));
    janela->Executar("Geral_Barra");
    EXPECT_EQ(LerIni("Administrador", "Barra", "x"), "0");
    EXPECT_TRUE(janela->Barra->isHidden());
    // Another user's section is left untouched.
    EXPECT_EQ(LerIni("Ana", "Barra", "x"), "x");
}

// The general timer ticks only while the main window is the active window
// of the program; each return to it is an activation.
TEST_F(PrincipalTest, TheGeneralTimerRunsOnlyWhileTheWindowIsActive)
{
    janela->show();
    janela->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(janela->isActiveWindow());
    EXPECT_TRUE(janela->TimerGeral->isActive());
    EXPECT_EQ(janela->Painel("utilizador")->text(), "Utilizador: Administrador [Administrador] ");

    // User and profile change while another window is active. The panel shows them only after the
    // main window is active again, because each return is an activation that rereads them.
    Arranque::NomeUtilizador = "Ana";
    pasta.exec("INSERT INTO users.Perfis (Numero, Designacao) VALUES (3, 'consulta')");
    Arranque::PerfilUtilizador = 3;
    QDialog outra(janela);
    outra.show();
    outra.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(outra.isActiveWindow());
    EXPECT_FALSE(janela->TimerGeral->isActive());
    outra.close();
    janela->activateWindow();
    QApplication::processEvents();
    EXPECT_TRUE(janela->TimerGeral->isActive());
    EXPECT_EQ(janela->Painel("utilizador")->text(), "Utilizador: Ana [Consulta] ");
}

// A main window built anywhere, not only by the start, is the one whose
// commands follow the profile's rights on every activation.
TEST_F(PrincipalTest, AWindowBuiltDirectlyGetsTheProfilesRights)
{
    // Building a Principal registers it as the main window, with no start involved.
    ASSERT_EQ(JanelaPrincipal::Janela(), janela.data());
    // Profile 5 is denied "Movim" and "Proprietarios" and allowed "Clientes".
    pasta.perfil(5, "consulta", 0);
    pasta.direito(5, "Movim", 0);
    pasta.direito(5, "Proprietarios", 0);
    pasta.direito(5, "Clientes", 1);
    Arranque::PerfilUtilizador = 5;
    janela->Activar();
    EXPECT_FALSE(janela->Item("Movim")->isEnabled());
    EXPECT_FALSE(janela->Item("Proprietarios")->isEnabled());
    EXPECT_TRUE(janela->Item("Clientes")->isEnabled());
    // Toolbar buttons follow the same rights as the menu entries they stand for.
    EXPECT_FALSE(janela->BotaoBarra("bGuias253S")->isEnabled());
    EXPECT_FALSE(janela->BotaoBarra("bProp")->isEnabled());
    EXPECT_TRUE(janela->BotaoBarra("bAnimais")->isEnabled());
}

TEST_F(PrincipalTest, TheNewestMainWindowIsTheOneUntilItGoes)
{
    // The newest window becomes the registered one.
    QPointer<Principal> outra = new Principal;
    EXPECT_EQ(JanelaPrincipal::Janela(), outra.data());
    delete janela;
    EXPECT_EQ(JanelaPrincipal::Janela(), outra.data()) << "an older window going leaves the newer one";
    // The last window gone leaves none. janela's QPointer is already null, so TearDown deletes
    // nothing.
    delete outra;
    EXPECT_EQ(JanelaPrincipal::Janela(), nullptr);
}

class CalculosTest : public PrincipalTest {
protected:
    // Production control on, plus one present animal on a holding marked for processing, so daily
    // calculations are due when each test starts.
    void SetUp() override
    {
        PrincipalTest::SetUp();
        config("ControloProducao", "1");
        pasta.exec("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (90, 'Presente', 1)");
        pasta.exec("INSERT INTO TbProcessar (Proprietario, Exploracao, Processar) VALUES (1, 'A', 1)");
        pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao, DtEntrada) "
                   "VALUES ('PT1', 1, 'A', 90, '2020-01-01')");
    }
};

// The activation opens the prompt, with the check timer off while it is
// up; "Sair" postpones the next offer by the delay chosen.
TEST_F(CalculosTest, DueCalculationsOpenThePromptOnActivation)
{
    ScriptedMessages mensagens;
    bool timerActivo = true;
    // Notes whether the timer ran while the prompt was up, picks a one-hour delay, and leaves.
    QuandoModal<fCalculosAuto> pedido([&](fCalculosAuto& w) {
        timerActivo = janela->TimerGeral->isActive();
        w.findChild<QComboBox*>("Aviso")->setCurrentIndex(4);  // "1 Hora"
        w.findChild<QPushButton*>("bSair")->click();
    });
    janela->TimerGeral->start();
    janela->Activar();
    EXPECT_TRUE(pedido.visto());
    EXPECT_FALSE(timerActivo);
    EXPECT_TRUE(janela->TimerGeral->isActive());
    const qint64 segundos = QDateTime::currentDateTime().secsTo(Arranque::ProximoAvisoCalculos);
    // 3600 s for "1 Hora", less the few seconds the test itself takes.
    EXPECT_GT(segundos, 3590);
    EXPECT_LE(segundos, 3600);
    // Postponed: neither a tick nor an activation offers them again.
    janela->TimerGeral_Timer();
    janela->Activar();
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM AnimaisCalculosAutomaticos").toInt(), 0);
}

// Only the totals lag behind: they are rebuilt without a window; a failed
// rebuild is told once and waits for the next activation.
TEST_F(CalculosTest, LaggingTotalsAreRebuiltSilently)
{
    ScriptedMessages mensagens;
    // Today's calculations exist but their totals do not. The trigger below makes every insert
    // into the totals fail.
    pasta.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, Parque, Auricular, DtCalculo, Peso, "
               "CustoAdmin) VALUES (1, 'A', 0, 'PT1', ?, 1.5, 2)",
               {db::dateToText(QDate::currentDate())});
    pasta.exec("CREATE TEMP TRIGGER recusar BEFORE INSERT ON AnimaisAcumAuto BEGIN SELECT RAISE(ABORT, 'x'); END");
    mensagens.expect("Ocorreu o Erro: ").withTitle("Cálculo de Acumulados (Auto)").withIcon(msg::Exclamation);
    // Two failing ticks, one message: pending() at 0 means the single expected message was used.
    janela->TimerGeral_Timer();
    janela->TimerGeral_Timer();
    EXPECT_EQ(mensagens.pending(), 0);
    pasta.exec("DROP TRIGGER temp.recusar");
    // After the trigger is dropped, a tick alone does not retry; the rebuild waits for the
    // activation.
    janela->TimerGeral_Timer();
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM AnimaisAcumAuto").toInt(), 0);
    janela->Activar();
    // The total takes its estimated weight from the calculation row's Peso, 1.5.
    EXPECT_EQ(pasta.valor("SELECT PesoEstimado FROM AnimaisAcumAuto WHERE Auricular = 'PT1'").toDouble(), 1.5);
    EXPECT_EQ(mensagens.shown().size(), 1);
}

TEST_F(CalculosTest, NoOfferWhileAnotherWindowIsOpen)
{
    ScriptedMessages mensagens;
    // Any other visible window holds the offer back; a shown message would be recorded here.
    QDialog outra;
    outra.show();
    janela->TimerGeral_Timer();
    EXPECT_TRUE(mensagens.shown().isEmpty());
}

// A failing check tells once, not at every tick or activation.
TEST_F(CalculosTest, ADatabaseErrorIsToldOnce)
{
    // Without the totals table the check fails; two ticks and one activation must show its message
    // once.
    pasta.exec("DROP TABLE AnimaisAcumAuto");
    ScriptedMessages mensagens;
    mensagens.expect("Não foi possível verificar os cálculos diários automáticos.")
        .withTitle("Cálculos Diários Automáticos")
        .withIcon(msg::Exclamation);
    janela->TimerGeral_Timer();
    janela->TimerGeral_Timer();
    janela->Activar();
    // The processing panel stays hidden after the failure.
    EXPECT_TRUE(janela->pProcs->isHidden());
}

// Thrown by the replaced end-of-process hook, so ending the application returns to the test
// instead of ending the process.
struct Terminou {};

// The program as the start leaves it after the login of a user whose
// profile denies the movements menu and the owners' file.
class DireitosTest : public StartFixture {
protected:
    void SetUp() override
    {
        StartFixture::SetUp();
        // Set first, so a start that ends the program throws Terminou instead of exiting.
        fimAnterior_ = Arranque::setFimProcesso([] { throw Terminou{}; });
        installFiles();
        setSetting("DriveTrabalho", drive());
        QFile ini(file(QCoreApplication::applicationName() + ".ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Written over the settings file before the start reads it.
        ini.write("[Avisos]\r\nIntervaloPartos=1\r\n");
        ini.close();
        exec("Users.db", "INSERT INTO Perfis (Numero, Designacao, Calculos) VALUES (5, 'consulta', 0)");
        // Ana's password is the hash of an empty string; her profile 5 has Calculos 0.
        exec("Users.db", "INSERT INTO Utilizadores (Nome, Senha, Administrador, Perfil, Usado) VALUES (?, ?, 0, 5, 0)",
             {"Ana", password::hash(QString())});
        // Level-2 rights rows: Acede 0 denies, 1 allows.
        for (const auto& [comando, acede] : {std::pair{"Movim", 0}, {"Proprietarios", 0}, {"Clientes", 1}})
            exec("Users.db", "INSERT INTO Perfis1 (Perfil, Comando, Acede, Nivel) VALUES (5, ?, ?, 2)",
                 {comando, acede});
        // Answers the login window that the start opens, as Ana.
        LoginDriver login;
        login.enter("Ana");
        ASSERT_NO_THROW(Arranque::Main());
        // Lets events the start left pending run before the window is fetched.
        QApplication::processEvents();
        // qobject_cast gives null if the registered window is not a Principal, and the ASSERT
        // stops there.
        janela = qobject_cast<Principal*>(JanelaPrincipal::Janela());
        ASSERT_NE(janela, nullptr);
    }
    void TearDown() override
    {
        // The hook throws Terminou, so it is caught here and the rest of the teardown still runs.
        try {
            Arranque::TerminarAplicacao();
        } catch (const Terminou&) {
        }
        Arranque::setFimProcesso(fimAnterior_);
        StartFixture::TearDown();
    }

    Principal* janela = nullptr;

private:
    Arranque::FimProcesso fimAnterior_;
};

TEST_F(DireitosTest, ADeniedCommandIsDisabledEverywhereAndRefused)
{
    EXPECT_EQ(janela->Painel("utilizador")->text(), "Utilizador: Ana [Consulta] ");
    EXPECT_FALSE(janela->Item("Movim")->isEnabled());
    EXPECT_FALSE(janela->Item("Proprietarios")->isEnabled());
    EXPECT_TRUE(janela->Item("Clientes")->isEnabled());
    // A command under a denied menu is refused too, not only the menu entry.
    EXPECT_FALSE(janela->ComandoPermitido("Animais_Saidas253"));
    EXPECT_FALSE(janela->BotaoBarra("bGuias253S")->isEnabled());
    EXPECT_FALSE(janela->BotaoBarra("bProp")->isEnabled());
    EXPECT_TRUE(janela->BotaoBarra("bAnimais")->isEnabled());
    EXPECT_FALSE(janela->bProcessar->isEnabled());

    ScriptedMessages mensagens;
    const QString recusa = "O seu perfil de utilização não permite o acesso a esta função.";
    // Each refusal is titled with the caption of the command refused: one from the menu, one from
    // a toolbar name given in capitals.
    mensagens.expect(recusa).withTitle("Ficheiro de Proprietários");
    mensagens.expect(recusa).withTitle("Guias Mod.253 (Saídas)");
    janela->Executar("Proprietarios");
    janela->BarraClick("BGUIAS253S");
    janela->bProcessar->click();  // disabled: nothing
}

TEST_F(DireitosTest, AChangeOfUserAppliesTheNewProfile)
{
    {
        LoginDriver login;
        // A cancelled login keeps Ana, stores no user in the settings and adds no log row.
        login.cancel();
        janela->Item("Utils_User")->trigger();
        QApplication::processEvents();
    }
    EXPECT_EQ(janela->Painel("utilizador")->text(), "Utilizador: Ana [Consulta] ");
    EXPECT_EQ(setting("uUtilizador"), QString());
    const int linhas = scalar("Users.db", "SELECT count(*) FROM Registo").toInt();
    {
        LoginDriver login;
        login.enter("Administrador");
        janela->Item("Utils_User")->trigger();
        QApplication::processEvents();
    }
    EXPECT_EQ(janela->Painel("utilizador")->text(), "Utilizador: Administrador [Administrador] ");
    EXPECT_EQ(setting("uUtilizador"), "Administrador");
    // The accepted login adds exactly one row to Registo, for Administrador.
    EXPECT_EQ(scalar("Users.db", "SELECT count(*) FROM Registo WHERE Utilizador = 'Administrador'").toInt(), 1);
    EXPECT_EQ(scalar("Users.db", "SELECT count(*) FROM Registo").toInt(), linhas + 1);
    // The new profile's rights are applied at once, re-enabling what Ana's profile had disabled.
    EXPECT_TRUE(janela->Item("Movim")->isEnabled());
    EXPECT_TRUE(janela->BotaoBarra("bGuias253S")->isEnabled());
    EXPECT_TRUE(janela->bProcessar->isEnabled());
}

}  // namespace

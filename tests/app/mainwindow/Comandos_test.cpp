#include "app/mainwindow/Comandos.h"

#include "app/mainwindow/Principal.h"
#include "platform/msg/MsgBox.h"
#include "platform/sys/WebPage.h"
#include "tests/app/mainwindow/JanelasDoComando.h"
#include "tests/support/GeometryPrinter.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>

namespace {

// Runs a command of the main window and notes, by its name, the place of
// every window it opens, as soon as it is shown; then closes it as the
// user would.
class Abertura {
public:
    std::map<QString, QRect> Executar(Principal& principal, const QString& comando)
    {
        std::map<QString, QRect> abertas;
        VerJanelasDoComando(principal, comando, [&abertas](QWidget* janela) {
            abertas[janela->objectName()] = janela->frameGeometry();
            FecharComoUtilizador(janela);
        });
        return abertas;
    }
};

// Every window that a command opens, at its first opening, lies whole on
// the screen, centred on it whatever the place of the main window, and
// comes back at the same place the next time.
TEST(ComandosTest, EveryWindowOpensWholeOnTheScreen)
{
    PastaDadosTeste pasta;
    RespostasPorOmissao respostas;
    const sys::UrlOpener abrirAnterior = sys::setUrlOpener([](const QUrl&) { return true; });
    QPointer<Principal> principal = new Principal;
    principal->show();
    principal->setGeometry(10, 40, 500, 350);  // off the centre: no window centres on its owner
    QApplication::processEvents();
    const QRect ecra = QGuiApplication::primaryScreen()->geometry();

    QStringList comandos = Comandos::tabela().keys();
    comandos.removeOne("Geral_Sair");  // it ends the program
    comandos.sort();
    QStringList comJanela;
    Abertura abertura;
    for (const QString& comando : comandos) {
        const std::map<QString, QRect> primeira = abertura.Executar(*principal, comando);
        for (const auto& [nome, lugar] : primeira) {
            SCOPED_TRACE((comando + " → " + nome).toStdString());
            EXPECT_TRUE(ecra.contains(lugar)) << ::testing::PrintToString(lugar);
            EXPECT_NEAR(lugar.center().x(), ecra.center().x(), 1);
            EXPECT_NEAR(lugar.center().y(), ecra.center().y(), 1);
            comJanela << comando;
        }
        EXPECT_EQ(abertura.Executar(*principal, comando), primeira) << comando.toStdString();
    }
    EXPECT_TRUE(comJanela.contains("Geral_Configura"));
    for (const char* comando : {"Utils_User", "Utils_Compactar", "Utils_Segura", "Utils_Repoe", "Ajuda_Acerca"})
        EXPECT_TRUE(comJanela.contains(comando)) << comando;
    delete principal;
    sys::setUrlOpener(abrirAnterior);
}

}  // namespace

namespace {

// The users, profiles and company-details commands open their windows only
// with the right; without it they say so and open nothing.
TEST(ComandosTest, TheUserCommandsNeedTheirRight)
{
    PastaDadosTeste pasta;
    QPointer<Principal> principal = new Principal;
    const std::map<QString, QString> janelas = {
        {"Geral_Users", "fTbUsers"}, {"Configura_Perfis", "fPerfis"}, {"Geral_Personal", "fPersonal"}};
    Abertura abertura;
    for (const auto& [comando, janela] : janelas) {
        principal->Item(comando)->setEnabled(false);
        ScriptedMessages mensagens;
        mensagens.expect("O seu perfil de utilização não permite o acesso a esta função.");
        EXPECT_TRUE(abertura.Executar(*principal, comando).empty()) << comando.toStdString();
        principal->Item(comando)->setEnabled(true);
        EXPECT_EQ(abertura.Executar(*principal, comando).count(janela), 1u) << comando.toStdString();
    }
    delete principal;
}

}  // namespace

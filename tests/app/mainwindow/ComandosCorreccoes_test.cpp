// The last-guide check from the menu, and the correction windows that the
// document editors open through the table of openers, each on the number
// it is given.
#include "app/mainwindow/ComandosCorreccoes.h"

#include "app/mainwindow/Principal.h"
#include "app/start/RegistoJanelas.h"
#include "documents/correccoes/fCorrigirDtSaida.h"
#include "documents/correccoes/fCorrigirNumGuia253.h"
#include "documents/correccoes/fCorrigirNumGuia255.h"
#include "documents/editarguia/JanelasCorreccao.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Each Executar blocks in a modal loop, so a 10 ms timer polls for a visible fVerUltimaGuia. It
// records each new one and closes it.
TEST(ComandosCorreccoes, TheLastGuideCheckOpensAFreshWindowEachTime)
{
    PastaDadosTeste pasta;
    ScriptedMessages mensagens;
    QPointer<Principal> principal = new Principal;
    QList<QWidget*> vistas;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != "fVerUltimaGuia" || !w->isVisible() || vistas.contains(w))
            return;
        vistas << w;
        w->close();
    });
    vigia.start(10);
    principal->Executar("Animais_UltimaGuia");
    principal->Executar("Animais_UltimaGuia");
    // Two entries mean the second run showed a window pointer that the first run had not already
    // shown.
    EXPECT_EQ(vistas.size(), 2);
    delete principal;
}

TEST(ComandosCorreccoes, TheEditorsOpenersShowTheCorrectionWindowsOnTheirNumber)
{
    PastaDadosTeste pasta(PastaDadosTeste::Todos, TestDataFolder::Opened);
    ScriptedMessages mensagens;
    // These rows give the correction windows guides to find.
    pasta.exec("INSERT INTO Guias253 (Numero, DtSaida, Sentido) VALUES ('S000001', '2026-03-10', 1)");
    pasta.exec("INSERT INTO Guias255 (Numero, DtEmissao, TipoB) VALUES ('D000001', '2026-03-10', 1)");
    const ui::RegistoAbridores janelas = RegistoJanelas::Registar();
    QWidget dono;
    QString numero;
    {
        QuandoModal<fCorrigirNumGuia253> janela([&](fCorrigirNumGuia253& j) {
            // Pending events are handled before the fields are read.
            QApplication::processEvents();
            numero = j.Guia->text();
            j.txtNumGuia->setText("b12");
            j.bConfirmar->click();
        });
        // The editor gets what Alterou handed back.
        EXPECT_EQ(JanelasCorreccao::CorrigirNumGuia253("s000001", &dono), "B000012");
        EXPECT_TRUE(janela.visto());
        EXPECT_EQ(numero, "s000001");
    }
    {
        QuandoModal<fCorrigirDtSaida> janela([&](fCorrigirDtSaida& j) {
            QApplication::processEvents();
            numero = j.Guia->text();
            j.reject();
        });
        // A rejected window returns an empty string.
        EXPECT_EQ(JanelasCorreccao::CorrigirDtSaida("B000012", &dono), "");
        EXPECT_TRUE(janela.visto());
        EXPECT_EQ(numero, "B000012");
    }
    {
        QuandoModal<fCorrigirNumGuia255> janela([&](fCorrigirNumGuia255& j) {
            QApplication::processEvents();
            numero = j.Modelo->text();
            j.reject();
        });
        EXPECT_EQ(JanelasCorreccao::CorrigirNumGuia255("D000001", &dono), "");
        EXPECT_TRUE(janela.visto());
        // The Mod.255 window shows its model label in Modelo.
        EXPECT_EQ(numero, "Mod.255-B/DGV");
    }
    // No message box may have appeared in any of the three cases.
    EXPECT_EQ(mensagens.shown().size(), 0);
}

}  // namespace

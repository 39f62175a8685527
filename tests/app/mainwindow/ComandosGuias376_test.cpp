// The guide controller opens the carcass record's editor through the
// table of openers that the start fills, on the controller's number.
#include "app/mainwindow/ComandosGuias376.h"

#include "app/start/RegistoJanelas.h"
#include "documents/editarguia/clsEditarGuia.h"
#include "documents/guias376/fEditaGuia376B.h"
#include "tests/support/PastaDadosTeste.h"
#include "ui/CaixaTextoLimitada.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// A Guias376 row is inserted first. Editar on a clsEditarGuia set to type 376 and that number must
// reach fEditaGuia376B through the registered openers. The editor must show the number and the Obs
// text.
TEST(ComandosGuias376, TheControllerOpensTheRecordEditorOnItsNumber)
{
    PastaDadosTeste pasta(PastaDadosTeste::Todos, TestDataFolder::Opened);
    ScriptedMessages mensagens;
    pasta.exec("INSERT INTO Guias376 (Numero, Auricular, Obs) VALUES ('R000001', 'AN01', 'nota')");
    // The registration is held for the whole test, so the openers exist when Editar runs.
    const ui::RegistoAbridores janelas = RegistoJanelas::Registar();
    QString numero, obs;
    QuandoModal<fEditaGuia376B> janela([&](fEditaGuia376B& j) {
        QApplication::processEvents();
        numero = j.Guia->text();
        // Obs is read as plain text, so "nota" must come back unchanged.
        obs = j.Obs->toPlainText();
        j.reject();
    });
    clsEditarGuia guia;
    guia.TipoGuia = 376;
    guia.NumeroGuia = "R000001";
    guia.Editar();
    EXPECT_TRUE(janela.visto());
    EXPECT_EQ(numero, "R000001");
    EXPECT_EQ(obs, "nota");
    EXPECT_EQ(mensagens.shown().size(), 0);
}

}  // namespace

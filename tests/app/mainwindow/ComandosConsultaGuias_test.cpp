#include "app/mainwindow/ComandosConsultaGuias.h"

#include "app/start/RegistoJanelas.h"
#include "documents/editarguia/fEditaGuia253.h"
#include "masters/animals/JanelasAnimal.h"
#include "tests/app/mainwindow/JanelaDoComando.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The three browse commands open their windows modally, the busy pointer
// gone by the time they show.
TEST(ComandosConsultaGuias, TheBrowseCommandsOpenTheirWindows)
{
    PastaDadosTeste pasta;
    ScriptedMessages mensagens;
    QPointer<Principal> principal = new Principal;
    const QList<QPair<QString, QString>> casos = {{"Animais_ConsultaGuias253", "fConsultaGuias253"},
                                                  {"Animais_ConsultaGuias255", "fConsultaGuias255"},
                                                  {"Animais_ConsultaGuias376B", "fConsultaGuias376"}};
    for (const auto& [comando, nome] : casos) {
        // The test folder is not upgraded: no Mod.376-B table yet.
        if (nome == "fConsultaGuias376")
            mensagens.expect("Guias376").withTitle("E R R O");
        const JanelaDoComando janela = ExecutarComando(*principal, comando, nome);
        EXPECT_EQ(janela.vista, nome) << comando.toStdString();
        EXPECT_FALSE(janela.ocupado);
    }
    delete principal;
}

// The animal card's "Editar a Guia" reaches the guide controller through
// the table of openers.
TEST(ComandosConsultaGuias, TheCardsGuideOpenerOpensTheEditor)
{
    PastaDadosTeste pasta;
    ScriptedMessages mensagens;
    const ui::RegistoAbridores janelas = RegistoJanelas::Registar();
    QString aberta;
    QuandoModal<fEditaGuia253> editor([&](fEditaGuia253& e) {
        aberta = e.Numero->text();
        e.bSair->click();
    });
    JanelasAnimal::EditarGuia(253, QStringLiteral("E000123"), nullptr);
    EXPECT_TRUE(editor.visto());
    EXPECT_EQ(aberta, "E000123");
}

}  // namespace

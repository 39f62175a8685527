/*
 * Checks that the daily feed windows open from the two menu commands and from the main window's
 * bProcessar button, and that JanelasAnimal::AlterarProcessamento opens fProcAltera on the given
 * ear tag. Each case arms vistaModal before its call, and the call returns once the captured
 * dialog has been rejected.
 */
#include "app/mainwindow/ComandosRacao.h"

#include "app/mainwindow/Principal.h"
#include "app/start/RegistoJanelas.h"
#include "masters/animals/JanelasAnimal.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The daily feed windows, opened from the menu, the status panel's button
// and the animal card's "Processamentos", as the program registers them.
TEST(ComandosRacaoTest, MenuButtonAndCardOpenTheirWindows)
{
    PastaDadosTeste pasta;
    ScriptedMessages mensagens;
    const ui::RegistoAbridores janelas = RegistoJanelas::Registar();
    QPointer<Principal> janela = new Principal;
    QString vista;
    QString auricular;
    // vista is cleared first, so a name left from an earlier case can never satisfy the next
    // check.
    const auto vistaModal = [&] {
        vista.clear();
        QTimer::singleShot(0, [&] {
            auto* aberta = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(aberta, nullptr);
            vista = aberta->objectName();
            // Auricular is read only when the dialog has that field. The menu windows may lack it.
            if (auto* caixa = aberta->findChild<QLineEdit*>("Auricular"))
                auricular = caixa->text();
            aberta->reject();
        });
    };
    vistaModal();
    janela->Executar("Animais_ProcessaRacao");
    EXPECT_EQ(vista, "fRacaoDiaria");
    vistaModal();
    janela->Executar("Animais_ProcessoConsulta");
    EXPECT_EQ(vista, "fCalculosDiarios");
    vistaModal();
    // bProcessar is found by name among the main window's children.
    janela->findChild<QPushButton*>("bProcessar")->click();
    EXPECT_EQ(vista, "fRacaoDiaria");
    vistaModal();
    JanelasAnimal::AlterarProcessamento(1, "A", "PT'01", janela);
    EXPECT_EQ(vista, "fProcAltera");
    EXPECT_EQ(auricular, "PT'01");
    // No message box may have appeared in any case.
    EXPECT_TRUE(mensagens.shown().isEmpty());
    delete janela;
}

}  // namespace

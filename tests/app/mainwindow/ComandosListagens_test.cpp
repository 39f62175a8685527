/*
 * Checks that the reproduction listing commands open their modal windows, and that
 * JanelasAnimal::ListarDescendencia opens fListaFilhos on the given ear tag. The fixture's data
 * folder is first given the columns that these windows query.
 */
#include "app/mainwindow/ComandosListagens.h"

#include "app/mainwindow/Principal.h"
#include "app/start/RegistoJanelas.h"
#include "masters/animals/JanelasAnimal.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>

namespace {

class ComandosListagensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fields an older folder gains at the structure upgrade.
        for (const auto& [tabela, campo] : {std::pair{"Animais", "Sigla"}, std::pair{"Guias255L", "TipoMovimento"}})
            if (!pasta.valor(QStringLiteral("SELECT count(*) FROM pragma_table_info('%1') WHERE name = '%2'")
                                 .arg(tabela, campo))
                     .toInt())
                pasta.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(tabela, campo));
    }

    PastaDadosTeste pasta;
};

// The reproduction listings' commands and the animal's "Descendência", as
// the program registers them at start.
TEST_F(ComandosListagensTest, CommandsAndTheOffspringOpenerOpenTheirWindows)
{
    ScriptedMessages mensagens;
    const ui::RegistoAbridores janelas = RegistoJanelas::Registar();
    QPointer<Principal> janela = new Principal;
    const QList<QPair<QString, QString>> casos = {{"Animais_Parturientes", "fPartosAno"},
                                                  {"Animais_ListaFemeas", "fFemeas"},
                                                  {"Animais_ListaPartos", "fListaPartos"}};
    // Schedules a zero-delay capture that records the name of the open modal dialog and, on
    // request, its Auricular text, then rejects the dialog. It must be called before each call
    // that opens a dialog.
    const auto vistaModal = [](QString& vista, QString* auricular = nullptr) {
        QTimer::singleShot(0, [&vista, auricular] {
            auto* aberta = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Inside the lambda, this ASSERT only leaves the lambda, so a missing dialog shows up
            // as a failed name check.
            ASSERT_NE(aberta, nullptr);
            vista = aberta->objectName();
            if (auricular)
                *auricular = aberta->findChild<QLineEdit*>("Auricular")->text();
            aberta->reject();
        });
    };
    for (const auto& [comando, nome] : casos) {
        QString vista;
        vistaModal(vista);
        janela->Executar(comando);
        EXPECT_EQ(vista, nome) << comando.toStdString();
    }
    QString vista, auricular;
    vistaModal(vista, &auricular);
    // The apostrophe in the ear tag must reach the field unchanged.
    JanelasAnimal::ListarDescendencia("PT'01", janela);
    EXPECT_EQ(vista, "fListaFilhos");
    EXPECT_EQ(auricular, "PT'01");
    // Every scripted message must have been used.
    EXPECT_EQ(mensagens.pending(), 0);
    delete janela;
}

}  // namespace

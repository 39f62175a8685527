/*
 * Checks that each partner command opens its window with the expected caption. A new, empty
 * partner card shows "[NOVA]" in its title, while the export command opens fExportaFornece. A
 * zero-delay timer reads the modal window's title and then closes it with that window's own
 * button.
 */
#include "app/mainwindow/ComandosParceiros.h"

#include "app/mainwindow/Principal.h"
#include "masters/partners/FichaParceiro.h"
#include "masters/partners/fExportaFornece.h"
#include "tests/masters/partners/PartnerFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class ComandosParceirosTest : public PartnerFixture {};

TEST_F(ComandosParceirosTest, EachCommandOpensItsWindow)
{
    ScriptedMessages messages;
    QPointer<Principal> janela = new Principal;
    // The four card commands share FichaParceiro and differ only in their caption.
    const QList<QPair<QString, QString>> casos = {{"Clientes", "Ficha de Cliente [NOVA]"},
                                                  {"Exploracoes_Fornece", "Ficha de Fornecedor [NOVA]"},
                                                  {"Transportadores", "Ficha de Transportador [NOVA]"},
                                                  {"Matadouros", "Ficha de Matadouro [NOVA]"},
                                                  {"ExportarFornece_Clientes", "Exportação de Fornecedores para Clientes"}};
    for (const auto& [comando, legenda] : casos) {
        QString vista;
        QTimer::singleShot(0, [&] {
            QWidget* aberta = QApplication::activeModalWidget();
            ASSERT_NE(aberta, nullptr);
            vista = aberta->windowTitle();
            // qobject_cast tells the two kinds apart. A card is closed with bNovo and the export
            // window with bSair.
            if (auto* ficha = qobject_cast<FichaParceiro*>(aberta))
                ficha->bNovo->click();  // "Cancelar" on an empty table closes the card
            else
                qobject_cast<fExportaFornece*>(aberta)->bSair->click();
        });
        janela->Executar(comando);
        EXPECT_EQ(vista, legenda) << comando.toStdString();
    }
    delete janela;
}

}  // namespace

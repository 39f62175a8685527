/*
 * Checks that each of the four partner movement windows opens as a modal on the key it is handed.
 * The openers are registered first. Each case arms QuandoModal with a callback that reads the
 * window's key field and closes the window, then calls the opener and confirms the window was
 * seen.
 */
#include "listings/comum/RegistoListagens.h"
#include "listings/movements/fClienteMovimento.h"
#include "listings/movements/fForneceMovimento.h"
#include "listings/movements/fMatadouroMovimento.h"
#include "listings/movements/fTranspMovimento.h"
#include "masters/partners/JanelasPorLigar.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The partner cards' "Movimentos" and "Histórico" reach the four analyses,
// each on the partner's key.
TEST(RegistoListagensTest, PartnerMovementButtonsOpenTheirAnalysisOnThePartnersKey)
{
    PastaDadosTeste pasta;
    ScriptedMessages mensagens;
    ui::RegistoAbridores registo;
    RegistoListagens::Registar(registo);

    // Builds the opener for the named window under the "Movimentos" caption and calls it straight
    // away with the key.
    const auto abrir = [](const char* janela, const QVariant& chave) {
        JanelasPorLigar::Movimentos(QString::fromLatin1(janela), QStringLiteral("Movimentos"))(chave);
    };
    // Runs inside the open window. Pending events are processed before the field is read, and
    // clicking bSair closes the window so the opener's call can return.
    const auto fechar = [](JanelaMovimentos& w, const QString& campo, const QString& esperado) {
        QApplication::processEvents();
        EXPECT_EQ(w.Campo(campo)->text(), esperado) << w.objectName().toStdString();
        w.bSair->click();
    };
    {
        QuandoModal<fTranspMovimento> w([&](fTranspMovimento& j) { fechar(j, "Numero", "3"); });
        abrir("fTranspMovimento", 3);
        EXPECT_TRUE(w.visto());
    }
    {
        QuandoModal<fForneceMovimento> w([&](fForneceMovimento& j) { fechar(j, "Numero", "5"); });
        abrir("fForneceMovimento", 5);
        EXPECT_TRUE(w.visto());
    }
    {
        QuandoModal<fClienteMovimento> w([&](fClienteMovimento& j) { fechar(j, "Numero", "7"); });
        abrir("fClienteMovimento", 7);
        EXPECT_TRUE(w.visto());
    }
    {
        // The slaughterhouse window takes a text key, read from its "Codigo" field, and the
        // apostrophe must arrive unchanged.
        QuandoModal<fMatadouroMovimento> w([&](fMatadouroMovimento& j) { fechar(j, "Codigo", "M'1"); });
        abrir("fMatadouroMovimento", QStringLiteral("M'1"));
        EXPECT_TRUE(w.visto());
    }
}

}  // namespace

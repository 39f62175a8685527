/*
 * Drives clsGuiasSelAnimais from start to finish. executar sets the owner, holding, pen and mark
 * limit, then connects a handler to MarcouAnimais that keeps the tags, counts the emissions and
 * notes whether the modal picker was still visible. It then hands the test's actions to
 * PickerFixture::noSeletor and calls Executar. The two tests check two things: a confirmed marking
 * arrives once while the picker is still shown, and leaving, or a confirmation refused for going
 * over the limit, emits nothing.
 */
#include "documents/picker/clsGuiasSelAnimais.h"

#include "documents/picker/ModeloSelAnimais.h"
#include "tests/documents/picker/PickerFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QPushButton>

namespace {

using Opener = PickerFixture;

// What a document window sees: the tags, and whether the picker was still
// on screen when they came.
struct Recebido {
    QStringList marcados;
    // Counts emissions so a test can tell "none" apart from "more than once", not just read the
    // last tags.
    int eventos = 0;
    bool visivel = false;
};

Recebido executar(qint32 maximo, const std::function<void(fGuiasSelAnimais&)>& accao)
{
    clsGuiasSelAnimais cSel;
    cSel.Proprietario = 7;
    cSel.Exploracao = "exp1";
    cSel.Parque = 0;
    cSel.MaximoMarcas = maximo;
    Recebido r;
    QObject::connect(&cSel, &clsGuiasSelAnimais::MarcouAnimais, [&r](const QStringList& m) {
        ++r.eventos;
        r.marcados = m;
        // Looked up at emission time: the cast gives null when no modal widget is up or it is of
        // another type, and visivel then stays false.
        auto* w = qobject_cast<fGuiasSelAnimais*>(QApplication::activeModalWidget());
        r.visivel = w && w->isVisible();
    });
    // The actions are registered before Executar so they are in place once the picker opens.
    PickerFixture::noSeletor(accao);
    cSel.Executar();
    return r;
}

TEST_F(Opener, ConfirmedMarksReachTheCallerWhileThePickerIsStillShown)
{
    animais(3);
    bool fechou = false;
    const Recebido r = executar(24, [&](fGuiasSelAnimais& w) {
        EXPECT_EQ(w.PropNome->text(), "Ana Lopes");
        EXPECT_EQ(w.ExpDesignacao->text(), "Herdade do Monte");
        w.Modelo().Marcar(0, true);
        w.Modelo().Marcar(2, true);
        w.bConfirmar->click();
        // Read right after the click returns: the picker must be hidden by then, while r.visivel
        // shows the handler ran before it hid.
        fechou = !w.isVisible();
    });
    EXPECT_EQ(r.eventos, 1);
    EXPECT_TRUE(r.visivel);
    EXPECT_TRUE(fechou);
    EXPECT_EQ(r.marcados.size(), 2);
}

TEST_F(Opener, LeavingOrARefusedConfirmationRaisesNothing)
{
    animais(3);
    ScriptedMessages mensagens;
    // The limit passed to executar is 1, so the expected text carries that number.
    mensagens.expect("Não deve marcar mais do que 1 animais...").exactly().withTitle("Número Máximo de Marcações");
    const Recebido r = executar(1, [](fGuiasSelAnimais& w) {
        // Three rows marked against a limit of one, so the confirmation is refused and the picker
        // stays up until bSair.
        w.bMarcar_Click();
        w.bConfirmar->click();
        EXPECT_TRUE(w.isVisible());
        w.bSair->click();
    });
    EXPECT_EQ(r.eventos, 0);
}

}  // namespace

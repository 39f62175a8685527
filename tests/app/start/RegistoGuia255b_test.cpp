// The guide controller opens a saved Mod.255-B declaration in its own
// editor, through the opener the program registers at start.
#include "app/start/RegistoJanelas.h"

#include "documents/editarguia/clsEditarGuia.h"
#include "documents/guias255b/fEditaGuia255b.h"
#include "tests/documents/guias255b/Guias255bFixture.h"
#include "tests/support/QuandoModal.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using RegistoGuia255b = Guias255bFixture;

// Saves a declaration with one line, then asks clsEditarGuia to edit it by type 255 and number.
// This must reach fEditaGuia255b through the openers that RegistoJanelas::Registar registered.
TEST_F(RegistoGuia255b, TheControllerOpensTheBirthDeclarationsEditorOnIt)
{
    pasta.exec("INSERT INTO Guias255 (Numero, DtEmissao, Proprietario, Exploracao, TipoB) VALUES"
               " ('B000001', '2026-06-30', 7, 'ORI', 1)");
    pasta.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular, DtOcorrencia, Ocorrencia) VALUES"
               " ('B000001', 1, 1, 'AN05', '2026-06-29', 2)");
    // The registration is held for the whole test; the openers are available only while it lives.
    const ui::RegistoAbridores janelas = RegistoJanelas::Registar();
    QString mostrada;
    // When the editor shows modally, this records the number it displays and closes it, so Editar
    // returns.
    QuandoModal<fEditaGuia255b> editor([&](fEditaGuia255b& w) {
        mostrada = w.Guia->text();
        w.bSair->click();
    });
    clsEditarGuia c;
    c.TipoGuia = 255;
    c.NumeroGuia = "B000001";
    c.Editar();
    EXPECT_TRUE(editor.visto());
    EXPECT_EQ(mostrada, "B000001");
}

}  // namespace

/*
 * Opens the print window for the chosen model and reports its outcome. A wait cursor covers the
 * whole call, and an arrow cursor is pushed on top while the window is up.
 */
#include "documents/guideprint/clsImprimirGuia.h"

#include "documents/guideprint/fImpGuia253.h"

#include <QApplication>
#include <QCursor>

namespace {

// The pointer the caller had, whatever the window does with it.
class PonteiroGuardado {
public:
    PonteiroGuardado() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~PonteiroGuardado() { QApplication::restoreOverrideCursor(); }
    PonteiroGuardado(const PonteiroGuardado&) = delete;
    PonteiroGuardado& operator=(const PonteiroGuardado&) = delete;
};

}  // namespace

bool clsImprimirGuia::Executar()
{
    PonteiroGuardado ponteiro;
    falhou_ = false;
    if (tipo_ == 253) {
        fImpGuia253 janela;
        janela.cClasse = this;
        // Overrides stack: restoring drops back to the wait cursor, which PonteiroGuardado removes
        // on return.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        janela.exec();
        QApplication::restoreOverrideCursor();
    } else if (tipo_ == 255) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        Terminado(AbrirImpGuia255b(numero_));
        QApplication::restoreOverrideCursor();
    }
    // Any model other than 253 or 255 opens nothing and returns true.
    return !falhou_;
}

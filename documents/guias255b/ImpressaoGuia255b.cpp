// The program's own print of a declaration being saved: the print window
// before the save, the form drawn inside it and printed after it.

#include "documents/guias255b/ImpressaoGuia255b.h"

#include "core/Numeros.h"
#include "core/Settings.h"
#include "data/posting/DadosGuias.h"
#include "documents/guias255b/ImprimirGuia255B.h"
#include "documents/guias255b/fImpGuia255b.h"
#include "documents/guideprint/TrabalhoGuardado.h"

#include <QApplication>

namespace {

// Holds the agent choice and the prepared job across the four calls, so they must come in the
// order choose, draw, print, conclude.
class ImpressaoPrograma : public ImpressaoGuia255b {
public:
    bool EscolherImpressao(const Mod_Data::DadosGuia255& guia) override
    {
        // Clears any earlier job first, so a window that is given up leaves nothing from a
        // previous print.
        trabalho_.Limpar();
        {
            fImpGuia255b janela(guia.Numero, &guia, QApplication::activeWindow());
            // Shows an arrow over any busy cursor while the modal window is open.
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            janela.exec();
            QApplication::restoreOverrideCursor();
            if (!janela.Terminado())
                return false;
            // The agent block is printed only when the stored "Agente" setting reads as 1, read
            // after the window closed so its choice counts.
            agente_ = Numeros::LerNumero(LerSetting(SeccaoGuias255b, QStringLiteral("Agente"), "0")) == 1;
        }
        return trabalho_.Preparar(SeccaoGuias255b, "Guia " + guia.Numero);
    }

    bool DesenharGuia(const QString& numero) override { return trabalho_.Guardar(DesenharGuia255B(numero, agente_)); }

    bool ImprimirGuia() override { return trabalho_.Entregar(); }

    void ConcluirImpressao() override { trabalho_.Concluir(); }

private:
    bool agente_ = false;
    TrabalhoGuardado trabalho_;
};

}  // namespace

ImpressaoGuia255b& ImpressaoGuia255b::porOmissao()
{
    // One instance for the whole program, shared by every save that passes no printer of its own.
    static ImpressaoPrograma impressao;
    return impressao;
}

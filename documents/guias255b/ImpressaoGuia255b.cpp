// The program's own print of a declaration being saved: the print window
// before the save, the form drawn inside it and printed after it.

#include "documents/guias255b/ImpressaoGuia255b.h"

#include "core/Numeros.h"
#include "core/Settings.h"
#include "data/posting/DadosGuias.h"
#include "documents/guias255b/ImprimirGuia255B.h"
#include "documents/guias255b/fImpGuia255b.h"
#include "documents/guideprint/DefinicoesFormulario.h"

#include <QApplication>

#include <utility>

namespace {

class ImpressaoPrograma : public ImpressaoGuia255b {
public:
    bool EscolherImpressao(const Mod_Data::DadosGuia255& guia) override
    {
        resultado_ = {};
        pdf_.clear();
        {
            fImpGuia255b janela(guia.Numero, &guia, QApplication::activeWindow());
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            janela.exec();
            QApplication::restoreOverrideCursor();
            if (!janela.Terminado())
                return false;
            agente_ = Numeros::LerNumero(LerSetting(SeccaoGuias255b, QStringLiteral("Agente"), "0")) == 1;
        }
        // The file is named now: nothing may ask while the save holds the lock.
        definicoes_ = DefinicoesFormulario::Ler(SeccaoGuias255b);
        if (TrabalhoFormulario::ParaPdf(definicoes_)) {
            pdf_ = prn::askPdfFileName("Guia " + guia.Numero);
            if (pdf_.isEmpty())
                return false;
        }
        return true;
    }

    bool DesenharGuia(const QString& numero) override
    {
        resultado_ = DesenharGuia255B(numero, agente_);
        return resultado_.desenho.has_value();
    }

    bool ImprimirGuia() override
    {
        resultado_ = TrabalhoFormulario::Entregar(definicoes_, resultado_, pdf_);
        return resultado_.impresso;
    }

    void ConcluirImpressao() override
    {
        const TrabalhoFormulario::Resultado r = std::exchange(resultado_, {});
        r.mostrar();
    }

private:
    bool agente_ = false;
    DefinicoesFormulario::Definicoes definicoes_;
    QString pdf_;
    TrabalhoFormulario::Resultado resultado_;
};

}  // namespace

ImpressaoGuia255b& ImpressaoGuia255b::porOmissao()
{
    static ImpressaoPrograma impressao;
    return impressao;
}

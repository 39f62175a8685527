// The program's own printouts of a guide being saved: the print window
// before the save, the form drawn inside it and printed after it, the exit
// guide document after it.

#include "documents/guias253/ImpressaoGuia253.h"

#include "documents/guideprint/DefinicoesFormulario.h"
#include "documents/guideprint/FormularioGuia253.h"
#include "documents/guideprint/GuiaSaida.h"
#include "documents/guideprint/TrabalhoFormulario.h"
#include "documents/guideprint/clsImprimirGuia.h"

#include <utility>

namespace {

class ImpressaoPrograma : public ImpressaoGuia253 {
public:
    bool EscolherImpressao(const Mod_Data::DadosGuia253& guia) override
    {
        resultado_ = {};
        pdf_.clear();
        clsImprimirGuia driver;
        driver.setTipoGuia(253);
        driver.setNumero(guia.Numero);
        driver.setGuiaPorGravar(&guia);
        if (!driver.Executar())
            return false;
        definicoes_ = DefinicoesFormulario::Ler(QStringLiteral("PrnGuias253"));
        // The file is named now: nothing may ask while the save holds the lock.
        if (TrabalhoFormulario::ParaPdf(definicoes_)) {
            pdf_ = prn::askPdfFileName(titulo(guia.Numero));
            if (pdf_.isEmpty())
                return false;
        }
        return true;
    }

    bool DesenharGuia(const QString& numero) override
    {
        const auto g = FormularioGuia253::Ler(numero);
        if (!g || g->auriculares.size() > FormularioGuia253::Caixas)
            return false;
        resultado_ = TrabalhoFormulario::Desenhar(definicoes_, titulo(numero), [&](prn::Printer& p) {
            FormularioGuia253::Desenhar(p, *g, definicoes_.margemEsq, definicoes_.margemTop);
        });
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

    bool ImprimirGuiaSaida(const QString& numero) override { return GuiaSaida::ImprimirGuiaSaida(numero); }

private:
    static QString titulo(const QString& numero) { return "Guia " + numero; }

    DefinicoesFormulario::Definicoes definicoes_;
    QString pdf_;
    TrabalhoFormulario::Resultado resultado_;
};

}  // namespace

ImpressaoGuia253& ImpressaoGuia253::porOmissao()
{
    static ImpressaoPrograma impressao;
    return impressao;
}

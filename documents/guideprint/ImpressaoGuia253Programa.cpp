// The program's own printouts of a guide being saved: the print window
// before the save, the form drawn inside it and printed after it, the exit
// guide document after it.

#include "documents/guias253/ImpressaoGuia253.h"

#include "documents/guideprint/FormularioGuia253.h"
#include "documents/guideprint/GuiaSaida.h"
#include "documents/guideprint/TrabalhoGuardado.h"
#include "documents/guideprint/clsImprimirGuia.h"

namespace {

// Implements ImpressaoGuia253 with one TrabalhoGuardado shared by all its calls. EscolherImpressao
// clears the job and prepares it under section PrnGuias253, DesenharGuia stores the drawn form in
// it, ImprimirGuia delivers it and ConcluirImpressao concludes it.
class ImpressaoPrograma : public ImpressaoGuia253 {
public:
    bool EscolherImpressao(const Mod_Data::DadosGuia253& guia) override
    {
        trabalho_.Limpar();
        clsImprimirGuia driver;
        driver.setTipoGuia(253);
        driver.setNumero(guia.Numero);
        driver.setGuiaPorGravar(&guia);
        // The job is prepared only when the print window, run on the unsaved guide, returns true.
        return driver.Executar() && trabalho_.Preparar(QStringLiteral("PrnGuias253"), titulo(guia.Numero));
    }

    bool DesenharGuia(const QString& numero) override
    {
        const auto g = FormularioGuia253::Ler(numero);
        // No guide, or more ear tags than the form's Caixas boxes, draws nothing and returns
        // false.
        if (!g || g->auriculares.size() > FormularioGuia253::Caixas)
            return false;
        const DefinicoesFormulario::Definicoes& d = trabalho_.Definicoes();
        return trabalho_.Guardar(TrabalhoFormulario::Desenhar(d, titulo(numero), [&](prn::Printer& p) {
            FormularioGuia253::Desenhar(p, *g, d.margemEsq, d.margemTop);
        }));
    }

    bool ImprimirGuia() override { return trabalho_.Entregar(); }

    void ConcluirImpressao() override { trabalho_.Concluir(); }

    bool ImprimirGuiaSaida(const QString& numero) override { return GuiaSaida::ImprimirGuiaSaida(numero); }

private:
    static QString titulo(const QString& numero) { return "Guia " + numero; }

    TrabalhoGuardado trabalho_;
};

}  // namespace

ImpressaoGuia253& ImpressaoGuia253::porOmissao()
{
    // One function-local instance, made on the first call, so the job's state lives on between
    // calls.
    static ImpressaoPrograma impressao;
    return impressao;
}

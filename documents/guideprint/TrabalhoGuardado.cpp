/*
 * Carries one form job across a save. Preparar reads the set-up and names the PDF file before any
 * lock. Guardar keeps the drawing. Entregar sends it out. Concluir shows the outcome and forgets
 * the job.
 */
#include "documents/guideprint/TrabalhoGuardado.h"

#include <utility>

void TrabalhoGuardado::Limpar()
{
    resultado_ = {};
    pdf_.clear();
}

bool TrabalhoGuardado::Preparar(const QString& seccao, const QString& titulo)
{
    definicoes_ = DefinicoesFormulario::Ler(seccao);
    // The file is named now: nothing may ask while the save holds the lock.
    if (TrabalhoFormulario::ParaPdf(definicoes_)) {
        pdf_ = prn::askPdfFileName(titulo);
        if (pdf_.isEmpty())
            return false;
    }
    return true;
}

bool TrabalhoGuardado::Guardar(TrabalhoFormulario::Resultado desenho)
{
    resultado_ = std::move(desenho);
    return resultado_.desenho.has_value();
}

bool TrabalhoGuardado::Entregar()
{
    resultado_ = TrabalhoFormulario::Entregar(definicoes_, resultado_, pdf_);
    return resultado_.impresso;
}

void TrabalhoGuardado::Concluir()
{
    // The job is cleared before it is shown, so a second Concluir shows nothing.
    const TrabalhoFormulario::Resultado r = std::exchange(resultado_, {});
    r.mostrar();
}

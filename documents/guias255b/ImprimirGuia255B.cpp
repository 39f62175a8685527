/*
 * Reads a saved declaration, and the agent and form set-up when needed, then hands a page-drawing
 * function to a TrabalhoFormulario job. ImprimirGuia255B and DesenharGuia255B share formulario and
 * differ only in the job called: one prints or writes the PDF, the other draws and keeps the
 * result for later delivery.
 */
#include "documents/guias255b/ImprimirGuia255B.h"

#include "documents/guias255b/FormularioGuia255b.h"

namespace {

using Trabalho = std::function<TrabalhoFormulario::Resultado(const DefinicoesFormulario::Definicoes&, const QString&,
                                                             const std::function<void(prn::Printer&)>&)>;

// The form of the declaration, one page per copy, handed to the job.
TrabalhoFormulario::Resultado formulario(const QString& numero, bool bAgente, prn::Printer& impressora,
                                         const Trabalho& trabalho)
{
    TrabalhoFormulario::Resultado r;
    const auto d = FormularioGuia255b::Ler(numero);
    if (!d) {
        // Tells apart a header stored without lines from a number not stored at all; an empty
        // number skips the lookup and gets the second message.
        const bool existe = !numero.isEmpty() && FormularioGuia255b::ExisteCabecalho(numero);
        r.erro = existe ? QStringLiteral("A Guia não existe ou não tem animais lançados...")
                        : QStringLiteral("A Guia não existe ou não foi ainda gravada...");
        r.tituloErro = QStringLiteral("Imprimir Guia");
        return r;
    }
    // The agent is read only when asked, so without bAgente the form's agent block has nothing.
    const std::optional<FormularioGuia255b::Agente> agente =
        bAgente ? std::optional(FormularioGuia255b::LerAgente(SeccaoGuias255b)) : std::nullopt;
    const DefinicoesFormulario::Definicoes def = DefinicoesFormulario::Ler(SeccaoGuias255b, impressora);
    return trabalho(def, "Guia " + numero, [&](prn::Printer& p) {
        // Each copy reads its lines again.
        const auto copia = FormularioGuia255b::Ler(numero);
        // When the fresh read finds nothing, the page falls back to the declaration read at the
        // start, so a copy is never blank.
        FormularioGuia255b::Desenhar(p, copia.value_or(*d), agente, def.margemEsq, def.margemTop);
    });
}

}  // namespace

TrabalhoFormulario::Resultado ImprimirGuia255B(const QString& numero, bool bAgente, const QString& pdf,
                                               prn::Printer& impressora)
{
    return formulario(numero, bAgente, impressora, [&](const auto& def, const QString& titulo, const auto& pagina) {
        return TrabalhoFormulario::Imprimir(def, titulo, pdf, pagina, impressora);
    });
}

TrabalhoFormulario::Resultado DesenharGuia255B(const QString& numero, bool bAgente, prn::Printer& impressora)
{
    return formulario(numero, bAgente, impressora, [&](const auto& def, const QString& titulo, const auto& pagina) {
        return TrabalhoFormulario::Desenhar(def, titulo, pagina, impressora);
    });
}

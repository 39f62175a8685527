#include "documents/guias255b/ImprimirGuia255B.h"

#include "documents/guias255b/FormularioGuia255b.h"

TrabalhoFormulario::Resultado ImprimirGuia255B(const QString& numero, bool bAgente, const QString& pdf,
                                               prn::Printer& impressora)
{
    TrabalhoFormulario::Resultado r;
    const auto d = FormularioGuia255b::Ler(numero);
    if (!d) {
        const bool existe = !numero.isEmpty() && FormularioGuia255b::ExisteCabecalho(numero);
        r.erro = existe ? QStringLiteral("A Guia não existe ou não tem animais lançados...")
                        : QStringLiteral("A Guia não existe ou não foi ainda gravada...");
        r.tituloErro = QStringLiteral("Imprimir Guia");
        return r;
    }
    const std::optional<FormularioGuia255b::Agente> agente =
        bAgente ? std::optional(FormularioGuia255b::LerAgente(SeccaoGuias255b)) : std::nullopt;
    const DefinicoesFormulario::Definicoes def = DefinicoesFormulario::Ler(SeccaoGuias255b, impressora);
    return TrabalhoFormulario::Imprimir(
        def, "Guia " + numero, pdf,
        [&](prn::Printer& p) {
            // Each copy reads its lines again.
            const auto copia = FormularioGuia255b::Ler(numero);
            FormularioGuia255b::Desenhar(p, copia.value_or(*d), agente, def.margemEsq, def.margemTop);
        },
        impressora);
}

#include "documents/guias253/ImpressaoGuia253.h"

#include "ui/Abridores.h"

namespace {

class ImpressaoIndisponivel : public ImpressaoGuia253 {
public:
    bool ImprimirGuia(const QString& numero) override
    {
        return ui::Abridor<bool(const QString&)>(QStringLiteral("ImprimirGuia253"), QStringLiteral("Imprimir Guia"))(numero);
    }
    bool ImprimirGuiaSaida(const QString& numero) override
    {
        return ui::Abridor<bool(const QString&)>(QStringLiteral("ImprimirGuiaSaida253"), QStringLiteral("Guia de Saída"))(numero);
    }
};

}  // namespace

ImpressaoGuia253& ImpressaoGuia253::porOmissao()
{
    static ImpressaoIndisponivel impressao;
    return impressao;
}

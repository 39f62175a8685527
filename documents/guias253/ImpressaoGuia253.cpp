#include "documents/guias253/ImpressaoGuia253.h"

#include "ui/FuncaoIndisponivel.h"

namespace {

class ImpressaoIndisponivel : public ImpressaoGuia253 {
public:
    void PrepararGuia(const QString&) override {}
    bool ImprimirGuia(const QString&) override
    {
        ui::FuncaoIndisponivel(QStringLiteral("Imprimir Guia"));
        return false;
    }
    bool ImprimirGuiaSaida(const QString&) override
    {
        ui::FuncaoIndisponivel(QStringLiteral("Guia de Saída"));
        return false;
    }
};

}  // namespace

ImpressaoGuia253& ImpressaoGuia253::porOmissao()
{
    static ImpressaoIndisponivel impressao;
    return impressao;
}

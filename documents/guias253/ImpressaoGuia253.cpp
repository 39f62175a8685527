/*
 * Gives the program's default printer of Mod.253 guides, a single object made on the first call to
 * porOmissao. Its two print calls hand the guide number to a ui::Abridor built from a name and a
 * window title and return what it answers.
 */
#include "documents/guias253/ImpressaoGuia253.h"

#include "ui/Abridores.h"

namespace {

class ImpressaoIndisponivel : public ImpressaoGuia253 {
public:
    void PrepararGuia(const QString&) override {}
    bool ImprimirGuia(const QString& numero) override
    {
        const ui::Abridor<bool(const QString&)> imprimir(QStringLiteral("ImprimirGuia253"),
                                                         QStringLiteral("Imprimir Guia"));
        return imprimir(numero);
    }
    bool ImprimirGuiaSaida(const QString& numero) override
    {
        const ui::Abridor<bool(const QString&)> imprimir(QStringLiteral("ImprimirGuiaSaida253"),
                                                         QStringLiteral("Guia de Saída"));
        return imprimir(numero);
    }
};

}  // namespace

// The same static instance comes back on every call, so every caller shares it.
ImpressaoGuia253& ImpressaoGuia253::porOmissao()
{
    static ImpressaoIndisponivel impressao;
    return impressao;
}

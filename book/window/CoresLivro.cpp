/*
 * Reads and writes CoresLivro under section Cores: each colour goes through CorGuardada and falls
 * back to the struct's own default, while the bold flag is kept as a number.
 */
#include "book/window/CoresLivro.h"

#include "core/Numeros.h"
#include "core/Settings.h"

namespace {

const QString seccao = QStringLiteral("Cores");

CorGuardada ler(const char* chave, CorGuardada omissao)
{
    return CorGuardada::Ler(seccao, QLatin1String(chave), omissao, CorGuardada::Leitura::InicioDoTexto);
}

}  // namespace

CoresLivro CoresLivro::Ler()
{
    // A default-built struct supplies every fallback, so the default colours are written only in
    // the header.
    const CoresLivro omissao;
    CoresLivro c;
    c.CorAuricular = ler("LivroCorAuricular", omissao.CorAuricular);
    c.CorAuricularBold = Numeros::ArredondarPar(Numeros::LerNumero(LerIni(seccao, "LivroCorAuricularBold", "False"))) != 0;
    c.CorEntradas = ler("LivroCorEntradas", omissao.CorEntradas);
    c.CorSaidas = ler("LivroCorSaidas", omissao.CorSaidas);
    c.CorSeleccao = ler("LivroCorSeleccao", omissao.CorSeleccao);
    c.CorHistorico = ler("LivroCorHistorico", omissao.CorHistorico);
    return c;
}

void CoresLivro::Gravar() const
{
    CorAuricular.Gravar(seccao, "LivroCorAuricular");
    // Stored as -1 or 0, numbers that Ler turns back into on and off.
    GravarIni(seccao, "LivroCorAuricularBold", CorAuricularBold ? "-1" : "0");
    CorEntradas.Gravar(seccao, "LivroCorEntradas");
    CorSaidas.Gravar(seccao, "LivroCorSaidas");
    CorSeleccao.Gravar(seccao, "LivroCorSeleccao");
    CorHistorico.Gravar(seccao, "LivroCorHistorico");
}

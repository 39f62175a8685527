/*
 * Reads and writes the genealogy tree's four colours in the current user's settings section, each
 * falling back to the value that a default-built CoresArvore holds.
 */
#include "herd/genealogy/CoresArvore.h"

#include "core/ProgramState.h"

namespace {

// Every read goes to the section named by Arranque::NomeUtilizador, so each user keeps his own
// colours.
CorGuardada ler(const char* chave, CorGuardada omissao)
{
    return CorGuardada::Ler(Arranque::NomeUtilizador, QLatin1String(chave), omissao,
                            CorGuardada::Leitura::TextoInteiro);
}

}  // namespace

CoresArvore LerCoresArvore()
{
    // The defaults come from a default-built CoresArvore, so the member initialisers in the header
    // are the one place they are set.
    const CoresArvore omissao;
    CoresArvore c;
    c.CorFundo = ler("CorFundo", omissao.CorFundo);
    c.CorLinhaAscendencia = ler("corLinhaAscendencia", omissao.CorLinhaAscendencia);
    c.CorLinhaDescendencia = ler("corLinhaDescendencia", omissao.CorLinhaDescendencia);
    c.CorAnimalBase = ler("corAnimalBase", omissao.CorAnimalBase);
    return c;
}

void GravarCores(const CoresArvore& cores)
{
    const QString& seccao = Arranque::NomeUtilizador;
    cores.CorFundo.Gravar(seccao, QStringLiteral("CorFundo"));
    cores.CorLinhaAscendencia.Gravar(seccao, QStringLiteral("corLinhaAscendencia"));
    cores.CorLinhaDescendencia.Gravar(seccao, QStringLiteral("corLinhaDescendencia"));
    cores.CorAnimalBase.Gravar(seccao, QStringLiteral("CorAnimalBase"));
}

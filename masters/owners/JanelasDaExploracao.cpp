#include "masters/owners/JanelasDaExploracao.h"

#include "app/common/ui/FuncaoIndisponivel.h"

namespace JanelasDaExploracao {

void AbrirAnimais(qint32, const QString&)
{
    ui::FuncaoIndisponivel(QStringLiteral("Animais"));
}

void AbrirLivro(qint32, const QString&)
{
    ui::FuncaoIndisponivel(QStringLiteral("Livro de Existências"));
}

void ImprimirLivro(qint32, const QString&)
{
    ui::FuncaoIndisponivel(QStringLiteral("Emitir Livro"));
}

void AbrirAlteracoesLivro(qint32, const QString&)
{
    ui::FuncaoIndisponivel(QStringLiteral("Alterações aos dados do livro"));
}

}  // namespace JanelasDaExploracao

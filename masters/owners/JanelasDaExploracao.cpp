/*
 * Gives the holding's openers their bodies here. The animal list goes to the pens' animal window
 * with 0 as its third argument. The three book windows only tell the user that the function is
 * unavailable.
 */
#include "masters/owners/JanelasDaExploracao.h"

#include "ui/FuncaoIndisponivel.h"
#include "masters/partners/JanelasPorLigar.h"

namespace JanelasDaExploracao {

void AbrirAnimais(qint32 proprietario, const QString& exploracao)
{
    JanelasPorLigar::AbrirAnimaisDoParque(proprietario, exploracao, 0);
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

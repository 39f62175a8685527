/*
 * Each of the three openers passes its window's caption to ui::FuncaoIndisponivel; the parent
 * widget, owner number and mark it receives are not read.
 */
#include "masters/owners/fProprietarioLJanelas.h"

#include "app/common/ui/FuncaoIndisponivel.h"

namespace ProprietarioLJanelas {

void AbrirFichaProprietario(QWidget*, qint32)
{
    ui::FuncaoIndisponivel(QStringLiteral("Ficheiro de Proprietários"));
}

void AbrirFichaExploracao(QWidget*, qint32, const QString&)
{
    ui::FuncaoIndisponivel(QStringLiteral("Ficheiro de Explorações"));
}

void AbrirLivro(QWidget*, qint32, const QString&)
{
    ui::FuncaoIndisponivel(QStringLiteral("Livro de Existências"));
}

}  // namespace ProprietarioLJanelas

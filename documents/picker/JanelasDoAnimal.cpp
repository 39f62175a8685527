/*
 * Each opener ignores the tag and the owner window and only tells the user, by name, that the
 * window is unavailable.
 */
#include "documents/picker/JanelasDoAnimal.h"

#include "app/common/ui/FuncaoIndisponivel.h"

namespace JanelasDoAnimal {

void AbrirFicha(const QString&, QWidget*)
{
    ui::FuncaoIndisponivel(QStringLiteral("Ficha do Animal"));
}

void AbrirArvore(const QString&, QWidget*)
{
    ui::FuncaoIndisponivel(QStringLiteral("Árvore Genealógica"));
}

void ListarDescendencia(const QString&, QWidget*)
{
    ui::FuncaoIndisponivel(QStringLiteral("Descendência"));
}

}  // namespace JanelasDoAnimal

#pragma once
// The cards the listings open behind a row, beside the owner's, the
// holding's and the guide editor of the animal card (JanelasAnimal): each
// opens its card on that key, silent when the record is missing. The
// program registers them at start.

#include "ui/Abridores.h"

#include <QString>

class QWidget;

namespace FichasListagem {

// Every animal, valid or not.
inline const ui::Abridor<void(const QString& auricular, QWidget* dono)> AbrirAnimal{
    QStringLiteral("Listagens.AbrirAnimal"), QStringLiteral("Ficha de Animal")};
inline const ui::Abridor<void(qint32 fornecedor, QWidget* dono)> AbrirFornecedor{
    QStringLiteral("Listagens.AbrirFornecedor"), QStringLiteral("Ficha de Fornecedor")};
inline const ui::Abridor<void(qint32 cliente, QWidget* dono)> AbrirCliente{
    QStringLiteral("Listagens.AbrirCliente"), QStringLiteral("Ficha de Cliente")};
inline const ui::Abridor<void(const QString& matadouro, QWidget* dono)> AbrirMatadouro{
    QStringLiteral("Listagens.AbrirMatadouro"), QStringLiteral("Ficha de Matadouro")};

// Opens an animal's window (card, tree, offspring) on the ear tag of the
// current row; nothing off an animal's row, where the ear tag is empty.
template <typename Abridor>
void NoAnimal(const Abridor& abrir, const QString& auricular, QWidget* dono)
{
    if (!auricular.isEmpty())
        abrir(auricular, dono);
}

}  // namespace FichasListagem

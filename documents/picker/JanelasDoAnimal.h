#pragma once
// What the picker's pop-up menu opens on an animal, one opener each: its
// record card, its genealogy tree, its offspring listing. Windows that other
// parts of the program build tell the user they are not available yet.

#include <QString>

class QWidget;

namespace JanelasDoAnimal {

// The animal card on that tag, invalid animals too, no message when absent.
void AbrirFicha(const QString& auricular, QWidget* dono);
void AbrirArvore(const QString& auricular, QWidget* dono);
void ListarDescendencia(const QString& auricular, QWidget* dono);

}  // namespace JanelasDoAnimal

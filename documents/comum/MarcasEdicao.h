#pragma once
// What the editing windows of saved declarations show alike: the
// "CONSULTA / ALTERAÇÃO" headline with the printed mark beside it, the
// legend of the later-document marks, and the mark itself on a saved line
// whose animal a later document took out of the holding, and the card of
// that animal.

#include <QPixmap>
#include <QString>

class ModeloGrelhaGuia253;
class QHBoxLayout;
class QLabel;
class QWidget;

namespace MarcasEdicao {

// A red arrow: the animal left through a later document.
QPixmap ImagemPosterior();
// A blue ring: this document is still the animal's last.
QPixmap ImagemFinal();

// The headline over its grey shadow and, at the right, pImpressa ("Guia já
// impressa."), hidden.
QWidget* Titulo(QWidget* pai, QLabel*& pImpressa);

// Image1 "Guia Posterior" and Image2 "Guia Final" into a row.
void Legenda(QWidget* pai, QHBoxLayout* fila, QLabel*& image1, QLabel*& image2);

// The document that closed the book line this declaration opened for the
// animal, as "number|model", or "" when there is none.
QString Posterior(const QString& numero, const QString& auricular);

// A saved line: locked, with its mark and the reference as the cell's data.
void MarcarPosterior(ModeloGrelhaGuia253& m, int linha, const QString& numero, const QString& auricular);

// The record card of a saved line's animal, found dead or gone too;
// nothing for an empty tag.
void AbrirFicha(const QString& auricular, QWidget* dono);

}  // namespace MarcasEdicao

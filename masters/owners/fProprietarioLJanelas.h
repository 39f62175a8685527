#pragma once
// The windows the owners and holdings browser opens for its current node,
// one opener each: the owner card, the holding card, the register book.
// Each returns when its window has closed.

#include <QString>

class QWidget;

namespace ProprietarioLJanelas {

// The owner card on that owner (its first owner when it is not found), no
// message when it is missing.
void AbrirFichaProprietario(QWidget* dono, qint32 nProp);

// The holding card on that holding of the owner; a blank mark opens the
// owner's first holding, or a new one when it has none.
void AbrirFichaExploracao(QWidget* dono, qint32 nProp, const QString& sExplora);

// The register book window of the holding.
void AbrirLivro(QWidget* dono, qint32 nProp, const QString& sExplora);

}  // namespace ProprietarioLJanelas

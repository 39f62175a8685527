#pragma once
// The windows of a saved Mod.255 declaration that others open by name, and
// those this folder's windows open through the table of openers: the
// annulments belong to the guide controller.

#include "ui/Abridores.h"

#include <QString>

class QWidget;

namespace JanelasGuia255 {

// The editor of a saved Mod.255 declaration, modal over dono; answers the
// declaration's number when it closes (a renumbering changes it).
inline const ui::Abridor<QString(const QString& numero, QWidget* dono)> EditarGuia255{
    QStringLiteral("EditarGuia255"),
    QStringLiteral("Declaração de Nascimentos/Mortes/Desaparecimentos/Quedas de Brincos (Mod.255/DGV)")};

// The annulment of a whole declaration; true when committed.
inline const ui::Abridor<bool(const QString& numero, QWidget* dono)> AnularGuia255{
    QStringLiteral("AnularGuia255"), QStringLiteral("Eliminar Guia")};
// The annulment of one line (movement type 0 birth, 1 occurrence); true
// when committed.
inline const ui::Abridor<bool(const QString& numero, qint32 linha, qint32 tipoMovimento, QWidget* dono)>
    AnularLinhaGuia255{QStringLiteral("AnularLinhaGuia255"), QStringLiteral("Anulação de Linhas")};

}  // namespace JanelasGuia255

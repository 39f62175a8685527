#pragma once
// The editors of saved documents that other folders' windows are, opened by
// the guide controller through the table of openers. Each gets the
// controller that opened it (its cClasse) and returns when it closes.

#include "ui/Abridores.h"

class QWidget;
class clsEditarGuia;

namespace JanelasEdicao {

inline const ui::Abridor<void(clsEditarGuia& cClasse, QWidget* dono)> EditaGuia255{
    QStringLiteral("fEditaGuia255"), QStringLiteral("Guia Modelo 255/DGV")};
inline const ui::Abridor<void(clsEditarGuia& cClasse, QWidget* dono)> EditaGuia255b{
    QStringLiteral("fEditaGuia255b"), QStringLiteral("Guia Modelo 255-B/DGV")};
inline const ui::Abridor<void(clsEditarGuia& cClasse, QWidget* dono)> EditaGuia376B{
    QStringLiteral("fEditaGuia376B"), QStringLiteral("Guia Modelo 376-B/DGV")};

}  // namespace JanelasEdicao

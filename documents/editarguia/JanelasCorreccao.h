#pragma once
// The correction windows a saved guide's editor opens: the number of a
// Mod.253 guide, its exit date, and the number of a Mod.255 or Mod.255-B
// declaration. Each gets the current number and answers what its Alterou
// hands back (the new number, or the new exit date in the short date
// format), empty when nothing changed or the user cancelled.

#include "ui/Abridores.h"

#include <QString>

class QWidget;

namespace JanelasCorreccao {

inline const ui::Abridor<QString(const QString& sGuia, QWidget* dono)> CorrigirNumGuia253{
    QStringLiteral("CorrigirNumGuia253"), QStringLiteral("Corrigir Num.Guia")};
inline const ui::Abridor<QString(const QString& sGuia, QWidget* dono)> CorrigirDtSaida{
    QStringLiteral("CorrigirDtSaida"), QStringLiteral("Corrigir Dt.Saída")};
inline const ui::Abridor<QString(const QString& sGuia, QWidget* dono)> CorrigirNumGuia255{
    QStringLiteral("CorrigirNumGuia255"), QStringLiteral("Corrigir Número da Guia")};

}  // namespace JanelasCorreccao

#pragma once
// The correction windows the editors of a saved document open, one opener
// each, reached through the table of openers. Each takes the document's
// number and shows its window modally over the parent.

#include "ui/Abridores.h"

#include <QString>

class QWidget;

namespace JanelasCorreccao {

// A new number for a Mod.253 guide.
inline const ui::Abridor<void(QWidget* parent, const QString& numero)> CorrigirNumGuia253{
    QStringLiteral("CorrigirNumGuia253"), QStringLiteral("Corrigir Número da Guia")};
// Another exit date for a Mod.253 guide.
inline const ui::Abridor<void(QWidget* parent, const QString& numero)> CorrigirDtSaida{
    QStringLiteral("CorrigirDtSaida"), QStringLiteral("Corrigir Data de Saída/Entrada da Guia")};
// A new number for a Mod.255 or Mod.255-B declaration.
inline const ui::Abridor<void(QWidget* parent, const QString& numero)> CorrigirNumGuia255{
    QStringLiteral("CorrigirNumGuia255"), QStringLiteral("Corrigir Número da Guia")};

}  // namespace JanelasCorreccao

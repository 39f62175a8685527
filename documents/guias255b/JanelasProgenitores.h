#pragma once
// The parent pickers the birth declaration opens, one opener each, reached
// through the table of openers (they stand in a higher folder). Each hands
// back the identifier chosen, or "" when the user gave up.

#include "ui/Abridores.h"

#include <QString>

class QWidget;

namespace JanelasProgenitores {

// The present females of the holding: the dam.
inline const ui::Abridor<QString(qint32 proprietario, const QString& exploracao, QWidget* dono)> EscolherMae{
    QStringLiteral("EscolherMae"), QStringLiteral("Fêmeas Disponíveis")};
// The males of the holding: the sire of a natural service.
inline const ui::Abridor<QString(qint32 proprietario, const QString& exploracao, QWidget* dono)> EscolherPai{
    QStringLiteral("EscolherPai"), QStringLiteral("Machos Disponíveis")};
// The bulls of the ancestors table: the sire of an insemination.
inline const ui::Abridor<QString(QWidget* dono)> EscolherTouro{
    QStringLiteral("EscolherTouro"), QStringLiteral("Touros de Inseminação Disponíveis")};
// The cows of the ancestors table: the embryo donor.
inline const ui::Abridor<QString(QWidget* dono)> EscolherDadora{
    QStringLiteral("EscolherDadora"), QStringLiteral("Vacas de Ascendência Genealógica")};

}  // namespace JanelasProgenitores

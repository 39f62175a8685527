#pragma once
// The windows the cards open that other folders build (the partners'
// movement analyses, the animal list of a pen, the animal picker), one
// opener each, reached through the table of openers.

#include "ui/Abridores.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace JanelasPorLigar {

// The movement window of a partner on that partner's key, named after the
// window (fClienteMovimento, fForneceMovimento, fTranspMovimento,
// fMatadouroMovimento) and titled with the caption of the card's button.
using Movimentos = ui::Abridor<void(const QVariant& chave)>;

// The animal list fAnimais locked on an owner, holding and pen (0 or an
// empty mark: every one), valid animals only, modal.
inline const ui::Abridor<void(qint32 proprietario, const QString& exploracao, qint32 parque)>
    AbrirAnimaisDoParque{QStringLiteral("AbrirAnimaisDoParque"), QStringLiteral("Manutenção de Animais")};

// The animal picker over the valid animals of a holding (every pen for
// pen 0), at most `maximo` marked: the marked ear tags in the picker's
// order, none when cancelled.
inline const ui::Abridor<QStringList(qint32 proprietario, const QString& exploracao, qint32 parque, qint32 maximo)>
    AbrirSelAnimais{QStringLiteral("AbrirSelAnimais"), QStringLiteral("Sel. Animal")};

}  // namespace JanelasPorLigar

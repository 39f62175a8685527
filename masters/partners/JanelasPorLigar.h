#pragma once
// The windows the cards open that other subsystems build (the partners'
// movement analyses, the animal picker): one opener each, telling the user
// the function is not available until that window exists; and a pen's
// animal list.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace JanelasPorLigar {

// The movement window of a partner (fClienteMovimento, fForneceMovimento,
// fTranspMovimento, fMatadouroMovimento) on that partner's key.
void AbrirMovimentos(const QString& janela, const QString& legenda, const QVariant& chave);

// The animal list fAnimais locked on an owner, holding and pen (0 or an
// empty mark: every one), valid animals only, modal.
void AbrirAnimaisDoParque(qint32 proprietario, const QString& exploracao, qint32 parque);

// The animal picker over the valid animals of a holding (every pen for
// pen 0), at most `maximo` marked: the marked ear tags in the picker's
// order, none when cancelled.
QStringList AbrirSelAnimais(qint32 proprietario, const QString& exploracao, qint32 parque, qint32 maximo);

// The picker stands above the cards (it opens the animal card itself), so
// the program hands it in at start; until then the user is told it is not
// available.
using SelAnimais = std::function<QStringList(qint32, const QString&, qint32, qint32)>;
void DefinirSelAnimais(SelAnimais abrir);

}  // namespace JanelasPorLigar

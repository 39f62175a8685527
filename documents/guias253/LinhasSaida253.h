#pragma once
// The rules of an exit guide's lines, on plain values: the checks of an
// ear tag as it is typed or picked, and what a line works out once it has
// an animal. Messages go through the message layer.

#include <QDate>
#include <QString>
#include <QStringList>

namespace LinhasSaida253 {

// Where the animals leave from and go to.
struct Contexto {
    qint32 proprietario = 0;
    QString exploracao;
    QDate dtSaida;
    qint32 saiPara = 0;  // 0 slaughterhouse, 1 client, 2 internal holding
    qint32 destProprietario = 0;
    QString destExploracao;
};

enum class Resultado { Aceite, Recusado, Repetido };

// Trimmed, first two characters upper-cased.
QString NormalizarAuricular(const QString& texto);

// A tag whose check digit is right, not tested, or taken on the user's
// word ("Auricular Inválido", No the default).
// The births of a declaration name the tag between "< " and " >".
bool CheckDigitAssumido(const QString& auricular, bool entreSetas = false);

// Another line of the guide, trimmed, holds the tag (case aside); says so
// ("Auricular Repetido").
bool RepetidoNaGuia(const QString& auricular, const QStringList& outras);

// The owner's retention period of the animal for the year of dia covers
// dia (both ends included); inicio and fim are the period read.
bool EmRetencao(qint32 proprietario, const QString& auricular, const QDate& dia, QDate& inicio, QDate& fim);
// An exit on that date may go ahead as far as premium retention goes; a
// date that is none stands for today.
bool VerificarRetencao(qint32 proprietario, const QString& auricular, const QDate& data, bool bMensagem);

// A retention test of the kind above.
using Retencao = bool (*)(qint32 proprietario, const QString& auricular, const QDate& data, bool bMensagem);

// The checks of a typed tag in order (check digit, repetition among the
// other lines' tags, the origin, a valid situation, retention), each with
// its message; the tag comes back normalised. Repetition stops at once.
Resultado ValidarAuricular(QString& auricular, const QStringList& outras, const Contexto& c,
                           Retencao retencao = VerificarRetencao);

// An internal move: whether the animal risks consanguinity in that pen.
bool RiscoNoDestino(const QString& auricular, const Contexto& c, qint32 parque);

// The house number at the destination: the animal's own when it keeps it,
// else the destination book's last line plus the grid line.
QString NumCasaProposto(const QString& auricular, const Contexto& c, int linha);

// The line again under the write lock, without a message: still in the
// origin and in a valid situation.
bool LinhaAindaValida(const QString& auricular, const Contexto& c);

}  // namespace LinhasSaida253

#pragma once
// The log of a holding's register-book parameters: when an existing holding
// is saved, each parameter whose stored value the user changed becomes one
// row of `ExploracoesAlt` (which, old and new value, who and when). Rows are
// only ever added; the holding's save writes them in its own transaction, so
// a failed save leaves none and two workstations never take one `ID`.

#include "masters/partners/GravacaoFicha.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace AlteracoesLivro {

// The seven parameters as stored (Null as a null value; the date invalid
// when the field holds none).
struct Guardados {
    QVariant numero;
    QVariant anexo;
    QDate dtAbertura;
    QVariant autorizacao;
    QVariant dra;
    QVariant emissor;
    QVariant obs;
};

// The same as the save writes them: texts trimmed, the date invalid when
// its box is unticked, the region 0 when none is chosen.
struct Novos {
    QString numero;
    QString anexo;
    QDate dtAbertura;
    QString autorizacao;
    qint32 dra = 0;
    QString emissor;
    QString obs;
};

struct Alteracao {
    QString campo;
    QString valorAnt;
    QString valorPos;
};

// The parameters among the stored fields a save is about to write; one the
// list lacks (the save keeps it) counts as without a value, so it logs
// nothing.
Guardados LerGuardados(const GravacaoFicha::Campos& guardados);

// The rows one save logs, in their order. A parameter without a stored
// value, a change of letter case only, and an unticked date log nothing;
// the two book numbers and the authorisation are logged only when their
// stored text begins with a number other than 0.
QList<Alteracao> Alteracoes(const Guardados& antes, const Novos& depois);

// The highest `ID` of the holding's rows; 0 without any.
qint32 UltimoIDAlteracao(const db::Database& DBase, qint32 proprietario, const QString& exploracao);

// Writes the rows of Alteracoes, each with the next `ID` of the holding and
// one moment for all. Runs inside the caller's write transaction.
void RegistarAlteracoesLivro(const db::Database& DBase, qint32 proprietario, const QString& exploracao,
                             const Guardados& antes, const Novos& depois, const QString& utilizador,
                             const QDateTime& momento);

}  // namespace AlteracoesLivro

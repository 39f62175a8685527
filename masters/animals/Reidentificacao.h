#pragma once
// Re-tagging an animal throughout the work file: its record, cost and
// calculation rows, occurrences, weighings, retention periods, guide lines,
// initial entries and every register-book line in any holding, current and
// history, optionally its offspring's references to it as dam or sire. One
// write transaction does all of it or nothing.

#include <QDate>
#include <QString>

namespace Reidentificacao {

struct Dados {
    qint32 Proprietario = 0;  // written on the occurrence; 0 when none chosen
    QString Exploracao;
    QString Entidade;  // the proposing office, as typed
    QDate DtIdentificacao;
    QString MarcaAnterior;  // trimmed
    QString MarcaNova;      // trimmed
    QString Obs;            // trimmed
    bool AlterarPais = true;  // the offspring's dam or sire references too
};

// What the checks before the question answer.
enum class Verificacao {
    Valida,
    FaltaAnterior,      // old tag empty
    FaltaNova,          // new tag empty
    AnteriorNaoExiste,  // no animal has the old tag
    NovaJaExiste,       // an animal has the new tag (the old one too)
};
Verificacao Verificar(const Dados& dados);

// The two refusals' texts, naming the tag.
QString MensagemNaoExiste(const QString& marca);
QString MensagemJaExiste(const QString& marca);

// "Animal rebrincado de <old> para <new> em <date> pela DRA/DIV de <office>.",
// the tags as typed.
QString Nota(const Dados& dados);

enum class Resultado {
    Efectuada,
    AnteriorNaoExiste,  // found so only once the write lock was held
    NovaJaExiste,
    Falhou,  // rolled back; the failure has been told
};

// The whole change in one transaction of the work file, its tags tested
// again under the write lock. A failure shows "Ocorreu o erro ..." (a
// failed change-log row has told its own) and leaves the data as it was;
// the two refusals found under the lock show nothing (the caller tells them).
Resultado Gravar(const Dados& dados, const QString& utilizador);

}  // namespace Reidentificacao

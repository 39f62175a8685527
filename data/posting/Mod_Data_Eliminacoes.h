#pragma once
// Undoing and correcting what the postings wrote: an animal's record and
// daily rows, occurrences, the register book's change log and an animal's
// last guide. Each runs inside the caller's write transaction, or in one of
// its own when the caller has none, and does all of its work or none. A
// failure in a transaction of its own shows its message and answers false;
// inside the caller's it throws posting::Falha, for the caller to show once
// it has rolled back.

#include <QDate>
#include <QString>
#include <QVariant>

namespace Mod_Data {

struct DadosUltimaGuia {
    QString UltimaGuia;  // "" when the animal has no guide
    qint32 UltimaGuiaTipo = 0;
    QDateTime DtUltimaGuia;
};

// The animal's record, daily calculations and daily cost rows; its
// occurrences, weighings, guide lines and book lines stay.
bool EliminarAnimal(const QString& auricular);
// True when a row went; false at once for a date that is no date.
bool EliminarOcorrencia(const QString& auricular, qint32 ocorrencia, const QDate& dtOcorrencia);
// Every occurrence recorded by that guide on that date; db::Error passes.
bool EliminarOcorrenciasGuia(const QString& numGuia, const QDate& dtGuia);
// A value as the change logs of the book keep it: a date (also one that
// arrives as its stored text) as the general date, the year in four digits;
// a number in its plain form; a text unchanged; Null as an empty text.
QString TextoDoValor(const QVariant& v);
// One row of LivrosAlt, its ID after the highest of the log and its
// history. Values are logged by TextoDoValor.
bool GravarAlteracaoLivro(qint32 proprietario, const QString& exploracao, qint32 linha, const QString& campo,
                          const QVariant& dtAlteracao, const QVariant& valorAnt, const QVariant& valorPos,
                          const QString& utilizador, const QString& obs);
// False, silently, on an error; nothing for an animal that is not there.
bool GravarUltimaGuiaAnimal(const QString& auricular, const DadosUltimaGuia& dados);

}  // namespace Mod_Data

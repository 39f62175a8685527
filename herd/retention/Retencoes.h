#pragma once
// Premium retention periods (AnimaisRetencoes), on plain values: an owner's
// valid animals, the periods of one year, the years an owner has, and the
// save and deletion of periods. Each write is one transaction; its messages
// are shown only after it is over.

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace Retencoes {

struct Animal {
    QString auricular;
    QString sexo;  // as stored
    QDate dtNascimento;
    qint32 idade = 0;  // months, 0 without a birth date
    QString numCasa;
    QString exploracao;
    QString parque;
    // (start, end) of its period of the year asked for, when it has an end.
    std::optional<std::pair<QDate, QDate>> periodo;
};

// One query: the owner's animals in a valid situation, by ear tag, each
// with its period of the year `ano` (0: the year of `hoje`); with a sex,
// only those of it. A period of an animal not listed is never read.
std::vector<Animal> LerAnimais(qint32 proprietario, std::optional<QChar> sexo, const QDate& hoje, int ano = 0);

// The periods of a year that have an end, by ear tag: (start, end). A
// period stored without a start starts on 1 January of its end's year.
QHash<QString, std::pair<QDate, QDate>> LerPeriodos(qint32 proprietario, int ano);

// The current year, then the owner's other stored years ascending.
QList<int> Anos(qint32 proprietario, int anoCorrente);

// Age in whole calendar months.
qint32 IdadeEmMeses(const QDate& nascimento, const QDate& hoje);

// A marked row as the grid shows it.
struct Marcado {
    QString auricular;
    QString sexo;  // "Fêmea" or "Macho"
    QString inicio;
    QString fim;
};

// Each row's period of its start's year updated or added, all or none.
// Rows without both dates stop the save before anything is written, with
// "Existem Animais sem data de fim ..."; an error is shown after the
// rollback. True when committed.
bool GravarRetencoes(qint32 proprietario, const QList<Marcado>& linhas);

// The periods of the year shown of those animals, all or none; an error is
// shown after the rollback ("Eliminar Retenções").
bool EliminarRetencoes(qint32 proprietario, int ano, const QStringList& auriculares);

}  // namespace Retencoes

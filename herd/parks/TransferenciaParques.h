#pragma once
// What the pen transfer window reads and writes: the animals of a holding
// or of one of its pens, one animal coming back to the list, the pens of a
// holding, and the save of the new pens.

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace TransferenciaParques {

struct AnimalParque {
    QString auricular;
    QString numCasa;
    QVariant dtNascimento;  // QDate, or null
    QString sexo;           // "Fêmea" or "Macho"
    QString raca;
    QString parque;  // the pen's name, empty when the holding has no such pen
    QString situacao;
    qint32 nParque = 0;
};

// The animals of the holding (pen 0) or of one pen, in ear-tag order: only
// those whose situation is valid unless todos. Holding marks compare
// without regard to case. db::Error passes.
std::vector<AnimalParque> CarregarAnimais(qint32 proprietario, const QString& exploracao, qint32 parque,
                                          bool todos);

// The animal when it is still a valid animal of that owner and holding.
std::optional<AnimalParque> ReporAnimal(qint32 proprietario, const QString& exploracao, const QString& auricular);

// The holding's pens (number, name) by number.
std::vector<std::pair<qint32, QString>> ListaDeParques(qint32 proprietario, const QString& exploracao);

struct Transferencia {
    QString auricular;
    qint32 parque = 0;  // 0: no pen
    QDate entrada;
};

// Writes pen, entry date and control date (Relogio's today) in one write
// transaction; an animal that is not, or no longer, of that owner and
// holding is skipped. Returns the animals written; on a db::Error nothing
// stays written and the error passes, the transaction already rolled back.
int GravarTransferencias(qint32 proprietario, const QString& exploracao, const std::vector<Transferencia>& linhas);

}  // namespace TransferenciaParques

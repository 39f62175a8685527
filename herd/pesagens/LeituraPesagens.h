#pragma once
// The animals both weighing windows list: those of one owner and holding
// (and pen, unless 0) whose situation counts as present, each with a
// weighing made under that same owner and holding. One query each, every
// value bound.

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace LeituraPesagens {

struct Animal {
    QString auricular;
    QString numCasa;
    QString sexo;
    QDate dtNascimento;       // invalid: none
    qint32 idade = 0;         // whole months from birth to today; 0 without a birth date
    QString textoIdade;       // the same as shown
    QDate dtPesagem;          // the weighing's date; invalid: none
    QVariant peso;            // null: none
    QVariant crescimento;     // null: none
    double crescimentoRaca = 0;
};

// Each animal read handed over as it comes.
using Cada = std::function<void(const Animal&)>;

// With each animal's weighing of that day, if any.
void DoDia(qint32 proprietario, const QString& exploracao, qint32 parque, const QDate& dia, const Cada& cada);
std::vector<Animal> DoDia(qint32 proprietario, const QString& exploracao, qint32 parque, const QDate& dia);

// With each animal's last weighing, if any, and its breed's growth.
std::vector<Animal> ComUltimaPesagem(qint32 proprietario, const QString& exploracao, qint32 parque);

}  // namespace LeituraPesagens

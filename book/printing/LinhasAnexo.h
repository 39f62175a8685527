#pragma once
// The annex lines of a holding: each register-book line with its animal and
// the 22 years of its annex record (0 where there is none), in line order,
// the lines moved to history interleaved when asked for. The annex window
// and the printed annex read them alike.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace LinhasAnexo {

constexpr int NumeroAnos = 22;

// The annex fields in their order: PremiosMachos1..2, PremiosVacas1..10,
// IndemComp1..10.
const QStringList& Campos();

struct Linha {
    qint32 linha = 0;
    QString auricular, nascimento, sexo, raca, auricularMae;
    std::array<qint32, NumeroAnos> anos{};
    bool historico = false;
    bool eliminada = false;
};

struct Intervalo {
    qint32 primeira = 0;
    qint32 ultima = 0;
};

// Values go in bound: a mark with an apostrophe is found like any other.
std::vector<Linha> Ler(qint32 proprietario, const QString& exploracao, bool historico,
                       std::optional<Intervalo> intervalo = std::nullopt);

// A year as the annex shows and prints it: digits, 0 empty.
QString Ano(qint32 ano);

}  // namespace LinhasAnexo

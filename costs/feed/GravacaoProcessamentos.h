#pragma once
// The saves of the correction of one animal's daily rows: only the amounts
// the user changed are written (a value a colleague changed in another
// field, or in a row left alone, stays), each table in one write
// transaction that also rebuilds that animal's running totals. Silent: a
// failure comes back as the message to show after the rollback.

#include "platform/msg/MsgBox.h"

#include <QString>

#include <optional>
#include <vector>

namespace Processamentos {

struct Animal {
    qint32 Proprietario = 0;
    QString Exploracao;
    QString Auricular;
};

// A row of AnimaisCalculosAutomaticos, by its stored day; an amount left
// empty is not written.
struct CalculoAlterado {
    QString DtCalculo;
    std::optional<double> Peso;
    std::optional<double> CustoAdmin;
};

// A row of AnimaisLancamentosDiarios; PrecoTotal follows the two costs.
struct LancamentoAlterado {
    qint32 Parque = 0;
    QString DtLancamento;
    std::optional<double> CustoAlimentacao;
    std::optional<double> CustoExtras;
};

std::optional<msg::Message> GravarCalculos(const Animal& animal, const std::vector<CalculoAlterado>& linhas);
std::optional<msg::Message> GravarLancamentos(const Animal& animal, const std::vector<LancamentoAlterado>& linhas);

}  // namespace Processamentos

#pragma once
// Posting of one day's feed loads: each marked pen gets its day record and
// its ration value and extras are shared equally (to the cent, remainder
// kept by nobody) among the animals present in it now. One write
// transaction for the lot, the running totals rebuilt inside it; nothing
// is shown while it is open.

#include "platform/msg/MsgBox.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace RacaoDiaria {

// One pen row of the window with the values it shows (0 where empty).
struct LinhaParque {
    qint32 Proprietario = 0;
    QString Exploracao;
    qint32 Parque = 0;
    double Preco = 0;       // price per kg
    double Peso = 0;        // kg delivered
    double ValorExtra = 0;  // extra costs
    bool Calcular = false;
};

// The progress bar's value, 0 to 100.
using Avanco = std::function<void(double)>;

struct Resultado {
    // Set when nothing was kept: the posting's own error, or the running
    // totals' ("Cálculo de Acumulados (Lanc.)").
    std::optional<msg::Message> erro;
    int parques = 0;  // pens posted
    int animais = 0;  // shares written
};

// Posts the marked pens for the day; with gravarPrecos every pen's price,
// marked or not, goes back to its pen record. Widget-free and silent.
Resultado Gravar(const QDate& dia, const std::vector<LinhaParque>& linhas, bool gravarPrecos,
                 const Avanco& avanco = {});

// The save button: when prices were changed asks whether to store them
// (before the transaction), posts, clears precosAlterados only once
// committed and shows a failure after the rollback. True when committed.
bool GravarComPergunta(const QDate& dia, const std::vector<LinhaParque>& linhas, bool& precosAlterados,
                       const Avanco& avanco = {});

}  // namespace RacaoDiaria

/*
 * Fills a cow's calving figures from one ordered query of her calves' birth dates; a cow with no
 * calves leaves every figure as it was.
 */
#include "masters/animals/card/clsEstatisticaVaca.h"

#include "core/Numeros.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <QDateTime>

#include <vector>

void clsEstatisticaVaca::CalcularEstatistica(const QString& Auricular, const db::Database& DBase)
{
    // Undated calves come first, as the engine the figures were defined on
    // ordered them.
    db::Statement partos(DBase.connection(), "SELECT DtNascimento FROM " + DBase.qualify("Animais")
                                                 + " WHERE AuricularMae = ? ORDER BY DtNascimento");
    partos.bind(1, Auricular);
    std::vector<QDate> datas;
    bool primeira = true;
    QDate ultima;
    qint32 filhos = 0;
    while (partos.step()) {
        const QDate data = db::textToDateTime(partos.value(0).toString()).date();
        // Only the first row can set the first calving, so when that row is undated
        // dtPrimeiroParto_ stays invalid even if later calves have dates.
        if (primeira && data.isValid())
            dtPrimeiroParto_ = data;
        primeira = false;
        ultima = data;
        if (data.isValid())
            datas.push_back(data);
        ++filhos;
    }
    if (filhos == 0)
        return;
    numeroFilhos_ = filhos;
    if (ultima.isValid())
        dtUltimoParto_ = ultima;

    // The last positive gap wins and same-day births (gap 0) are skipped: dates 1 Mar, 1 Mar, 10
    // Mar give an interval of 9.
    for (size_t k = 1; k < datas.size(); ++k) {
        const qint64 intervalo = datas[k - 1].daysTo(datas[k]);
        if (intervalo > 0)
            intervaloUltimoParto_ = static_cast<qint32>(intervalo);
    }
    intervaloMedio_ = Numeros::IntervaloMedio(datas);
}

/*
 * Turns an animal's last weighing, its growth and the two targets into forecasts. Calcular picks
 * the growth through Crescimento and projects today's weight in a straight line from the weighing
 * date. With a positive target weight it finds the exit day by rounding first the weight gap and
 * then the day count to whole 32-bit values with ArredondarPar.
 */
#include "herd/pesagens/PrevisaoPesagem.h"

#include <cmath>
#include <limits>

namespace PrevisaoPesagem {

namespace {

// The dates the files can hold.
bool dataGuardavel(const QDate& dia)
{
    return dia.isValid() && dia >= QDate(100, 1, 1) && dia <= QDate(9999, 12, 31);
}

// D0 + k days, where k = (T - W0) / G, both rounded to even 32-bit values.
QDate dataDoAlvo(const Dados& d, double g)
{
    const std::optional<qint32> n = ArredondarPar(d.pesoAlvo - d.peso);
    if (!n)
        return {};
    // Example: weight 300, target 400 and growth 1.25 give n = 100 and k = 80, so the weighing
    // date plus 80 days. A target below the weight gives a negative k, a date before the weighing.
    const std::optional<qint32> k = ArredondarPar(*n / g);
    if (!k)
        return {};
    const QDate f = d.dtPesagem.addDays(*k);
    return dataGuardavel(f) ? f : QDate();
}

}  // namespace

double Crescimento(const Dados& dados)
{
    if (!dados.crescimento)
        return 0;
    return *dados.crescimento > 0 ? *dados.crescimento : dados.crescimentoRaca;
}

std::optional<qint32> ArredondarPar(double valor)
{
    if (!std::isfinite(valor))
        return std::nullopt;
    // nearbyint rounds as the default mode does: halves to the even one.
    const double r = std::nearbyint(valor);
    if (r < std::numeric_limits<qint32>::min() || r > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(r);
}

Previsao Calcular(const Dados& d)
{
    Previsao p;
    const double g = Crescimento(d);
    const bool pesada = d.dtPesagem.isValid();
    if (pesada) {
        const qint64 dias = d.dtPesagem.daysTo(d.hoje);
        p.pesoCalc = dias != 0 && g > 0 ? d.peso + g * static_cast<double>(dias) : d.peso;
    }
    if (d.pesoAlvo > 0) {
        p.pesoCalcAtingido = p.pesoCalc >= d.pesoAlvo;
        if (d.peso > 0 && g > 0 && pesada) {
            p.dtSaida = dataDoAlvo(d, g);
            p.dtSaidaAtingida = p.dtSaida.isValid() && p.dtSaida <= d.hoje;
        }
    }
    if (d.dtAlvo.isValid())
        p.pesoData = pesada && g > 0 ? d.peso + g * static_cast<double>(d.dtPesagem.daysTo(d.dtAlvo)) : 0.0;
    return p;
}

}  // namespace PrevisaoPesagem

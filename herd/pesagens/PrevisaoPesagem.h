#pragma once
// An animal's forecasts from its last weighing: its weight today, the date
// on which it reaches a target weight and its weight on a target date, with
// the flags that say a target has been reached. Widget-free: the weighings
// window gives the values its cells show and writes back what comes out.

#include <QDate>

#include <optional>

namespace PrevisaoPesagem {

struct Dados {
    double peso = 0;                     // the last weight as shown (three decimals)
    QDate dtPesagem;                     // the last weighing's date; invalid: none
    std::optional<double> crescimento;   // its growth; none: no last weighing
    double crescimentoRaca = 0;          // the breed's growth (0: no breed)
    double pesoAlvo = 0;                 // target weight; 0 or less: none
    QDate dtAlvo;                        // target date; invalid: none
    QDate hoje;
};

struct Previsao {
    double pesoCalc = 0;                 // weight today (0 shows nothing)
    QDate dtSaida;                       // date the target weight is reached; invalid: none
    std::optional<double> pesoData;      // weight on the target date; none without a target date
    bool pesoCalcAtingido = false;
    bool dtSaidaAtingida = false;
};

// The growth the forecasts use: the weighing's own when above 0, else the
// breed's; 0 without a last weighing.
double Crescimento(const Dados& dados);

// Halves go to the even whole number; none beyond 32 bits.
std::optional<qint32> ArredondarPar(double valor);

Previsao Calcular(const Dados& dados);

}  // namespace PrevisaoPesagem

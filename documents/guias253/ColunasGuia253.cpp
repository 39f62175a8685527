/*
 * Builds the fixed list of columns for an exit guide's line grid, in display order. Each entry
 * gives the column's key, its heading and its kind, and some also give a number format and an
 * alignment.
 */
#include "documents/guias253/ColunasGuia253.h"

QList<ColunaGuia253> ColunasSaida253()
{
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    using C = ColunaGuia253;
    return {
        {"Seleccao", "   ", C::Fixa, {}, direita},
        {"Auricular", "Auricular (SIA)", C::Texto},
        {"PesoCalculado", "Peso Calculado", C::Numero, "0.000", direita},
        {"PesoSaida", "Peso Saída", C::Numero, "#,#0.000", direita},
        {"PrecoKg", "Preço(Kg)", C::Numero, "#,#0.00", direita},
        {"PrecoFinal", "Preço Final", C::Numero, "#,##0.00", direita},
        {"ValorProducao", "Valor Prod.", C::Numero, "0.00", direita},
        {"Resultado", "Resultado", C::Numero, "#,##0.00", direita},
        {"DataMorte", "Data da Morte", C::Data, {}, Qt::AlignCenter},
        {"ParqueDestino", "Parque Destino", C::Lista},
        {"NumCasa", "Num.Casa", C::Texto},
        {"Aptidao", "Aptidão", C::Lista},
        {"PesoEntrada", "Peso Entrada", C::Numero, "#,#0.000"},
        {"GanhoDiario", "Ganho Diário", C::Numero, "0.000"},
    };
}

#pragma once
// The field tables two of the program's hosts set: the owner card's search
// and the entries tab of the guide consultation.

#include "filter/CondicaoFiltro.h"

inline Crivex1::FilterFields camposProprietarios()
{
    return {
        {"Número", "Numero", "N", {}},
        {"Contribuinte", "Contribuinte", "S", {}},
        {"Nome do Proprietário", "Nome", "S", {}},
        {"Bilhete de Identidade", "BI", "S", {}},
    };
}

// Types in either case, as the hosts may pass them.
inline Crivex1::FilterFields camposGuias()
{
    return {
        {"Número da Guia", "Guias253.Numero", "S", {}},
        {"País de Origem", "Guias253.Pais", "N", {"0|Portugal", "1|País Comunitário", "2|País Terceiro"}},
        {"Certificado/Guia Sanitária", "Guias253.Certificado", "S", {}},
        {"Proprietário de Origem", "Guias253.OrigemProp", "N", {"7|Silva", "3|Sousa"}},
        {"Exploração de Origem", "Guias253.OrigemExp", "S", {}},
        {"Data de Saída", "Guias253.DtSaida", "D", {}},
        {"Proprietário de Destino", "Guias253.destinoProp", "n", {}},
        {"Exploração de Destino", "Guias253.DestinoExp", "s", {}},
    };
}

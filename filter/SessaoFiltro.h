#pragma once
// What one filter-builder control and its dialog share: the host's inputs
// set before each use and the user's answer read after it. Each control
// keeps its own, so two controls never see each other's table or filter.

#include "filter/CondicaoFiltro.h"

namespace Crivex1 {

enum modAccao : qint32 {
    FltCancelado = 0,
    FltFiltro = 1,  // apply Filtro
    FltLimpo = 2,   // the user cleared the filter or search
};

enum defTipoFiltro : qint32 {
    fltTipoFiltro = 0,  // record filter
    fltTipoBusca = 1,   // record search
};

struct SessaoFiltro {
    FilterFields campos;
    modJuncao juncao = fltJuncao_E;  // the dialog leaves the user's last choice here
    defTipoFiltro tipo = fltTipoFiltro;
    QString filtro;
    modAccao accao = FltCancelado;
    QString ficTemp;  // the state file of the rows
};

}  // namespace Crivex1

#pragma once
// The columns of an exit guide's lines, in the new guide's window and in
// the window that adds lines to a saved one.

#include "documents/guias253/ModeloGrelhaGuia253.h"

QList<ColunaGuia253> ColunasSaida253();

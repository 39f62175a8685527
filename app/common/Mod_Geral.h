#pragma once
// The general module of common helpers that need no widgets; those that
// touch controls or print are in app/common/ui.

#include "app/common/Mod_Geral_Auricular.h"
#include "app/common/Mod_Geral_Cifra.h"
#include "app/common/Mod_Geral_Datas.h"
#include "app/common/Mod_Geral_Texto.h"
#include "app/common/Partilhados.h"

#pragma once
// The general module of common helpers that need no widgets; those that
// touch controls or print are in ui/.

#include "core/Mod_Geral_Auricular.h"
#include "core/Mod_Geral_Cifra.h"
#include "core/Mod_Geral_Datas.h"
#include "core/Mod_Geral_Texto.h"
#include "core/Partilhados.h"

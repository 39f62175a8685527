#pragma once
// The Mod.255 and Mod.255-B declarations' grid, the owner by name and the -B model marked "Sim".

#include "documents/consulta/ModeloGuias.h"

class clsGuias255Entradas : public ModeloGuias {
    Q_OBJECT

public:
    explicit clsGuias255Entradas(QObject* parent = nullptr);
};

#pragma once
// The Mod.376-B records' grid, the owner by name.

#include "documents/consulta/ModeloGuias.h"

class clsGuias376 : public ModeloGuias {
    Q_OBJECT

public:
    explicit clsGuias376(QObject* parent = nullptr);
};

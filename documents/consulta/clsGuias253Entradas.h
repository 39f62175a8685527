#pragma once
// The Mod.253 entry guides' grid: country, certificate, the supplier and the destination owner by name.

#include "documents/consulta/ModeloGuias.h"

class clsGuias253Entradas : public ModeloGuias {
    Q_OBJECT

public:
    explicit clsGuias253Entradas(QObject* parent = nullptr);
};

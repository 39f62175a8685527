#pragma once
// The Mod.253 exit guides' grid: destination kind, country, certificate, the origin owner by name, and the destination by its kind (a client's or an owner's name, or the slaughterhouse's code).

#include "documents/consulta/ModeloGuias.h"

class clsGuias253Saidas : public ModeloGuias {
    Q_OBJECT

public:
    explicit clsGuias253Saidas(QObject* parent = nullptr);
};

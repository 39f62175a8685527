#pragma once
// The coat dialog "Cor/Pelagem": code, designation and observations.

#include "masters/reference/fTbDialogoObs.h"

class fTbCores1 : public fTbDialogoObs {
    Q_OBJECT

public:
    explicit fTbCores1(QWidget* parent = nullptr);
};

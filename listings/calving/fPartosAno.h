#pragma once
// The choice of a holding's females (born between two dates) and of the
// calving years of the map; each confirmation builds this workstation's
// calvings and dams tables, shows the map, and drops both when the map
// closes, whatever path it takes. The window stays for another choice.

#include "listings/comum/SeleccaoFemeas.h"

#include <QDialog>

class QComboBox;

namespace prn {
class Printer;
}

class fPartosAno : public QDialog, public SeleccaoFemeas::Controlos {
    Q_OBJECT

public:
    explicit fPartosAno(QWidget* parent = nullptr);
    void setImpressora(prn::Printer& impressora) { impressora_ = &impressora; }

    QComboBox* AnoI;
    QComboBox* AnoS;

public slots:
    void done(int resultado) override;

private:
    void Confirmar();
    void AnoIMudou();
    void AnoSMudou();

    prn::Printer* impressora_;
};

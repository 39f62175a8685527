#pragma once
// The choice of a holding's females by birth dates and by how many times
// they calved; each confirmation builds this workstation's tables, shows
// the listing, and drops them when it closes, whatever path it takes.

#include "listings/comum/SeleccaoFemeas.h"

#include <QDialog>

class QComboBox;

namespace prn {
class Printer;
}

class fFemeas : public QDialog, public SeleccaoFemeas::Controlos {
    Q_OBJECT

public:
    explicit fFemeas(QWidget* parent = nullptr);
    void setImpressora(prn::Printer& impressora) { impressora_ = &impressora; }

    QComboBox* TipoParto;

public slots:
    void done(int resultado) override;

private:
    void Confirmar();

    prn::Printer* impressora_;
};

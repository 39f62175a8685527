/*
 * Pairs a tick box with a date picker. The picker is enabled only while the box is ticked, and
 * Valor gives the date only then.
 */
#include "masters/owners/DataComVisto.h"

#include "ui/NamedControl.h"
#include "core/DateText.h"
#include "ui/SeletorData.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>

DataComVisto::DataComVisto(QWidget* parent) : QWidget(parent)
{
    Visto = ui::named<QCheckBox>(this, "Visto");
    Data = ui::SeletorData(this, "Data");
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(Visto);
    fila->addWidget(Data, 1);
    connect(Visto, &QCheckBox::toggled, Data, &QWidget::setEnabled);
    Data->setEnabled(false);
}

QDate DataComVisto::Valor() const
{
    return Visto->isChecked() ? Data->date() : QDate();
}

void DataComVisto::Mostrar(const QDate& dia, const QDate& seNenhuma)
{
    // The picker always holds a date, so with none stored it shows seNenhuma, greyed out, ready
    // for the user to tick.
    Data->setDate(dia.isValid() ? dia : seNenhuma);
    Visto->setChecked(dia.isValid());
    // Set explicitly because setChecked emits toggled only when the tick state actually changes,
    // so the connection alone could leave the picker in the wrong state.
    Data->setEnabled(dia.isValid());
}

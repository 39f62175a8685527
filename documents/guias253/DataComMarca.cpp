/*
 * Pairs a tick box with a date editor. The editor is enabled only while the box is ticked, and
 * data() reports a date only then. An unticked widget still keeps the proposed date, ready for
 * when the box is ticked.
 */
#include "documents/guias253/DataComMarca.h"

#include "core/DateText.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>

DataComMarca::DataComMarca(QWidget* parent) : QWidget(parent), marca_(new QCheckBox(this)), editor_(new QDateEdit(this))
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(marca_);
    l->addWidget(editor_, 1);
    editor_->setCalendarPopup(true);
    editor_->setDisplayFormat(DateText::format());
    // The editor starts disabled to match the unticked box, and the toggle connection keeps the
    // two in step from then on.
    editor_->setEnabled(false);
    connect(marca_, &QCheckBox::toggled, editor_, &QWidget::setEnabled);
}

QDate DataComMarca::data() const
{
    return marca_->isChecked() ? editor_->date() : QDate();
}

void DataComMarca::limpar(const QDate& proposta)
{
    editor_->setDate(proposta);
    marca_->setChecked(false);
}

void DataComMarca::setData(const QDate& data)
{
    editor_->setDate(data);
    marca_->setChecked(true);
}

#pragma once
// A box of a listing's heading: it shows what the listing was asked for,
// read-only on light grey and out of the tab order.

#include <Qt>

class QLineEdit;
class QWidget;

namespace listagens {

QLineEdit* CaixaCabecalho(QWidget* pai, const char* nome, Qt::Alignment alinhamento = Qt::AlignLeft);

}  // namespace listagens

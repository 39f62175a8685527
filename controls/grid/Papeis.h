#pragma once
// The item roles by which a grid's views read what Qt's own roles do not
// carry.

#include <Qt>

namespace grid {

// headerData, horizontal: the captions of a column, one per fixed row from
// the top (a QStringList).
constexpr int PapelCabecalhos = Qt::UserRole + 100;
// headerData, horizontal: the text colour of each caption of a column, one
// per fixed row from the top (a QVariantList of QColor; invalid: the
// heading's own).
constexpr int PapelCoresCabecalhos = Qt::UserRole + 102;
// headerData, horizontal: each fixed row's height in pixels from the top
// (a QVariantList of int; 0: one line of the heading's font).
constexpr int PapelAlturasCabecalhos = Qt::UserRole + 103;
// headerData, horizontal: the fixed rows whose equal neighbouring captions
// stay apart across (a QVariantList of int; the others join).
constexpr int PapelLinhasSemUniao = Qt::UserRole + 104;
// data: where a cell's picture sits (an Alinhamento code).
constexpr int PapelAlinhamentoImagem = Qt::UserRole + 101;

}  // namespace grid

#pragma once
// A plain-text listing of recorded pages, one item a line, lengths in
// millimetres with two decimals: what golden-file tests of the printouts
// compare with their reference.

#include "platform/print/PageRecord.h"

#include <QString>

#include <vector>

namespace prn {

QString dumpPages(const std::vector<PageRecord>& pages);

}  // namespace prn

#pragma once
// Questions about saved guides and declarations.

#include <QString>

namespace Mod_Data {

// The guide's official form was printed (Impressa is 1); false when the
// guide does not exist.
bool GuiaImpressa253(const QString& numero);
bool GuiaImpressa255(const QString& numero);

}  // namespace Mod_Data

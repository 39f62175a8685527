#pragma once
// The helpers that the program and the filter-builder library (crivex1)
// both compile from this one source, so that the library links to nothing
// of the program. Core Qt only.

#include <QString>
#include <QVariant>

namespace Mod_Geral {

// The value as text with every apostrophe written twice; nothing else
// changes. The caller adds the surrounding apostrophes. A null value has no
// text form: std::invalid_argument.
QString DuplicarPlicas(const QVariant& valor);

}  // namespace Mod_Geral

namespace basFile {

// One trailing separator added when the path lacks one ("\" for the empty
// path and the drive and network forms, "/" for a folder of this system).
QString AcrescentarBarra(const QString& caminho);

// One trailing separator ("\" or "/") removed, if there is one.
QString RetirarBarra(const QString& caminho);

}  // namespace basFile

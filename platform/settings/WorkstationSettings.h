#pragma once
// The per-workstation settings store: values by section and key under an
// application name (the registry on Windows, a per-user file elsewhere).
// All values are text.

#include <QString>

namespace settings {

class WorkstationSettings {
public:
    explicit WorkstationSettings(QString application = QStringLiteral("HXR"));

    // The stored value, or the default when the key has none.
    QString read(const QString& section, const QString& key, const QString& fallback) const;

    // False when the value could not be stored.
    bool write(const QString& section, const QString& key, const QString& value) const;

private:
    QString application_;
};

}  // namespace settings

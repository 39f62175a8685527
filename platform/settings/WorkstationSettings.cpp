/*
 * Reads and writes text values in the platform's native per-user store under the application name,
 * and each call opens its own QSettings. Section and key are joined as "section/key", a QSettings
 * group path.
 */
#include "platform/settings/WorkstationSettings.h"

#include <QSettings>

#include <utility>

namespace settings {

namespace {

QString path(const QString& section, const QString& key)
{
    return section + u'/' + key;
}

}  // namespace

WorkstationSettings::WorkstationSettings(QString application)
    : application_(std::move(application))
{
}

QString WorkstationSettings::read(const QString& section, const QString& key, const QString& fallback) const
{
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, application_);
    return store.value(path(section, key), fallback).toString();
}

bool WorkstationSettings::write(const QString& section, const QString& key, const QString& value) const
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, application_);
    store.setValue(path(section, key), value);
    // sync writes the value out now, so status reports whether it reached the store.
    store.sync();
    return store.status() == QSettings::NoError;
}

}  // namespace settings

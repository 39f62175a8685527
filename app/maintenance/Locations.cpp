/*
 * Shapes how locations are shown, finds the program's root and the drive type, and holds the busy
 * cursor for a scope.
 */
#include "app/maintenance/Locations.h"

#include "core/Mod_Geral_Texto.h"
#include "core/basFile.h"
#include "ui/basFile_Sistema.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace maintenance {

namespace {

// The TipoDrive result that marks a removable drive; its description is ignored.
constexpr int removableDrive = 2;

}  // namespace

QString shownLocation(const QString& location, bool allSeparators)
{
    // Local folders keep their case as they stand.
    if (basFile::isLocalFolder(location))
        return location;
    return Mod_Geral::IniciaisMaiusculas(location, allSeparators);
}

QString programRoot()
{
    QString root;
    // The root stays empty when RaizCaminho cannot find one.
    basFile::RaizCaminho(QCoreApplication::applicationDirPath(), root);
    return root;
}

bool isRemovableLocation(const QString& location)
{
    QString description;
    return basFile::TipoDrive(location, description) == removableDrive;
}

BusyCursor::BusyCursor()
{
    // Override cursors stack, so each nested BusyCursor undoes only its own.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace maintenance

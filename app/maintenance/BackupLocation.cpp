/*
 * Builds a location row: a read-only box and a folder button. The button browses from the work
 * drive, reduces the chosen folder to its root and emits it through Picked; the owning window
 * fills the box itself. The remembered backup location lives under [Configuracao] uDriveSeg.
 * Remember writes it, and Remembered reads it back with the work drive as the default.
 */
#include "app/maintenance/BackupLocation.h"

#include "core/ProgramState.h"
#include "core/Settings.h"
#include "core/basFile.h"
#include "ui/NamedControl.h"
#include "app/maintenance/Locations.h"
#include "app/start/ModBrowse.h"
#include "platform/msg/MsgBox.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using ui::named;

BackupLocation::BackupLocation(QWidget* parent)
    : QWidget(parent)
{
    LocCopia = named<QLineEdit>(this, "LocCopia");
    LocCopia->setReadOnly(true);
    // The button-coloured background shows that the box cannot be edited.
    LocCopia->setStyleSheet(QStringLiteral("QLineEdit { background: palette(button); }"));
    bLocCopia = named<QPushButton>(this, "bLocCopia");
    bLocCopia->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    bLocCopia->setToolTip(QStringLiteral("Seleccionar Localização"));
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(LocCopia, 1);
    linha->addWidget(bLocCopia);
    connect(bLocCopia, &QPushButton::clicked, this, &BackupLocation::bLocCopia_Click);
}

QString BackupLocation::Remembered()
{
    // Before any backup has been remembered, the work drive with a trailing separator stands in.
    return LerIni(QStringLiteral("Configuracao"), QStringLiteral("uDriveSeg"),
                  basFile::AcrescentarBarra(Arranque::DriveTrabalhoActual));
}

void BackupLocation::Remember(const QString& location)
{
    GravarIni(QStringLiteral("Configuracao"), QStringLiteral("uDriveSeg"), location);
}

void BackupLocation::bLocCopia_Click()
{
    const QString pasta = ModBrowse::ProcurarPasta(basFile::AcrescentarBarra(Arranque::DriveTrabalhoActual), window(),
                                                   QStringLiteral("Indique a localização:"));
    // A blank answer counts as cancelled, and no signal is raised.
    if (pasta.trimmed().isEmpty())
        return;
    QString raiz;
    // When no valid root can be taken from the folder, the user is told and nothing is emitted.
    if (!basFile::RaizCaminho(pasta, raiz)) {
        msg::MsgBox(QStringLiteral("A drive seleccionada não parece válida..."), msg::Exclamation,
                    QStringLiteral("Drive Inválida"));
        return;
    }
    // The root is emitted in shown form, in initial capitals unless it is a local folder.
    emit Picked(maintenance::shownLocation(raiz));
}

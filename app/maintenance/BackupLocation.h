#pragma once
// The location row that the backup and restore windows share: the location
// in a read-only box (LocCopia) and a button (bLocCopia) that picks a
// folder, whose root becomes the location. Both windows start from the
// location of the last backup.

#include <QWidget>

class QLineEdit;
class QPushButton;

class BackupLocation : public QWidget {
    Q_OBJECT

public:
    explicit BackupLocation(QWidget* parent);

    // [Configuracao] uDriveSeg, or the work drive where it is missing; may
    // be empty.
    static QString Remembered();
    // The location of a backup that succeeded.
    static void Remember(const QString& location);

    QLineEdit* LocCopia;
    QPushButton* bLocCopia;

signals:
    // The root of the folder picked, as the windows show a location. A
    // cancelled pick raises nothing, nor does a root that is not valid
    // (after its message).
    void Picked(const QString& location);

private:
    void bLocCopia_Click();
};

#pragma once
// Asks the user for the work drive with the folder picker.

#include <QString>

class clsIndicarPath {
public:
    // The root of the chosen folder (RaizCaminho: a folder of this system is
    // its own root), or the empty text when nothing usable was chosen. The
    // picker starts at the program's folder (its root when pathDefault is
    // empty).
    QString Executar(const QString& pathDefault) const;
};

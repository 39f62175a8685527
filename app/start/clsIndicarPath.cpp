/*
 * Asks the folder picker for the data drive, starting at the program's folder or at its root, and
 * answers the chosen folder's root or empty text.
 */
#include "app/start/clsIndicarPath.h"

#include "ui/JanelaPrincipal.h"
#include "core/basFile.h"
#include "app/start/Arranque.h"
#include "app/start/ModBrowse.h"

#include <QCoreApplication>
#include <QMainWindow>

QString clsIndicarPath::Executar(const QString& pathDefault) const
{
    QString start = QCoreApplication::applicationDirPath();
    if (pathDefault.isEmpty()) {
        QString root;
        // If RaizCaminho fails here, the picker gets an empty start.
        start = basFile::RaizCaminho(start, root) ? root : QString();
    }
    const QString chosen =
        ModBrowse::ProcurarPasta(start, JanelaPrincipal::Janela(), QStringLiteral("Indique a Drive dos Dados:"));
    QString root;
    if (chosen.isEmpty() || !basFile::RaizCaminho(chosen, root))
        return {};
    return root;
}

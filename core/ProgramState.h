#pragma once
// The program-wide state that the start sets and every other module reads.
// One thread uses it, so nothing here is guarded.

#include "platform/db/Database.h"
#include "platform/db/Workspace.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace Arranque {

// The program's full title: the caption of its main, login and about
// windows, and the program's name in the footer of listings and guides.
QString TituloPrograma();

// The root of the data folder's drive or share (see the start for its form).
extern QString DriveTrabalhoActual;

// The logged-in user: empty name while nobody is logged in.
extern QString NomeUtilizador;
extern bool UtilizadorAdministrador;
extern qint16 PerfilUtilizador;

// The company details that printouts and the status bar show.
struct RegistoPersonal {
    QString Sigla;
    QString Numero;
    QString Nome;
    QString Morada;
    QString Localidade;
    QString CodPostal;
    bool UsaLogo = false;
    // The logo as picture data in any format the program reads (the file's
    // own bytes, or the built-in logo as PNG); empty for no picture.
    QByteArray Logo;
};
extern RegistoPersonal DadosPersonal;

// Livestock-unit coefficients by age class, set at start.
extern double CoefEncabec0to6;
extern double CoefEncabec6to24;
extern double CoefEncabec24toN;

// Until when the offer of the automatic daily calculations is postponed
// (their prompt sets it); an invalid moment postpones nothing.
extern QDateTime ProximoAvisoCalculos;

// The one connection to the three data files; closed until the start has
// opened them. DBase, DBUsers and DBGlobais name the files through it; each
// is open only while Dados().isOpen() says so for its file.
db::Workspace& Dados();
db::Database& DBase();
db::Database& DBUsers();
db::Database& DBGlobais();

// The data folder of a work drive: the drive without one trailing
// separator, then "/Lumbrexo/HXR/".
QString PastaDados(const QString& drive);
// The same for the current work drive.
QString PastaDados();

}  // namespace Arranque

/*
 * Defines the program-wide state declared in the header. The three databases are reached through
 * one workspace that is a function-local static, built on the first call to Dados, so code running
 * before main can reach it whatever order the files are initialised in.
 */
#include "core/ProgramState.h"

#include "core/Partilhados.h"

namespace Arranque {

QString TituloPrograma()
{
    return QStringLiteral("Manadix");
}

QString DriveTrabalhoActual;

QString NomeUtilizador;
bool UtilizadorAdministrador = false;
qint16 PerfilUtilizador = 0;

RegistoPersonal DadosPersonal;

double CoefEncabec0to6 = 0.0;
double CoefEncabec6to24 = 0.0;
double CoefEncabec24toN = 0.0;

QDateTime ProximoAvisoCalculos;

db::Workspace& Dados()
{
    static db::Workspace workspace;
    return workspace;
}

db::Database& DBase()
{
    return Dados().base();
}

db::Database& DBUsers()
{
    return Dados().users();
}

db::Database& DBGlobais()
{
    return Dados().globais();
}

QString PastaDados(const QString& drive)
{
    // Separators are mixed in the result: "D:\" gives "D:/Lumbrexo/HXR/".
    return basFile::RetirarBarra(drive) + QStringLiteral("/Lumbrexo/HXR/");
}

QString PastaDados()
{
    // DriveTrabalhoActual is read on each call, so a change of drive shows at once.
    return PastaDados(DriveTrabalhoActual);
}

}  // namespace Arranque

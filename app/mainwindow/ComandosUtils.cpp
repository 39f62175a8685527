#include "app/mainwindow/ComandosUtils.h"

#include "core/ProgramState.h"
#include "core/Settings.h"
#include "app/mainwindow/Principal.h"
#include "app/maintenance/fCompactar.h"
#include "app/maintenance/fRepoe.h"
#include "app/maintenance/fSegura.h"
#include "app/start/clsControlarUser.h"

namespace ComandosUtils {

// The activation that follows the login window's closing shows the new
// user and applies his rights and toolbar choice.
void Utils_User(const Comandos::Pedido&)
{
    clsControlarUser controlo;
    controlo.GetUser(Arranque::DriveTrabalhoActual);
    if (!controlo.Passou())
        return;
    controlo.ControlarUser(Arranque::DriveTrabalhoActual, Arranque::NomeUtilizador, 1);
    GravarSetting(QStringLiteral("ConfiguracaoLocal"), QStringLiteral("uUtilizador"), Arranque::NomeUtilizador);
}

void Utils_Compactar(const Comandos::Pedido& pedido)
{
    fCompactar::Executar(&pedido.janela);
}

void Utils_Segura(const Comandos::Pedido& pedido)
{
    fSegura::Executar(&pedido.janela);
}

void Utils_Repoe(const Comandos::Pedido& pedido)
{
    fRepoe::Executar(&pedido.janela);
}

}  // namespace ComandosUtils

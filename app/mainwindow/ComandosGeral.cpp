#include "app/mainwindow/ComandosGeral.h"

#include "core/ProgramState.h"
#include "core/Settings.h"
#include "app/maintenance/fConfigura.h"
#include "app/mainwindow/Principal.h"
#include "users/accounts/fTbUsers.h"
#include "users/personal/fPersonal.h"
#include "users/profiles/fPerfis.h"

#include <QAction>

namespace ComandosGeral {

void Geral_Barra(const Comandos::Pedido& pedido)
{
    QAction* item = pedido.janela.Item(QStringLiteral("Geral_Barra"));
    item->setChecked(!item->isChecked());
    GravarIni(Arranque::NomeUtilizador, QStringLiteral("Barra"), item->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    // Reads the setting back: when it could not be written the toolbar
    // keeps its state.
    pedido.janela.AplicarBarraAtalhos();
}

void Geral_Sair(const Comandos::Pedido& pedido)
{
    pedido.janela.close();
}

void Geral_Configura(const Comandos::Pedido& pedido)
{
    fConfigura::Executar(&pedido.janela);
}

void Geral_Users(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fTbUsers>(&pedido.janela, true);
}

void Configura_Perfis(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fPerfis>(&pedido.janela, true);
}

void Geral_Personal(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fPersonal>(&pedido.janela, true);
}

}  // namespace ComandosGeral

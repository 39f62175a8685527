/*
 * Handlers of the Geral and Configura items. Most build a code-table or settings window with
 * AbrirJanela under the busy pointer; the toolbar switch and the exit act on the main window, and
 * the configuration and the territorial table run through their own Executar.
 */
#include "app/mainwindow/ComandosGeral.h"

#include "core/ProgramState.h"
#include "core/Settings.h"
#include "app/maintenance/fConfigura.h"
#include "app/mainwindow/Principal.h"
#include "costs/calculos/fTbProc.h"
#include "masters/reference/clsTbINE.h"
#include "masters/reference/fTbCodPostal.h"
#include "masters/reference/fTbCores.h"
#include "masters/reference/fTbOcorrencias.h"
#include "masters/reference/fTbPaises.h"
#include "masters/reference/fTbRacas.h"
#include "masters/reference/fTbSituacoes.h"
#include "users/accounts/fTbUsers.h"
#include "users/personal/fPersonal.h"
#include "users/profiles/fPerfis.h"

#include <QAction>

namespace ComandosGeral {

// The menu's triggered handler has already undone Qt's own toggle, so this toggle is the only
// change: a ticked item becomes unticked, "0" is written, and AplicarBarraAtalhos then reads that
// 0 and hides the toolbar and its line.
void Geral_Barra(const Comandos::Pedido& pedido)
{
    QAction* item = pedido.janela.Item(QStringLiteral("Geral_Barra"));
    item->setChecked(!item->isChecked());
    // The value is kept under the user's own section, so each user keeps a separate choice; "-1"
    // is also the default AplicarBarraAtalhos reads when the key is absent.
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

void Geral_DCF(const Comandos::Pedido& pedido)
{
    // A temporary browser, run and destroyed within this one statement.
    clsTbINE(&pedido.janela).Executar(0, 0, 0, false);
}

void Geral_CPO(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fTbCodPostal>(&pedido.janela, true);
}

void Geral_Racas(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fTbRacas>(&pedido.janela, true);
}

void Geral_Cores(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fTbCores>(&pedido.janela, true);
}

void Geral_Situacoes(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fTbSituacoes>(&pedido.janela, true);
}

void Geral_Ocorrencias(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fTbOcorrencias>(&pedido.janela, true);
}

void Geral_TbPaises(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fTbPaises>(&pedido.janela, true);
}

void Geral_Users(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fTbUsers>(&pedido.janela, true);
}

void Configura_Processos(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fTbProc>(&pedido.janela, true);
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

#include "app/mainwindow/CalculosPrincipal.h"

#include "core/ProgramState.h"
#include "ui/Abridores.h"
#include "app/mainwindow/Comandos.h"
#include "app/mainwindow/JanelasAbertas.h"
#include "app/mainwindow/Principal.h"
#include "controls/Bevel.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScopedValueRollback>

namespace {

const QString kTitulo = QStringLiteral("Cálculos Diários Automáticos");

// Until the calculations are built, the offer rests for a day, as leaving
// their prompt with "Não avisar mais agora..." does.
void adiarUmDia()
{
    Arranque::ProximoAvisoCalculos = QDateTime::currentDateTime().addDays(1);
}

}  // namespace

CalculosPrincipal::CalculosPrincipal(Principal& janela) : janela_(janela) {}

void CalculosPrincipal::Verificar()
{
    if (aVerificar_)
        return;
    QScopedValueRollback<bool> emCurso(aVerificar_, true);
    try {
        if (Mod_Data::ControloProducaoActivo() && !Mod_Data::CalculosAutoEmDia(*this))
            Mod_Data::ExecutarCalculosAutomaticos(*this);
        erroMostrado_ = false;
    } catch (const db::Error& erro) {
        if (erroMostrado_)
            return;
        erroMostrado_ = true;
        msg::MsgBox(QStringLiteral("Não foi possível verificar os cálculos diários automáticos.") + QStringLiteral("\r\n")
                        + QStringLiteral("Ocorreu o erro %1: ").arg(erro.number()) + erro.description(),
                    msg::Exclamation, kTitulo);
    }
}

void CalculosPrincipal::deixarCorrerEventos()
{
    QCoreApplication::processEvents();
}

bool CalculosPrincipal::outraJanelaAberta() const
{
    return JanelasAbertas::OutraJanelaAberta(&janela_);
}

bool CalculosPrincipal::principalMinimizada() const
{
    return janela_.isMinimized();
}

void CalculosPrincipal::mostrarOcupado(bool visivel)
{
    constexpr int margem = 2;  // 30 twips
    QLabel* figura = janela_.pProcs;
    figura->move(janela_.BevEstado->width() - figura->width() - margem, margem);
    figura->setVisible(visivel);
}

void CalculosPrincipal::pedirCalculos(const QString&)
{
    ui::Abridor<void()>(QStringLiteral("PedirCalculos"), kTitulo)();
    adiarUmDia();
}

void CalculosPrincipal::recalcularAcumulados()
{
    adiarUmDia();
}

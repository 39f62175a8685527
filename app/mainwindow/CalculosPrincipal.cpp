/*
 * Provides the main window's side of the automatic daily calculations to the Mod_Data trigger,
 * which calls back here to let events run, to ask whether another window is open or the main
 * window is minimised, to show the busy picture, to open the calculations dialog and to rebuild
 * the totals. Three flags carry state between calls. aVerificar_ blocks re-entry, erroMostrado_
 * keeps a database error to one message until a check succeeds, and acumuladosFalharam_ is set by
 * recalcularAcumulados.
 */
#include "app/mainwindow/CalculosPrincipal.h"

#include "core/ProgramState.h"
#include "app/mainwindow/Comandos.h"
#include "app/mainwindow/JanelasAbertas.h"
#include "app/mainwindow/Principal.h"
#include "controls/Bevel.h"
#include "costs/calculos/clsVerificarAcumulados.h"
#include "costs/calculos/fCalculosAuto.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/msg/MsgBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScopedValueRollback>

namespace {

const QString kTitulo = QStringLiteral("Cálculos Diários Automáticos");

}  // namespace

CalculosPrincipal::CalculosPrincipal(Principal& janela) : janela_(janela) {}

void CalculosPrincipal::Verificar(bool activacao)
{
    // A call that arrives while a check is running, through the events let through by
    // deixarCorrerEventos, returns at once.
    if (aVerificar_)
        return;
    // After a failed rebuild of the totals the ticks rest until the window
    // is activated again: each would list every animal and fail again.
    if (acumuladosFalharam_ && !activacao)
        return;
    acumuladosFalharam_ = false;
    // The rollback resets aVerificar_ to false whether the block returns or throws.
    QScopedValueRollback<bool> emCurso(aVerificar_, true);
    try {
        if (Mod_Data::ControloProducaoActivo() && !Mod_Data::CalculosAutoEmDia(*this))
            Mod_Data::ExecutarCalculosAutomaticos(*this);
        // A clean pass allows the error message to be shown again.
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
    // Puts the busy picture at the top-right corner of the status bevel, inset by the margin.
    figura->move(janela_.BevEstado->width() - figura->width() - margem, margem);
    figura->setVisible(visivel);
}

void CalculosPrincipal::pedirCalculos(const QString& tabela)
{
    fCalculosAuto pedido(&janela_);
    // The table name is set before exec, because exec runs the dialog modally.
    pedido.sTabelaTMP = tabela;
    pedido.exec();
}

// The totals alone lag behind: rebuilt in one write transaction, their
// failure told once, after the rollback.
void CalculosPrincipal::recalcularAcumulados()
{
    clsVerificarAcumulados acumulados;
    {
        // When the rebuild fails, the block closes without a commit, so the transaction has ended
        // before the message appears.
        db::Transaction transaccao(Arranque::DBase().connection());
        if (acumulados.ExecutarAuto(true)) {
            transaccao.commit();
            return;
        }
    }
    acumuladosFalharam_ = true;
    const msg::Message& falha = *acumulados.falha();
    msg::MsgBox(falha.text, falha.style, falha.title);
}

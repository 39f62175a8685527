/*
 * Implements the openers of windows owned by other folders. A movement window only tells the user
 * the function is unavailable. The pen's animal list builds fAnimais, sets its owner, holding and
 * pen filters, and runs it modally. The animal picker calls a function kept in a function-local
 * static, which DefinirSelAnimais sets; until it is set, the user is told the picker is
 * unavailable.
 */
#include "masters/partners/JanelasPorLigar.h"

#include "ui/FuncaoIndisponivel.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "masters/animals/fAnimais.h"

#include <QApplication>
#include <QCheckBox>

namespace JanelasPorLigar {

void AbrirMovimentos(const QString&, const QString& legenda, const QVariant&)
{
    // Opens nothing: the user is told through ui::FuncaoIndisponivel, under the button's caption.
    ui::FuncaoIndisponivel(legenda);
}

void AbrirAnimaisDoParque(qint32 proprietario, const QString& exploracao, qint32 parque)
{
    fAnimais janela(QApplication::activeWindow());
    // Each value set raises its chooser's change, which rebuilds the list.
    janela.Proprietario->setmValorNumero(proprietario);
    janela.Exploracao->setmValorCodigo(exploracao);
    janela.Parque->setmValorNumero(parque);
    janela.cValidos->setChecked(true);
    // The list is rebuilt once more with the window's current order after all four filters are
    // set.
    janela.ActualizarLista(janela.OrdemActual());
    // The filters are locked only after the list is built, and before the modal loop starts.
    janela.BloquearFiltros = true;
    janela.exec();
}

namespace {

SelAnimais& selAnimais()
{
    // Empty until DefinirSelAnimais stores a function; it is built on the first call.
    static SelAnimais abrir;
    return abrir;
}

}  // namespace

QStringList AbrirSelAnimais(qint32 proprietario, const QString& exploracao, qint32 parque, qint32 maximo)
{
    // Without a picker, the caller gets the same empty list as a cancel.
    if (!selAnimais()) {
        ui::FuncaoIndisponivel(QStringLiteral("Sel. Animal"));
        return {};
    }
    return selAnimais()(proprietario, exploracao, parque, maximo);
}

void DefinirSelAnimais(SelAnimais abrir)
{
    selAnimais() = std::move(abrir);
}

}  // namespace JanelasPorLigar

#include "masters/partners/JanelasPorLigar.h"

#include "app/common/ui/FuncaoIndisponivel.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "masters/animals/fAnimais.h"

#include <QApplication>
#include <QCheckBox>

namespace JanelasPorLigar {

void AbrirMovimentos(const QString&, const QString& legenda, const QVariant&)
{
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
    janela.ActualizarLista(janela.OrdemActual());
    janela.BloquearFiltros = true;
    janela.exec();
}

QStringList AbrirSelAnimais(qint32, const QString&, qint32, qint32)
{
    ui::FuncaoIndisponivel(QStringLiteral("Sel. Animal"));
    return {};
}

}  // namespace JanelasPorLigar

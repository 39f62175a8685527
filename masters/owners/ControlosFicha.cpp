/*
 * Finds the shared controls by name through ui::named and sets the postal-code box's column names
 * and number width. After the postal-code table window closes, it reloads the box's list and puts
 * back the code the box held.
 */
#include "masters/owners/ControlosFicha.h"

#include "ui/NamedControl.h"
#include "controls/combo/ComboCPO.h"
#include "core/ProgramState.h"
#include "masters/reference/TabelaCodigos.h"
#include "masters/reference/fTbCodPostal.h"
#include "platform/db/Error.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace ControlosFicha {

QLineEdit* CaixaTexto(QWidget* dono, const char* nome, int limite)
{
    auto* caixa = ui::named<QLineEdit>(dono, nome);
    if (limite > 0)
        caixa->setMaxLength(limite);
    return caixa;
}

ComboCPO* CaixaPostal(QWidget* dono, const char* nome, QPushButton*& bTbCPO)
{
    auto* caixa = ui::named<ComboCPO>(dono, nome);
    caixa->setmCampoNumero("Codigo");
    caixa->setmCampoLista("Designacao");
    caixa->setmTamanhoNumero(1000);
    bTbCPO = ui::named<QPushButton>(dono, "bTbCPO", "...");
    bTbCPO->setToolTip("Tabela de Códigos Postais");
    bTbCPO->setFixedWidth(24);
    bTbCPO->setAutoDefault(false);
    return caixa;
}

void CarregarCodigosPostais(ComboCPO* caixa)
{
    caixa->setmRecordSet(ComboCPO::ModeloTbCPO(Arranque::DBase().connection()));
}

void AbrirTabelaPostal(QWidget* dono, ComboCPO* caixa)
{
    // The code is read before the table opens, because the reload replaces the box's list.
    const qint32 codigo = caixa->mValorNumero();
    {
        // The dialog lives only in this block, so it is destroyed before the list is reloaded.
        fTbCodPostal tabela(dono);
        tabela.exec();
    }
    try {
        CarregarCodigosPostais(caixa);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    // Signals are blocked while the code is set again, so handlers of the box's signals do not
    // take the restore for a change.
    const QSignalBlocker semEvento(caixa);
    caixa->setmValorNumero(codigo);
}

}  // namespace ControlosFicha

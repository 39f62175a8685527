/*
 * The situation dialog uses the plain form, without observations, and adds the checkbox cValido.
 * Its member hooks touch only the field Valido, stored as 1 or 0. A new code is checked against
 * the reserved limit.
 */
#include "masters/reference/fTbSituacoes1.h"

#include "ui/NamedControl.h"
#include "masters/reference/CodigosReservados.h"
#include "platform/db/Recordset.h"

#include <QCheckBox>

fTbSituacoes1::fTbSituacoes1(QWidget* parent)
    : fTbDialogo({"fTbSituacoes1", "Situação de Animais", "Situação de Animais [NOVA]", "TbSituacoes",
                  "Já existe uma Situação com este Código..."},
                 parent)
{
    cValido = ui::named<QCheckBox>(this, "cValido", "Animal Válido no Efectivo");
    AdicionarLinha(QString(), cValido);
    Concluir();
}

bool fTbSituacoes1::VerificarMembro(const QVariant& chave)
{
    // A key is accepted only if CodigosReservados allows adding that code under the limit of 10.
    return CodigosReservados(limiteReservado).PodeAdicionar(chave.toInt());
}

void fTbSituacoes1::LimparMembro()
{
    // No base version is called from these three hooks; each one handles Valido alone.
    cValido->setChecked(false);
}

void fTbSituacoes1::MostrarMembro(const db::Recordset& rs)
{
    // Only a stored 1 checks the box.
    cValido->setChecked(rs.value("Valido").toInt() == 1);
}

void fTbSituacoes1::GravarMembro(db::Recordset& rs) const
{
    rs.setValue("Valido", cValido->isChecked() ? 1 : 0);
}

/*
 * The country dialog adds one checkbox, chkUE, to the observations form; its clear, show and save
 * hooks call the base version and also handle the field UE, which is stored as 1 or 0.
 */
#include "masters/reference/fTbPaises1.h"

#include "ui/NamedControl.h"
#include "platform/db/Recordset.h"

#include <QCheckBox>

fTbPaises1::fTbPaises1(QWidget* parent)
    : fTbDialogoObs({"fTbPaises1", "País", "País [NOVO]", "TbPaises", "Já existe um País com este Código..."}, parent)
{
    chkUE = ui::named<QCheckBox>(this, "chkUE", "União Europeia");
    AdicionarLinha(QString(), chkUE);
    ConcluirComObs();
}

void fTbPaises1::LimparMembro()
{
    fTbDialogoObs::LimparMembro();
    chkUE->setChecked(false);
}

void fTbPaises1::MostrarMembro(const db::Recordset& rs)
{
    fTbDialogoObs::MostrarMembro(rs);
    // Only a stored 1 checks the box, so a null or any other value shows as unchecked.
    chkUE->setChecked(rs.value("UE").toInt() == 1);
}

void fTbPaises1::GravarMembro(db::Recordset& rs) const
{
    // UE is set before the base writes its own fields.
    rs.setValue("UE", chkUE->isChecked() ? 1 : 0);
    fTbDialogoObs::GravarMembro(rs);
}

/*
 * Adds an observations box below the code rows and fills the member hooks: it clears Obs in new
 * mode, loads the "Obs" field, and writes it trimmed. A textChanged handler holds the text to
 * maxObs characters.
 */
#include "masters/reference/fTbDialogoObs.h"

#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "platform/db/Recordset.h"

#include <QPlainTextEdit>

namespace {

constexpr int maxObs = 255;

}  // namespace

fTbDialogoObs::fTbDialogoObs(Descricao descricao, QWidget* parent, qint16 piso)
    : fTbDialogo(std::move(descricao), parent, piso)
{
    Obs = ui::named<QPlainTextEdit>(this, "Obs");
    Obs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Obs->setTabChangesFocus(true);
    Obs->setFixedHeight(Twips::px(1000));
    // Typing stops at the field's length.
    connect(Obs, &QPlainTextEdit::textChanged, this, [this] {
        // A paste that brings the text to 300 characters is cut to its first 255, and the cursor
        // goes to the end. setPlainText fires textChanged again, but the text then fits, so the
        // handler stops there.
        if (Obs->toPlainText().size() > maxObs) {
            Obs->setPlainText(Obs->toPlainText().left(maxObs));
            Obs->moveCursor(QTextCursor::End);
        }
    });
}

void fTbDialogoObs::ConcluirComObs()
{
    AdicionarLinha("Observações:", Obs);
    Concluir();
}

void fTbDialogoObs::LimparMembro()
{
    Obs->clear();
}

void fTbDialogoObs::MostrarMembro(const db::Recordset& rs)
{
    Obs->setPlainText(rs.value("Obs").toString());
}

void fTbDialogoObs::GravarMembro(db::Recordset& rs) const
{
    rs.setValue("Obs", Obs->toPlainText().trimmed());
}

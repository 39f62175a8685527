/*
 * The breed edit dialog extends the observations form with a required aptitude combo, filled from
 * TbAptidao, and a growth box. Each combo item carries its aptitude code as item data. Showing a
 * record selects the item with that data, and saving writes the selected data back. The growth box
 * holds text in the shared decimal format, and its event filter switches it to a plain number
 * while it has focus.
 */
#include "masters/reference/fTbRacas1.h"

#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "core/ProgramState.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>

using TabelaCodigos::FormatarDecimal;
using TabelaCodigos::LerDecimal;

namespace {

// The breeds' name column is narrower than the other code tables'.
constexpr int maxDesignacaoRaca = 45;

fTbDialogoBase::Descricao descricaoRaca()
{
    fTbDialogoBase::Descricao d{"fTbRacas1", "Raça de Animais", "Raça de Animais [NOVA]", "TbRacas",
                                "Já existe uma Raça com este Código..."};
    // Only the designation length is changed from the description's defaults.
    d.maxDesignacao = maxDesignacaoRaca;
    return d;
}

}  // namespace

fTbRacas1::fTbRacas1(QWidget* parent) : fTbDialogoObs(descricaoRaca(), parent)
{
    Aptidao = ui::named<QComboBox>(this, "Aptidao");
    AdicionarLinha("Aptidão:", Aptidao);
    Crescimento = ui::named<QLineEdit>(this, "Crescimento");
    Crescimento->setAlignment(Qt::AlignRight);
    Crescimento->installEventFilter(this);
    ConcluirComObs();
    // The growth row is added after ConcluirComObs, so it comes after the observations.
    AdicionarLinha("Previsão de crescimento diário:", Crescimento);
    CarregarAptidoes();
    Crescimento->setText(FormatarDecimal(0));
}

void fTbRacas1::CarregarAptidoes()
{
    Aptidao->clear();
    try {
        db::Statement s(Arranque::DBase().connection(),
                        "SELECT Codigo, Designacao FROM " + Arranque::DBase().qualify("TbAptidao") + " ORDER BY Codigo");
        while (s.step())
            Aptidao->addItem(QString::number(s.value(0).toInt()) + " - " + s.value(1).toString(), s.value(0).toInt());
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    // Index -1 leaves no aptitude chosen, so the user must pick one; after a read error the combo
    // is simply empty.
    Aptidao->setCurrentIndex(-1);
}

bool fTbRacas1::VerificarMembro(const QVariant&)
{
    // Selected data of 0 is taken to mean no aptitude; the combo is passed to Recusar and false
    // stops the check.
    if (Mod_Geral::ItemDataSeleccionado(Aptidao) == 0) {
        Recusar(Aptidao);
        return false;
    }
    return true;
}

void fTbRacas1::MostrarMembro(const db::Recordset& rs)
{
    fTbDialogoObs::MostrarMembro(rs);
    const QVariant aptidao = rs.value("Aptidao");
    // A null aptitude clears the selection; otherwise the index is the item whose data equals the
    // stored code.
    Aptidao->setCurrentIndex(aptidao.isNull() ? -1 : Mod_Geral::IndiceItemData(Aptidao, aptidao.toInt()));
    // A null growth leaves the box's current text unchanged.
    if (!rs.isNull("Crescimento"))
        Crescimento->setText(FormatarDecimal(rs.value("Crescimento").toDouble()));
}

void fTbRacas1::GravarMembro(db::Recordset& rs) const
{
    // The aptitude is written before the base fields and the growth after them.
    rs.setValue("Aptidao", Mod_Geral::ItemDataSeleccionado(Aptidao));
    fTbDialogoObs::GravarMembro(rs);
    rs.setValue("Crescimento", LerDecimal(Crescimento->text()));
}

// Typing sees the plain number; leaving shows it with three decimals.
bool fTbRacas1::eventFilter(QObject* objecto, QEvent* evento)
{
    if (objecto == Crescimento) {
        if (evento->type() == QEvent::FocusIn) {
            // The 'g' format with 15 digits drops the padding, so a shown 1.500 becomes 1.5 while
            // typing (where the locale uses a point); selectAll lets a keystroke replace it.
            Crescimento->setText(QLocale().toString(LerDecimal(Crescimento->text()), 'g', 15));
            Crescimento->selectAll();
        } else if (evento->type() == QEvent::FocusOut) {
            // On leaving, the parsed value is formatted again, so the display form comes back once
            // focus moves away.
            Crescimento->setText(FormatarDecimal(LerDecimal(Crescimento->text())));
        }
    }
    // Nothing is consumed here; every event goes on to the base filter.
    return fTbDialogoObs::eventFilter(objecto, evento);
}

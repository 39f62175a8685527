/*
 * The female listing's selection window. It inherits the shared controls, fills them by assigning
 * what SeleccaoFemeas::Criar returns, and adds the calving class combo in the row left free.
 * Confirmar reads the boxes into a ListaFemeas::Seleccao and builds the tables under a busy
 * cursor. It reports when nothing was found; otherwise it opens fFemeas1 modally on the females
 * table, passing itself so the listing reads the same boxes for its heading.
 */
#include "listings/females/fFemeas.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "listings/comum/SeleccaoFemeas.h"
#include "listings/females/ListaFemeas.h"
#include "listings/females/fFemeas1.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "platform/print/Printer.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

const QString tituloFemeas = QStringLiteral("Listagem de Fêmeas");

}  // namespace

fFemeas::fFemeas(QWidget* parent) : QDialog(parent), impressora_(&prn::currentPrinter())
{
    setObjectName(QStringLiteral("fFemeas"));
    setWindowTitle(tituloFemeas);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Assigns the Controlos base in one step, so each of its pointers gets the control Criar made.
    // DtInf starts on 1 January of this year.
    static_cast<SeleccaoFemeas::Controlos&>(*this) = SeleccaoFemeas::Criar(this, QDate(Relogio::Hoje().year(), 1, 1));
    TipoParto = ui::named<QComboBox>(frFemeas, "TipoParto");
    TipoParto->addItems({QStringLiteral("Nunca pariram"), QStringLiteral("Pariram apenas uma vez"),
                         QStringLiteral("Pariram mais que uma vez")});
    // Item indexes match the TipoParto enum values, so Confirmar passes currentIndex straight into
    // the selection.
    TipoParto->setCurrentIndex(ListaFemeas::NuncaPariram);
    grelha->addWidget(new QLabel(QStringLiteral("que:"), frFemeas), SeleccaoFemeas::linhaPropria, 0);
    grelha->addWidget(TipoParto, SeleccaoFemeas::linhaPropria, 1, 1, 3);

    connect(bListagem, &QPushButton::clicked, this, &fFemeas::Confirmar);
    SeleccaoFemeas::Carregar(this, *this, tituloFemeas);
}

void fFemeas::Confirmar()
{
    ListaFemeas::Seleccao s;
    s.nascidasDe = DtInf->date();
    s.nascidasAte = DtSup->date();
    s.tipoParto = TipoParto->currentIndex();
    s.proprietario = Proprietario->mValorNumero();
    s.exploracao = Exploracao->mValorCodigo();
    try {
        // The tables go with this scope: after the listing closes, or on an error.
        ListaFemeas::Tabelas tabelas = [&] {
            const CursorOcupado cursor;
            return ListaFemeas::Construir(Arranque::DBase().connection(), s);
        }();
        // encontradas counts the females before the class filter is applied. A class that leaves
        // no rows still opens an empty listing; this message appears only when no female matched
        // the dates, owner and holding.
        if (tabelas.encontradas == 0) {
            msg::MsgBox(QStringLiteral("Não existem dados para listar dentro destes limites..."),
                        msg::OKOnly | msg::Information, tituloFemeas);
            return;
        }
        fFemeas1 resultado(this, *impressora_);
        // The listing reads its heading from this window's boxes through fComandos and its rows
        // from the table by name.
        resultado.fComandos = this;
        resultado.sTabela = tabelas.femeas->Nome();
        resultado.exec();
    } catch (const db::Error& erro) {
        SeleccaoFemeas::MostrarErro(erro, tituloFemeas);
    }
}

void fFemeas::done(int resultado)
{
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

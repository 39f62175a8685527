/*
 * Dialog that collects the selection for the herd at a date. On confirmation it builds the
 * temporary table through EfectivoData, copies the SELECT to the clipboard, and opens
 * fEfectivoData1 modally on the table. The birth-date range only counts while its check box is on.
 * The window's place is restored on construction and saved in done.
 */
#include "listings/herd/fEfectivoData.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/listings/JanelaListagem.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "listings/herd/EfectivoData.h"
#include "listings/herd/fEfectivoData1.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "platform/print/Printer.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/SeletorData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using ui::named;

namespace {

// The default lower birth date, and the last argument given to each date selector.
const QDate inicioNascimentos(1900, 1, 1);

}  // namespace

fEfectivoData::fEfectivoData(QWidget* parent) : QDialog(parent), impressora_(&prn::currentPrinter())
{
    setObjectName(QStringLiteral("fEfectivoData"));
    setWindowTitle(QStringLiteral("Listagem de Efectivos à Data"));
    // Fixed-size dialog with only a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lblTxt = named<QLabel>(this, "lblTxt");
    lblTxt->setWordWrap(true);
    lblTxt->setStyleSheet(QStringLiteral("color: #000080;"));
    lblTxt->setText(QStringLiteral("Este módulo pretende listar todos os animais presentes no Proprietário e "
                                   "Exploração indicados, Machos, Fêmeas ou todos, na data de referência!..."));
    Proprietario = named<ComboNum>(this, "Proprietario");
    Exploracao = named<ComboText>(this, "Exploracao");
    Sexo = named<QComboBox>(this, "Sexo");
    Sexo->addItems({QStringLiteral("<Todos>"), QStringLiteral("Machos"), QStringLiteral("Fêmeas")});
    const QDate hoje = Relogio::Hoje();
    DtReferencia = ui::SeletorData(this, "DtReferencia", hoje, inicioNascimentos);
    chkDtNascimento = named<QCheckBox>(this, "chkDtNascimento", QStringLiteral("Filtrar por Data de Nascimento"));
    frDatas = named<QGroupBox>(this, "frDatas", QStringLiteral("Animais nascidos entre:"));
    DtInf = ui::SeletorData(frDatas, "DtInf", inicioNascimentos, inicioNascimentos);
    DtSup = ui::SeletorData(frDatas, "DtSup", hoje, inicioNascimentos);
    auto* datas = new QHBoxLayout(frDatas);
    datas->addWidget(new QLabel(QStringLiteral("Data Inferior:"), frDatas));
    datas->addWidget(DtInf);
    datas->addWidget(new QLabel(QStringLiteral("Data Superior:"), frDatas));
    datas->addWidget(DtSup);
    bConfirmar = named<QPushButton>(this, "bConfirmar", QStringLiteral("&Confirmar"));
    bCancelar = named<QPushButton>(this, "bCancelar", QStringLiteral("&Sair"));
    // Auto-default is off on both buttons, so Enter in a combo or date box does not press either
    // of them.
    for (QPushButton* b : {bConfirmar, bCancelar})
        b->setAutoDefault(false);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Proprietário:"), this), 0, 0);
    g->addWidget(Proprietario, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Exploração:"), this), 1, 0);
    g->addWidget(Exploracao, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Sexo:"), this), 2, 0);
    g->addWidget(Sexo, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Data de Referência:"), this), 2, 2);
    g->addWidget(DtReferencia, 2, 3);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bConfirmar);
    botoes->addWidget(bCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(lblTxt);
    raiz->addLayout(g);
    raiz->addWidget(chkDtNascimento);
    raiz->addWidget(frDatas);
    raiz->addLayout(botoes);

    // Runs before the toggled connection exists, so the window starts with the frame disabled and
    // the default range filled in.
    FiltroNascimento(false);
    // Parented to the dialog, so it is deleted with it. No pointer is kept because only this
    // constructor uses it.
    auto* par = new ProprietarioExploracao(this, Proprietario, Exploracao, nullptr, nullptr, {});
    connect(chkDtNascimento, &QCheckBox::toggled, this, &fEfectivoData::FiltroNascimento);
    connect(bConfirmar, &QPushButton::clicked, this, &fEfectivoData::Confirmar);
    connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // A database error while restoring the position or loading the owners shows a message. The
    // dialog still opens.
    try {
        LugarJanela::Restaurar(this);
        par->CarregarProprietarios();
    } catch (const db::Error& erro) {
        JanelaListagem::MostrarErro(erro);
    }
}

void fEfectivoData::FiltroNascimento(bool filtrar)
{
    frDatas->setEnabled(filtrar);
    // Turning the filter off resets the range to 1900 through today. Turning it on keeps whatever
    // dates are showing. Confirmar ignores the dates whenever the box is off.
    if (!filtrar) {
        DtInf->setDate(inicioNascimentos);
        DtSup->setDate(Relogio::Hoje());
    }
}

void fEfectivoData::keyPressEvent(QKeyEvent* event)
{
    // Esc lists; it does not close the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        Confirmar();
        return;
    }
    QDialog::keyPressEvent(event);
}

void fEfectivoData::Confirmar()
{
    EfectivoData::Seleccao s;
    s.proprietario = Proprietario->mValorNumero();
    s.exploracao = Exploracao->mValorCodigo();
    s.sexo = Sexo->currentIndex() <= 0 ? QString() : Sexo->currentText().left(1);
    s.referencia = DtReferencia->date();
    s.filtrarNascimento = chkDtNascimento->isChecked();
    s.nascidosDe = DtInf->date();
    s.nascidosAte = DtSup->date();
    // An owner of 0 or an empty holding stops here with a beep and focus on the missing field,
    // before any database work.
    if (s.proprietario == 0) {
        msg::Beep();
        Proprietario->setFocus();
        return;
    }
    if (s.exploracao.isEmpty()) {
        msg::Beep();
        Exploracao->setFocus();
        return;
    }
    try {
        std::unique_ptr<listagens::TabelaTemporaria> tabela;
        {
            // The busy cursor lasts only while building the table and copying the text. It is
            // restored at the end of this block, before the result window opens.
            const CursorOcupado cursor;
            tabela = EfectivoData::Construir(Arranque::DBase().connection(), s);
            Mod_Geral::CopiarParaClipboard(EfectivoData::TextoSeleccao(s));
        }
        // An empty herd returns without a message. The table object is destroyed as tabela leaves
        // scope.
        if (tabela->Registos() == 0)
            return;
        // The result window runs modally with this dialog's printer. tabela stays alive for the
        // whole exec, so the window can read the table, and is destroyed on leaving the try block.
        fEfectivoData1 resultado(this, *impressora_);
        resultado.sTabela = tabela->Nome();
        resultado.nProprietario = s.proprietario;
        resultado.sExploracao = s.exploracao;
        resultado.sSexo = Sexo->currentText();
        resultado.sDtReferencia = s.referencia;
        resultado.exec();
    } catch (const db::Error& erro) {
        JanelaListagem::MostrarErro(erro);
    }
}

// Every close goes through done, whether by Sair, the close button or accept, so the position is
// always saved.
void fEfectivoData::done(int resultado)
{
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

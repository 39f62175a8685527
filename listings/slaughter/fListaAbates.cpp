/*
 * Collects the owner, holding and exit-date range for the slaughter listing, then runs it.
 * ProprietarioExploracao ties the two combos and their file buttons together and loads the owners.
 * Confirmar runs ConsultaAbates::Consulta on the current values. When rows come back, it opens a
 * modal fListaAbates1 over the open recordset, printing on impressora_. Database errors during
 * construction or confirmation are shown through JanelaListagem::MostrarErro, and the dialog stays
 * open.
 */
#include "listings/slaughter/fListaAbates.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/listings/JanelaListagem.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "listings/slaughter/ConsultaAbates.h"
#include "listings/slaughter/fListaAbates1.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/msg/MsgBox.h"
#include "platform/print/Printer.h"
#include "ui/BotaoFicha.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/SeletorData.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using ui::botaoFicha;
using ui::named;

// impressora_ starts at the program's current printer; setImpressora can replace it before
// confirming.
fListaAbates::fListaAbates(QWidget* parent) : QDialog(parent), impressora_(&prn::currentPrinter())
{
    setObjectName(QStringLiteral("fListaAbates"));
    setWindowTitle(QStringLiteral("Listagem de Animais Abatidos"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* frame = new QGroupBox(QStringLiteral("Animais pertencentes a"), this);
    Proprietario = named<ComboNum>(frame, "Proprietario");
    Exploracao = named<ComboText>(frame, "Exploracao");
    bProprietarios = botaoFicha(frame, "bProprietarios", QStringLiteral("Ficheiro de Proprietários"));
    bExploracoes = botaoFicha(frame, "bExploracoes", QStringLiteral("Ficheiro de Explorações"));
    auto* grelha = new QGridLayout(frame);
    grelha->addWidget(new QLabel(QStringLiteral("Proprietário:"), frame), 0, 0);
    grelha->addWidget(Proprietario, 0, 1);
    grelha->addWidget(bProprietarios, 0, 2);
    grelha->addWidget(new QLabel(QStringLiteral("Exploração:"), frame), 1, 0);
    grelha->addWidget(Exploracao, 1, 1);
    grelha->addWidget(bExploracoes, 1, 2);

    // The default range runs from the first day of the current year up to today.
    const QDate hoje = Relogio::Hoje();
    DtInf = ui::SeletorData(this, "DtInf", QDate(hoje.year(), 1, 1));
    DtSup = ui::SeletorData(this, "DtSup", hoje);
    auto* datas = new QHBoxLayout;
    datas->addWidget(new QLabel(QStringLiteral("Datas de saída para matadouro entre"), this));
    datas->addWidget(DtInf);
    datas->addWidget(new QLabel(QStringLiteral("e"), this));
    datas->addWidget(DtSup);

    bConfirmar = named<QPushButton>(this, "bConfirmar", QStringLiteral("Confirmar"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bConfirmar);
    botoes->addWidget(bSair);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(frame);
    raiz->addLayout(datas);
    raiz->addLayout(botoes);

    auto* par = new ProprietarioExploracao(this, Proprietario, Exploracao, bProprietarios, bExploracoes, {});
    connect(bConfirmar, &QPushButton::clicked, this, &fListaAbates::Confirmar);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    try {
        LugarJanela::Restaurar(this);
        // Owners are loaded and EscolherUnico is called inside the same try block as Restaurar, so
        // a db::Error from any of them is shown instead of escaping the constructor.
        par->CarregarProprietarios();
        par->EscolherUnico();
    } catch (const db::Error& erro) {
        JanelaListagem::MostrarErro(erro);
    }
}

void fListaAbates::Confirmar()
{
    try {
        // The lambda holds the busy cursor only while the query opens; the cursor is gone before
        // any message or the result window appears.
        db::Recordset sn = [this] {
            const CursorOcupado cursor;
            return ConsultaAbates::Consulta(Proprietario->mValorNumero(), Exploracao->mValorCodigo(), DtInf->date(),
                                            DtSup->date())
                .Abrir(Arranque::DBase());
        }();
        // A count of zero or less shows the message and leaves the dialog open for another choice.
        if (sn.recordCount() <= 0) {
            msg::MsgBox(QStringLiteral("Não há registos para listar dentro destes limites..."),
                        msg::OKOnly | msg::Information, QStringLiteral("Listagem de Abates"));
            return;
        }
        // The result window and sn both live in this scope, so the raw pointer SN stays valid
        // until exec returns.
        fListaAbates1 resultado(this, *impressora_);
        resultado.SN = &sn;
        // The header values are read again from the same controls the query used, so header and
        // rows agree.
        resultado.nProprietario = Proprietario->mValorNumero();
        resultado.sExploracao = Exploracao->mValorCodigo();
        resultado.vDtSaidaInf = DtInf->date();
        resultado.vDtSaidaSup = DtSup->date();
        // exec is modal; once it returns, the window and the recordset are destroyed, and the
        // choices stay in the controls.
        resultado.exec();
    } catch (const db::Error& erro) {
        JanelaListagem::MostrarErro(erro);
    }
}

// The placement is saved on every close.
void fListaAbates::done(int resultado)
{
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

#include "herd/occurrences/fOcorrencia.h"

#include "controls/Bevel.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/combo/ModeloCodigos.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "masters/owners/DataComVisto.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/SeletorData.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ui::named;

namespace {

// Button colour marks a locked field; the normal base colour marks an editable one.
QColor fundo(bool bloqueado)
{
    return QApplication::palette().color(bloqueado ? QPalette::Button : QPalette::Base);
}

}  // namespace

fOcorrencia::fOcorrencia(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fOcorrencia"));
    setWindowTitle(QStringLiteral("Ocorrência"));
    construir();
    new ProprietarioExploracao(this, Proprietario, Exploracao, nullptr, nullptr, {});
    LugarJanela::Restaurar(this);
    DtOcorrencia->setDate(Relogio::Hoje());
    DtDocumento->Mostrar(QDate(), Relogio::Hoje());
    // A failing list query shows its error and leaves the dialog open with whatever lists loaded
    // before it.
    try {
        Ocorrencia->setmRecordSet(ModeloCodigos::daConsulta(
            Arranque::DBase().connection(),
            "SELECT Codigo, Designacao FROM TbOcorrencias ORDER BY Designacao COLLATE PT"));
        Ocorrencia->setmCampoNumero("Codigo");
        Ocorrencia->setmCampoLista("Designacao");
        ProprietarioExploracao::CarregarProprietarios(Proprietario);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

fOcorrencia::~fOcorrencia() = default;

void fOcorrencia::construir()
{
    Auricular = named<QLineEdit>(this, "Auricular");
    Auricular->setMaxLength(16);
    DtOcorrencia = ui::SeletorData(this, "DtOcorrencia");
    Ocorrencia = named<ComboNum>(this, "Ocorrencia");
    Proprietario = named<ComboNum>(this, "Proprietario");
    Exploracao = named<ComboText>(this, "Exploracao");
    Documento = named<QLineEdit>(this, "Documento");
    Documento->setMaxLength(10);
    DtDocumento = named<DataComVisto>(this, "DtDocumento");
    Obs = named<QLineEdit>(this, "Obs");
    Obs->setMaxLength(255);
    bConfirmar = named<QPushButton>(this, "bConfirmar", QStringLiteral("&Confirmar"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    bConfirmar->setAutoDefault(false);
    bSair->setAutoDefault(false);

    auto* campos = new QGridLayout;
    const QList<std::pair<QString, QWidget*>> linhas = {
        {"Auricular(SIA):", Auricular}, {"Dt.Ocorrência:", DtOcorrencia}, {"Ocorrência:", Ocorrencia},
        {"Proprietário:", Proprietario}, {"Exploração:", Exploracao},    {"Documento:", Documento},
        {"Dt.Documento:", DtDocumento},  {"Observações:", Obs}};
    for (int i = 0; i < linhas.size(); ++i) {
        auto* rotulo = named<QLabel>(this, "Label1", linhas[i].first);
        campos->addWidget(rotulo, i, 0);
        campos->addWidget(linhas[i].second, i, 1);
    }
    campos->setColumnStretch(1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(bConfirmar);
    botoes->addWidget(bSair);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(campos);
    raiz->addWidget(named<Bevel>(this, "Bevel1"));
    raiz->addLayout(botoes);
    resize(520, sizeHint().height());

    connect(bConfirmar, &QPushButton::clicked, this, &fOcorrencia::confirmar);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
}

void fOcorrencia::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (primeira_)
        primeiraActivacao();
}

void fOcorrencia::primeiraActivacao()
{
    if (ModoNovo) {
        setWindowTitle(QStringLiteral("NOVA Ocorrência"));
        Auricular->setText(sAuricular);
        // An invalid sDtOcorrencia opens as today. The document date arrives as text and is parsed
        // through DateText.
        DtOcorrencia->setDate(sDtOcorrencia.isValid() ? sDtOcorrencia : Relogio::Hoje());
        Ocorrencia->setmValorNumero(nOcorrencia);
        Proprietario->setmValorNumero(nProprietario);
        Exploracao->setmValorCodigo(sExploracao);
        Documento->setText(sDocumento);
        DtDocumento->Mostrar(DateText::read(sDtDocumento), Relogio::Hoje());
        Obs->setText(sObs);
    } else {
        setWindowTitle(QStringLiteral("Ocorrência"));
        carregarOcorrencia();
    }
    aplicarModo();
    primeira_ = false;
}

void fOcorrencia::carregarOcorrencia()
{
    try {
        lerOcorrencia();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

// Looks the row up by the caller's key. If no row is found, the fields keep their constructor
// values and nothing is shown. Stored dates are text parsed by db::textToDateTime. An unreadable
// occurrence date shows today, and an unreadable document date is passed on to DtDocumento as an
// invalid date.
void fOcorrencia::lerOcorrencia()
{
    db::Statement st(Arranque::DBase().connection(),
                     "SELECT Auricular, DtOcorrencia, Ocorrencia, Proprietario, Exploracao, NumGuia, DtGuia, Obs "
                     "FROM AnimaisOcorrencias WHERE Auricular = ? AND DtOcorrencia = ? AND Ocorrencia = ?");
    st.bindAll({sAuricular, sDtOcorrencia, nOcorrencia});
    if (!st.step())
        return;
    Auricular->setText(st.value(0).toString());
    const QDate dia = db::textToDateTime(st.value(1).toString()).date();
    DtOcorrencia->setDate(dia.isValid() ? dia : Relogio::Hoje());
    Ocorrencia->setmValorNumero(st.value(2).toInt());
    Proprietario->setmValorNumero(st.value(3).toInt());
    Exploracao->setmValorCodigo(st.value(4).toString());
    Documento->setText(st.value(5).toString());
    DtDocumento->Mostrar(db::textToDateTime(st.value(6).toString()).date(), Relogio::Hoje());
    Obs->setText(st.value(7).toString());
}

// In correction mode the three key fields are locked and greyed, since Corrigir finds its row by
// them. Changing one would point the UPDATE at another row or at none.
void fOcorrencia::aplicarModo()
{
    Auricular->setReadOnly(!ModoNovo);
    QPalette p = Auricular->palette();
    p.setColor(QPalette::Base, fundo(!ModoNovo));
    Auricular->setPalette(p);
    DtOcorrencia->setEnabled(ModoNovo);
    Ocorrencia->setLocked(!ModoNovo);
    Ocorrencia->setBackColor(fundo(!ModoNovo));
}

// Order follows Registo's fields: ear tag, occurrence date, type, owner, holding, document,
// document date, observation.
GravacaoOcorrencias::Registo fOcorrencia::valores() const
{
    return {Auricular->text(),        DtOcorrencia->date(),      Ocorrencia->mValorNumero(),
            Proprietario->mValorNumero(), Exploracao->mValorCodigo(), Documento->text(),
            DtDocumento->Valor(),     Obs->text()};
}

// Ear tag, date and type form the key, so each must be filled. A missing one only beeps and takes
// focus, with no message.
bool fOcorrencia::Gravar()
{
    if (Auricular->text().trimmed().isEmpty()) {
        msg::Beep();
        Auricular->setFocus();
        return false;
    }
    if (!DtOcorrencia->date().isValid()) {
        msg::Beep();
        DtOcorrencia->setFocus();
        return false;
    }
    if (Ocorrencia->mValorNumero() == 0) {
        msg::Beep();
        Ocorrencia->setFocus();
        return false;
    }
    using GravacaoOcorrencias::Resultado;
    if (!ModoNovo) {
        const Resultado r = GravacaoOcorrencias::Corrigir(valores());
        // Gravado answers true and Erro answers false. Only NaoExiste goes on to the question.
        if (r != Resultado::NaoExiste)
            return r == Resultado::Gravado;
        // Asked with no transaction open: the correction is over.
        if (msg::MsgBox("O registo de Ocorrência já não existe...\r\n\r\nPretende inserir como Novo?",
                        msg::YesNo | msg::Question | msg::DefaultButton1, QStringLiteral("Editar Ocorrência"))
            != msg::Answer::Yes)
            return false;
        // Later confirmations go straight to Inserir. The key fields stay locked, since
        // aplicarModo is not run again.
        ModoNovo = true;
    }
    return GravacaoOcorrencias::Inserir(valores()) == Resultado::Gravado;
}

void fOcorrencia::confirmar()
{
    if (!Gravar())
        return;
    // Sends the key as saved, with the ear tag trimmed as Inserir stores it, before the dialog
    // closes.
    emit Confirmou(Auricular->text().trimmed(), DtOcorrencia->date(), Ocorrencia->mValorNumero());
    accept();
}

void fOcorrencia::done(int resultado)
{
    // Both accept and reject end here, so the position is saved on every close.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

/*
 * Runs the print dialog of one Mod.255-B declaration, either a saved one (porGravar_ null, read
 * from Guias255 and Guias255L) or one being saved (porGravar_ supplies the data). The first show
 * fills the header and sets the identifying-agent block from the settings section, and agenteMudou
 * keeps that block's fields in step with the tick. Printing checks the identification date against
 * the birth, stores the agent settings, and then either only sets terminado_ for the save path or
 * prints and marks the declaration printed in a transaction. Both buttons end through sair with
 * the outcome.
 */
#include "documents/guias255b/fImpGuia255b.h"

#include "core/DateText.h"
#include "core/Mod_Geral_Texto.h"
#include "core/Numeros.h"
#include "core/Settings.h"
#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/lookups/Relogio.h"
#include "data/posting/DadosGuias.h"
#include "data/posting/Escrita.h"
#include "data/posting/Mod_Data_Guias255.h"
#include "documents/guias255b/ImprimirGuia255B.h"
#include "platform/db/Transaction.h"
#include "platform/msg/MsgBox.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/SeletorData.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using Mod_Geral::CrLf;

// One settings section shared by the print frame and the agent fields.
const QString& Seccao = SeccaoGuias255b;

// Grey background with the given text colour; returns the same box so it can be wrapped around its
// creation.
QLineEdit* aCores(QLineEdit* caixa, const char* cor)
{
    caixa->setStyleSheet(QStringLiteral("background-color: #E0E0E0; color: %1;").arg(QLatin1String(cor)));
    return caixa;
}

QString ler(const QString& chave, const QString& omissao = QString())
{
    return LerSetting(Seccao, chave, omissao);
}

}  // namespace

fImpGuia255b::fImpGuia255b(const QString& numero, const Mod_Data::DadosGuia255* porGravar, QWidget* parent)
    : JanelaImpressaoGuia(QStringLiteral("fImpGuia255b"), QStringLiteral("Impressão de Guia Mod.255-B/DGV"), parent),
      numero_(numero),
      porGravar_(porGravar)
{
    // With porGravar_ set, every displayed value comes from it and not from the tables.
    criarControlos();
    LugarJanela::Restaurar(this);
}

fImpGuia255b::~fImpGuia255b() = default;

void fImpGuia255b::criarControlos()
{
    auto* guia = ui::named<QGroupBox>(this, "Frame1", QStringLiteral("Guia a Emitir:"));
    auto* g = new QGridLayout(guia);
    Tipo = aCores(soLeitura(guia, "Tipo", QStringLiteral("Mod.255-B/DGV")), "palette(highlight)");
    Numero = aCores(soLeitura(guia, "Numero", QStringLiteral("A000000")), "#FF0000");
    DtEmissao = aCores(soLeitura(guia, "DtEmissao", QStringLiteral("00-00-0000")), "#FF0000");
    Detentor = aCores(soLeitura(guia, "Detentor", QString()), "palette(highlight)");
    Exploracao = aCores(soLeitura(guia, "Exploracao", QString()), "palette(highlight)");
    g->addWidget(new QLabel(QStringLiteral("Tipo:"), guia), 0, 0);
    g->addWidget(Tipo, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Número:"), guia), 1, 0);
    g->addWidget(Numero, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Dt.Emissão:"), guia), 1, 2);
    g->addWidget(DtEmissao, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Detentor:"), guia), 2, 0);
    g->addWidget(Detentor, 2, 1, 1, 2);
    g->addWidget(Exploracao, 2, 3);

    criarQuadro(Seccao);

    cAgente = ui::named<QCheckBox>(this, "cAgente", QStringLiteral("Agente Identificador"));
    QFont negrito = cAgente->font();
    negrito.setBold(true);
    cAgente->setFont(negrito);
    Frame3 = ui::named<QGroupBox>(this, "Frame3");
    auto* a = new QGridLayout(Frame3);
    AgenteCodigo = ui::named<QLineEdit>(Frame3, "AgenteCodigo");
    AgenteNome = ui::named<QLineEdit>(Frame3, "AgenteNome");
    for (QLineEdit* c : {AgenteCodigo, AgenteNome})
        c->setMaxLength(40);
    AgenteDtIdent = ui::SeletorData(Frame3, "AgenteDtIdent");
    a->addWidget(cAgente, 0, 0, 1, 2);
    a->addWidget(new QLabel(QStringLiteral("Código:"), Frame3), 1, 0);
    a->addWidget(AgenteCodigo, 1, 1);
    a->addWidget(new QLabel(QStringLiteral("Nome:"), Frame3), 2, 0);
    a->addWidget(AgenteNome, 2, 1);
    a->addWidget(new QLabel(QStringLiteral("Organização:"), Frame3), 3, 0);
    int linha = 3;
    // Four options in fixed order, indexes 0 to 3 and names cOrganizacao0 to cOrganizacao3; index
    // 3, "Criador", is the fallback in agenteMudou.
    for (const char* o : {"OPP", "LG", "SVR", "Criador"}) {
        auto* b = new QRadioButton(QString::fromLatin1(o), Frame3);
        b->setObjectName(QStringLiteral("cOrganizacao%1").arg(cOrganizacao.size()));
        cOrganizacao << b;
        a->addWidget(b, linha++, 1);
    }
    a->addWidget(new QLabel(QStringLiteral("Dt.Ident.:"), Frame3), linha, 0);
    a->addWidget(AgenteDtIdent, linha, 1);

    criarBotoes();
    bImprimir->setDefault(true);
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(guia);
    esquerda->addWidget(Frame2);
    auto* direita = new QVBoxLayout;
    direita->addWidget(Frame3);
    direita->addStretch();
    direita->addWidget(bImprimir);
    direita->addWidget(bCancelar);
    auto* tudo = new QHBoxLayout(this);
    tudo->addLayout(esquerda, 1);
    tudo->addLayout(direita);
    setTabOrder(bImprimir, bCancelar);

    // clicked fires only on user action, not on setChecked, so MostrarDadosGuia calls agenteMudou
    // itself.
    connect(cAgente, &QCheckBox::clicked, this, [this] { agenteMudou(); });
}

void fImpGuia255b::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Fills the dialog on the first show only.
    if (!primeiraActivacao_)
        return;
    primeiraActivacao_ = false;
    Tipo->setText(QStringLiteral("Mod.255-B/DGV"));
    MostrarDadosGuia(numero_);
}

void fImpGuia255b::MostrarDadosGuia(const QString& numero)
{
    std::optional<QVariantList> c;
    // Values in the same column order as the query; with no row the header boxes keep their
    // placeholders.
    if (porGravar_)
        c = QVariantList{porGravar_->DtEmissao, porGravar_->Proprietario, porGravar_->Exploracao};
    else
        c = Consulta::primeiraLinha(
            QStringLiteral("SELECT DtEmissao, Proprietario, Exploracao FROM Guias255 WHERE Numero = ?"), {numero});
    if (c) {
        const qint32 proprietario = Leitura::longPorTexto(c->at(1));
        Numero->setText(numero.toUpper());
        DtEmissao->setText(DateText::shortDate(Leitura::data(c->at(0))));
        Detentor->setText(QString::number(proprietario) + " - " + Mod_Data::NomeDoProprietario(proprietario));
        Exploracao->setText(Leitura::textoTestado(c->at(2)));
    }
    // The tick is set only when the declaration has a birth and the stored "Agente" setting reads
    // 1.
    cAgente->setChecked(TemNascimentos(numero) && Numeros::LerNumero(ler(QStringLiteral("Agente"), "0")) == 1);
    agenteMudou();
}

bool fImpGuia255b::TemNascimentos(const QString& numero) const
{
    // For a saved declaration a birth line counts even without a date; for one being saved, only a
    // birth with a tag counts.
    return dtNascimento(numero).isValid()
           || (!porGravar_ && Consulta::primeiroCampo(QStringLiteral("SELECT 1 FROM Guias255L WHERE Numero = ? AND"
                                                                     " TipoMovimento = 0"),
                                                      {numero}));
}

// The first birth line's date; none without a birth.
QDate fImpGuia255b::dtNascimento(const QString& numero) const
{
    if (porGravar_) {
        // The first birth with a tag decides; QDate(1, 1, 1) marks a birth without a usable date,
        // so it still counts as a birth.
        for (const Mod_Data::DadosGuia255Nascimento& n : porGravar_->Nascimentos) {
            if (!n.Auricular.isEmpty())
                return n.DtNascimento.isValid() ? n.DtNascimento : QDate(1, 1, 1);
        }
        return {};
    }
    // The date of the first birth line by Linha; with no line, an invalid date.
    const auto d = Consulta::primeiroCampo(
        QStringLiteral("SELECT DtNascimento FROM Guias255L WHERE Numero = ? AND TipoMovimento = 0 ORDER BY Linha"),
        {numero});
    return d ? Leitura::data(*d) : QDate();
}

void fImpGuia255b::agenteMudou()
{
    const bool sim = cAgente->isChecked();
    // Unticked: the fields are cleared, the date is today and "Criador" is selected.
    if (!sim) {
        AgenteCodigo->clear();
        AgenteNome->clear();
        AgenteDtIdent->setDate(Relogio::Hoje());
        cOrganizacao[3]->setChecked(true);
    } else {
        AgenteCodigo->setText(ler(QStringLiteral("AgenteCodigo")).trimmed());
        AgenteNome->setText(ler(QStringLiteral("AgenteNome")).trimmed());
        const QString org = ler(QStringLiteral("AgenteOrganizacao"), "-1").trimmed();
        bool ok = false;
        const int i = org.toInt(&ok);
        // An unreadable index or one outside 0 to 3 gives 3; the default "-1" gives "Criador",
        // while "2" gives "SVR".
        cOrganizacao[ok && i > -1 && i <= 3 ? i : 3]->setChecked(true);
        const QDate d = DateText::read(ler(QStringLiteral("AgenteDtIdentificacao")));
        AgenteDtIdent->setDate(d.isValid() ? d : Relogio::Hoje());
    }
    for (QLineEdit* c : {AgenteCodigo, AgenteNome}) {
        c->setEnabled(sim);
        c->setStyleSheet(sim ? QString() : QStringLiteral("background-color: palette(button);"));
    }
    AgenteDtIdent->setEnabled(sim);
    for (QRadioButton* o : cOrganizacao)
        o->setEnabled(sim);
}

// Valid when there is no birth or its date is the 1-1-1 marker; otherwise the date must parse and
// not be before the birth, so a birth on 10-03 with identification on 09-03 fails.
bool fImpGuia255b::DataIdentificacaoValida(const QString& sDataIdent) const
{
    const QDate nascimento = dtNascimento(numero_);
    if (!nascimento.isValid() || nascimento == QDate(1, 1, 1))
        return true;
    const QDate ident = DateText::read(sDataIdent);
    return ident.isValid() && ident >= nascimento;
}

void fImpGuia255b::ActivarControlos(bool bActivo)
{
    JanelaImpressaoGuia::ActivarControlos(bActivo);
    for (QWidget* w : std::initializer_list<QWidget*>{cAgente, Frame3})
        w->setEnabled(bActivo);
}

void fImpGuia255b::guardarAgente()
{
    // The tick is always stored; the details only while it is set, so unticking keeps the last
    // details for a later tick.
    GravarSetting(Seccao, QStringLiteral("Agente"), cAgente->isChecked() ? "1" : "0");
    if (!cAgente->isChecked())
        return;
    GravarSetting(Seccao, QStringLiteral("AgenteCodigo"), AgenteCodigo->text().trimmed());
    GravarSetting(Seccao, QStringLiteral("AgenteNome"), AgenteNome->text().trimmed());
    QList<QAbstractButton*> opcoes(cOrganizacao.begin(), cOrganizacao.end());
    // Stored as the selected option's index, the form agenteMudou reads back.
    GravarSetting(Seccao, QStringLiteral("AgenteOrganizacao"), QString::number(Mod_Geral::OpcaoSeleccionada(opcoes)));
    GravarSetting(Seccao, QStringLiteral("AgenteDtIdentificacao"), DateText::shortDate(AgenteDtIdent->date()));
}

void fImpGuia255b::bImprimir_Click()
{
    // A No to the contradiction stops the print before anything is stored or disabled.
    if (!DataIdentificacaoValida(DateText::shortDate(AgenteDtIdent->date()))
        && msg::MsgBox("ATENÇÃO:" + CrLf + "A Data de Identificação indicada é MENOR que a" + CrLf
                           + "data de nascimento do registo de nascimento..." + CrLf + CrLf + "Confirma esta data?",
                       msg::YesNo | msg::Question | msg::DefaultButton2, "Dados Contraditórios")
               != msg::Answer::Yes)
        return;
    ActivarControlos(false);
    guardarAgente();
    if (porGravar_) {
        // The save prints it under its own lock.
        terminado_ = true;
    } else {
        // The print result is shown to the user, and only a real print marks the declaration.
        const TrabalhoFormulario::Resultado r = ImprimirGuia255B(numero_, cAgente->isChecked());
        r.mostrar();
        QApplication::processEvents();
        terminado_ = r.impresso;
        if (terminado_) {
            // The printed mark is written in its own transaction.
            db::Transaction t(posting::ligacao());
            Mod_Data::MarcarImpressa255(numero_);
            t.commit();
        }
    }
    // Controls are re-enabled before the dialog closes with success, whatever the print gave.
    ActivarControlos(true);
    sair(true);
}

void fImpGuia255b::bCancelar_Click()
{
    // Cancelling always reports nothing finished.
    terminado_ = false;
    sair(false);
}

/*
 * Builds the Mod.376-B form shared by the windows for new and saved records. montar creates every
 * control, lays them out, sets the tab order, and wires the owner and holding pair to
 * ProprietarioExploracao. It also wires the switches that lock the alternative number and the
 * reason. The constructor then sets the dates and times to now and chooses the passport answer.
 * Subclasses add their own controls to cimo, linhaAuricular and botoes before calling
 * fixarTamanho, which sizes and places the window. Dados reads the boxes back into a DadosGuia376,
 * focoEm moves the focus after a refused check, and done saves the window's place on every close.
 */
#include "documents/guias376/JanelaGuia376.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Relogio.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "ui/BotaoFicha.h"
#include "ui/CaixaTextoLimitada.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/SeletorData.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using ui::botaoFicha;
using ui::named;

namespace {

// A single-line box whose maximum length caps typing. For example, Guia accepts at most 10
// characters.
QLineEdit* caixa376(QWidget* pai, const char* nome, int maximo, bool negrito = false)
{
    auto* c = named<QLineEdit>(pai, nome);
    c->setMaxLength(maximo);
    if (negrito) {
        QFont f = c->font();
        f.setBold(true);
        c->setFont(f);
    }
    return c;
}

QTimeEdit* seletorHora376(QWidget* pai, const char* nome)
{
    auto* h = named<QTimeEdit>(pai, nome);
    h->setDisplayFormat("HH:mm");
    return h;
}

QLabel* rotulo376(QWidget* pai, const QString& texto, bool negrito = false)
{
    auto* l = new QLabel(texto, pai);
    if (negrito) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The date and time of one moment side by side.
QHBoxLayout* parDataHora376(QWidget* a, QWidget* b)
{
    // The trailing stretch keeps both pickers at their natural width, aligned to the left.
    auto* l = new QHBoxLayout;
    l->addWidget(a);
    l->addWidget(b);
    l->addStretch();
    return l;
}

}  // namespace

JanelaGuia376::JanelaGuia376(const char* nome, QWidget* parent) : QDialog(parent)
{
    setObjectName(nome);
    setWindowTitle("Ficha de Recolha de Cadáveres (Mod.376-B/DGV)");
    // montar must run first, because the steps below use the controls it creates and the
    // connections it makes.
    montar();
    datasDeHoje();
    // Index 0 is "Sim" and index 1 is "Não". Dados stores the index, and a reason is kept only for
    // 1.
    Passaporte->addItems({"Sim", "Não"});
    // With index 0 current, passaporteMudou keeps Motivo locked through the connection made in
    // montar.
    Passaporte->setCurrentIndex(0);
    // Starts locked to match the unticked cAlternativo. Ticking the box unlocks it.
    bloquear(NumAlternativo, true);
}

void JanelaGuia376::montar()
{
    auto* dono = named<QGroupBox>(this, "FrProprietario", "Proprietário/Exploração:");
    Proprietario = named<ComboNum>(dono, "Proprietario");
    Exploracao = named<ComboText>(dono, "Exploracao");
    Livro = named<QLineEdit>(dono, "Livro");
    // Read-only, out of the focus chain and greyed, because only exploracaoMudou fills it.
    Livro->setReadOnly(true);
    Livro->setFocusPolicy(Qt::NoFocus);
    Livro->setFrame(false);
    Livro->setStyleSheet("background-color: rgb(224, 224, 224);");
    Livro->setMaximumWidth(90);
    // The card buttons take no focus, so Tab skips them.
    bProprietarios = botaoFicha(dono, "bProprietarios", "Ficheiro de Proprietários", Qt::NoFocus);
    bExploracoes = botaoFicha(dono, "bExploracoes", "Ficheiro de Explorações", Qt::NoFocus);
    auto* g = new QGridLayout(dono);
    g->addWidget(rotulo376(dono, "Proprietário:"), 0, 0);
    g->addWidget(Proprietario, 0, 1, 1, 3);
    g->addWidget(bProprietarios, 0, 4);
    g->addWidget(rotulo376(dono, "Exploração:"), 1, 0);
    g->addWidget(Exploracao, 1, 1);
    g->addWidget(bExploracoes, 1, 2);
    g->addWidget(rotulo376(dono, "Livro:"), 1, 3);
    g->addWidget(Livro, 1, 4);
    g->setColumnStretch(1, 1);

    Guia = caixa376(this, "Guia", 10, true);
    Guia->setMaximumWidth(120);
    DtComunicacao = ui::SeletorData(this, "DtComunicacao");
    HrComunicacao = seletorHora376(this, "HrComunicacao");
    CodINGA = caixa376(this, "CodINGA", 20, true);
    DtMorte = ui::SeletorData(this, "DtMorte");
    HrMorte = seletorHora376(this, "HrMorte");
    Auricular = caixa376(this, "Auricular", 16, true);
    Auricular->setStyleSheet("background-color: rgb(192, 255, 255);");
    cAlternativo = named<QCheckBox>(this, "cAlternativo", "Nº Alternativo:");
    NumAlternativo = caixa376(this, "NumAlternativo", 20, true);
    LocalCarga = caixa376(this, "LocalCarga", 100);
    Passaporte = named<QComboBox>(this, "Passaporte");
    Motivo = caixa376(this, "Motivo", 100);
    DtCarga = ui::SeletorData(this, "DtCarga");
    HrCarga = seletorHora376(this, "HrCarga");
    Matricula = caixa376(this, "Matricula", 20, true);
    DestinoCarga = caixa376(this, "DestinoCarga", 100);
    // Limited to 255 characters. Tab leaves the box instead of typing a tab character, so the tab
    // order below still holds.
    Obs = named<CaixaTextoLimitada>(this, "Obs");
    Obs->setMaxLength(255);
    Obs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Obs->setTabChangesFocus(true);
    Obs->setFixedHeight(70);
    bGravar = named<QPushButton>(this, "bGravar", "&Gravar Guia");
    bSair = named<QPushButton>(this, "bSair", "&Sair");
    // Without auto-default, Enter in a box clicks neither Gravar nor Sair.
    for (QPushButton* b : {bGravar, bSair})
        b->setAutoDefault(false);

    linhaAuricular = new QHBoxLayout;
    linhaAuricular->addWidget(Auricular);
    auto* alternativo = new QHBoxLayout;
    alternativo->addWidget(cAlternativo);
    alternativo->addWidget(NumAlternativo);
    auto* passaporte = new QHBoxLayout;
    passaporte->addWidget(Passaporte);
    passaporte->addWidget(rotulo376(this, "Motivo:"));
    passaporte->addWidget(Motivo, 1);

    auto* f = new QGridLayout;
    // l is the grid row. The last widget of each row uses l++, so Guia sits on row 0, the
    // communication moment on row 1 and the death on row 2.
    int l = 0;
    f->addWidget(rotulo376(this, "Referência / NºGuia:", true), l, 0);
    f->addWidget(Guia, l++, 1);
    f->addWidget(rotulo376(this, "Data/Hora da Comunicação:"), l, 0);
    f->addLayout(parDataHora376(DtComunicacao, HrComunicacao), l, 1);
    f->addWidget(rotulo376(this, "Código Telefónico:"), l, 2);
    f->addWidget(CodINGA, l++, 3);
    f->addWidget(rotulo376(this, "Data/Hora da Morte:"), l, 0);
    f->addLayout(parDataHora376(DtMorte, HrMorte), l++, 1);
    f->addWidget(rotulo376(this, "Auricular do Animal:", true), l, 0);
    f->addLayout(linhaAuricular, l, 1);
    f->addLayout(alternativo, l++, 2, 1, 2);
    f->addWidget(rotulo376(this, "Local de Carga:"), l, 0);
    f->addWidget(LocalCarga, l++, 1, 1, 3);
    f->addWidget(rotulo376(this, "Passaporte Recolhido:"), l, 0);
    f->addLayout(passaporte, l++, 1, 1, 3);
    f->addWidget(rotulo376(this, "Data/Hora de Carga:"), l, 0);
    f->addLayout(parDataHora376(DtCarga, HrCarga), l, 1);
    f->addWidget(rotulo376(this, "Matrícula:"), l, 2);
    f->addWidget(Matricula, l++, 3);
    f->addWidget(rotulo376(this, "Destino da Carga:"), l, 0);
    f->addWidget(DestinoCarga, l++, 1, 1, 3);
    // The label takes a whole row across all four columns, and Obs takes the next one.
    f->addWidget(rotulo376(this, "Observações/Indicações:"), l++, 0, 1, 4);
    f->addWidget(Obs, l++, 0, 1, 4);
    f->setColumnStretch(1, 1);
    f->setColumnStretch(3, 1);

    botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bGravar);
    botoes->addWidget(bSair);
    cimo = new QVBoxLayout;
    // cimo sits above the owner group and stays empty unless a subclass adds to it.
    auto* v = new QVBoxLayout(this);
    v->addLayout(cimo);
    v->addWidget(dono);
    v->addLayout(f);
    v->addLayout(botoes);

    const QList<QWidget*> ordem = {Proprietario, Exploracao, Guia, DtComunicacao, HrComunicacao, CodINGA, DtMorte,
                                   HrMorte, Auricular, cAlternativo, NumAlternativo, LocalCarga, Passaporte, Motivo,
                                   DtCarga, HrCarga, Matricula, DestinoCarga, Obs, bGravar, bSair};
    // Chains the controls in pairs. A subclass that adds a button relinks the chain itself, as the
    // edit window does with bEliminar.
    for (qsizetype i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    ProprietarioExploracao::Opcoes opcoes;
    opcoes.recarregarAposFicha = true;
    opcoes.dicaComProprietario = true;
    new ProprietarioExploracao(this, Proprietario, Exploracao, bProprietarios, bExploracoes, opcoes);
    // The lambda adapts the signal's reference arguments and discards the extra value.
    connect(Exploracao, &ComboText::mCodigoAlterou, this,
            [this](QString& nova, QString& anterior, const QVariant&) { exploracaoMudou(nova, anterior); });
    // Unticking locks the box but keeps its text. Dados then ignores that text.
    connect(cAlternativo, &QCheckBox::toggled, this, [this](bool marcado) { bloquear(NumAlternativo, !marcado); });
    connect(Passaporte, &QComboBox::currentIndexChanged, this, [this](int i) { passaporteMudou(i); });
    // Sair rejects, which passes through done and saves the window's place.
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
}

void JanelaGuia376::fixarTamanho()
{
    // The layout must be activated so that sizeHint counts the controls a subclass has added. The
    // width is at least 8745 twips in pixels. The place is restored after the size is fixed.
    layout()->activate();
    setFixedSize(qMax(sizeHint().width(), Twips::px(8745)), sizeHint().height());
    LugarJanela::Restaurar(this);
}

void JanelaGuia376::CarregarProprietarios()
{
    ProprietarioExploracao::CarregarProprietarios(Proprietario);
}

void JanelaGuia376::CarregarExploracoes(qint32 proprietario)
{
    ProprietarioExploracao::CarregarExploracoes(Exploracao, proprietario);
}

void JanelaGuia376::exploracaoMudou(const QString& nova, const QString& anterior)
{
    // The comparison ignores case, so the same code typed in different case does not reread the
    // book number.
    if (nova.compare(anterior, Qt::CaseInsensitive) == 0)
        return;
    Livro->clear();
    // The book number comes from the current owner and the new holding.
    Livro->setText(Mod_Data::NumeroLivro(Proprietario->mValorNumero(), nova));
}

void JanelaGuia376::passaporteMudou(int indice)
{
    // An index of -1, with no choice made, leaves Motivo as it is. 0 locks it and 1 unlocks it.
    if (indice >= 0)
        bloquear(Motivo, indice == 0);
}

void JanelaGuia376::datasDeHoje()
{
    // A single clock reading, so all six fields agree.
    const QDateTime agora = Relogio::Agora();
    for (QDateEdit* d : {DtComunicacao, DtMorte, DtCarga})
        d->setDate(agora.date());
    for (QTimeEdit* h : {HrComunicacao, HrMorte, HrCarga})
        h->setTime(agora.time());
}

Mod_Data::DadosGuia376 JanelaGuia376::Dados() const
{
    Mod_Data::DadosGuia376 d;
    // The number is not trimmed. VerificarRegisto only tests whether its trimmed form is empty.
    d.Numero = Guia->text();
    d.Proprietario = Proprietario->mValorNumero();
    d.Exploracao = Exploracao->mValorCodigo();
    d.DtComunicacao = DtComunicacao->date();
    d.HrComunicacao = HrComunicacao->time();
    d.CodINGA = CodINGA->text().trimmed();
    d.DtMorte = DtMorte->date();
    d.HrMorte = HrMorte->time();
    d.Auricular = Auricular->text().trimmed();
    d.LocalCarga = LocalCarga->text().trimmed();
    d.IdAlternativo = cAlternativo->isChecked() ? 1 : 0;
    d.NumAlternativo = cAlternativo->isChecked() ? NumAlternativo->text().trimmed() : QString("");
    // qMax turns -1 (no choice) into 0, "Sim", so no reason is kept.
    d.Passaporte = qint16(qMax(0, Passaporte->currentIndex()));
    d.Motivo = d.Passaporte == 1 ? Motivo->text().trimmed() : QString("");
    d.DtCarga = DtCarga->date();
    d.HrCarga = HrCarga->time();
    d.Matricula = Matricula->text().trimmed();
    d.Obs = Obs->toPlainText().trimmed();
    d.DestinoCarga = DestinoCarga->text().trimmed();
    return d;
}

void JanelaGuia376::focoEm(GravacaoGuia376::Foco foco)
{
    using GravacaoGuia376::Foco;
    // Each Foco value maps to its box. Nenhum leaves the focus where it is.
    switch (foco) {
    case Foco::Proprietario: focoEm(Proprietario); break;
    case Foco::Exploracao: focoEm(Exploracao); break;
    case Foco::Guia: focoEm(Guia); break;
    case Foco::Auricular: focoEm(Auricular); break;
    case Foco::NumAlternativo: focoEm(NumAlternativo); break;
    case Foco::Nenhum: break;
    }
}

// With w as the timer's context, the delayed call is dropped if the widget is destroyed first.
void JanelaGuia376::focoEm(QWidget* w)
{
    // Again after the event that is taking the focus away.
    QTimer::singleShot(0, w, [w] { w->setFocus(); });
    w->setFocus();
}

void JanelaGuia376::bloquear(QLineEdit* caixa, bool bloqueada)
{
    // Read-only rather than disabled, so the text stays visible and selectable. Unlocking sets an
    // empty style sheet, which also drops any earlier sheet, such as Auricular's background.
    caixa->setReadOnly(bloqueada);
    caixa->setStyleSheet(bloqueada ? QStringLiteral("background-color: palette(button);") : QString());
}

void JanelaGuia376::done(int r)
{
    // Runs on every way of closing: accept, reject or Sair.
    LugarJanela::Gravar(this);
    QDialog::done(r);
}

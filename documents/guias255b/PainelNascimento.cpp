/*
 * Builds and runs the calf's birth panel. montar creates the fields and lays them out in a grid of
 * label, field and button columns; the new window's extra fields are created only when nova_ is
 * set. ligar then wires an event filter on the tag, parent, donor, date and number boxes, and
 * connects signals on the list, tick and buttons. A real leaving of a field runs its Sair check,
 * which may empty the field and hand the focus back through foco. Number boxes keep their last
 * accepted text in the "aceite" property, which porValor and numeroEntrou set and numeroSaiu
 * restores after a refused text.
 */
#include "documents/guias255b/PainelNascimento.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Codigos.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "data/lookups/Relogio.h"
#include "data/posting/Mod_Data_Auxiliares.h"
#include "documents/guias255b/JanelasProgenitores.h"
#include "documents/guias255b/RegrasNascimento.h"
#include "masters/pens/clsFicParques.h"
#include "masters/reference/fTbCores.h"
#include "masters/reference/fTbRacas.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/Mod_ComboBox.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/SeletorData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

using ui::named;

namespace {

using Mod_Geral::CrLf;

// First item of the birth-type and part-type lists, carrying code 0.
const QString naoDefinido = QStringLiteral("0 - <Não Definido>");

// setMaxLength also cuts any longer text later given by setText, not only typed text.
QLineEdit* caixaPainel(QWidget* pai, const char* nome, int limite)
{
    auto* c = named<QLineEdit>(pai, nome);
    c->setMaxLength(limite);
    return c;
}

// Right-aligned and starting at zero, shown with casas decimals (2 or 3, as casasDe gives).
QLineEdit* caixaNumero(QWidget* pai, const char* nome, int casas)
{
    auto* c = caixaPainel(pai, nome, 50);
    c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c->setText(RegrasNascimento::ValorFormatado(0, casas));
    return c;
}

// NoFocus means clicking the button leaves the focus where it was. So the field being typed in
// gets no FocusOut, and its leaving check does not run before the picker opens.
QToolButton* botaoPainel(QWidget* pai, const char* nome, const QString& dica)
{
    auto* b = named<QToolButton>(pai, nome);
    b->setText("...");
    b->setToolTip(dica);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Starts with nothing chosen. NascimentoCompleto counts index -1 as a missing choice.
QComboBox* listaPainel(QWidget* pai, const char* nome)
{
    auto* l = named<QComboBox>(pai, nome);
    l->setCurrentIndex(-1);
    return l;
}

// The rows of a code query into a list: the text of each row, its code in
// the item's data.
void encher(QComboBox* l, const QString& sql, bool comCodigo, const QVariantList& valores = {})
{
    // Each value in valores is bound in order to placeholders 1, 2, …. Column 0 is the code, kept
    // as the item's int data, and column 1 is the text.
    db::Statement s(Arranque::DBase().connection(), sql);
    for (int i = 0; i < valores.size(); ++i)
        s.bind(i + 1, valores.at(i));
    while (s.step()) {
        const QString designacao = s.value(1).toString();
        // With comCodigo, a row (3, "Simples") shows as "3 - Simples"; without it, just "Simples".
        l->addItem(comCodigo ? s.value(0).toString() + " - " + designacao : designacao, s.value(0).toInt());
    }
}

void encherComNaoDefinido(QComboBox* l, const QString& sql)
{
    // The undefined item goes first, with code 0, and the query's rows follow. The list is not
    // cleared here.
    l->addItem(naoDefinido, 0);
    const int antes = l->count();
    encher(l, sql, true);
    // If the query adds rows, the undefined item is chosen. With an empty table nothing is chosen,
    // so NascimentoCompleto stays false.
    l->setCurrentIndex(l->count() > antes ? 0 : -1);
    Mod_ComboBox::mComboAdjustWidth(l);
}

// A field is left when the focus moves on inside the window, not when
// another window (a message, a picker) takes it for a while.
bool deixouOCampo(QEvent* evento)
{
    // Activating another window or opening a popup sends a FocusOut with these reasons. The check
    // then waits for the focus to really move on.
    const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
    return razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason;
}

int casasDe(const QString& nome)
{
    // ValorInicial holds money and uses 2 decimals. Peso and GanhoDiario use 3.
    return nome == QLatin1String("ValorInicial") ? 2 : 3;
}

}  // namespace

// The header boxes are kept as pointers and read again at each check, so a changed owner or
// holding is seen at once.
PainelNascimento::PainelNascimento(bool nova, ComboNum* proprietario, ComboText* exploracao, QWidget* parent)
    : QFrame(parent), nova_(nova), proprietario_(proprietario), exploracao_(exploracao)
{
    setObjectName("Fr0");
    // montar must run first: ligar connects to widgets that montar creates.
    montar();
    ligar();
}

void PainelNascimento::montar()
{
    // Bold with a light cyan background. BloquearNascimento swaps this same background for the
    // button face and back again.
    Auricular = caixaPainel(this, "Auricular", 16);
    QFont negrito = Auricular->font();
    negrito.setBold(true);
    Auricular->setFont(negrito);
    Auricular->setStyleSheet("background-color: #C0FFFF;");
    Sexo = named<QComboBox>(this, "Sexo");
    Sexo->addItems({"Macho", "Fêmea"});
    // The birth date starts at today.
    DtNascimento = ui::SeletorData(this, "DtNascimento");
    DtNascimento->setDate(Relogio::Hoje());
    TipoNascimento = listaPainel(this, "TipoNascimento");
    TipoParto = listaPainel(this, "TipoParto");
    Raca = listaPainel(this, "Raca");
    bTbRacas = botaoPainel(this, "bTbRacas", "Tabela de Raças");
    Aptidao = listaPainel(this, "Aptidao");
    Peso = caixaNumero(this, "Peso", 3);
    Cor = listaPainel(this, "Cor");
    bTbCores = botaoPainel(this, "bTbCores", "Tabela de Cores/Pelagens");
    Obs = caixaPainel(this, "Obs", 50);
    TE = named<QCheckBox>(this, "TE", "Transferência Embrionária");
    AuricularMae = caixaPainel(this, "AuricularMae", 16);
    bFemeas = botaoPainel(this, "bFemeas", "Fêmeas Disponíveis");
    AuricularPai = caixaPainel(this, "AuricularPai", 16);
    Dadora = caixaPainel(this, "Dadora", 16);
    Parque = listaPainel(this, "Parque");
    bParques = botaoPainel(this, "bParques", "Ficheiro de Parques/Cercas");
    NumCasa = caixaPainel(this, "NumCasa", 10);
    Passaporte = caixaPainel(this, "Passaporte", 20);
    lGanho = named<QLabel>(this, "lGanho", "Ganho Diário:");
    GanhoDiario = caixaNumero(this, "GanhoDiario", 3);
    lGanho2 = named<QLabel>(this, "lGanho2", "Kg");
    lValor = named<QLabel>(this, "lValor", "Valor Inicial (€):");
    ValorInicial = caixaNumero(this, "ValorInicial", 2);
    // These fields exist only in the new window. In the editing window they stay null, so every
    // later use tests the pointer or nova_.
    if (nova_) {
        chkInseminacao = named<QCheckBox>(this, "chkInseminacao", "Inseminação Artificial");
        lblNomeMae = named<QLabel>(this, "lblNomeMae");
        bMachos = botaoPainel(this, "bMachos", "Machos Disponíveis");
        bFemeasAsc = botaoPainel(this, "bFemeasAsc", "Vacas de Ascendência Genealógica");
        lblNomeAscendente = named<QLabel>(this, "lblNomeAscendente");
        NomePai = caixaPainel(this, "NomePai", 25);
        NomeAnimal = caixaPainel(this, "NomeAnimal", 20);
    }
    // The donor stays disabled until TE is ticked. teMudou enables it and clears it.
    Dadora->setEnabled(false);
    Dadora->setStyleSheet("background-color: palette(button);");
    if (bFemeasAsc)
        bFemeasAsc->setEnabled(false);

    // Each linha column c takes grid columns 3c, 3c+1 and 3c+2 (label, field, button). For
    // example, c = 1 uses columns 3, 4 and 5; that is why the bevel spans 6 columns.
    auto* g = new QGridLayout(this);
    g->setVerticalSpacing(3);
    linha(g, 0, 0, "Nº de Identificação:", Auricular);
    linha(g, 0, 1, "Sexo:", Sexo);
    linha(g, 1, 0, "Data de Nascimento:", DtNascimento);
    linha(g, 1, 1, "Peso:", Peso, named<QLabel>(this, "lKg", "Kg"));
    linha(g, 2, 0, "Tipo de Nascimento:", TipoNascimento);
    linha(g, 2, 1, "Tipo de Parto:", TipoParto);
    linha(g, 3, 0, "Raça:", Raca, bTbRacas);
    linha(g, 3, 1, "Aptidão:", Aptidao);
    linha(g, 4, 0, "Cor/Pelagem:", Cor, bTbCores);
    linha(g, 4, 1, "Obs/Id.Part.:", Obs);
    g->addWidget(TE, 5, 1, 1, 2);
    if (nova_)
        g->addWidget(chkInseminacao, 5, 4, 1, 2);
    linha(g, 6, 0, "Auricular da Mãe:", AuricularMae, bFemeas);
    // In the editing window bMachos is null, and linha then adds no button.
    linha(g, 6, 1, "Auricular do Pai:", AuricularPai, bMachos);
    if (nova_)
        g->addWidget(lblNomeMae, 7, 1, 1, 2);
    linha(g, 8, 0, "Dadora:", Dadora, bFemeasAsc);
    if (nova_) {
        linha(g, 8, 1, "Nome do Pai:", NomePai);
        g->addWidget(lblNomeAscendente, 9, 1, 1, 2);
    }
    auto* bevel = named<QFrame>(this, "Bevel1");
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    g->addWidget(bevel, 10, 0, 1, 6);
    linha(g, 11, 0, "Parque/Cerca:", Parque, bParques);
    linha(g, 11, 1, "Numero de Casa:", NumCasa);
    linha(g, 12, 0, "Passaporte:", Passaporte);
    if (nova_)
        linha(g, 12, 1, "Nome do Animal:", NomeAnimal);
    // Placed directly, not through linha, so that MostrarCamposCusto can hide these labels and
    // boxes together.
    g->addWidget(lGanho, 13, 0);
    g->addWidget(GanhoDiario, 13, 1);
    g->addWidget(lGanho2, 13, 2);
    g->addWidget(lValor, 13, 3);
    g->addWidget(ValorInicial, 13, 4);
    // A stretch on the empty row 14 keeps the rows packed at the top.
    g->setRowStretch(14, 1);
}

// Label at column 3c, field at 3c+1 (at most 170 wide), and the optional extra at 3c+2.
void PainelNascimento::linha(QGridLayout* g, int l, int c, const QString& rotulo, QWidget* campo, QWidget* extra)
{
    g->addWidget(new QLabel(rotulo, this), l, c * 3);
    campo->setMaximumWidth(170);
    g->addWidget(campo, l, c * 3 + 1);
    if (extra)
        g->addWidget(extra, l, c * 3 + 2);
}

void PainelNascimento::ligar()
{
    // eventFilter dispatches focus events from these boxes and from the date to the entry and
    // leaving checks.
    for (QLineEdit* c : {Auricular, AuricularMae, AuricularPai, Dadora, Peso, GanhoDiario, ValorInicial})
        c->installEventFilter(this);
    DtNascimento->installEventFilter(this);
    // Only the new window with a dam typed marks the change. SairDtNascimento warns about it and
    // resets the flag.
    connect(DtNascimento, &QDateEdit::dateChanged, this, [this] {
        if (nova_ && !AuricularMae->text().trimmed().isEmpty())
            DataNascimentoAlterada = true;
    });
    // CarregarRacas blocks this signal while it refills the list, so only a real choice runs
    // racaEscolhida.
    connect(Raca, &QComboBox::currentIndexChanged, this, [this] { racaEscolhida(); });
    connect(TE, &QCheckBox::toggled, this, [this] { teMudou(); });
    connect(bFemeas, &QToolButton::clicked, this, [this] { escolherMae(); });
    connect(bParques, &QToolButton::clicked, this, [this] { editarParques(); });
    // Each table button edits its table, then reloads its list and keeps the chosen code.
    connect(bTbCores, &QToolButton::clicked, this,
            [this] { editarTabela<fTbCores>(Cor, &PainelNascimento::CarregarCores); });
    connect(bTbRacas, &QToolButton::clicked, this,
            [this] { editarTabela<fTbRacas>(Raca, &PainelNascimento::CarregarRacas); });
    if (nova_) {
        connect(bMachos, &QToolButton::clicked, this, [this] { escolherPai(); });
        connect(bFemeasAsc, &QToolButton::clicked, this, [this] { escolherDadora(); });
    }
}

bool PainelNascimento::eventFilter(QObject* objecto, QEvent* evento)
{
    // For the date edit, c is null, so numero is false and only the Sair dispatch applies.
    auto* c = qobject_cast<QLineEdit*>(objecto);
    const bool numero = c == Peso || c == GanhoDiario || c == ValorInicial;
    // Coming back from a popup or another window is no entry: the text is
    // still the one being typed.
    if (evento->type() == QEvent::FocusIn && numero && c != numeroEmEdicao_)
        numeroEntrou(c);
    if (evento->type() == QEvent::FocusOut && deixouOCampo(evento)) {
        if (numero) {
            // numeroEmEdicao_ is cleared before the check. If the text is refused, foco hands the
            // focus back, and the resulting FocusIn re-enters the box through numeroEntrou.
            numeroEmEdicao_ = nullptr;
            numeroSaiu(c);
        }
        else if (objecto == Auricular)
            SairAuricular();
        else if (objecto == AuricularMae)
            SairMae();
        else if (objecto == AuricularPai)
            SairPai();
        else if (objecto == Dadora)
            SairDadora();
        else if (objecto == DtNascimento)
            SairDtNascimento();
    }
    // The event is passed on, never eaten, so the boxes still get their focus handling.
    return QFrame::eventFilter(objecto, evento);
}

void PainelNascimento::foco(QWidget* w)
{
    // After the event that took the focus away is done.
    QTimer::singleShot(0, w, [w] { w->setFocus(); });
    // The immediate call takes effect now. The queued one, tied to w's lifetime, runs after the
    // pending focus change (a Tab to the next field, say) and wins over it.
    w->setFocus();
}

// --- lists -------------------------------------------------------------------

void PainelNascimento::MostrarCamposCusto()
{
    // Daily gain and initial value, with their labels, show only while production control is
    // active.
    const bool activo = Mod_Data::ControloProducaoActivo();
    for (QWidget* w : std::initializer_list<QWidget*>{GanhoDiario, ValorInicial, lGanho, lGanho2, lValor})
        w->setVisible(activo);
}

void PainelNascimento::CarregarTiposNascimento()
{
    encherComNaoDefinido(TipoNascimento, "select Codigo, Designacao from TbTipoNascimento order by Codigo;");
}

void PainelNascimento::CarregarTiposParto()
{
    encherComNaoDefinido(TipoParto, "select Codigo, Designacao from TbTipoParto order by Codigo;");
}

void PainelNascimento::CarregarAptidoes()
{
    // No undefined item here, and nothing is chosen. racaEscolhida can then propose the breed's
    // aptitude, because it fills Aptidao only while it is unchosen.
    encher(Aptidao, "select Codigo, Designacao from TbAptidao order by Codigo;", true);
    Aptidao->setCurrentIndex(-1);
    Mod_ComboBox::mComboAdjustWidth(Aptidao);
}

void PainelNascimento::CarregarRacas()
{
    // The blocker lasts to the end of the method, so clearing and refilling do not run
    // racaEscolhida. The list is ordered by name and shows no code.
    const QSignalBlocker calado(Raca);
    Raca->clear();
    encher(Raca, "select Codigo, Designacao from TbRacas order by designacao;", false);
    Raca->setCurrentIndex(-1);
    Mod_ComboBox::mComboAdjustWidth(Raca);
}

void PainelNascimento::CarregarCores()
{
    // Nothing in this file connects to Cor's signals, so no blocker is needed.
    Cor->clear();
    encher(Cor, "select Codigo, Designacao from TbCores order by Designacao;", false);
    Cor->setCurrentIndex(-1);
    Mod_ComboBox::mComboAdjustWidth(Cor);
}

void PainelNascimento::CarregarParques(qint32 nProprietario, const QString& sExploracao)
{
    // Only the parks of this owner and holding are listed, ordered by name.
    Parque->clear();
    encher(Parque,
           "select Numero, Designacao from Parques where ((Proprietario = ?) and (Exploracao = ?)) order by designacao;",
           false, {nProprietario, sExploracao});
    // A single park is chosen at once. With none or several, the list stays unchosen.
    Parque->setCurrentIndex(Parque->count() == 1 ? 0 : -1);
    Mod_ComboBox::mComboAdjustWidth(Parque);
}

// --- the birth as a whole ----------------------------------------------------

bool PainelNascimento::NascimentoCompleto() const
{
    // Every list must have a choice, the date must be valid, the dam's tag must be given, and a
    // donor must be given when TE is ticked. The calf's own tag is not tested here.
    for (const QComboBox* l : {Sexo, TipoNascimento, TipoParto, Raca, Aptidao, Cor, Parque}) {
        if (l->currentIndex() < 0)
            return false;
    }
    return DtNascimento->date().isValid() && !AuricularMae->text().trimmed().isEmpty()
           && (!TE->isChecked() || !Dadora->text().trimmed().isEmpty());
}

void PainelNascimento::LimparPainelNascimento()
{
    // Sex, date, breed, aptitude, colour and park are kept for the next birth. The sire's name,
    // the dam's name label and the insemination tick are kept too.
    Auricular->clear();
    // Index 0 is the undefined item that encherComNaoDefinido puts first.
    TipoNascimento->setCurrentIndex(TipoNascimento->count() > 0 ? 0 : -1);
    TipoParto->setCurrentIndex(TipoParto->count() > 0 ? 0 : -1);
    // porValor also resets the accepted text, so a later refusal falls back to zero.
    porValor(Peso, 0);
    Obs->clear();
    AuricularMae->clear();
    AuricularPai->clear();
    TE->setChecked(false);
    Dadora->clear();
    if (lblNomeAscendente)
        lblNomeAscendente->clear();
    NumCasa->clear();
    Passaporte->clear();
    porValor(GanhoDiario, 0);
    porValor(ValorInicial, 0);
    if (NomeAnimal)
        NomeAnimal->clear();
}

bool PainelNascimento::VerificarAnimalExistente(const QString& sAuricular, bool bMensagem)
{
    return RegrasNascimento::VerificarAnimalExistente(sAuricular, bMensagem);
}

bool PainelNascimento::NumeroEmEdicaoAceite()
{
    // With no box being edited this is true. Otherwise it runs the leaving check on that box,
    // which may show its message and take the focus back.
    return !numeroEmEdicao_ || numeroSaiu(numeroEmEdicao_);
}

Mod_Data::DadosGuia255Nascimento PainelNascimento::Nascimento() const
{
    Mod_Data::DadosGuia255Nascimento n;
    n.Auricular = Auricular->text().trimmed();
    // With no tag, the default record is returned and nothing else is read.
    if (n.Auricular.isEmpty())
        return n;
    n.Linha = 1;
    n.DtNascimento = DtNascimento->date();
    // The first letter of "Macho" or "Fêmea": "M" or "F".
    n.Sexo = Sexo->currentText().left(1);
    n.Nome = NomeAnimal ? NomeAnimal->text().trimmed() : QString();
    n.AuricularMae = AuricularMae->text().trimmed();
    n.AuricularPai = AuricularPai->text().trimmed();
    // The editing window has no tick, so it always gives 0.
    n.Inseminacao = chkInseminacao && chkInseminacao->isChecked() ? 1 : 0;
    n.NomePai = NomePai ? NomePai->text() : QString();
    n.Raca = qint16(Mod_Geral::ItemDataSeleccionado(Raca));
    n.Aptidao = qint16(Mod_Geral::ItemDataSeleccionado(Aptidao));
    n.TipoNascimento = qint16(Mod_Geral::ItemDataSeleccionado(TipoNascimento));
    n.TipoParto = qint16(Mod_Geral::ItemDataSeleccionado(TipoParto));
    n.Cor = qint16(Mod_Geral::ItemDataSeleccionado(Cor));
    n.Parque = Mod_Geral::ItemDataSeleccionado(Parque);
    n.NumCasa = NumCasa->text().trimmed();
    n.Passaporte = Passaporte->text().trimmed();
    // Read silently: a text that does not read as a number gives 0, with no message. The origin
    // weight copies the entry weight.
    n.PesoEntrada = RegrasNascimento::ValorAceite(Peso->text(), 3);
    n.PesoOrigem = n.PesoEntrada;
    n.GanhoDiario = RegrasNascimento::ValorAceite(GanhoDiario->text(), 3);
    n.PrecoCompra = RegrasNascimento::ValorAceite(ValorInicial->text(), 2);
    n.TE = TE->isChecked() ? 1 : 0;
    // A donor typed and then given up with the tick is not the calf's.
    n.Dadora = TE->isChecked() ? Dadora->text().trimmed() : QString();
    n.DadoraNome = lblNomeAscendente ? lblNomeAscendente->text().trimmed() : QString();
    n.Obs = Obs->text();
    return n;
}

void PainelNascimento::MostrarNascimento(const Mod_Data::DadosGuia255Nascimento& n, bool comPeso)
{
    // escolher selects the item whose data equals the code, found through IndiceItemData.
    const auto escolher = [](QComboBox* l, qint32 codigo) { l->setCurrentIndex(Mod_Geral::IndiceItemData(l, codigo)); };
    Auricular->setText(n.Auricular);
    int sexo = -1;
    // Matched by first letter: "M" selects "Macho" (index 0) and "F" selects "Fêmea" (index 1). An
    // empty or other letter leaves the sex unchosen.
    for (int i = 0; i < Sexo->count() && sexo < 0 && !n.Sexo.isEmpty(); ++i) {
        if (Sexo->itemText(i).at(0) == n.Sexo.at(0))
            sexo = i;
    }
    Sexo->setCurrentIndex(sexo);
    DtNascimento->setDate(n.DtNascimento);
    escolher(TipoNascimento, n.TipoNascimento);
    escolher(TipoParto, n.TipoParto);
    // Choosing the breed may run racaEscolhida. Setting the saved aptitude right after wins over
    // any aptitude it proposed.
    escolher(Raca, n.Raca);
    escolher(Aptidao, n.Aptidao);
    if (comPeso)
        porValor(Peso, n.PesoEntrada);
    else
        Peso->clear();
    escolher(Cor, n.Cor);
    Obs->setText(n.Obs);
    AuricularMae->setText(n.AuricularMae);
    AuricularPai->setText(n.AuricularPai);
    TE->setChecked(n.TE == 1);
    // teMudou first enables or clears the donor box to match TE. The donor is then written only
    // when TE is ticked.
    teMudou();
    Dadora->setText(TE->isChecked() ? n.Dadora : QString());
    Passaporte->setText(Mod_Data::PassaporteDoAnimal(n.Auricular));
    // Park, house number and values are reset first, then filled from the animal's present record
    // only while it still belongs to the header's owner and holding. The holding is compared
    // case-insensitively.
    Parque->setCurrentIndex(-1);
    NumCasa->clear();
    porValor(GanhoDiario, 0);
    porValor(ValorInicial, 0);
    if (Mod_Data::ProprietarioDoAnimal(n.Auricular) != proprietario_->mValorNumero()
        || Mod_Data::ExploracaoDoAnimal(n.Auricular).compare(exploracao_->mValorCodigo(), Qt::CaseInsensitive) != 0)
        return;
    escolher(Parque, Mod_Data::ParqueDoAnimal(n.Auricular));
    NumCasa->setText(Mod_Data::NumCasaDoAnimal(n.Auricular));
    porValor(GanhoDiario, Mod_Data::GanhoDiarioDoAnimal(n.Auricular));
    porValor(ValorInicial, Mod_Data::PrecoCompraDoAnimal(n.Auricular));
}

void PainelNascimento::BloquearNascimento(bool bloquear)
{
    const QString botao = QStringLiteral("background-color: palette(button);");
    // Lists and the date are disabled; line edits become read-only. Unlocking restores only the
    // tag's cyan background and, through teMudou, the donor's.
    Auricular->setReadOnly(bloquear);
    Auricular->setStyleSheet(bloquear ? botao : QStringLiteral("background-color: #C0FFFF;"));
    for (QComboBox* l : {Sexo, TipoNascimento, TipoParto, Raca, Aptidao, Cor, Parque}) {
        l->setEnabled(!bloquear);
        if (bloquear)
            l->setStyleSheet(botao);
    }
    for (QLineEdit* c : {Peso, Obs, AuricularMae, AuricularPai, Dadora, Passaporte, NumCasa, GanhoDiario, ValorInicial}) {
        c->setReadOnly(bloquear);
        if (bloquear)
            c->setStyleSheet(botao);
    }
    DtNascimento->setEnabled(!bloquear);
    TE->setEnabled(!bloquear);
    // The pickers and tables would change a locked field.
    for (QToolButton* b : {bFemeas, bParques, bTbRacas, bTbCores})
        b->setEnabled(!bloquear);
    if (!bloquear)
        teMudou();
}

// --- leaving the fields ------------------------------------------------------

void PainelNascimento::SairAuricular()
{
    // While a saved birth is shown, leaving the tag checks nothing.
    if (NascimentoCarregado)
        return;
    if (nova_)
        Auricular->setText(Auricular->text().trimmed());
    // The country prefix is upper-cased: "pt123" becomes "PT123". An empty tag is left alone.
    const QString t = RegrasNascimento::PaisMaiusculo(Auricular->text().trimmed());
    if (t.isEmpty())
        return;
    Auricular->setText(t);
    if (!RegrasNascimento::CheckDigitAssumido(t)) {
        // If the user declines an invalid check digit, the text stays in the box and the focus
        // goes back to it.
        foco(Auricular);
        return;
    }
    // An existing animal is reported and the tag is emptied.
    if (VerificarAnimalExistente(t, true)) {
        Auricular->clear();
        foco(Auricular);
        return;
    }
    NumCasa->setText(RegrasNascimento::NumCasaProposta(proprietario_->mValorNumero(), exploracao_->mValorCodigo()));
}

void PainelNascimento::SairMae()
{
    if (NascimentoCarregado)
        return;
    // Only the trimmed text is tested for emptiness; the box gets the untrimmed text with its
    // prefix upper-cased.
    const QString t = RegrasNascimento::PaisMaiusculo(AuricularMae->text());
    if (t.trimmed().isEmpty()) {
        if (lblNomeMae)
            lblNomeMae->clear();
        return;
    }
    AuricularMae->setText(t);
    const RegrasNascimento::Mae r = RegrasNascimento::VerificarMae(t, proprietario_->mValorNumero(),
                                                                   exploracao_->mValorCodigo(), DtNascimento->date());
    // Any refusal empties the box. RecusadaSoCampo keeps the dam's name label; Recusada clears it
    // too.
    if (r != RegrasNascimento::Mae::Aceite) {
        AuricularMae->clear();
        if (lblNomeMae && r == RegrasNascimento::Mae::Recusada)
            lblNomeMae->clear();
        foco(AuricularMae);
        return;
    }
    // The editing window has no name label and stops here, without moving the park.
    if (!lblNomeMae)
        return;
    lblNomeMae->setText(Mod_Data::NomeDoAnimal(t));
    const qint32 parque = Mod_Data::ParqueDoAnimal(t);
    // The park follows the dam's park only when she has one (code 1 or more).
    if (parque >= 1)
        Parque->setCurrentIndex(Mod_Geral::IndiceItemData(Parque, parque));
}

void PainelNascimento::SairPai()
{
    // The editing window only upper-cases the country prefix.
    if (!nova_) {
        const QString t = RegrasNascimento::PaisMaiusculo(AuricularPai->text());
        if (!t.isEmpty())
            AuricularPai->setText(t);
        return;
    }
    // With insemination, the trimmed text is looked up as an ancestor. If none is found, the
    // sire's name is left as it was.
    if (chkInseminacao->isChecked()) {
        const Mod_Data::DadosAscendente a = Mod_Data::LerAscendente(AuricularPai->text().trimmed());
        if (!a.Encontrado)
            return;
        if (a.Sexo != "M") {
            msg::MsgBox("Existe um animal com o SIA da Pai mas é Fêmea!...", msg::OKOnly | msg::Information,
                        "Nome da Pai");
            NomePai->clear();
        } else {
            NomePai->setText(a.Nome);
        }
        return;
    }
    const QString t = RegrasNascimento::PaisMaiusculo(AuricularPai->text());
    if (!t.isEmpty())
        AuricularPai->setText(t);
    // A name already in the box is never replaced, so a name typed by hand, or from an earlier
    // sire, stays.
    if (NomePai->text().isEmpty())
        NomePai->setText(Mod_Data::NomeDoAnimal(t));
}

void PainelNascimento::SairDadora()
{
    const QString t = RegrasNascimento::PaisMaiusculo(Dadora->text());
    if (!t.isEmpty())
        Dadora->setText(t);
    // Both windows upper-case the prefix; only the new one looks up the donor's name.
    if (!nova_)
        return;
    lblNomeAscendente->clear();
    const Mod_Data::DadosAscendente a = Mod_Data::LerAscendente(t);
    if (!a.Encontrado)
        return;
    // A male ancestor gives a message and leaves the name label empty. The typed donor stays in
    // the box.
    if (a.Sexo != "F")
        msg::MsgBox("Existe um animal com o SIA da Dadora mas é Macho!...", msg::OKOnly | msg::Information,
                    "Nome da Dadora");
    else
        lblNomeAscendente->setText(a.Nome);
}

void PainelNascimento::SairDtNascimento()
{
    if (!nova_ || AuricularMae->text().trimmed().isEmpty() || !DataNascimentoAlterada)
        return;
    msg::MsgBox("A data de nascimento foi alterada!..." + CrLf + CrLf + "Verifique se o auricular da mãe ainda" + CrLf
                    + "é válido depois desta alteração!..." + CrLf,
                msg::OKOnly | msg::Information, "Data de Nascimento");
    // Reset so that leaving the date again gives no repeat warning until the date changes again.
    DataNascimentoAlterada = false;
}

void PainelNascimento::numeroEntrou(QLineEdit* c)
{
    numeroEmEdicao_ = c;
    // The shown text is rewritten in plain form, so a formatted 1234.5 becomes 1234.5 with no
    // group separator; unreadable text becomes 0. That text is kept as the accepted one, and
    // selecting it all lets typing replace it.
    c->setText(RegrasNascimento::ValorSimples(RegrasNascimento::ValorAceite(c->text(), casasDe(c->objectName()))));
    c->setProperty("aceite", c->text());
    Mod_Geral::SeleccionarTexto(c);
}

// A value the code gives a box, shown formatted: also the one a refused
// text gives way to while the box is being typed in.
void PainelNascimento::porValor(QLineEdit* c, double valor)
{
    // The box shows the formatted value, while the plain form is stored as accepted, so a later
    // refusal restores the plain text.
    c->setText(RegrasNascimento::ValorFormatado(valor, casasDe(c->objectName())));
    c->setProperty("aceite", RegrasNascimento::ValorSimples(valor));
}

// A text that is no number (or too large) is refused with its message: the
// box gets back the value it had and keeps the focus.
bool PainelNascimento::numeroSaiu(QLineEdit* c)
{
    const int casas = casasDe(c->objectName());
    // LerValor has already shown its message when the text is refused or out of range.
    if (const std::optional<double> v = RegrasNascimento::LerValor(c->text(), casas)) {
        porValor(c, *v);
        return true;
    }
    const QString aceite = c->property("aceite").toString();
    // Before any value was accepted, the fallback is a plain 0.
    c->setText(aceite.isEmpty() ? RegrasNascimento::ValorSimples(0) : aceite);
    Mod_Geral::SeleccionarTexto(c);
    foco(c);
    return false;
}

// --- rules of a choice -------------------------------------------------------

void PainelNascimento::racaEscolhida()
{
    // A breed's aptitude is proposed only while none is chosen, so a chosen aptitude is never
    // overwritten.
    const auto raca = qint16(Mod_Geral::ItemDataSeleccionado(Raca));
    if (Aptidao->currentIndex() < 0)
        Aptidao->setCurrentIndex(Mod_Geral::IndiceItemData(Aptidao, Mod_Data::AptidaoDaRaca(raca)));
    if (!nova_ || Raca->currentIndex() < 0 || !Mod_Data::ControloProducaoActivo())
        return;
    const double ganho = Mod_Data::CrescimentoDiarioDaRaca(raca);
    // In the new window under production control, the breed's growth sets the daily gain. A growth
    // of zero or less keeps the current gain.
    if (ganho > 0)
        porValor(GanhoDiario, ganho);
}

void PainelNascimento::teMudou()
{
    // Ticking enables the donor with the base background. Unticking disables it with the button
    // face and empties it.
    const bool te = TE->isChecked();
    Dadora->setEnabled(te);
    Dadora->setStyleSheet(te ? "background-color: palette(base);" : "background-color: palette(button);");
    if (!te)
        Dadora->clear();
    if (!nova_)
        return;
    // In the new window the donor picker follows the tick, and unticking also clears the donor's
    // name.
    bFemeasAsc->setEnabled(te);
    if (!te)
        lblNomeAscendente->clear();
}

// --- pickers and tables ------------------------------------------------------

void PainelNascimento::escolherMae()
{
    const QString mae = JanelasProgenitores::EscolherMae(proprietario_->mValorNumero(), exploracao_->mValorCodigo(),
                                                         window());
    // A cancelled picker returns an empty text and leaves the box as it was. setText sends no
    // focus event, so the leaving check is run directly.
    if (!mae.isEmpty()) {
        AuricularMae->setText(mae);
        SairMae();
    }
    foco(bFemeas);
}

void PainelNascimento::escolherPai()
{
    // Ticked insemination picks from the bulls; otherwise the sires of the header's owner and
    // holding are offered.
    const QString pai = chkInseminacao->isChecked()
                            ? JanelasProgenitores::EscolherTouro(window())
                            : JanelasProgenitores::EscolherPai(proprietario_->mValorNumero(),
                                                               exploracao_->mValorCodigo(), window());
    if (pai.isEmpty())
        return;
    // Bull numbers run to 20 characters; the field keeps 16.
    AuricularPai->setText(pai.left(AuricularPai->maxLength()));
    SairPai();
}

void PainelNascimento::escolherDadora()
{
    const QString dadora = JanelasProgenitores::EscolherDadora(window());
    if (dadora.isEmpty())
        return;
    // Cut to the box's own limit, as for the sire.
    Dadora->setText(dadora.left(Dadora->maxLength()));
    SairDadora();
}

void PainelNascimento::editarParques()
{
    // The chosen park's code is remembered so it can be chosen again after the pen file has been
    // edited and the list reloaded.
    const qint32 antes = Mod_Geral::ItemDataSeleccionado(Parque);
    clsFicParques f;
    f.Proprietario = proprietario_->mValorNumero();
    f.Exploracao = exploracao_->mValorCodigo();
    f.BuscaParque = antes;
    f.Executar(window());
    CursorOcupado ampulheta;
    CarregarParques(proprietario_->mValorNumero(), exploracao_->mValorCodigo());
    // Nothing chosen before means nothing chosen after, even when CarregarParques has just picked
    // the only park.
    Parque->setCurrentIndex(antes > 0 ? Mod_Geral::IndiceItemData(Parque, antes) : -1);
}

template <typename Tabela>
void PainelNascimento::editarTabela(QComboBox* l, void (PainelNascimento::*carregar)())
{
    // The code and whether anything was chosen are kept before the table is edited.
    const auto codigo = qint16(Mod_Geral::ItemDataSeleccionado(l));
    const bool escolhido = l->currentIndex() >= 0;
    {
        Tabela tabela(window());
        tabela.exec();
    }
    CursorOcupado ampulheta;
    (this->*carregar)();
    // This selection is not blocked, so for Raca it runs racaEscolhida, which only fills an empty
    // aptitude.
    l->setCurrentIndex(escolhido ? Mod_Geral::IndiceItemData(l, codigo) : -1);
}

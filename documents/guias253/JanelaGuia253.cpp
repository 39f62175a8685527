/*
 * Holds the part the exit and entry guide windows share. The constructor creates the header boxes,
 * tab strips, grid, buttons and status bar but lays nothing out. A subclass adds its frames with
 * novoFrame or novoFrameTransportador and then calls montar, which stacks the frames in the order
 * they were added. frameDoSeparador maps a tab to one of them, and mostrarSeparador shows only
 * that one. Counting the animals, clearing the grid and normalising the guide number all run
 * through the grid model and the virtual bloquearOrigem.
 */
#include "documents/guias253/JanelaGuia253.h"

#include "core/DateText.h"
#include "ui/BotaoFicha.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/combo/ModeloCodigos.h"
#include "core/Numeros.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Parceiros.h"
#include "masters/partners/clsFicTransportadores.h"
#include "core/Settings.h"
#include "data/lookups/Relogio.h"
#include "documents/guias253/DataComMarca.h"
#include "documents/guias253/DisposicaoGuia.h"
#include "documents/guias253/NumeroGuia253.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"
#include "ui/SeletorData.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using ui::botaoFicha;
using ui::named;

// The items of Pais are in the order of their codes, so currentIndex is the country code that
// cabecalhoGuia hands on (0 for Portugal).
JanelaGuia253::JanelaGuia253(QWidget* parent, const char* nome, const QString& titulo, const QString& rotuloPais,
                             QList<ColunaGuia253> colunas)
    : QDialog(parent), rotuloPais_(rotuloPais)
{
    setObjectName(QString::fromLatin1(nome));
    setWindowTitle(titulo);
    setSizeGripEnabled(true);
    QFont negrito = font();
    negrito.setBold(true);
    Guia = named<QLineEdit>(this, "Guia");
    Guia->setMaxLength(8);  // A1234567 has eight characters
    Guia->setFont(negrito);
    Guia->setText(NumeroGuia253::Inicial());
    // The filter lets eventFilter select the number's text when the box gains the focus and run
    // SairDeGuia when it loses it.
    Guia->installEventFilter(this);
    Pais = named<QComboBox>(this, "Pais");
    Pais->addItems({"0 - Portugal", "1 - País Comunitário", "2 - País Terceiro"});
    Certificado = named<QLineEdit>(this, "Certificado");
    Certificado->setMaxLength(20);
    Certificado->setFont(negrito);
    DtCertificado = named<DataComMarca>(this, "DtCertificado");
    DtCertificado->limpar(Relogio::Hoje());
    Tb = named<QTabBar>(this, "Tb");
    for (const char* t : {"Origem dos Animais", "Destino dos Animais", "Transportador"})
        Tb->addTab(QString::fromUtf8(t));
    Tb1 = named<QTabBar>(this, "Tb1");
    Tb1->addTab("Animais Componentes");
    // No line numbers are passed, so the grid gets its default set of lines from
    // ModeloGrelhaGuia253::TodasAsLinhas.
    Grelha = new GrelhaGuia253(std::move(colunas), this);
    Grelha->setObjectName("Grelha");
    bColunas = named<QToolButton>(this, "bColunas");
    bColunas->setText("↔");
    bColunas->setToolTip("Alargar colunas ao conteúdo");
    bLimpar = named<QPushButton>(this, "bLimpar", "Limpar Guia");
    bGravar = named<QPushButton>(this, "bGravar", "&Gravar Guia");
    bSair = named<QPushButton>(this, "bSair", "&Sair");
    // With autoDefault off, Enter, which the grid uses to confirm a cell, does not press whichever
    // of these buttons was last focused.
    for (QPushButton* b : {bLimpar, bGravar, bSair})
        b->setAutoDefault(false);
    Estado = named<QStatusBar>(this, "Estado");
    registos = named<QLabel>(Estado, "registos", "Animais: 0");
    Estado->addWidget(registos, 1);
    lParques = named<QLabel>(this, "lParques");
    // Never shown; ListaParques writes the pen list into its text.
    lParques->hide();
    // The smallest size the window can be given.
    setMinimumSize(Twips::px(8775), Twips::px(5850));

    connect(Tb, &QTabBar::currentChanged, this, [this] { mostrarSeparador(); });
    // The margin is 100 twips, converted to pixels.
    connect(bColunas, &QToolButton::clicked, this, [this] { Grelha->alargarColunas(Twips::px(100)); });
    connect(bLimpar, &QPushButton::clicked, this, [this] { LimparGuia(); });
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
}

JanelaGuia253::~JanelaGuia253() = default;

// The order of the calls sets each frame's index in Fr, and that is the index frameDoSeparador
// must return. The empty grid layout is what linhaFrame fills row by row.
QFrame* JanelaGuia253::novoFrame(const char* nome)
{
    auto* f = named<QFrame>(this, nome);
    f->setFrameShape(QFrame::NoFrame);
    new QGridLayout(f);
    Fr.append(f);
    return f;
}

QLineEdit* JanelaGuia253::caixaCinza(QWidget* parent, const char* nome)
{
    auto* c = named<QLineEdit>(parent, nome);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    c->setStyleSheet("background-color: rgb(224, 224, 224); color: palette(highlight);");
    return c;
}

QDateEdit* JanelaGuia253::caixaData(QWidget* parent, const char* nome)
{
    return ui::SeletorData(parent, nome, Relogio::Hoje());
}

// The name is fixed, but its place in Fr depends on how many frames the subclass added before
// calling this.
QFrame* JanelaGuia253::novoFrameTransportador()
{
    QFrame* f = novoFrame("Fr(2)");
    Transportador = named<ComboNum>(f, "Transportador");
    bTransportadores = botaoFicha(f, "bTransportadores", "Ficheiro de Transportadores");
    TranspContrib = caixaCinza(f, "TranspContrib");
    TranspMatricula = caixaCinza(f, "TranspMatricula");
    TranspAprovacao = caixaCinza(f, "TranspAprovacao");
    linhaFrame(f, "Transportador:", Transportador, bTransportadores);
    linhaFrame(f, "Contribuinte:", TranspContrib);
    linhaFrame(f, "Matrícula:", TranspMatricula);
    linhaFrame(f, "Aprovação:", TranspAprovacao);
    // The three grey boxes are refilled from the new transporter number, and only when it actually
    // differs from the last one.
    connect(Transportador, &ComboNum::mValorAlterou, this, [this](qint32& novo, qint32& ultimo, const QVariant&) {
        if (novo == ultimo)
            return;
        TranspContrib->setText(Mod_Data::ContribuinteDoTransportador(novo));
        TranspMatricula->setText(Mod_Data::MatriculaDoTransportador(novo));
        TranspAprovacao->setText(Mod_Data::AprovacaoDoTransportador(novo));
    });
    // After the transporter file closes, the list is read again, since it may have changed, and
    // the current number is set once more so the box finds it in the fresh list.
    connect(bTransportadores, &QToolButton::clicked, this, [this] {
        clsFicTransportadores c;
        c.BuscaTransportador = Transportador->mValorNumero();
        c.Executar(this);
        PreencherTransportadores();
        Transportador->setmValorNumero(Transportador->mValorNumero());
    });
    return f;
}

void JanelaGuia253::PreencherTransportadores()
{
    preencher(Transportador, "SELECT Numero, Nome FROM Transportadores ORDER BY Nome", {}, "Numero", "Nome");
}

Mod_Data::DadosGuia253 JanelaGuia253::cabecalhoGuia() const
{
    Mod_Data::DadosGuia253 d;
    // A number that does not normalise goes on as typed, trimmed and upper-cased; for example "
    // a12 " becomes "A12".
    d.Numero = NumeroGuia253::Normalizar(Guia->text()).value_or(Guia->text().trimmed().toUpper());
    d.Pais = Pais->currentIndex();
    d.Certificado = Certificado->text().trimmed();
    // With no certificate number the date is left null, whatever the date box shows.
    d.DtCertificado = d.Certificado.isEmpty() ? QDate() : DtCertificado->data();
    d.TranspNumero = Transportador->mValorNumero();
    return d;
}

void JanelaGuia253::focoEm(GravacaoGuia253::Foco foco)
{
    // Any other Foco value leaves the focus where it is.
    if (foco == GravacaoGuia253::Foco::Guia)
        focoEm(Guia);
    else if (foco == GravacaoGuia253::Foco::Pais)
        focoEm(Pais);
}

void JanelaGuia253::linhaFrame(QFrame* frame, const QString& rotulo, QWidget* controlo, QWidget* botao)
{
    // The cast relies on the frame coming from novoFrame, whose layout is a QGridLayout. rowCount
    // puts each new label, control and optional button on a row below the existing ones.
    auto* g = static_cast<QGridLayout*>(frame->layout());
    const int r = g->rowCount();
    g->addWidget(new QLabel(rotulo, frame), r, 0);
    g->addWidget(controlo, r, 1);
    if (botao)
        g->addWidget(botao, r, 2);
}

void JanelaGuia253::montar(const QList<QPair<QString, QWidget*>>& cabecalho, const QList<QWidget*>& direita,
                           const QList<QWidget*>& botoesGrelha, QWidget* legenda)
{
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    topo->addWidget(new QLabel("Guia:", this), 0, 0);
    topo->addWidget(Guia, 0, 1);
    topo->addWidget(new QLabel(rotuloPais_, this), 0, 2);
    topo->addWidget(Pais, 0, 3);
    // The extra pairs take consecutive columns after the country; for example, two pairs fill
    // columns 4 to 7.
    int c = 4;
    for (const auto& [rotulo, w] : cabecalho) {
        topo->addWidget(new QLabel(rotulo, this), 0, c++);
        topo->addWidget(w, 0, c++);
    }
    topo->addWidget(new QLabel("Guia/Certificado Sanitário Nº:", this), 1, 0, 1, 2);
    topo->addWidget(Certificado, 1, 2, 1, 2);
    topo->addWidget(new QLabel("de", this), 1, 4);
    topo->addWidget(DtCertificado, 1, 5);
    raiz->addLayout(topo);

    auto* meio = new QHBoxLayout;
    auto* separadores = new QVBoxLayout;
    separadores->setSpacing(0);
    separadores->addWidget(Tb);
    // All frames sit in one column under the tab strip; mostrarSeparador at the end leaves only
    // the current one visible.
    for (QFrame* f : Fr)
        separadores->addWidget(f);
    meio->addLayout(separadores, 1);
    meio->addLayout(DisposicaoGuia::ColunaBotoes(direita, bGravar, bSair));
    raiz->addLayout(meio);
    raiz->addLayout(DisposicaoGuia::BarraGrelha(Tb1, bColunas, bLimpar, botoesGrelha));
    raiz->addWidget(Grelha, 1);
    if (legenda)
        raiz->addWidget(legenda);
    raiz->addWidget(Estado);
    mostrarSeparador();
}

// The query rows become the box's model. A numeric box gets the code field as its number field, a
// text box gets it as its code field, and any other ComboBase gets only its list field.
void JanelaGuia253::preencher(ComboBase* combo, const QString& sql, const QVariantList& valores,
                              const QString& codigo, const QString& campoLista)
{
    combo->setmRecordSet(ModeloCodigos::daConsulta(Arranque::DBase().connection(), sql, valores));
    if (auto* n = qobject_cast<ComboNum*>(combo))
        n->setmCampoNumero(codigo);
    else if (auto* t = qobject_cast<ComboText*>(combo))
        t->setmCampoCodigo(codigo);
    combo->setmCampoLista(campoLista);
}

// Each row gives one pair, in the query's order: column 0 read as an int and column 1 as a string.
ListaGuia253 JanelaGuia253::lista(const QString& sql, const QVariantList& valores)
{
    ListaGuia253 l;
    db::Statement s(Arranque::DBase().connection(), sql);
    s.bindAll(valores);
    while (s.step())
        l.append({s.value(0).toInt(), s.value(1).toString()});
    return l;
}

ListaGuia253 JanelaGuia253::ListaParques(qint32 proprietario, const QString& exploracao, const QString& coluna)
{
    const ListaGuia253 l = lista("SELECT Numero, Designacao FROM Parques WHERE Proprietario = ? AND Exploracao = ?"
                                 " ORDER BY Numero",
                                 {proprietario, exploracao});
    // Each pen becomes "number<TAB>designation", joined with '|', so pens 1 "Norte" and 2 "Sul"
    // give "1\tNorte|2\tSul".
    QStringList texto;
    for (const auto& [n, d] : l)
        texto << QString::number(n) + "\t" + d;
    lParques->setText(texto.join('|'));
    linhas()->setLista(coluna, l);
    return l;
}

QString JanelaGuia253::lerIni(const QString& chave, const QString& omissao)
{
    return LerIni(Arranque::NomeUtilizador, chave, omissao);
}

void JanelaGuia253::gravarIni(const QString& chave, const QString& valor)
{
    GravarIni(Arranque::NomeUtilizador, chave, valor);
}

// The stored text, "0" when the key is absent, is read as a number and rounded; if either step
// yields nothing, the result is 0.
qint32 JanelaGuia253::lerIniNumero(const QString& chave)
{
    return Numeros::ArredondarLong(Numeros::LerNumero(lerIni(chave, "0"))).value_or(0);
}

// A line counts when its ear tag is not empty. With bloquear false, the origin is always unlocked,
// whatever the count.
int JanelaGuia253::ContarAnimais(bool bloquear)
{
    int n = 0;
    for (int l = 1; l <= linhas()->linhas(); ++l) {
        if (!linhas()->auricular(l).isEmpty())
            ++n;
    }
    bloquearOrigem(bloquear && n > 0);
    registos->setText("Animais: " + QString::number(n));
    return n;
}

bool JanelaGuia253::SairDeGuia()
{
    // A valid number replaces the typed text with its normalised form.
    if (const auto numero = NumeroGuia253::Normalizar(Guia->text())) {
        Guia->setText(*numero);
        return true;
    }
    msg::Beep();
    focoEm(Guia);
    return false;
}

// The empty tags of empty lines are in the list too.
QStringList JanelaGuia253::outrasAuriculares(int linha) const
{
    QStringList outras;
    for (int l = 1; l <= linhas()->linhas(); ++l) {
        if (l != linha)
            outras << linhas()->auricular(l);
    }
    return outras;
}

void JanelaGuia253::novoCabecalho()
{
    Guia->setText(NumeroGuia253::Inicial());
    Pais->setCurrentIndex(0);
    Certificado->clear();
    DtCertificado->limpar(Relogio::Hoje());
}

// With no animals the method returns without asking, though the count and the lock are still
// refreshed. DefaultButton2 makes No the answer to Enter.
void JanelaGuia253::LimparGuia()
{
    if (ContarAnimais(true) == 0)
        return;
    if (msg::MsgBox("Confirma a limpeza da Grelha da Guia?", msg::YesNo | msg::Question | msg::DefaultButton2,
                    "Limpar Grelha")
        != msg::Answer::Yes)
        return;
    for (int l = 1; l <= linhas()->linhas(); ++l)
        linhas()->limparLinha(l);
    // The count runs after the lines are cleared, so it shows 0 and unlocks the origin.
    Grelha->irPara(1, "Auricular");
    Grelha->setFocus();
    ContarAnimais(true);
}

void JanelaGuia253::mostrarSeparador()
{
    // A negative frame index leaves every frame as it was.
    const int f = frameDoSeparador(Tb->currentIndex());
    if (f < 0)
        return;
    for (int i = 0; i < Fr.size(); ++i) {
        Fr[i]->setVisible(i == f);
        // Hidden frames are also disabled, so their controls cannot take the focus through the
        // keyboard.
        Fr[i]->setEnabled(i == f);
    }
}

void JanelaGuia253::focoEm(QWidget* w)
{
    // After the event that took the focus away is done.
    QTimer::singleShot(0, w, [w] { w->setFocus(); });
    // Set at once as well, so code running after this call already sees the focus moved.
    w->setFocus();
}

bool JanelaGuia253::eventFilter(QObject* objecto, QEvent* evento)
{
    if (objecto == Guia && evento->type() == QEvent::FocusIn)
        QTimer::singleShot(0, Guia, [this] { Mod_Geral::SeleccionarTexto(Guia); });
    else if (objecto == Guia && evento->type() == QEvent::FocusOut && isVisible())
        SairDeGuia();
    // The event is always passed on, never consumed here.
    return QDialog::eventFilter(objecto, evento);
}

void JanelaGuia253::done(int r)
{
    // The window's place is saved on every close, whether accepted or rejected.
    LugarJanela::Gravar(this);
    QDialog::done(r);
}

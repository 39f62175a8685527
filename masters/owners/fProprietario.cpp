/*
 * The owner card on the record-card frame: a grid of boxes for one owner's identity, address,
 * phones and notes, plus a read-only total area summed from the owner's holdings, and buttons to
 * search owners and to open the holdings. mostrarCampos copies the current record of DN into the
 * boxes, LimparCampos empties them, and GravarRegisto gathers them through Recolher, checks for a
 * missing box, then hands the save to the frame. The postal code passes through cpoGuardado_,
 * which is told each shown code and each change so the save can pick the code to write. Database
 * errors while loading are shown with TabelaCodigos::MostrarErro instead of being thrown.
 */
#include "masters/owners/fProprietario.h"

#include "ui/CursorOcupado.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "controls/combo/ComboCPO.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "filter/Crivador.h"
#include "masters/owners/ControlosFicha.h"
#include "masters/owners/Exploracoes.h"
#include "masters/owners/clsFicExploracao.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/msg/MsgBox.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using ui::named;

namespace {

using ControlosFicha::CaixaTexto;

// Locked boxes show the button face, as the card's locked number does.
void fundoBotao(QLineEdit* caixa)
{
    QPalette p = caixa->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    caixa->setPalette(p);
}

}  // namespace

// The boxes are built before Carregar runs, and the area starts as a formatted zero until a record
// is shown; a failure loading the postal codes is only reported, so the card still opens.
fProprietario::fProprietario(QWidget* parent) : FichaRegisto("Ficha de Proprietário", "Proprietarios", parent)
{
    setObjectName("fProprietario");
    construir();
    Carregar();
    AreaTotal->setText(Exploracoes::FormatarArea(0));
    try {
        CarregarCodigosPostais();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void fProprietario::construir()
{
    Numero = CaixaTexto(this, "Numero", 0);
    Numero->setAlignment(Qt::AlignRight);
    Contribuinte = CaixaTexto(this, "Contribuinte", 10);
    Nome = CaixaTexto(this, "Nome", 50);
    Morada = CaixaTexto(this, "Morada", 50);
    Localidade = CaixaTexto(this, "Localidade", 50);
    Cpo = ControlosFicha::CaixaPostal(this, "Cpo", bTbCPO);
    Telefone1 = CaixaTexto(this, "Telefone1", 15);
    Telefone2 = CaixaTexto(this, "Telefone2", 15);
    Telefone3 = CaixaTexto(this, "Telefone3", 15);
    Fax = CaixaTexto(this, "Fax", 15);
    Movel = CaixaTexto(this, "Movel", 15);
    BI = CaixaTexto(this, "BI", 15);
    Obs = named<QPlainTextEdit>(this, "Obs");
    Obs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Obs->setFixedHeight(70);
    // The area is never typed into by the save: it is locked, blue on the button face, and watched
    // by eventFilter, which swaps it between its editing and display forms on focus changes.
    AreaTotal = CaixaTexto(this, "AreaTotal", 0);
    AreaTotal->setReadOnly(true);
    AreaTotal->setAlignment(Qt::AlignRight);
    QPalette azul = AreaTotal->palette();
    azul.setColor(QPalette::Text, Qt::blue);
    AreaTotal->setPalette(azul);
    fundoBotao(AreaTotal);
    AreaTotal->installEventFilter(this);

    auto* grelha = new QGridLayout;
    int linha = 0;
    // Each call puts a label in column 0 and a row of the given controls in column 1, then moves
    // to the next row, so the order of the calls below is the order of the rows.
    const auto fila = [&](const char* rotulo, std::initializer_list<QWidget*> controlos) {
        grelha->addWidget(named<QLabel>(this, "Label1", QString::fromUtf8(rotulo)), linha, 0);
        auto* h = new QHBoxLayout;
        for (QWidget* c : controlos)
            h->addWidget(c);
        grelha->addLayout(h, linha++, 1);
    };
    fila("Número:", {Numero, named<QLabel>(this, "Label1", "Contribuinte:"), Contribuinte});
    fila("Nome:", {Nome});
    fila("Morada:", {Morada});
    fila("Localidade:", {Localidade});
    fila("Cod.Postal:", {Cpo, bTbCPO});
    fila("Telefones:", {Telefone1, Telefone2, Telefone3});
    fila("Fax:", {Fax, named<QLabel>(this, "Label1", "Telemóvel:"), Movel});
    fila("B.I. Nº:", {BI, named<QLabel>(this, "Label1", "Área Total (ha):"), AreaTotal});
    grelha->addWidget(named<QLabel>(this, "Label1", "Observações:"), linha, 0, Qt::AlignTop);
    grelha->addWidget(Obs, linha, 1);

    bBuscas = named<QPushButton>(this, "bBuscas", "&Buscas");
    bExploracoes = named<QPushButton>(this, "bExploracoes", "E&xplorações");
    // Auto-default is off so Enter in a box does not press these buttons; both join the frame's
    // button column.
    for (QPushButton* b : {bBuscas, bExploracoes}) {
        b->setAutoDefault(false);
        colunaBotoes()->addWidget(b);
    }
    // The filter widget stays hidden and is used only through Buscar.
    Crivador = named<Crivex1::Crivador>(this, "Crivador");
    Crivador->hide();

    auto* topo = new QHBoxLayout(this);
    topo->addLayout(grelha, 1);
    topo->addLayout(colunaBotoes());
    Cpo->setMinimumWidth(320);

    connect(bBuscas, &QPushButton::clicked, this, &fProprietario::Buscas);
    connect(bExploracoes, &QPushButton::clicked, this, &fProprietario::Exploracoes);
    connect(bTbCPO, &QPushButton::clicked, this, [this] { ControlosFicha::AbrirTabelaPostal(this, Cpo); });
    // Any change of the postal box's value is reported to the guard, which compares it with the
    // code last shown.
    connect(Cpo, &ComboNum::mValorAlterou, this, [this] { cpoGuardado_.Mudou(); });
}

QList<QWidget*> fProprietario::botoesDaNavegacao() const
{
    return {bBuscas, bExploracoes};
}

void fProprietario::CarregarCodigosPostais()
{
    ControlosFicha::CarregarCodigosPostais(Cpo);
}

bool fProprietario::eventFilter(QObject* objecto, QEvent* event)
{
    if (objecto == AreaTotal) {
        // On focus-in the shown area becomes its editing form and is selected on a zero-delay
        // timer, so the selection comes after Qt's own focus handling; on focus-out it is
        // formatted again. Every event still goes on to the frame's filter.
        if (event->type() == QEvent::FocusIn) {
            AreaTotal->setText(Exploracoes::AreaParaEditar(AreaTotal->text()));
            QTimer::singleShot(0, AreaTotal, [this] { Mod_Geral::SeleccionarTexto(AreaTotal); });
        } else if (event->type() == QEvent::FocusOut) {
            AreaTotal->setText(Exploracoes::MostrarArea(AreaTotal->text()));
        }
    }
    return FichaRegisto::eventFilter(objecto, event);
}

void fProprietario::LimparCampos()
{
    for (QLineEdit* c : {Numero, Contribuinte, Nome, Morada, Localidade, Telefone1, Telefone2, Telefone3, Fax, Movel,
                         BI})
        c->clear();
    Obs->clear();
    // The postal code is reset in both the box and the guard, so a cleared card starts with 0 as
    // its shown code.
    Cpo->setmValorNumero(0);
    cpoGuardado_.Mostrado(0);
    AreaTotal->setText(Exploracoes::FormatarArea(0));
}

void fProprietario::mostrarCampos()
{
    const auto texto = [this](const char* campo) { return DN->value(campo).toString(); };
    Numero->setText(texto("Numero"));
    Contribuinte->setText(texto("Contribuinte"));
    Nome->setText(texto("Nome"));
    Morada->setText(texto("Morada"));
    Localidade->setText(texto("Localidade"));
    // The code is read as a number, so a null field gives 0 in the box and the guard alike.
    const qint32 cpo = DN->value("CPO").toInt();
    Cpo->setmValorNumero(cpo);
    cpoGuardado_.Mostrado(cpo);
    Telefone1->setText(texto("Telefone1"));
    Telefone2->setText(texto("Telefone2"));
    Telefone3->setText(texto("Telefone3"));
    Fax->setText(texto("Fax"));
    Movel->setText(texto("Movel"));
    BI->setText(texto("BI"));
    Obs->setPlainText(texto("Obs"));
    // The area is fetched last because it is looked up by the number just put in the Numero box.
    mostrarArea();
}

void fProprietario::mostrarArea()
{
    try {
        AreaTotal->setText(Exploracoes::FormatarArea(Mod_Data::AreaDoProprietario(numeroMostrado())));
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

qint32 fProprietario::numeroMostrado() const
{
    return GravacaoFicha::NumeroInicial(Numero->text());
}

// The values go in the order Proprietarios::Ficha takes them; the postal code is the one the guard
// gives for the box's current value.
Proprietarios::Ficha fProprietario::Recolher() const
{
    return {Numero->text(),    Contribuinte->text(), Nome->text(), Morada->text(), Localidade->text(),
            cpoGuardado_.AGravar(Cpo->mValorNumero()), Telefone1->text(), Telefone2->text(), Telefone3->text(),
            Fax->text(),       Movel->text(),        BI->text(),   Obs->toPlainText()};
}

bool fProprietario::GravarRegisto()
{
    const Proprietarios::Ficha f = Recolher();
    // An empty name means nothing is missing; otherwise it is the object name of a box, found with
    // findChild, so it relies on the names set in construir.
    const QString falta = Proprietarios::CaixaEmFalta(f);
    if (!falta.isEmpty()) {
        msg::Beep();
        findChild<QLineEdit*>(falta)->setFocus();
        return false;
    }
    // The frame runs the save with its questions, and the message is shown when the number already
    // belongs to another owner.
    return gravarComPerguntas(
        [&](const GravacaoFicha::Modo& modo) { return Proprietarios::GravarRegisto(*DN, Arranque::DBase(), f, modo); },
        "Já existe um Proprietário com este Número...");
}

// A new card proposes the next free number from the database; on an error the box keeps its text.
void fProprietario::aoNovo()
{
    try {
        Numero->setText(QString::number(Proprietarios::ProximoNumero(Arranque::DBase())));
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

QString fProprietario::perguntaEliminar() const
{
    return QStringLiteral("Confirma a eliminação desta ficha de Proprietário?");
}

std::optional<GravacaoFicha::Aviso> fProprietario::impedimentoEliminar()
{
    // Deletion is allowed only when the owner has no holdings; otherwise the warning and its title
    // are returned.
    if (!Mod_Data::ProprietarioTemExploracoes(numeroMostrado()))
        return std::nullopt;
    return GravacaoFicha::Aviso{"Não pode eliminar este Proprietário porque tem Explorações abertas...",
                                "Eliminar Proprietário"};
}

void fProprietario::Buscas()
{
    // Buscar yields a condition only when a search is asked for; with none, the current record
    // stays.
    if (const std::optional<QString> condicao = Crivador->Buscar(Proprietarios::CamposBusca()))
        BuscarRegisto(*condicao);
}

void fProprietario::Exploracoes()
{
    {
        // The opener lives in its own block, so it is destroyed before the area is recomputed
        // under the busy cursor, since holdings edited in that window change the owner's total.
        clsFicExploracao abridor;
        abridor.Proprietario = numeroMostrado();
        abridor.Executar(false, this);
    }
    CursorOcupado ampulheta;
    mostrarArea();
}

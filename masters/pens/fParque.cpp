/*
 * Builds the pen card on the record-card frame and fills in the hooks the frame calls: clearing,
 * showing the current record, proposing a number, saving and checking a delete. DN and ModoNovo
 * are set by the opener after construction; the header is filled on first activation from
 * nProprietario and sExploracao, while the save and the delete check read owner and holding back
 * from the header boxes. The feed-price box swaps between its shown and its editing form through
 * the event filter.
 */
#include "masters/pens/fParque.h"

#include "ui/NamedControl.h"
#include "core/ProgramState.h"
#include "masters/partners/JanelasPorLigar.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/msg/MsgBox.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using ui::named;

namespace {

void negrito(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

}  // namespace

fParque::fParque(QWidget* parent) : FichaRegisto("Ficha de Parque", "Proprietarios", parent)
{
    setObjectName("fParque");
    QGridLayout* cabecalho = nullptr;
    // The layout comes back through cabecalho and is placed at the top further down; only the
    // owner number and holding mark are kept as members.
    cabecalho_ = CabecalhoParque::criar(this, "Expdesignacao", cabecalho);
    PropNumero = cabecalho_.PropNumero;
    ExpMarca = cabecalho_.ExpMarca;

    Numero = named<QLineEdit>(this, "Numero");
    Numero->setMaxLength(6);
    Numero->setAlignment(Qt::AlignRight);
    negrito(Numero);
    Telefone = named<QLineEdit>(this, "Telefone");
    Telefone->setMaxLength(15);
    Designacao = named<QLineEdit>(this, "Designacao");
    Localizacao = named<QLineEdit>(this, "Localizacao");
    Responsavel = named<QLineEdit>(this, "Responsavel");
    for (QLineEdit* c : {Designacao, Localizacao, Responsavel})
        c->setMaxLength(50);
    Obs = named<QPlainTextEdit>(this, "Obs");
    Obs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Obs->setFixedHeight(70);
    // Starts in the shown form, "0.00", so the first focus turns it into "0".
    PrecoRacao = named<QLineEdit>(this, "PrecoRacao", "0.00");
    PrecoRacao->setAlignment(Qt::AlignRight);
    negrito(PrecoRacao);
    auto* campos = new QFormLayout;
    auto* linha1 = new QHBoxLayout;
    linha1->addWidget(Numero);
    linha1->addWidget(new QLabel("Telefone:"));
    linha1->addWidget(Telefone);
    campos->addRow("Número:", linha1);
    campos->addRow("Designação:", Designacao);
    campos->addRow("Localização:", Localizacao);
    campos->addRow("Responsável:", Responsavel);
    campos->addRow("Observações:", Obs);
    campos->addRow("Preço por quilo de Ração (€):", PrecoRacao);

    bAnimais = named<QPushButton>(this, "bAnimais", "Animais");
    bAnimais->setAutoDefault(false);
    colunaBotoes()->addWidget(bAnimais);

    auto* corpo = new QHBoxLayout;
    corpo->addLayout(campos, 1);
    corpo->addLayout(colunaBotoes());
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(cabecalho);
    tudo->addLayout(corpo);
    tudo->setSizeConstraint(QLayout::SetFixedSize);

    // This filter drives the shown/editing swap of the price in eventFilter.
    PrecoRacao->installEventFilter(this);
    connect(bAnimais, &QPushButton::clicked, this, [this] {
        // The pen number is read from the box as typed, so an unsaved edit of it is what the
        // animal list receives.
        JanelasPorLigar::AbrirAnimaisDoParque(PropNumero->text().toInt(), ExpMarca->text().trimmed(),
                                              GravacaoFicha::NumeroInicial(Numero->text()));
    });
    Carregar();
}

QList<QWidget*> fParque::botoesDaNavegacao() const
{
    return {bAnimais};
}

bool fParque::eventFilter(QObject* objecto, QEvent* event)
{
    if (objecto == PrecoRacao && event->type() == QEvent::FocusIn) {
        // On entering, the shown "12.50" becomes "12.5" in a point-decimal locale; select-all is
        // queued on a zero timer so it runs after the focus change has been handled.
        PrecoRacao->setText(Parques::PrecoParaEditar(PrecoRacao->text()));
        QTimer::singleShot(0, PrecoRacao, [this] { PrecoRacao->selectAll(); });
    } else if (objecto == PrecoRacao && event->type() == QEvent::FocusOut) {
        // On leaving, the text is read back and shown with two decimals; text that is no number
        // becomes "0.00".
        PrecoRacao->setText(Parques::MostrarPreco(Parques::LerPreco(PrecoRacao->text())));
    }
    // The event is never consumed here; the frame's filter has the last word.
    return FichaRegisto::eventFilter(objecto, event);
}

void fParque::aoPrimeiraActivacao()
{
    try {
        // On a lookup error the message shows and the card stays open with the boxes filled before
        // the error.
        cabecalho_.preencher(nProprietario, sExploracao);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void fParque::LimparCampos()
{
    // The feed price stays: a new pen starts with the price on show.
    Numero->setText("0");
    for (QLineEdit* c : {Telefone, Designacao, Localizacao, Responsavel})
        c->clear();
    Obs->clear();
}

void fParque::aoModoNovo()
{
    try {
        // The number is proposed from the database for this holding on each entry into new-record
        // mode; on a db error the box keeps what it had, and focus still goes to it.
        Numero->setText(QString::number(Parques::ProximoNumero(Arranque::DBase(), nProprietario, sExploracao)));
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    Numero->setFocus();
}

void fParque::mostrarCampos()
{
    Numero->setText(DN->value("Numero").toString());
    Telefone->setText(DN->value("Telefone").toString());
    Designacao->setText(DN->value("Designacao").toString());
    Localizacao->setText(DN->value("Localizacao").toString());
    Responsavel->setText(DN->value("Responsavel").toString());
    Obs->setPlainText(DN->value("Obs").toString());
    PrecoRacao->setText(Parques::MostrarPreco(DN->value("PrecoRacao").toDouble()));
}

Parques::Ficha fParque::Recolher() const
{
    // Owner and holding come from the header boxes; the order follows the fields of
    // Parques::Ficha.
    return {PropNumero->text().toInt(), ExpMarca->text(),        Numero->text(),
            Telefone->text(),           Designacao->text(),      Localizacao->text(),
            Responsavel->text(),        Obs->toPlainText(),      PrecoRacao->text()};
}

bool fParque::GravarRegisto()
{
    const Parques::Ficha f = Recolher();
    const QString falta = Parques::CaixaEmFalta(f);
    if (!falta.isEmpty()) {
        // A missing box beeps, takes the focus and makes the save fail without touching the
        // database.
        msg::Beep();
        (falta == "Numero" ? Numero : Designacao)->setFocus();
        return false;
    }
    // The frame calls the lambda with each save mode it needs; it saves f as collected above, and
    // the text passed is the one about a pen with this number already existing.
    return gravarComPerguntas(
        [&](const GravacaoFicha::Modo& modo) { return Parques::GravarRegisto(*DN, Arranque::DBase(), f, modo); },
                              "Já existe um Parque com este Número...");
}

std::optional<GravacaoFicha::Aviso> fParque::impedimentoEliminar()
{
    // The number checked is the one in the box, so an edited, unsaved number is what the animal
    // check uses.
    return Parques::ImpedimentoEliminar(PropNumero->text().toInt(), ExpMarca->text(),
                                        GravacaoFicha::NumeroInicial(Numero->text()));
}

QString fParque::perguntaEliminar() const
{
    return QStringLiteral("Confirma a eliminação do registo seleccionado?");
}

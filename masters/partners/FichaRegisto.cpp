/*
 * Holds the record card shared by the masters: navigation through DN with the wheel control,
 * new-record mode, saving with its follow-up questions, deleting, and the window's place and
 * access level. Subclasses add their boxes and buttons, then call Carregar, and supply caixaChave,
 * LimparCampos, mostrarCampos and GravarRegisto. ModoNovo and DN may be set before the dialog
 * runs; the first showEvent applies the mode and shows the current record.
 */
#include "masters/partners/FichaRegisto.h"

#include "ui/AlteradoNoutroPosto.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "controls/navigator/VolanteV3.h"
#include "core/Mod_DataGeral.h"
#include "core/ProgramState.h"
#include "data/lookups/CommandLevels.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/msg/MsgBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using ui::named;

namespace {

// The hourglass while a save runs, whatever its outcome.
class Ampulheta {
public:
    // Construction and destruction pair setOverrideCursor with restoreOverrideCursor, so every
    // return from gravarComPerguntas, including an early one on error, restores the cursor.
    Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Ampulheta() { QApplication::restoreOverrideCursor(); }
    Ampulheta(const Ampulheta&) = delete;
    Ampulheta& operator=(const Ampulheta&) = delete;
};

}  // namespace

// The button column is begun here; Sair is held back until Carregar, so a subclass's buttons land
// between Eliminar and Sair.
FichaRegisto::FichaRegisto(const QString& legenda, const QString& comando, QWidget* parent)
    : QDialog(parent), legenda_(legenda), comando_(comando)
{
    setWindowTitle(legenda);
    Volante = named<VolanteV3>(this, "Volante");
    Volante->setTeclas10(true);
    Volante->setTipoTeclas(1);
    Volante->setFixedSize(180, 30);
    bNovo = named<QPushButton>(this, "bNovo", "&Novo");
    bGravar = named<QPushButton>(this, "bGravar", "&Gravar");
    bEliminar = named<QPushButton>(this, "bEliminar", "Eliminar");
    bSair = named<QPushButton>(this, "bSair", "&Sair");
    coluna_ = new QVBoxLayout;
    coluna_->addWidget(Volante);
    for (QPushButton* b : {bNovo, bGravar, bEliminar}) {
        b->setAutoDefault(false);
        coluna_->addWidget(b);
    }
    bSair->setAutoDefault(false);

    connect(Volante, &VolanteV3::Deslocou, this, [this](qint16& sentido, qint16& n) {
        // Directions ±1 and ±3 move one step and ±2 moves the wheel's count n; any other direction
        // is ignored.
        if (sentido == -3 || sentido == -1 || sentido == 1 || sentido == 3)
            MostrarRegisto(sentido, 1);
        else if (sentido == -2 || sentido == 2)
            MostrarRegisto(sentido, n);
    });
    connect(bNovo, &QPushButton::clicked, this, &FichaRegisto::Novo);
    connect(bGravar, &QPushButton::clicked, this, [this] {
        // Redisplaying after a successful save shows the record as it is now stored and refreshes
        // mostrado_ for the next save.
        if (GravarRegisto())
            MostrarRegisto(0);
    });
    connect(bEliminar, &QPushButton::clicked, this, &FichaRegisto::Eliminar);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
}

void FichaRegisto::Carregar()
{
    // Must be called once the subclass has built its layout; it closes the button column and
    // installs the key box filter.
    coluna_->addStretch();
    coluna_->addWidget(bSair);
    try {
        // If the level cannot be read, nivelAcesso_ keeps the value it had, and AplicarNivel below
        // still runs with it.
        nivelAcesso_ = CommandLevels::NivelManutencao(comando_, Arranque::NomeUtilizador);
        LugarJanela::Restaurar(this);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    AplicarNivel(nivelAcesso_);
    caixaChave()->installEventFilter(this);
}

bool FichaRegisto::eventFilter(QObject* objecto, QEvent* event)
{
    // Selecting is deferred to the event loop so that it runs after the focus change has been
    // fully handled.
    if (objecto == caixaChave() && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, caixaChave(), [caixa = caixaChave()] { Mod_Geral::SeleccionarTexto(caixa); });
    return QDialog::eventFilter(objecto, event);
}

void FichaRegisto::AplicarNivel(qint32 nivel)
{
    // A level outside 0 to 2 leaves the buttons as they are; 0 disables new, save and delete, 1
    // enables new and save, and 2 also enables delete.
    if (nivel < 0 || nivel > 2)
        return;
    bNovo->setEnabled(nivel >= 1);
    bGravar->setEnabled(nivel >= 1);
    bEliminar->setEnabled(nivel == 2);
}

void FichaRegisto::DefinirModo(bool novo, bool limpar)
{
    ModoNovo = novo;
    QLineEdit* chave = caixaChave();
    if (novo) {
        if (limpar)
            LimparCampos();
        bNovo->setText("Cancelar");
        setWindowTitle(legenda_ + " [NOVA]");
    } else {
        bNovo->setText(legendaNovo());
        setWindowTitle(legenda_);
    }
    // In new mode, delete, exit, the wheel and the subclass's navigation buttons are disabled,
    // which leaves Cancelar as the way out.
    for (QWidget* w : QList<QWidget*>{bEliminar, bSair, Volante} + botoesDaNavegacao())
        w->setEnabled(!novo);
    // The key can be typed only for a new record; otherwise it is read-only and painted in the
    // button colour.
    chave->setReadOnly(!novo);
    chave->setBackgroundRole(novo ? QPalette::Base : QPalette::Button);
    chave->setAutoFillBackground(true);
    QPalette p = chave->palette();
    p.setColor(QPalette::Base, novo ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
    chave->setPalette(p);
    if (novo && limpar)
        aoModoNovo();
    // The loop above enables bEliminar whatever the level, so the level is applied again on
    // leaving new mode.
    if (!novo)
        AplicarNivel(nivelAcesso_);
}

void FichaRegisto::MostrarRegisto(int codigo, int n)
{
    // With no open, non-empty recordset there is nothing to show, and the call only beeps.
    if (!DN || !DN->isOpen() || DN->recordCount() == 0) {
        msg::Beep();
        return;
    }
    // A failed move beeps, but the current record is still redisplayed.
    if (!GravacaoFicha::Mover(*DN, codigo, n))
        msg::Beep();
    // mostrado_ is what gravarComPerguntas starts from when this record is edited.
    mostrado_ = GravacaoFicha::Alterar(*DN);
    mostrarCampos();
    // A long run of moves repaints as it goes; while the window is still
    // being shown, a pending event would find it half made.
    if (!aActivar_)
        QApplication::processEvents();
}

void FichaRegisto::BuscarRegisto(const QString& condicao)
{
    // The bookmark restores the position when nothing matches or the search fails.
    const db::Recordset::Bookmark marca = DN->bookmark();
    try {
        DN->moveFirst();
        if (DN->findFirst(condicao)) {
            MostrarRegisto(0);
            return;
        }
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    DN->setBookmark(marca);
}

void FichaRegisto::Novo()
{
    if (!ModoNovo) {
        DefinirModo(true);
        aoNovo();
        caixaChave()->setFocus();
        return;
    }
    DefinirModo(false);
    // Cancelling new mode on an empty table closes the card, since there is no record to return
    // to.
    if (!DN || DN->recordCount() == 0) {
        fechar();
        return;
    }
    // After a cancel the position may sit past either end, so it is brought back onto a record.
    if (DN->eof())
        DN->moveLast();
    else if (DN->bof())
        DN->moveFirst();
    MostrarRegisto(0);
}

QString FichaRegisto::perguntaEliminar() const
{
    return QStringLiteral("Confirma a eliminação do registo actual?");
}

void FichaRegisto::Eliminar()
{
    if (!DN || !Mod_DataGeral::TemRegistoActual(*DN)) {
        msg::Beep();
        return;
    }
    try {
        if (!GravacaoFicha::EliminarComPergunta(
                Arranque::DBase(), [this] { return impedimentoEliminar(); }, {perguntaEliminar(), tituloEliminar()},
                [this] { TabelaCodigos::Eliminar(*DN); }))
            return;
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    // Shows the record now current, or closes the card when none is left.
    if (DN->recordCount() > 0)
        MostrarRegisto(0);
    else
        fechar();
}

bool FichaRegisto::gravarComPerguntas(
    const std::function<GravacaoFicha::Resultado(const GravacaoFicha::Modo&)>& gravar, const QString& jaExiste,
    const QString& tituloJaExiste)
{
    using GravacaoFicha::Resultado;
    Ampulheta ampulheta;
    // This is a copy, so a substituir set after an overwrite answer applies only to this save's
    // retries.
    GravacaoFicha::Modo alteracao = mostrado_;
    // The loop tries again after a yes to NaoExiste, now as a new record, and after an accepted
    // overwrite, now with substituir set; every other outcome returns.
    for (;;) {
        Resultado resultado;
        try {
            resultado = gravar(ModoNovo ? GravacaoFicha::Novo() : alteracao);
        } catch (const db::Error& erro) {
            TabelaCodigos::MostrarErro(erro);
            return false;
        }
        switch (resultado) {
        case Resultado::Gravado:
            if (ModoNovo)
                DefinirModo(false);
            return true;
        case Resultado::JaExiste:
            msg::MsgBox(jaExiste, msg::Exclamation, tituloJaExiste);
            caixaChave()->setFocus();
            return false;
        case Resultado::NaoExiste:
            if (msg::MsgBox("O registo solicitado já não existe em tabela...\r\n\r\nPretende gravar como Novo?",
                            msg::YesNo | msg::Exclamation, "Registo Não Existe")
                != msg::Answer::Yes)
                return false;
            DefinirModo(true, false);
            break;
        case Resultado::AlteradoNoutroPosto:
            if (!ui::SubstituirAlteracoes(QStringLiteral("Este registo"))) {
                DN->setBookmark(DN->bookmark());  // read afresh
                MostrarRegisto(0);
                return false;
            }
            alteracao.substituir = true;
            break;
        }
    }
}

void FichaRegisto::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs only on the first show, so showing the card again keeps its state.
    if (!primeiraActivacao_)
        return;
    primeiraActivacao_ = false;
    // aActivar_ keeps MostrarRegisto from processing events while the mode is first applied.
    aActivar_ = true;
    aoPrimeiraActivacao();
    if (ModoNovo) {
        DefinirModo(true);
    } else {
        DefinirModo(false);
        MostrarRegisto(0);
    }
    aActivar_ = false;
}

void FichaRegisto::fechar()
{
    // fechoForcado_ lets done close the card even in new mode, and done clears it again.
    fechoForcado_ = true;
    reject();
}

void FichaRegisto::done(int resultado)
{
    // The card closes itself when a cancel or a delete leaves DN empty. A
    // user whose level leaves "Cancelar" disabled may close it, or the card
    // would offer no way out.
    if (ModoNovo && !fechoForcado_ && bNovo->isEnabled()) {
        if (beepAoRecusarFecho())
            msg::Beep();
        return;
    }
    fechoForcado_ = false;
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

/*
 * fTbDialogoBase builds the common edit dialog from a Descricao. A subclass constructor adds its
 * rows through AdicionarLinha and then calls Concluir. The list window sets DN and ModoNovo before
 * exec, and the first show prepares that mode through the PrepararChave hook; in edit mode it also
 * loads DN's current record. Confirmar chooses the key, runs the member's checks, writes through
 * TabelaCodigos::Gravar with a lambda that fills the fields, and offers to re-add a record that
 * has vanished. fTbDialogo supplies the single numeric Codigo key, proposing the next free code.
 */
#include "masters/reference/fTbDialogo.h"

#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "controls/Bevel.h"
#include "core/Mod_DataGeral.h"
#include "core/ProgramState.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/msg/MsgBox.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using ui::named;

// The palette is copied, then its Base colour is changed, so every other colour of the box is
// kept. NoFocus keeps tabbing and clicks from landing on a locked key box.
void TrancarCaixa(QLineEdit* caixa, bool trancada)
{
    caixa->setReadOnly(trancada);
    QPalette cores = caixa->palette();
    cores.setColor(QPalette::Base, caixa->palette().color(trancada ? QPalette::Button : QPalette::Window));
    caixa->setPalette(cores);
    caixa->setFocusPolicy(trancada ? Qt::NoFocus : Qt::StrongFocus);
}

// The designation, the line and the buttons are created here but placed only by AdicionarLinha and
// Concluir. The window's saved position is restored at the end and saved again in done.
fTbDialogoBase::fTbDialogoBase(Descricao descricao, QWidget* parent)
    : QDialog(parent), descricao_(std::move(descricao))
{
    setObjectName(QString::fromLatin1(descricao_.nome));
    setWindowTitle(descricao_.legenda);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto* corpo = new QVBoxLayout(this);
    grelha_ = new QGridLayout;
    corpo->addLayout(grelha_);
    Designacao = named<QLineEdit>(this, descricao_.nomeDesignacao);
    Designacao->setMaxLength(descricao_.maxDesignacao);
    Bevel1 = named<Bevel>(this, "Bevel1");
    Bevel1->setTipo(Bevel::Linha);
    bConfirmar = named<QPushButton>(this, descricao_.nomeConfirmar, descricao_.legendaConfirmar);
    bSair = named<QPushButton>(this, descricao_.nomeSair, descricao_.legendaSair);
    // With auto-default off, Enter in a box does not press Confirmar or Sair.
    bConfirmar->setAutoDefault(false);
    bSair->setAutoDefault(false);
    connect(bConfirmar, &QPushButton::clicked, this, &fTbDialogoBase::Confirmar);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    TabelaCodigos::RestaurarLugar(this);
}

void fTbDialogoBase::AdicionarLinha(const QString& rotulo, QWidget* caixa)
{
    // rowCount grows with each call, so rows stack in call order. An empty caption leaves column 0
    // of that row blank.
    const int linha = grelha_->rowCount();
    if (!rotulo.isEmpty())
        grelha_->addWidget(new QLabel(rotulo, this), linha, 0, Qt::AlignRight | Qt::AlignTop);
    grelha_->addWidget(caixa, linha, 1);
}

void fTbDialogoBase::Concluir()
{
    // layout() is the QVBoxLayout made in the constructor, so the cast holds.
    auto* corpo = static_cast<QVBoxLayout*>(layout());
    Bevel1->setFixedHeight(Twips::px(105));
    corpo->addSpacing(Twips::px(120));
    corpo->addWidget(Bevel1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bConfirmar);
    botoes->addWidget(bSair);
    corpo->addLayout(botoes);
    grelha_->setColumnMinimumWidth(1, Twips::px(4200));
    // SetFixedSize pins the dialog to its size hint, so it cannot be resized.
    corpo->setSizeConstraint(QLayout::SetFixedSize);
}

void fTbDialogoBase::SeleccionarAoEntrar(QLineEdit* caixa)
{
    caixa->installEventFilter(this);
}

// Selecting is deferred to the event loop with a zero-delay timer so that it runs after the line
// edit's own focus handling, which could otherwise reset the selection. The base call keeps the
// event going on to the box.
bool fTbDialogoBase::eventFilter(QObject* objecto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn) {
        if (auto* caixa = qobject_cast<QLineEdit*>(objecto))
            QTimer::singleShot(0, caixa, [caixa] { Mod_Geral::SeleccionarTexto(caixa); });
    }
    return QDialog::eventFilter(objecto, evento);
}

void fTbDialogoBase::Recusar(QWidget* caixa)
{
    caixa->setFocus();
    msg::Beep();
}

// Setup runs once, on the first show, because ModoNovo and DN are only set after construction. A
// database error while preparing is reported, and an edit still goes on to show the record.
void fTbDialogoBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!primeiraActivacao_)
        return;
    primeiraActivacao_ = false;
    try {
        PrepararModo(ModoNovo);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    if (!ModoNovo)
        MostrarRegisto();
}

// New mode clears the designation and the member's boxes and focuses the key box; edit mode
// focuses the designation. The title switches between legendaNova and legenda to match.
void fTbDialogoBase::PrepararModo(bool novo)
{
    QWidget* caixaChave = PrepararChave(novo);
    if (novo) {
        Designacao->clear();
        LimparMembro();
        caixaChave->setFocus();
    } else {
        Designacao->setFocus();
    }
    ModoNovo = novo;
    setWindowTitle(novo ? descricao_.legendaNova : descricao_.legenda);
}

void fTbDialogoBase::MostrarRegisto()
{
    // Without a recordset or a current record, the dialog only beeps and its boxes stay as
    // prepared. The key read here is kept so that Confirmar saves under the same key.
    if (!DN || !Mod_DataGeral::TemRegistoActual(*DN)) {
        msg::Beep();
        return;
    }
    try {
        chaveGuardada_ = DN->value(descricao_.chave);
        MostrarChave(chaveGuardada_);
        Designacao->setText(DN->value(descricao_.campoDesignacao).toString());
        MostrarMembro(*DN);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void fTbDialogoBase::Confirmar()
{
    // A record being changed keeps the key it was read with, even one that
    // the boxes could not have typed.
    const std::optional<QVariant> chave = !ModoNovo && chaveGuardada_.isValid() ? chaveGuardada_ : LerChave();
    // An empty key means LerChave has already refused; VerificarMembro gives the member a veto
    // before the designation check.
    if (!chave || !VerificarMembro(*chave))
        return;
    // The text is trimmed first, so a designation of only spaces counts as empty.
    if (descricao_.designacaoObrigatoria && Designacao->text().trimmed().isEmpty()) {
        Recusar(Designacao);
        return;
    }
    try {
        // The dialog closes only when Gravar returns true. A duplicate leaves it open for
        // correction; when the user declines to re-add, Gravar has already rejected.
        if (Gravar(*chave))
            accept();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

// True when the record was written (or the user chose not to add it again).
bool fTbDialogoBase::Gravar(const QVariant& chave)
{
    // The key is set only when adding, so an edit never rewrites the key column. The designation
    // is saved trimmed, and the member's fields are written last.
    const auto campos = [&](db::Recordset& rs) {
        if (rs.editMode() == db::Recordset::EditMode::Add)
            rs.setValue(descricao_.chave, chave);
        rs.setValue(descricao_.campoDesignacao, Designacao->text().trimmed());
        GravarMembro(rs);
    };
    using TabelaCodigos::Gravacao;
    Gravacao feito = TabelaCodigos::Gravar(*DN, Arranque::DBase(), descricao_.tabela, descricao_.chave, chave,
                                           ModoNovo, campos);
    if (feito == Gravacao::NaoExiste) {
        // Asked outside the write transaction, which Gravar has closed.
        if (msg::MsgBox(descricao_.mensagemNaoExiste + "\r\n\r\nPretende abrir como Novo?",
                        msg::YesNo | descricao_.iconeNaoExiste, "Registo Não Existe")
            != msg::Answer::Yes) {
            reject();
            return false;
        }
        // The retry passes true itself; ModoNovo follows so that, if the retry meets a duplicate,
        // a later Confirmar reads the key from the boxes.
        ModoNovo = true;
        feito = TabelaCodigos::Gravar(*DN, Arranque::DBase(), descricao_.tabela, descricao_.chave, chave, true,
                                      campos);
    }
    // The duplicate message is shown and the dialog stays open with the typed values.
    if (feito == Gravacao::Existe) {
        msg::MsgBox(descricao_.mensagemDuplicado, msg::Exclamation, "Registo Já Existe");
        return false;
    }
    ModoNovo = false;
    return true;
}

// accept, reject and the close button all end here, so the position is saved on every way out.
void fTbDialogoBase::done(int resultado)
{
    TabelaCodigos::GravarLugar(this);
    QDialog::done(resultado);
}

// The code box takes at most 5 characters and starts locked. The code and designation rows come
// first; subclasses add their rows after these and before Concluir.
fTbDialogo::fTbDialogo(Descricao descricao, QWidget* parent, qint16 piso)
    : fTbDialogoBase(std::move(descricao), parent), piso_(piso)
{
    Codigo = named<QLineEdit>(this, "Codigo", "0");
    Codigo->setAlignment(Qt::AlignRight);
    Codigo->setMaxLength(5);
    Codigo->setFixedWidth(Twips::px(1000));
    TrancarCaixa(Codigo, true);
    SeleccionarAoEntrar(Codigo);
    AdicionarLinha("Código:", Codigo);
    AdicionarLinha(fTbDialogoBase::descricao().rotuloDesignacao, Designacao);
}

QWidget* fTbDialogo::PrepararChave(bool novo)
{
    TrancarCaixa(Codigo, !novo);
    // Only new mode proposes a code: ProximoCodigo is asked with the table and piso_, and edit
    // mode keeps the code MostrarChave wrote.
    if (novo)
        Codigo->setText(QString::number(TabelaCodigos::ProximoCodigo(Arranque::DBase(), fTbDialogoBase::descricao().tabela, piso_)));
    return Codigo;
}

void fTbDialogo::MostrarChave(const QVariant& chave)
{
    Codigo->setText(QString::number(chave.toLongLong()));
}

std::optional<QVariant> fTbDialogo::LerChave()
{
    // LerCodigo gives no value for text it does not accept, and the key is then refused in the
    // box. An accepted code is stored as a qint16.
    const std::optional<qint16> codigo = TabelaCodigos::LerCodigo(Codigo->text());
    if (!codigo) {
        Recusar(Codigo);
        return std::nullopt;
    }
    return QVariant(*codigo);
}

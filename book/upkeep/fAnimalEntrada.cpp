/*
 * Dialog that shows an animal's recorded entry data (guide, date, holding of origin) read-only
 * beside editable copies, and saves the copies through DadosEntrada. The constructor only builds
 * the widgets. The first show fills them from DadosEntrada::Ler using MyAuricular. Confirmar
 * gathers owner and holding from Identificacao, together with the new values, into an Alteracao
 * for DadosEntrada::Gravar. The window's place is restored on construction and saved on close.
 */
#include "book/upkeep/fAnimalEntrada.h"

#include "book/upkeep/DadosEntrada.h"
#include "book/upkeep/Identificacao.h"
#include "core/Mod_Geral_Texto.h"
#include "data/lookups/Relogio.h"
#include "masters/owners/DataComVisto.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using ui::named;

namespace {

// Builds one labelled box holding the three entry fields; it is called once for the original set
// and once for the new set, so both sides line up.
QGroupBox* quadro(QWidget* janela, const QString& titulo, QLineEdit* guia, DataComVisto* data, QLineEdit* origem)
{
    auto* q = new QGroupBox(titulo, janela);
    auto* f = new QFormLayout(q);
    f->addRow(QStringLiteral("Guia de Entrada:"), guia);
    f->addRow(QStringLiteral("Data de Entrada:"), data);
    f->addRow(QStringLiteral("Exploração de Origem:"), origem);
    return q;
}

}  // namespace

fAnimalEntrada::fAnimalEntrada(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fAnimalEntrada"));
    setWindowTitle(QStringLiteral("Dados de Entrada (Lanc.Iniciais)"));
    Auricular = named<QLineEdit>(this, "Auricular");
    Auricular->setReadOnly(true);
    identificacao = new Identificacao(QString(), this);
    GuiaEntrada = named<QLineEdit>(this, "GuiaEntrada");
    DtEntrada = named<DataComVisto>(this, "DtEntrada");
    ExpOrigem = named<QLineEdit>(this, "ExpOrigem");
    // The original guide and origin can be read but not typed into.
    for (QLineEdit* e : {GuiaEntrada, ExpOrigem})
        e->setReadOnly(true);
    DtEntrada->setEnabled(false);
    GuiaEntradaNew = named<QLineEdit>(this, "GuiaEntradaNew");
    DtEntradaNew = named<DataComVisto>(this, "DtEntradaNew");
    ExpOrigemNew = named<QLineEdit>(this, "ExpOrigemNew");
    for (QLineEdit* e : {GuiaEntradaNew, ExpOrigemNew})
        e->setMaxLength(10);
    chkRegisto = named<QCheckBox>(this, "chkRegisto", QStringLiteral("Efectuar Registo de Alterações"));
    bConfirmar = named<QPushButton>(this, "bConfirmar", QStringLiteral("&Confirmar"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    for (QPushButton* b : {bConfirmar, bSair})
        b->setAutoDefault(false);
    // Both date fields start with no date until the entry is read.
    for (DataComVisto* d : {DtEntrada, DtEntradaNew})
        d->Mostrar(QDate(), Relogio::Hoje());

    auto* animal = new QHBoxLayout;
    animal->addWidget(new QLabel(QStringLiteral("Auricular:"), this));
    animal->addWidget(Auricular, 1);
    auto* dados = new QHBoxLayout;
    dados->addWidget(quadro(this, QStringLiteral("Dados Originais:"), GuiaEntrada, DtEntrada, ExpOrigem));
    dados->addWidget(quadro(this, QStringLiteral("Alterar Para:"), GuiaEntradaNew, DtEntradaNew, ExpOrigemNew));
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(chkRegisto);
    baixo->addStretch(1);
    baixo->addWidget(bConfirmar);
    baixo->addWidget(bSair);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(animal);
    raiz->addWidget(identificacao);
    raiz->addLayout(dados);
    raiz->addLayout(baixo);

    connect(bConfirmar, &QPushButton::clicked, this, &fAnimalEntrada::Confirmar);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    LugarJanela::Restaurar(this);
}

void fAnimalEntrada::done(int resultado)
{
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

void fAnimalEntrada::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Loading happens only on the first show, so hiding and showing the dialog again keeps the
    // user's edits.
    if (!primeira_)
        return;
    primeira_ = false;
    if (MyAuricular.isEmpty()) {
        // With no ear tag there is nothing to load; the rejection is queued so the dialog closes
        // after the show event ends rather than inside it.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    carregar();
}

void fAnimalEntrada::carregar()
{
    Auricular->setText(MyAuricular);
    try {
        const std::optional<DadosEntrada::Entrada> e = DadosEntrada::Ler(MyAuricular);
        // When no entry exists for the animal, only its ear tag is shown and the new fields keep
        // their empty values.
        if (!e)
            return;
        identificacao->Preencher(e->Proprietario, e->Exploracao);
        // The new fields start as copies of the originals, so confirming without edits writes back
        // the same values.
        for (DataComVisto* d : {DtEntrada, DtEntradaNew})
            d->Mostrar(e->DtEntrada, Relogio::Hoje());
        GuiaEntrada->setText(e->GuiaEntrada);
        GuiaEntradaNew->setText(e->GuiaEntrada);
        ExpOrigem->setText(e->ExpOrigem);
        ExpOrigemNew->setText(e->ExpOrigem);
    } catch (const db::Error& erro) {
        // A read error is shown and leaves the fields as they were.
        TabelaCodigos::MostrarErro(erro);
    }
}

void fAnimalEntrada::Confirmar()
{
    DadosEntrada::Alteracao a;
    // Owner and holding come from the identification panel filled by carregar; text that is not a
    // number gives 0.
    a.Proprietario = identificacao->PropNumero->text().toInt();
    a.Exploracao = identificacao->ExpMarca->text();
    a.Auricular = MyAuricular;
    a.Registar = chkRegisto->isChecked();
    a.DtEntrada = DtEntradaNew->Valor();
    // Guide and origin are trimmed before saving; the date is taken exactly as the date field
    // returns it.
    a.GuiaEntrada = GuiaEntradaNew->text().trimmed();
    a.ExpOrigem = ExpOrigemNew->text().trimmed();
    if (msg::MsgBox("Confirma a alteração dos dados Iniciais lançados," + Mod_Geral::CrLf
                        + "e consequente alteração do respectivo Livro?",
                    msg::YesNo | msg::Question, "Alterar Dados de Entrada")
        != msg::Answer::Yes)
        return;
    // The busy cursor lasts until Gravar returns, and the dialog is not closed afterwards.
    const CursorOcupado ocupado;
    DadosEntrada::Gravar(a);
}

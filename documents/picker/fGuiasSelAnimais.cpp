/*
 * Picker window: the holding's details, a pen combo and a grid of animals backed by
 * ModeloSelAnimais. The user marks rows with space, double-click or the buttons, and Confirmar
 * emits Confirmou with the marked tags, up to nMarcacoes. A reading (LerAnimais) runs on first
 * show, on a pen change and after a mask from the filter dialog. While it runs the buttons are off
 * and Sair reads "Cancelar Leitura", and cancel or close requests only set flags that the reading
 * checks. Dispor lays everything out on each show and resize.
 */
#include "documents/picker/fGuiasSelAnimais.h"

#include "ui/AjustarColuna.h"
#include "ui/CursorOcupado.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ModeloCodigos.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "documents/picker/LeituraAnimais.h"
#include "documents/picker/ModeloSelAnimais.h"
#include "documents/picker/fGuiasSelAnimaisF.h"
#include "masters/animals/JanelasAnimal.h"
#include "masters/animals/clsFicAnimais.h"
#include "masters/pens/clsFicParques.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

using ui::named;
using ui::placed;
using Coluna = ModeloSelAnimais::Coluna;

namespace {

// Sair's caption during a reading; bSair_Click compares against it to tell a cancel from leaving.
const QString cancelarLeitura = QStringLiteral("Cancelar Leitura");

QLineEdit* caixaVisor(QWidget* pai, const char* nome)
{
    auto* caixa = named<QLineEdit>(pai, nome);
    caixa->setReadOnly(true);
    // Click focus only, so Tab passes over these display boxes.
    caixa->setFocusPolicy(Qt::ClickFocus);
    return caixa;
}

}  // namespace

fGuiasSelAnimais::fGuiasSelAnimais(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fGuiasSelAnimais"));
    setWindowTitle(QStringLiteral("Selecção de Animais"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    // Controls first, then the saved place, then column widths fitted to the empty grid.
    criarControlos();
    TabelaCodigos::RestaurarLugar(this);
    FormatarGrelha();
}

fGuiasSelAnimais::~fGuiasSelAnimais() = default;

void fGuiasSelAnimais::criarControlos()
{
    resize(Twips::px(9600), Twips::px(6600));
    // Buttons get their places later in Dispor.
    setMinimumSize(Twips::px(7410), Twips::px(4950));

    Frame1 = placed<QGroupBox>(this, "Frame1", Twips::rect(120, 60, 9360, 1200), QStringLiteral("Dados da Exploração:"));
    auto* dados = new QGridLayout(Frame1);
    dados->setContentsMargins(8, 4, 8, 4);
    dados->setVerticalSpacing(2);
    PropNumero = caixaVisor(Frame1, "PropNumero");
    PropNome = caixaVisor(Frame1, "PropNome");
    PropContribuinte = caixaVisor(Frame1, "PropContribuinte");
    ExpMarca = caixaVisor(Frame1, "ExpMarca");
    ExpDesignacao = caixaVisor(Frame1, "ExpDesignacao");
    ExpLocProducao = caixaVisor(Frame1, "ExpLocProducao");
    PropNumero->setAlignment(Qt::AlignRight);
    Parque = named<ComboNum>(Frame1, "Parque");
    // These field names match the columns selected in LerParques.
    Parque->setmCampoNumero(QStringLiteral("Numero"));
    Parque->setmCampoLista(QStringLiteral("Designacao"));
    bTbParques = named<QPushButton>(Frame1, "bTbParques");
    bTbParques->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    bTbParques->setToolTip(QStringLiteral("Ficheiro de Parques"));
    bTbParques->setAutoDefault(false);
    const QList<QPair<const char*, QString>> rotulos = {
        {"Label1", "Proprietário:"}, {"Label2", "Exploração:"}, {"Label3", "Parque:"}};
    for (int i = 0; i < rotulos.size(); ++i)
        dados->addWidget(named<QLabel>(Frame1, rotulos[i].first, rotulos[i].second), i, 0);
    dados->addWidget(PropNumero, 0, 1);
    dados->addWidget(PropNome, 0, 2);
    dados->addWidget(PropContribuinte, 0, 3);
    dados->addWidget(ExpMarca, 1, 1);
    dados->addWidget(ExpDesignacao, 1, 2);
    dados->addWidget(ExpLocProducao, 1, 3);
    dados->addWidget(Parque, 2, 1, 1, 2);
    dados->addWidget(bTbParques, 2, 3, Qt::AlignLeft);
    dados->setColumnStretch(2, 3);
    dados->setColumnStretch(3, 1);

    Grelha = placed<QTableView>(this, "Grelha", Twips::rect(120, 1380, 7860, 4500));
    Grelha->setToolTip(QStringLiteral("Clicke com a tecla direita para menu"));
    modelo_ = new ModeloSelAnimais(this);
    Grelha->setModel(modelo_);
    Grelha->verticalHeader()->hide();
    Grelha->verticalHeader()->setDefaultSectionSize(Grelha->fontMetrics().height() + 6);
    Grelha->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grelha->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grelha->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView* cabecalho = Grelha->horizontalHeader();
    cabecalho->setDefaultAlignment(Qt::AlignCenter);
    cabecalho->setSectionsMovable(true);
    // No indicator at first, so rows stay in the order read until a header is clicked.
    cabecalho->setSortIndicator(-1, Qt::AscendingOrder);
    cabecalho->setSectionResizeMode(Coluna::Seleccao, QHeaderView::Fixed);
    // A header click calls ModeloSelAnimais::sort, which reorders the rows themselves.
    Grelha->setSortingEnabled(true);
    // The filter catches the space key on the grid; see eventFilter.
    Grelha->installEventFilter(this);
    // The mark column stays first.
    connect(cabecalho, &QHeaderView::sectionMoved, this, [cabecalho] {
        if (cabecalho->visualIndex(Coluna::Seleccao) != 0)
            cabecalho->moveSection(cabecalho->visualIndex(Coluna::Seleccao), 0);
    });

    const int x = Twips::px(8100);
    // Every button starts on the same geometry, and Dispor moves each one.
    bMarcar = placed<QPushButton>(this, "bMarcar", QRect(x, 0, Twips::px(1320), Twips::px(330)), "Marcar Todos");
    bDesmarcar = placed<QPushButton>(this, "bDesmarcar", bMarcar->geometry(), "Desmarcar Todos");
    bSeleccao = placed<QPushButton>(this, "bSeleccao", bMarcar->geometry(), "Marcar Seleccão");
    bSeleccaoD = placed<QPushButton>(this, "bSeleccaoD", bMarcar->geometry(), "Desm. Seleccão");
    bFiltrar = placed<QPushButton>(this, "bFiltrar", bMarcar->geometry(), "Filtrar Animais");
    bConfirmar = placed<QPushButton>(this, "bConfirmar", bMarcar->geometry(), "&Confirmar");
    bSair = placed<QPushButton>(this, "bSair", bMarcar->geometry(), "&Sair");
    // One column of buttons, as wide as the widest caption needs.
    const QList<QPushButton*> botoes = {bMarcar, bDesmarcar, bSeleccao, bSeleccaoD, bFiltrar, bConfirmar, bSair};
    // Starting from bMarcar's width means no button is narrower than 1320 twips.
    int largura = bMarcar->width();
    for (QPushButton* b : botoes)
        largura = std::max(largura, b->sizeHint().width());
    for (QPushButton* b : botoes) {
        b->setAutoDefault(false);
        b->resize(largura, b->height());
    }

    Estado = named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    registos = Mod_Geral::PainelEstado(Estado, "registos", QStringLiteral("Registos: 0"));
    marcados = Mod_Geral::PainelEstado(Estado, "marcados", QStringLiteral("Marcados: 0"));
    filtro = Mod_Geral::PainelEstado(Estado, "filtro", QString());
    filtro->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(16));
    filtro->setToolTip(QStringLiteral("Filtrado"));
    filtro->hide();
    Estado->addWidget(registos, 2);
    Estado->addWidget(marcados, 1);
    Estado->addWidget(filtro);
    // A progress bar in percent, hidden until a reading; MostrarFita puts it in the status bar
    // beside the marks panel.
    Fita = named<QProgressBar>(this, "Fita");
    Fita->setRange(0, 100);
    Fita->setTextVisible(false);
    Fita->hide();

    mnu = named<QMenu>(this, "mnu");
    mnu_FichaAnimal = mnu->addAction(QStringLiteral("Ficha do Animal"));
    mnu_Arvore = mnu->addAction(QStringLiteral("Árvore Genealógica"));
    mnu_Descendencia = mnu->addAction(QStringLiteral("Descendência"));
    mnu_FichaAnimal->setObjectName(QStringLiteral("mnu_FichaAnimal"));
    mnu_Arvore->setObjectName(QStringLiteral("mnu_Arvore"));
    mnu_Descendencia->setObjectName(QStringLiteral("mnu_Descendencia"));
    // Wraps an opener into a slot that uses the current row's trimmed tag and does nothing when
    // there is no current row.
    const auto abrir = [this](std::function<void(const QString&, QWidget*)> opener) {
        return [this, opener] {
            const QString auricular = auricularActual();
            if (!auricular.isEmpty())
                opener(auricular, this);
        };
    };
    connect(mnu_FichaAnimal, &QAction::triggered, this, abrir(&fGuiasSelAnimais::AbrirFicha));
    connect(mnu_Arvore, &QAction::triggered, this, abrir(JanelasAnimal::AbrirArvore));
    connect(mnu_Descendencia, &QAction::triggered, this, abrir(JanelasAnimal::ListarDescendencia));
    // The grid and its header show the same menu at the point clicked.
    for (QWidget* w : {static_cast<QWidget*>(Grelha), static_cast<QWidget*>(cabecalho)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& ponto) { mnu->popup(w->mapToGlobal(ponto)); });
    }

    connect(Grelha, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            AlternarActual();
    });
    connect(bMarcar, &QPushButton::clicked, this, &fGuiasSelAnimais::bMarcar_Click);
    connect(bDesmarcar, &QPushButton::clicked, this, &fGuiasSelAnimais::bDesmarcar_Click);
    connect(bSeleccao, &QPushButton::clicked, this, &fGuiasSelAnimais::bSeleccao_Click);
    connect(bSeleccaoD, &QPushButton::clicked, this, &fGuiasSelAnimais::bSeleccaoD_Click);
    connect(bFiltrar, &QPushButton::clicked, this, &fGuiasSelAnimais::bFiltrar_Click);
    connect(bConfirmar, &QPushButton::clicked, this, &fGuiasSelAnimais::bConfirmar_Click);
    connect(bSair, &QPushButton::clicked, this, &fGuiasSelAnimais::bSair_Click);
    connect(bTbParques, &QPushButton::clicked, this, &fGuiasSelAnimais::bTbParques_Click);
    connect(Parque, &ComboNum::mValorAlterou, this, [this](qint32& novo, qint32& ultimo, const QVariant&) {
        // A pen change reads with no mask, so picking a pen drops any filter.
        if (novo != ultimo)
            LerAnimais(novo, QString());
    });
}

void fGuiasSelAnimais::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // The minimum size and layout are reapplied on every show; the block below runs only on the
    // first.
    setMinimumSize(Twips::px(7410), Twips::px(4950));
    Dispor();
    if (!primeiraActivacao_)
        return;
    // The first reading runs once the window is up, so the user sees it
    // and can cancel it.
    QTimer::singleShot(0, this, [this] {
        // A database error here is shown, and the reading below still goes ahead.
        try {
            PropNumero->setText(QString::number(nProprietario));
            PropNome->setText(Mod_Data::NomeDoProprietario(nProprietario));
            PropContribuinte->setText(Mod_Data::ContribuinteDoProprietario(nProprietario));
            ExpMarca->setText(sExploracao);
            ExpDesignacao->setText(Mod_Data::DesignacaoDaExploracao(nProprietario, sExploracao));
            ExpLocProducao->setText(Mod_Data::LocProducaoDaExploracao(nProprietario, sExploracao));
            LerParques();
        } catch (const db::Error& erro) {
            TabelaCodigos::MostrarErro(erro);
        }
        // For 0 or less, every pen is read at once. Otherwise the number goes to the combo, and
        // the reading is left to its mValorAlterou handler.
        if (nParque <= 0)
            LerAnimais(nParque, QString());
        else
            Parque->setmValorNumero(nParque);
        primeiraActivacao_ = false;
    });
}

void fGuiasSelAnimais::FormatarGrelha()
{
    // Updates stay off while the model empties and columns fit, so the grid does not redraw in
    // between.
    Grelha->setUpdatesEnabled(false);
    Grelha->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    modelo_->Limpar();
    Grelha->resizeColumnsToContents();
    for (int c = Coluna::Auricular; c < Coluna::Colunas; ++c)
        Grelha->setColumnWidth(c, Grelha->columnWidth(c) + Twips::px(100));
    Grelha->setColumnWidth(Coluna::Seleccao, Twips::px(350));
    Grelha->setUpdatesEnabled(true);
}

void fGuiasSelAnimais::LerParques()
{
    // Can throw db::Error, and each caller catches it.
    Parque->setmRecordSet(ModeloCodigos::daConsulta(
        Arranque::DBase().connection(),
        QStringLiteral("SELECT Numero, Designacao FROM Parques WHERE Proprietario = ? AND Exploracao = ? "
                       "ORDER BY Designacao"),
        {nProprietario, sExploracao}));
}

void fGuiasSelAnimais::LerAnimais(qint32 parque, const QString& mascara)
{
    // A second reading never starts inside one that is already running.
    if (emLeitura_)
        return;
    const CursorOcupado cursor;
    emLeitura_ = true;
    ActivarBotoes(false);
    cancelar_ = false;
    Fita->setValue(0);
    MostrarFita(true);
    FormatarGrelha();
    marcados->setText(QStringLiteral("Marcados: 0"));
    repaint();
    // The Parque column is hidden when a single pen is listed.
    Grelha->setColumnHidden(Coluna::Parque, parque > 0);

    std::unique_ptr<LeituraAnimais> leitura;
    // On a database error the reading stays null, total is 0 and the grid stays empty.
    try {
        leitura = std::make_unique<LeituraAnimais>(nProprietario, sExploracao, parque, mascara);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    // The filter icon shows only when the reading worked and the mask really filters, so an empty
    // mask or "*" hides it.
    filtro->setVisible(leitura && LeituraAnimais::ComMascara(mascara));
    const int total = leitura ? leitura->Total() : 0;
    if (leitura)
        modelo_->Receber(leitura->Tomar());
    // The first row shows at once with the progress, and the window's
    // events go through, so the user can still stop there; then the rest.
    int lidos = std::min(total, 1);
    if (lidos > 0) {
        Fita->setValue(lidos * 100 / total);
        modelo_->Mostrar(lidos);
        Grelha->setUpdatesEnabled(true);
        Grelha->repaint();
        Grelha->setUpdatesEnabled(false);
        registos->setText(QStringLiteral("Registos Lidos: %1 de %2").arg(lidos).arg(total));
        // A click on "Cancelar Leitura" or a close request can land here and set cancelar_, and
        // then only the first row is kept.
        QApplication::processEvents();
        if (!cancelar_)
            lidos = total;
    }
    modelo_->Mostrar(lidos);
    // After a cancel the animals that were never shown are dropped, so marks and sorting cover
    // only what the grid holds.
    modelo_->LargarOcultos();
    for (int c = Coluna::Auricular; c < Coluna::Colunas; ++c) {
        const auto comprimento = [this, c](int linha) { return modelo_->Comprimento(linha, c); };
        // Widths come from Comprimento, so thousands of rows are measured without formatting their
        // cells.
        Grelha->setColumnWidth(c, ui::larguraAjustada(Grelha, c, comprimento) + Twips::px(100));
    }
    Grelha->setUpdatesEnabled(true);
    MostrarFita(false);
    // "Registos: 250" when every row is shown, or "Registos: 1 de 250" after a cancel.
    registos->setText(lidos == total ? QStringLiteral("Registos: %1").arg(total)
                                     : QStringLiteral("Registos: %1 de %2").arg(lidos).arg(total));
    ActivarBotoes(true);
    emLeitura_ = false;
    // A close asked for during the reading is carried out only now that the grid is consistent.
    if (fecharNoFim_)
        QDialog::reject();
}

void fGuiasSelAnimais::ActivarBotoes(bool activar)
{
    bSair->setText(activar ? QStringLiteral("&Sair") : cancelarLeitura);
    // Sair stays enabled, because during a reading it is the cancel button.
    for (QPushButton* b : {bMarcar, bDesmarcar, bSeleccao, bSeleccaoD, bConfirmar, bFiltrar, bTbParques})
        b->setEnabled(activar);
    // Nothing may start a second reading inside this one.
    Parque->setEnabled(activar);
}

void fGuiasSelAnimais::MostrarFita(bool mostrar)
{
    // The bar takes its place in the status bar next to the marks panel, or leaves it.
    Mod_Geral::ColocarNoPainel(Fita, Estado, marcados, QFrame::Sunken, mostrar);
}

int fGuiasSelAnimais::ContarMarcados()
{
    // The panel text and the return value always come from the same count.
    const int n = modelo_->ContarMarcados();
    marcados->setText(QStringLiteral("Marcados: %1").arg(n));
    return n;
}

QString fGuiasSelAnimais::auricularActual() const
{
    const QModelIndex actual = Grelha->currentIndex();
    // Trimmed, as the opened windows take it; empty when no row is current.
    return actual.isValid() ? modelo_->Animal(actual.row()).Auricular.trimmed() : QString();
}

void fGuiasSelAnimais::AlternarActual()
{
    const QModelIndex actual = Grelha->currentIndex();
    if (!actual.isValid())
        return;
    modelo_->Alternar(actual.row());
    ContarMarcados();
}

void fGuiasSelAnimais::bMarcar_Click()
{
    modelo_->MarcarTodas(true);
    ContarMarcados();
}

void fGuiasSelAnimais::bDesmarcar_Click()
{
    modelo_->MarcarTodas(false);
    ContarMarcados();
}

void fGuiasSelAnimais::marcarSeleccao(bool marcar)
{
    // Selection is by whole rows, so each selected row is marked once.
    for (const QModelIndex& i : Grelha->selectionModel()->selectedRows())
        modelo_->Marcar(i.row(), marcar);
    ContarMarcados();
}

void fGuiasSelAnimais::bSeleccao_Click()
{
    marcarSeleccao(true);
}

void fGuiasSelAnimais::bSeleccaoD_Click()
{
    marcarSeleccao(false);
}

void fGuiasSelAnimais::bFiltrar_Click()
{
    fGuiasSelAnimaisF dialogo(this);
    // The dialog starts with no mask, whatever filter the grid has now.
    dialogo.FiltroOriginal = QString();
    // Closing the dialog without Terminou counts as cancelled.
    bool cancelado = true;
    QString mascara;
    connect(&dialogo, &fGuiasSelAnimaisF::Terminou, this, [&](bool c, const QString& f) {
        cancelado = c;
        mascara = f;
    });
    dialogo.exec();
    if (cancelado)
        return;
    // Lets the dialog leave the screen before the reading blocks.
    QApplication::processEvents();
    // The mask applies to the pen now in the combo.
    LerAnimais(Parque->mValorNumero(), mascara);
}

void fGuiasSelAnimais::bConfirmar_Click()
{
    // The count also refreshes the marks panel.
    const int n = ContarMarcados();
    if (n == 0) {
        msg::Beep();
        return;
    }
    // For example, with nMarcacoes at 5, six marks bring the message and nothing is emitted.
    if (n > nMarcacoes) {
        msg::MsgBox(QStringLiteral("Não deve marcar mais do que %1 animais...").arg(nMarcacoes),
                    msg::OKOnly | msg::Information, QStringLiteral("Número Máximo de Marcações"));
        return;
    }
    // The window does not close itself here; closing is left to whoever receives Confirmou.
    emit Confirmou(modelo_->Marcados());
}

void fGuiasSelAnimais::bSair_Click()
{
    // The caption tells the mode: during a reading this only asks the reading to stop.
    if (bSair->text().compare(cancelarLeitura, Qt::CaseInsensitive) == 0) {
        cancelar_ = true;
        return;
    }
    QDialog::reject();
}

// Esc and the close box come here. During a reading they stop it and defer the close to the end of
// LerAnimais.
void fGuiasSelAnimais::reject()
{
    if (emLeitura_) {
        cancelar_ = true;
        fecharNoFim_ = true;
        return;
    }
    QDialog::reject();
}

// A function of tag and owner, so it fits the same menu wrapper as the JanelasAnimal openers. It
// opens the record found by tag, not in new mode, and shows any database error.
void fGuiasSelAnimais::AbrirFicha(const QString& auricular, QWidget* dono)
{
    clsFicAnimais ficha;
    ficha.AnimaisValidos = false;
    ficha.BuscaAuricular = auricular;
    ficha.Metodo = 0;
    ficha.ModoNovo = false;
    try {
        ficha.Executar(false, dono);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void fGuiasSelAnimais::bTbParques_Click()
{
    clsFicParques parques;
    parques.Proprietario = nProprietario;
    parques.Exploracao = sExploracao;
    parques.BuscaParque = Parque->mValorNumero();
    // The pens may have changed in that window, so the list is read again afterwards.
    parques.Executar(this);
    try {
        LerParques();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
        // On an error the combo keeps its old list and value.
        return;
    }
    // Sets the number again after the list is replaced, so the combo shows that pen from the new
    // list.
    Parque->setmValorNumero(Parque->mValorNumero());
}

bool fGuiasSelAnimais::eventFilter(QObject* objecto, QEvent* evento)
{
    // Space toggles the current row's mark and is consumed, so the view never handles it.
    if (objecto == Grelha && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space) {
        AlternarActual();
        return true;
    }
    return QDialog::eventFilter(objecto, evento);
}

void fGuiasSelAnimais::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    Dispor();
}

void fGuiasSelAnimais::Dispor()
{
    // The grid's left edge is the margin used on every side.
    const int esquerda = Grelha->x();
    const int barra = Estado->sizeHint().height();
    Estado->setGeometry(0, height() - barra, width(), barra);
    // The grid fills what is left of the column of buttons and the status bar, with one margin
    // between them.
    Grelha->resize(width() - 3 * esquerda - bSair->width(), height() - Grelha->y() - barra - esquerda);
    Frame1->setGeometry(esquerda, Frame1->y(), width() - 2 * esquerda, Frame1->height());
    const int x = width() - bSair->width() - esquerda;
    // Sair lines up with the grid's bottom and Confirmar sits 30 twips above it.
    bSair->move(x, Grelha->y() + Grelha->height() - bSair->height());
    // The progress bar follows the status bar when it moves.
    if (Fita->isVisible())
        MostrarFita(true);
    bConfirmar->move(x, bSair->y() - bConfirmar->height() - Twips::px(30));
    int y = Grelha->y();
    for (QPushButton* b : {bMarcar, bDesmarcar, bSeleccao, bSeleccaoD}) {
        b->move(x, y);
        y += b->height() + Twips::px(30);
    }
    // The four marking buttons stack from the grid's top 30 twips apart, and Filtrar follows them
    // with a 70-twip gap.
    bFiltrar->move(x, y - Twips::px(30) + Twips::px(70));
}

void fGuiasSelAnimais::done(int resultado)
{
    // Every close path passes here, so the place is saved once per closing.
    TabelaCodigos::GravarLugar(this);
    QDialog::done(resultado);
}

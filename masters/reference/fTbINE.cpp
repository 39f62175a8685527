/*
 * Shows the territorial division as a tree: districts under a mainland or island root,
 * municipalities under districts, and parishes under municipalities. Registar tags each node with
 * its codes and level in item data roles and indexes it in nos_ by "district/municipality/parish",
 * which is how No finds it. The first show loads districts and municipalities with a progress bar,
 * then Posicionar opens on nDistOri, nConcOri and nFregOri. A municipality's parishes are read
 * only on its first expansion, replacing a placeholder child. The status bar shows the current
 * node's codes, and Copiar emits Copiou with them.
 */
#include "masters/reference/fTbINE.h"

#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "core/ProgramState.h"
#include "masters/reference/TabelaCodigos.h"
#include "masters/reference/Territorio.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>

using ui::named;

namespace {

// The codes a node carries, whole (parish codes run past 99).
enum Papel { PapelDistrito = Qt::UserRole, PapelConcelho, PapelFreguesia, PapelNivel };

// The placeholder child that makes a municipality expandable before its parishes are read.
const QString marcador = "...";

QString chave(int distrito, int concelho, int freguesia)
{
    // The codes are not padded: district 11, municipality 6 and no parish give "11/6/0", the key
    // that No(11, 6) looks up.
    return QString("%1/%2/%3").arg(distrito).arg(concelho).arg(freguesia);
}

QString doisAlgarismos(int codigo)
{
    // The width is a minimum: 7 gives "07", while 123 stays "123".
    return QString("%1").arg(codigo, 2, 10, QChar(u'0'));
}

// A top-level node in bold and in the given colour, expanded from the start.
QTreeWidgetItem* raiz(QTreeWidget* arvore, const QString& texto, const QColor& cor, QStyle::StandardPixmap icone)
{
    auto* no = new QTreeWidgetItem(arvore, {texto});
    QFont negrito = no->font(0);
    negrito.setBold(true);
    no->setFont(0, negrito);
    no->setForeground(0, cor);
    no->setIcon(0, arvore->style()->standardIcon(icone));
    no->setExpanded(true);
    return no;
}

}  // namespace

fTbINE::fTbINE(QWidget* parent) : QDialog(parent)
{
    setObjectName("fTbINE");
    setWindowTitle("Tabela de Divisão Territorial");
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    Lista = named<QTreeWidget>(this, "Lista");
    Lista->setHeaderHidden(true);
    bCopiar = named<QPushButton>(this, "bCopiar", "&Copiar >>");
    bSair = named<QPushButton>(this, "bSair", "&Sair");
    bCopiar->setAutoDefault(false);
    bSair->setAutoDefault(false);
    Estado = named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    painelDistrito = named<QLabel>(Estado, "distrito", "Distrito: 0");
    painelConcelho = named<QLabel>(Estado, "concelho", "Concelho: 0");
    painelFreguesia = named<QLabel>(Estado, "freguesia", "Freguesia: 0");
    painelFita = named<QLabel>(Estado, "fita", "");
    for (QLabel* painel : {painelDistrito, painelConcelho, painelFreguesia})
        Estado->addWidget(painel);
    // The stretch factor 1 gives the fourth panel all the width the three code panels leave.
    Estado->addWidget(painelFita, 1);
    Fita = named<QProgressBar>(this, "Fita");
    Fita->setRange(0, 100);
    Fita->setTextVisible(false);
    Fita->hide();

    connect(bCopiar, &QPushButton::clicked, this, &fTbINE::Copiar);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    // Expanding a municipality triggers the parish load, whether the user expands it or Posicionar
    // does.
    connect(Lista, &QTreeWidget::itemExpanded, this, &fTbINE::CarregarFreguesias);
    // A click shows the node's codes, and so does moving on from one; the
    // first current node a focused tree takes by itself does not.
    connect(Lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* no) { MostrarCodigos(no); });
    connect(Lista, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* no, QTreeWidgetItem* antes) {
        if (antes)
            MostrarCodigos(no);
    });

    setMinimumSize(Twips::px(4000), Twips::px(3000));
    resize(Twips::px(6000), Twips::px(7000));
    TabelaCodigos::RestaurarLugar(this);
}

// Roots and the placeholder carry no PapelDistrito data, which reads as 0, so only registered
// nodes with a positive district code pass.
bool fTbINE::ELugar(const QTreeWidgetItem* no)
{
    return no && no->data(0, PapelDistrito).toInt() > 0;
}

QTreeWidgetItem* fTbINE::No(int distrito, int concelho, int freguesia) const
{
    // QHash::value gives null for a key that was never registered; No(11) looks up "11/0/0", the
    // district node.
    return nos_.value(chave(distrito, concelho, freguesia));
}

void fTbINE::Registar(QTreeWidgetItem* no, int distrito, int concelho, int freguesia, char nivel)
{
    no->setData(0, PapelDistrito, distrito);
    no->setData(0, PapelConcelho, concelho);
    no->setData(0, PapelFreguesia, freguesia);
    // The level letter, 'D', 'C' or 'F', is what CarregarFreguesias checks to know a municipality.
    // Registering a key again replaces the earlier node in the index.
    no->setData(0, PapelNivel, QChar(nivel));
    nos_.insert(chave(distrito, concelho, freguesia), no);
}

void fTbINE::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!primeiraActivacao_)
        return;
    primeiraActivacao_ = false;
    // repaint draws the dialog before the load, which blocks until all districts and
    // municipalities have been read.
    repaint();
    CarregarArvore();
    Posicionar();
}

// Districts and municipalities at once, with the progress bar; parishes wait
// for their municipality's first expansion behind "...".
void fTbINE::CarregarArvore()
{
    Lista->clear();
    // QTreeWidget::clear deletes the items, so the index is cleared with it to avoid pointers to
    // deleted nodes.
    nos_.clear();
    Fita->setValue(0);
    Mod_Geral::ColocarNoPainel(Fita, Estado, painelFita, QFrame::Sunken, true);
    QTreeWidgetItem* continente = raiz(Lista, "Portugal Continental", Qt::blue, QStyle::SP_DriveHDIcon);
    QTreeWidgetItem* ilhas = raiz(Lista, "Portugal Insular", Qt::red, QStyle::SP_DriveNetIcon);
    const QIcon distrito = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon concelho = style()->standardIcon(QStyle::SP_DirOpenIcon);
    try {
        const QList<Territorio::Lugar> distritos = Territorio::Distritos(Arranque::DBase());
        for (qsizetype i = 0; i < distritos.size(); ++i) {
            const Territorio::Lugar& d = distritos[i];
            // Territorio::Insular decides which root the district hangs under.
            auto* noDistrito = new QTreeWidgetItem(Territorio::Insular(d.codigo) ? ilhas : continente, {d.nome});
            noDistrito->setIcon(0, distrito);
            Registar(noDistrito, d.codigo, 0, 0, 'D');
            for (const Territorio::Lugar& c : Territorio::Concelhos(Arranque::DBase(), d.codigo)) {
                auto* noConcelho = new QTreeWidgetItem(noDistrito, {c.nome});
                noConcelho->setIcon(0, concelho);
                Registar(noConcelho, d.codigo, c.codigo, 0, 'C');
                new QTreeWidgetItem(noConcelho, {marcador});
            }
            // For example, with 18 districts the bar reads 9 * 100 / 18 = 50 after the ninth.
            Fita->setValue(static_cast<int>((i + 1) * 100 / distritos.size()));
        }
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    continente->setExpanded(true);
    ilhas->setExpanded(true);
    Mod_Geral::ColocarNoPainel(Fita, Estado, painelFita, QFrame::Sunken, false);
}

void fTbINE::CarregarFreguesias(QTreeWidgetItem* concelho)
{
    // Only a municipality whose first child is still the placeholder goes on, so later expansions
    // do nothing. The ELugar test keeps a real parish named "..." from passing for the
    // placeholder.
    if (concelho->data(0, PapelNivel).toChar() != u'C' || concelho->childCount() == 0
        || concelho->child(0)->text(0) != marcador || ELugar(concelho->child(0)))
        return;
    // takeChild detaches the placeholder and delete frees it. A municipality with no parishes is
    // left with no children.
    delete concelho->takeChild(0);
    const int distrito = concelho->data(0, PapelDistrito).toInt();
    const int codigo = concelho->data(0, PapelConcelho).toInt();
    const QIcon freguesia = style()->standardIcon(QStyle::SP_FileIcon);
    try {
        for (const Territorio::Lugar& f : Territorio::Freguesias(Arranque::DBase(), distrito, codigo)) {
            auto* no = new QTreeWidgetItem(concelho, {f.nome});
            no->setIcon(0, freguesia);
            Registar(no, distrito, codigo, f.codigo, 'F');
        }
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

// A code that matches no node is passed over, and the levels below it fail
// the same way.
void fTbINE::Posicionar()
{
    // Each level is selected in turn, so the deepest one found stays current. Expanding the
    // municipality loads its parishes before the parish node is looked up.
    if (nDistOri <= 0)
        return;
    const auto seleccionar = [this](QTreeWidgetItem* no) {
        if (!no)
            return;
        Lista->setCurrentItem(no);
        Lista->scrollToItem(no);
        no->setExpanded(true);
    };
    seleccionar(No(nDistOri));
    if (nConcOri > 0) {
        seleccionar(No(nDistOri, nConcOri));
        if (nFregOri > 0)
            seleccionar(No(nDistOri, nConcOri, nFregOri));
    }
    // When nothing matched, the focus and the code panels stay as they were.
    if (!Lista->currentItem())
        return;
    Lista->setFocus();
    // This call is needed because the currentItemChanged handler ignores the first current node,
    // whose previous node is null.
    MostrarCodigos(Lista->currentItem());
}

void fTbINE::MostrarCodigos(const QTreeWidgetItem* no)
{
    const bool lugar = ELugar(no);
    // A node that is not a place leaves all three codes blank.
    const auto parte = [&](int papel) { return lugar ? doisAlgarismos(no->data(0, papel).toInt()) : QString(); };
    painelDistrito->setText("Distrito: " + parte(PapelDistrito) + " ");
    painelConcelho->setText("Concelho: " + parte(PapelConcelho) + " ");
    painelFreguesia->setText("Freguesia: " + parte(PapelFreguesia) + " ");
}

// A root or the placeholder only beeps. A district emits its own code with 0 for the levels below,
// for example (11, 0, 0). The dialog stays open after copying.
void fTbINE::Copiar()
{
    const QTreeWidgetItem* no = Lista->currentItem();
    if (!ELugar(no)) {
        msg::Beep();
        return;
    }
    emit Copiou(no->data(0, PapelDistrito).toInt(), no->data(0, PapelConcelho).toInt(),
                no->data(0, PapelFreguesia).toInt());
}

void fTbINE::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Dispor();
}

void fTbINE::Dispor()
{
    // The status bar sits along the bottom, and the list fills the rest inside the margins,
    // leaving Twips::px(650) for the buttons. Sair is aligned to the list's right edge, and Copiar
    // sits Twips::px(45) to its left.
    const int margem = Twips::px(120);
    const int alturaEstado = Estado->sizeHint().height();
    Estado->setGeometry(0, height() - alturaEstado, width(), alturaEstado);
    const int altura = Twips::px(375);
    const int largura = Twips::px(1215);
    Lista->setGeometry(margem, margem, std::max(0, width() - 2 * margem),
                       std::max(0, height() - alturaEstado - Twips::px(650) - 2 * margem));
    const int topo = height() - alturaEstado - Twips::px(100) - altura;
    bSair->setGeometry(Lista->geometry().right() + 1 - largura, topo, largura, altura);
    bCopiar->setGeometry(bSair->x() - Twips::px(45) - largura, topo, largura, altura);
    if (Fita->isVisible())
        Mod_Geral::ColocarNoPainel(Fita, Estado, painelFita, QFrame::Sunken, true);
}

void fTbINE::done(int resultado)
{
    // Every way out passes through done, so the window's place is saved for RestaurarLugar.
    TabelaCodigos::GravarLugar(this);
    QDialog::done(resultado);
}

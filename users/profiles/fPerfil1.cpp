/*
 * A dialog that shows the main window's menu tree as a grid, in which one profile's rights on each
 * entry are granted, revoked and given a level, then saved. The constructor sets up the grid,
 * reads the menu bar of JanelaPrincipal into rows (titles carry Acede "2"), and tags each row with
 * its command name and whether that command has levels. The first show loads the stored rights of
 * the profile numbered in Numero. Double-clicking the Menu column, pressing Space, and the
 * mark-all buttons change rows through Conceder. Gravar sends every row to
 * GravacaoPerfis::GravarDireitos. The hidden Comando and Acede columns and the Nivel column's
 * UserRole value hold the state that saving reads.
 */
#include "users/profiles/fPerfil1.h"

#include "ui/LimitarTamanho.h"
#include "ui/CursorOcupado.h"
#include "ui/JanelaPrincipal.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "ui/Vistos.h"
#include "core/ProgramState.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Perfis.h"
#include "platform/db/Statement.h"
#include "users/MensagensUtilizadores.h"
#include "users/RotuloCampo.h"
#include "users/profiles/GravacaoPerfis.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>

using ui::placed;

namespace {

const QString tituloGravacao = QStringLiteral("Gravação de Perfil");
const QStringList niveis = {QStringLiteral("Consulta"), QStringLiteral("Adição/Rectificação"), QStringLiteral("Totais")};
// A custom data role on the Manutencao column that records whether the row's command has levels.
constexpr int temNiveis = Qt::UserRole + 1;

// Draws a 13-pixel picture in code: a small circle with a diagonal stroke and a short crossing
// stroke. It is shown in the Manutencao column of commands that have levels.
QPixmap chave()
{
    QPixmap imagem(13, 13);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setPen(QPen(QColor(160, 120, 0), 2));
    p.drawEllipse(1, 1, 5, 5);
    p.drawLine(5, 5, 11, 11);
    p.drawLine(9, 9, 11, 7);
    return imagem;
}

// The hidden labels serve only to hold pictures, which the grid later reads back through pixmap().
QLabel* imagemOculta(QWidget* dono, const char* nome, const QPixmap& imagem)
{
    auto* label = ui::named<QLabel>(dono, nome);
    label->setPixmap(imagem);
    label->hide();
    return label;
}

// The level of a granted command with levels, chosen from the value list.
class DelegadoNivel : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // The combo box's index is the level itself: 0 Consulta, 1 Adição/Rectificação, 2 Totais.
        auto* lista = new QComboBox(pai);
        lista->addItems(niveis);
        return lista;
    }
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override
    {
        static_cast<QComboBox*>(editor)->setCurrentIndex(indice.data(Qt::UserRole).toInt());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override
    {
        const int nivel = static_cast<QComboBox*>(editor)->currentIndex();
        // The number is stored in UserRole and the name in DisplayRole, so saving reads the number
        // and never parses the text.
        modelo->setData(indice, nivel, Qt::UserRole);
        modelo->setData(indice, niveis.value(nivel), Qt::DisplayRole);
    }
};

void mostrarNivel(QTreeWidgetItem* linha, const QVariant& nivel)
{
    linha->setData(fPerfil1::Nivel, Qt::UserRole, nivel);
    // A Null level clears both the stored number and the shown text.
    linha->setText(fPerfil1::Nivel, nivel.isNull() ? QString() : niveis.value(nivel.toInt()));
}

bool eTitulo(const QTreeWidgetItem* linha)
{
    return linha->text(fPerfil1::Acede) == QLatin1String("2");
}

bool comNiveis(const QTreeWidgetItem* linha)
{
    return linha->data(fPerfil1::Manutencao, temNiveis).toBool();
}

}  // namespace

fPerfil1::fPerfil1(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fPerfil1"));
    setWindowTitle(QStringLiteral("Definições de Perfil"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    criarControlos();
    connect(bMarcar, &QPushButton::clicked, this, &fPerfil1::bMarcar_Click);
    connect(bDesmarcar, &QPushButton::clicked, this, &fPerfil1::bDesmarcar_Click);
    connect(bGravar, &QPushButton::clicked, this, &fPerfil1::GravarDireitos);
    connect(bSair, &QPushButton::clicked, this, &fPerfil1::accept);
    // Only a double-click on the Menu column toggles the right. Double-clicking the Nivel column
    // is left to the editor's triggers.
    connect(Grelha, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int coluna) {
        if (coluna == Menu)
            Alternar();
    });
    LugarJanela::Restaurar(this);
    // The order matters: the grid is cleared and given its columns before LerMenus adds rows, and
    // AssociarComandos needs those rows. Columns are sized last, to fit the content.
    ConfigurarGrelha();
    LerMenus();
    AssociarComandos();
    for (int c = 0; c < Grelha->columnCount(); ++c)
        Grelha->resizeColumnToContents(c);
}

void fPerfil1::criarControlos()
{
    resize(Twips::px(7020), Twips::px(4500));
    LimitarTamanho();
    auto* rotulo = placed<QLabel>(this, "Label1", Twips::rect(225, 360, 450, 240), QStringLiteral("Perfil:"));
    Numero = placed<QLineEdit>(this, "Numero", Twips::rect(675, 315, 780, 285));
    RotuloCampo::ajustar(rotulo, Numero);
    Numero->setAlignment(Qt::AlignRight);
    Perfil = placed<QLineEdit>(this, "Perfil", Twips::rect(1455, 315, 5145, 285));
    for (QLineEdit* caixa : {Numero, Perfil}) {
        // Both boxes only show the profile. Their background takes the button colour so they read
        // as not editable.
        caixa->setReadOnly(true);
        QPalette cores = caixa->palette();
        cores.setColor(QPalette::Base, palette().color(QPalette::Button));
        caixa->setPalette(cores);
    }
    Grelha = placed<QTreeWidget>(this, "Grelha", Twips::rect(225, 720, 6405, 2670));
    // The filter exists so that Space in the grid toggles the current row.
    Grelha->installEventFilter(this);
    bMarcar = placed<QPushButton>(this, "bMarcar", Twips::rect(225, 3600, 1500, 330), QStringLiteral("Marcar Todos"));
    bDesmarcar = placed<QPushButton>(this, "bDesmarcar", Twips::rect(1710, 3600, 1500, 330), QStringLiteral("Desmarcar Todos"));
    bGravar = placed<QPushButton>(this, "bGravar", Twips::rect(3645, 3600, 1500, 330), QStringLiteral("&Gravar"));
    bSair = placed<QPushButton>(this, "bSair", Twips::rect(5175, 3600, 1500, 330), QStringLiteral("&Sair"));
    for (QPushButton* b : {bMarcar, bDesmarcar, bGravar, bSair})
        b->setAutoDefault(false);
    Estado = ui::named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    Visto0 = imagemOculta(this, "Visto0", Vistos::Visto0());
    Visto1 = imagemOculta(this, "Visto1", Vistos::Visto1());
    Visto1L = imagemOculta(this, "Visto1L", Vistos::Visto1L());
    Image1 = imagemOculta(this, "Image1", chave());
}

void fPerfil1::LimitarTamanho()
{
    // Passes the dialog and a size in twips to ui::LimitarTamanho. It runs both when the controls
    // are built and on every show.
    ui::LimitarTamanho(this, 6705, 3315);
}

void fPerfil1::ConfigurarGrelha()
{
    Grelha->setUpdatesEnabled(false);
    Grelha->clear();
    Grelha->setColumnCount(5);
    Grelha->setHeaderLabels({QStringLiteral("Menu"), QStringLiteral(" "), QStringLiteral("Direitos de Acesso"),
                             QStringLiteral("Comando"), QStringLiteral("Acede")});
    Grelha->header()->setDefaultAlignment(Qt::AlignCenter);
    Grelha->header()->setSectionsClickable(false);
    Grelha->header()->setSectionResizeMode(Manutencao, QHeaderView::Fixed);
    Grelha->setColumnHidden(Comando, true);
    Grelha->setColumnHidden(Acede, true);
    Grelha->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grelha->setSelectionMode(QAbstractItemView::SingleSelection);
    // A level is edited by clicking an already selected cell or with the edit key. Conceder
    // decides which rows are editable at all.
    Grelha->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    Grelha->setItemDelegateForColumn(Nivel, new DelegadoNivel(Grelha));
    Grelha->setUpdatesEnabled(true);
}

void fPerfil1::LerMenus()
{
    const QMainWindow* principal = JanelaPrincipal::Janela();
    if (!principal)
        return;
    for (QAction* titulo : principal->menuBar()->actions()) {
        // Separators, hidden entries and entries with no text get no row. The '&' accelerator
        // markers are removed from the shown text.
        if (titulo->isSeparator() || !titulo->isVisible() || titulo->text().isEmpty())
            continue;
        auto* linha = new QTreeWidgetItem(Grelha);
        linha->setText(Menu, titulo->text().remove('&'));
        linha->setIcon(Menu, Visto1L->pixmap());
        // Top-level rows are menu titles: they have the Visto1L picture and Acede "2", which
        // eTitulo checks and which toggling and the mark-all buttons leave alone.
        linha->setText(Acede, QStringLiteral("2"));
        linha->setData(Comando, Qt::UserRole, JanelaPrincipal::NomeEntrada(titulo));
        if (titulo->menu())
            LerSubMenu(linha, titulo->menu()->actions());
    }
    Grelha->expandAll();
}

void fPerfil1::LerSubMenu(QTreeWidgetItem* pai, const QList<QAction*>& entradas)
{
    for (QAction* entrada : entradas) {
        if (entrada->isSeparator() || !entrada->isVisible() || entrada->text().isEmpty())
            continue;
        auto* linha = new QTreeWidgetItem(pai);
        linha->setText(Menu, entrada->text().remove('&'));
        // Entries start with the not-granted picture and an empty Acede. A command with no stored
        // right therefore stays not granted and is saved as 0.
        linha->setIcon(Menu, Visto0->pixmap());
        linha->setData(Comando, Qt::UserRole, JanelaPrincipal::NomeEntrada(entrada));
        if (entrada->menu())
            LerSubMenu(linha, entrada->menu()->actions());
    }
}

// Each row is named after its own menu entry, never by its position.
void fPerfil1::AssociarComandos()
{
    for (QTreeWidgetItem* linha : Linhas()) {
        // The name stored by LerMenus is copied into the hidden Comando column's text, which is
        // what CarregarDireitos matches against and GravarDireitos saves.
        const QString comando = linha->data(Comando, Qt::UserRole).toString();
        linha->setText(Comando, comando);
        const bool niveisComando = Mod_Data::ComandoTemNiveis(comando);
        linha->setData(Manutencao, temNiveis, niveisComando);
        if (niveisComando)
            linha->setIcon(Manutencao, Image1->pixmap());
        linha->setTextAlignment(Manutencao, Qt::AlignCenter);
    }
}

QList<QTreeWidgetItem*> fPerfil1::Linhas() const
{
    QList<QTreeWidgetItem*> linhas;
    for (QTreeWidgetItemIterator it(Grelha); *it; ++it)
        linhas.append(*it);
    return linhas;
}

void fPerfil1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    LimitarTamanho();
    // Rights are loaded only on the first show, so edits survive the dialog being hidden and shown
    // again. Numero must therefore hold the profile number before the dialog is first shown.
    if (primeiraActivacao_) {
        primeiraActivacao_ = false;
        CarregarDireitos(qint16(Leitura::numeroPorTexto(Numero->text())));
    }
}

void fPerfil1::CarregarDireitos(qint16 numero)
{
    // CursorOcupado is held for the rest of the method, while the rights are read.
    const CursorOcupado cursor;
    const db::Database& users = Arranque::DBUsers();
    db::Statement rows(users.connection(), QStringLiteral("SELECT Comando, Acede, Nivel FROM %1 WHERE Perfil = ? ORDER BY Comando")
                                               .arg(users.qualify(QStringLiteral("Perfis1"))));
    rows.bind(1, numero);
    const QList<QTreeWidgetItem*> linhas = Linhas();
    while (rows.step()) {
        const QString comando = rows.value(0).toString();
        // Names are matched without regard to case. A stored command with no matching row, or one
        // that matches a top-level title, is skipped.
        const auto linha = std::find_if(linhas.begin(), linhas.end(), [&](const QTreeWidgetItem* l) {
            return l->text(Comando).compare(comando, Qt::CaseInsensitive) == 0;
        });
        if (linha == linhas.end() || !(*linha)->parent())
            continue;
        const double acede = Leitura::numeroPorTexto(rows.value(1));
        // Only values of 1 and 0 change a row. Any other value leaves the row as the menu read
        // built it.
        if (acede == 1) {
            Conceder(*linha, true);
            // The stored level is kept only for commands with levels. Other rows get a Null level
            // and show nothing.
            mostrarNivel(*linha, comNiveis(*linha) ? QVariant(int(Leitura::numeroPorTexto(rows.value(2)))) : QVariant());
        } else if (acede == 0) {
            Conceder(*linha, false);
        }
    }
}

// The row's picture, mark and level as granted or not; a level is
// editable only on a granted row with levels.
void fPerfil1::Conceder(QTreeWidgetItem* linha, bool concedido)
{
    linha->setIcon(Menu, (concedido ? Visto1 : Visto0)->pixmap());
    linha->setText(Acede, concedido ? QStringLiteral("1") : QString());
    // The editable flag is always cleared first, then set again only for a granted row whose
    // command has levels, so a revoked row's level cannot be edited.
    Qt::ItemFlags flags = linha->flags() & ~Qt::ItemIsEditable;
    if (concedido && comNiveis(linha))
        flags |= Qt::ItemIsEditable;
    linha->setFlags(flags);
    if (!concedido)
        mostrarNivel(linha, QVariant());
}

void fPerfil1::Alternar()
{
    QTreeWidgetItem* linha = Grelha->currentItem();
    // Nothing happens unless the current cell is in the Menu column and the row is not a title. So
    // Space pressed with the Nivel cell current does nothing.
    if (!linha || Grelha->currentColumn() != Menu || eTitulo(linha))
        return;
    const bool conceder = linha->text(Acede) != QLatin1String("1");
    Conceder(linha, conceder);
    // A newly granted command with levels starts at level 0, Consulta.
    if (conceder)
        mostrarNivel(linha, comNiveis(linha) ? QVariant(0) : QVariant());
}

void fPerfil1::bMarcar_Click()
{
    for (QTreeWidgetItem* linha : Linhas()) {
        if (eTitulo(linha))
            continue;
        const QVariant nivel = linha->data(Nivel, Qt::UserRole);
        Conceder(linha, true);
        mostrarNivel(linha, comNiveis(linha) ? (nivel.isNull() ? QVariant(0) : nivel) : QVariant());
    }
}

void fPerfil1::bDesmarcar_Click()
{
    for (QTreeWidgetItem* linha : Linhas()) {
        if (!eTitulo(linha))
            Conceder(linha, false);
    }
}

bool fPerfil1::GravarDireitos()
{
    const qint16 numero = qint16(Leitura::numeroPorTexto(Numero->text()));
    // A number that reads as 0, such as an empty Numero, saves nothing and reports failure.
    if (numero == 0)
        return false;
    QList<GravacaoPerfis::Direito> direitos;
    for (const QTreeWidgetItem* linha : Linhas()) {
        // Every row is saved, titles included, with their Acede "2". An empty Acede converts to 0.
        // A command without levels always gets level 2, and a not-granted command with levels gets
        // 0 from its Null level.
        const int nivel = comNiveis(linha) ? linha->data(Nivel, Qt::UserRole).toInt() : 2;
        direitos.append({linha->text(Comando), linha->text(Acede).toInt(), nivel});
    }
    const CursorOcupado cursor;
    try {
        // Only SemGestor is reported here; any other result counts as success. An exception from
        // the write shows a message and returns false.
        if (GravacaoPerfis::GravarDireitos(Arranque::DBUsers(), numero, direitos) == GravacaoPerfis::Resultado::SemGestor) {
            MensagensUtilizadores::SemGestor(tituloGravacao);
            return false;
        }
    } catch (const std::exception& e) {
        MensagensUtilizadores::Erro(e, tituloGravacao);
        return false;
    }
    return true;
}

bool fPerfil1::eventFilter(QObject* objecto, QEvent* evento)
{
    if (objecto == Grelha && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space) {
        Alternar();
        // Space is always consumed, even when Alternar changes nothing, so the tree never sees it.
        return true;
    }
    return QDialog::eventFilter(objecto, evento);
}

void fPerfil1::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Dispor();
}

void fPerfil1::Dispor()
{
    const int esquerda = Grelha->x();
    const int barra = Estado->sizeHint().height();
    // The status bar spans the bottom edge. The grid keeps its left and top offsets, with the same
    // margin on the right, and leaves 600 twips above the status bar for the buttons.
    Estado->setGeometry(0, height() - barra, width(), barra);
    Grelha->resize(width() - 2 * esquerda, height() - Grelha->y() - barra - Twips::px(600));
    Perfil->resize(width() - esquerda - Perfil->x(), Perfil->height());
    const int topo = height() - barra - bSair->height() - Twips::px(100);
    const int folga = Twips::px(45);
    // Sair and Gravar are aligned to the right edge and Marcar and Desmarcar to the left, with a
    // 45-twip gap between each pair, all 100 twips above the status bar.
    bSair->move(width() - esquerda - bSair->width(), topo);
    bGravar->move(bSair->x() - bGravar->width() - folga, topo);
    bMarcar->move(esquerda, topo);
    bDesmarcar->move(bMarcar->x() + bMarcar->width() + folga, topo);
}

void fPerfil1::done(int resultado)
{
    // accept, reject and closing all pass through done, so the dialog's place is saved on every
    // way out.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

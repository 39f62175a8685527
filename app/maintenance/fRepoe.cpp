/*
 * Lists the backup archives found in a location's backup folder and restores the ticked files from
 * them into the data folder. Each archive is a top-level node keyed by its path, with a "Dummy"
 * placeholder child so it can be expanded before its contents are read. Expanding or ticking an
 * archive replaces the placeholder with one node per label read from the archive. Ticks pass down
 * from an archive to its files and up from a file to its archive, and aMarcar_ stops the
 * itemChanged signals this causes from re-entering. Restoring closes the data files, extracts the
 * ticked archives in list order, stops at the first failure and then reopens the data files.
 */
#include "app/maintenance/fRepoe.h"

#include "core/ProgramState.h"
#include "core/basFile.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "app/maintenance/BackupArchive.h"
#include "app/maintenance/BackupLocation.h"
#include "app/maintenance/Locations.h"
#include "app/maintenance/Repoe.h"
#include "app/start/Arranque.h"
#include "app/start/Arranque_BasesDados.h"
#include "platform/msg/MsgBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cerrno>
#include <cstdio>
#include <cstring>

using ui::named;

namespace {

// Title of every restore message, both failures and success.
const QString tituloReposicao = QStringLiteral("Reposição");
// Text of the placeholder child; temMarcador treats an archive whose first child has this text as
// not yet read.
const QString textoMarcador = QStringLiteral("Dummy");
// Role that holds each node's key: the archive's path for an archive, and a longer string derived
// from that path for a child.
constexpr int papelChave = Qt::UserRole;

// Returns the key given by novoNo; for an archive node this is the path that ZipReader opens and
// std::remove deletes.
QString chave(const QTreeWidgetItem* no)
{
    return no->data(0, papelChave).toString();
}

// Nodes are checkable, so a tick emits itemChanged, which the constructor routes to
// Lista_NodeCheck; each node starts unticked.
QTreeWidgetItem* novoNo(const QString& chaveNo, const QString& texto, const QIcon& imagem)
{
    auto* no = new QTreeWidgetItem(QStringList{texto});
    no->setData(0, papelChave, chaveNo);
    no->setIcon(0, imagem);
    no->setFlags(no->flags() | Qt::ItemIsUserCheckable);
    no->setCheckState(0, Qt::Unchecked);
    return no;
}

// Once the placeholder is removed the archive is never read again, even if reading failed or found
// no labels and left it with no children.
bool temMarcador(const QTreeWidgetItem* arquivo)
{
    return arquivo->childCount() > 0 && arquivo->child(0)->text(0) == textoMarcador;
}

// Shows the failure's number and description on separate lines under the given title.
void mostrarFalha(const archive::Result& falha, const QString& titulo)
{
    msg::MsgBox(QStringLiteral("Ocorreu o Erro: %1\r\n%2\r\n").arg(falha.number).arg(falha.description),
                msg::Exclamation, titulo);
}

}  // namespace

// Controls are built and laid out before the signals are connected. Form_Load then fills the list,
// and the stored window place is applied last.
fRepoe::fRepoe(QWidget* parent)
    : JanelaManutencao(parent)
{
    setObjectName(QStringLiteral("fRepoe"));
    setWindowTitle(QStringLiteral("Reposição de Dados"));
    criarControlos();
    dispor();
    connect(localizacao_, &BackupLocation::Picked, this, &fRepoe::LocalizacaoEscolhida);
    connect(bCopiar, &QPushButton::clicked, this, &fRepoe::bCopiar_Click);
    connect(bEliminar, &QPushButton::clicked, this, &fRepoe::bEliminar_Click);
    connect(bSair, &QPushButton::clicked, this, &fRepoe::reject);
    connect(Lista, &QTreeWidget::itemExpanded, this, &fRepoe::Lista_Expand);
    connect(Lista, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* no, int) { Lista_NodeCheck(no); });
    Form_Load();
    LugarJanela::Restaurar(this);
}

// The dialog lives on the stack, so this returns only after the dialog has closed.
void fRepoe::Executar(QWidget* parent)
{
    fRepoe janela(parent);
    janela.exec();
}

void fRepoe::criarControlos()
{
    Label1 = named<QLabel>(this, "Label1", QStringLiteral("Repôr a partir de:"));
    // BackupLocation owns the path box and the browse button; LocCopia and bLocCopia only point at
    // its widgets.
    localizacao_ = new BackupLocation(this);
    LocCopia = localizacao_->LocCopia;
    bLocCopia = localizacao_->bLocCopia;
    Label2 = named<QLabel>(this, "Label2", QStringLiteral("Seguranças Existentes:"));
    Lista = named<QTreeWidget>(this, "Lista");
    Lista->setHeaderHidden(true);
    Fita = named<QProgressBar>(this, "Fita");
    // The range of 0 to 100 matches the percent that extraction progress reports.
    Fita->setRange(0, 100);
    Fita->setValue(0);
    bEliminar = named<QPushButton>(this, "bEliminar", QStringLiteral("Eliminar Seg."));
    bCopiar = named<QPushButton>(this, "bCopiar", QStringLiteral("Repôr"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("Sair"));
}

void fRepoe::dispor()
{
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(bEliminar);
    botoes->addStretch();
    botoes->addWidget(bCopiar);
    botoes->addWidget(bSair);

    auto* janela = new QVBoxLayout(this);
    janela->addWidget(Label1);
    janela->addWidget(localizacao_);
    janela->addWidget(Label2);
    janela->addWidget(Lista, 1);
    janela->addWidget(Fita);
    janela->addLayout(botoes);
}

// Uses the remembered location only when it is set and its folder exists, and the program root
// otherwise; for example, a remembered folder that no longer exists shows the program root's
// backups.
void fRepoe::Form_Load()
{
    const QString lido = BackupLocation::Remembered();
    const bool pronta = !lido.isEmpty() && basFile::ExistePasta(lido);
    const QString local = maintenance::shownLocation(pronta ? lido : maintenance::programRoot());
    LocCopia->setText(local);
    ListarSegurancas(local);
}

void fRepoe::HabilitarControlos(bool habilitado)
{
    bLocCopia->setEnabled(habilitado);
    Lista->setEnabled(habilitado);
    bSair->setEnabled(habilitado);
    bCopiar->setEnabled(habilitado);
}

void fRepoe::ListarSegurancas(const QString& localizacao)
{
    // With signals blocked, clearing the list and adding nodes cannot reach Lista_NodeCheck.
    const QSignalBlocker bloqueio(Lista);
    Lista->clear();
    const QIcon arquivo = style()->standardIcon(QStyle::SP_DriveHDIcon);
    const QIcon ficheiro = style()->standardIcon(QStyle::SP_FileIcon);
    for (const QString& caminho : Repoe::ListarArquivos(Repoe::PastaSegurancas(localizacao))) {
        // The node's text is the date that maintenance::archiveDate takes from the archive's file
        // name, and its key is the full path.
        QTreeWidgetItem* no = novoNo(caminho, maintenance::archiveDate(QFileInfo(caminho).fileName()), arquivo);
        // The placeholder gives the node an expand arrow before the archive is read; its key only
        // has to differ from the archive's.
        no->addChild(novoNo(caminho + QStringLiteral("_Dummy"), textoMarcador, ficheiro));
        Lista->addTopLevelItem(no);
    }
}

// When reading the labels fails, the message is shown and the archive keeps no children, because
// the caller has already removed the placeholder.
void fRepoe::ListarFicheirosArquivo(QTreeWidgetItem* arquivo)
{
    QStringList rotulos;
    const archive::Result lido = Repoe::RotulosArquivo(chave(arquivo), rotulos);
    if (!lido.ok()) {
        mostrarFalha(lido, tituloReposicao);
        return;
    }
    const QIcon ficheiro = style()->standardIcon(QStyle::SP_FileIcon);
    for (const QString& rotulo : rotulos)
        arquivo->addChild(novoNo(chave(arquivo) + QStringLiteral(" [") + rotulo + u']', rotulo, ficheiro));
}

void fRepoe::ListarSeNecessario(QTreeWidgetItem* arquivo)
{
    if (!temMarcador(arquivo))
        return;
    const QSignalBlocker bloqueio(Lista);
    // The placeholder is taken out and freed before the real labels are added, so the labels
    // become the only children.
    delete arquivo->takeChild(0);
    ListarFicheirosArquivo(arquivo);
}

void fRepoe::Lista_Expand(QTreeWidgetItem* no)
{
    // Only archive nodes load their files when expanded.
    if (!no->parent())
        ListarSeNecessario(no);
}

void fRepoe::Lista_NodeCheck(QTreeWidgetItem* no)
{
    // Setting check states below emits itemChanged again; this flag makes those nested calls
    // return at once.
    if (aMarcar_)
        return;
    aMarcar_ = true;
    if (!no->parent()) {
        // An archive ticked while collapsed has its files listed so the tick can reach them, and
        // it is left collapsed.
        const bool fechado = !no->isExpanded();
        ListarSeNecessario(no);
        if (fechado)
            no->setExpanded(false);
        // Every file copies the archive's state, ticked or unticked.
        for (int i = 0; i < no->childCount(); ++i)
            no->child(i)->setCheckState(0, no->checkState(0));
    } else {
        // An archive is ticked when at least one of its files is ticked. For example, ticking one
        // of three files ticks the archive but leaves the other two unticked, because the guard
        // stops the archive's change from spreading down.
        QTreeWidgetItem* arquivo = no->parent();
        bool algum = false;
        for (int i = 0; i < arquivo->childCount(); ++i)
            algum = algum || arquivo->child(i)->checkState(0) == Qt::Checked;
        arquivo->setCheckState(0, algum ? Qt::Checked : Qt::Unchecked);
    }
    aMarcar_ = false;
}

void fRepoe::LocalizacaoEscolhida(const QString& localizacao)
{
    // The folder is checked with a trailing separator added; when it is not ready, the previous
    // text and list stay.
    if (!basFile::ExistePasta(basFile::AcrescentarBarra(localizacao))) {
        msg::MsgBox(QStringLiteral("A drive seleccionada não está preparada..."), msg::Exclamation,
                    QStringLiteral("Drive Inválida"));
        return;
    }
    LocCopia->setText(localizacao);
    ListarSegurancas(localizacao);
}

void fRepoe::bCopiar_Click()
{
    const maintenance::BusyCursor busy;
    // This workstation lets go of the files before they are replaced.
    Arranque::Dados().close();
    // The list, the location and the buttons stay inactive until every selected archive has been
    // handled.
    HabilitarControlos(false);
    // Unticked archives are skipped, and RepoeArquivo returns false only after it has shown a
    // failure, which ends the loop.
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* arquivo = Lista->topLevelItem(i);
        if (arquivo->checkState(0) == Qt::Checked && !RepoeArquivo(arquivo))
            break;
    }
    HabilitarControlos(true);
    // The data files are reopened whether the restore succeeded or failed.
    Arranque::ReabrirBasesDados();
}

bool fRepoe::RepoeArquivo(QTreeWidgetItem* arquivo)
{
    archive::ZipReader leitor;
    if (const archive::Result aberto = leitor.open(chave(arquivo)); !aberto.ok()) {
        mostrarFalha(aberto, tituloReposicao);
        return false;
    }
    // Lets the window repaint before the file names are gathered.
    QApplication::processEvents();
    QStringList nomes;
    // Collects the file names behind each ticked label; an archive whose files were never listed
    // gives an empty list.
    for (int i = 0; i < arquivo->childCount(); ++i) {
        if (arquivo->child(i)->checkState(0) == Qt::Checked)
            nomes << maintenance::filesOfLabel(arquivo->child(i)->text(0));
    }
    // When nothing matches, the archive counts as done: it shows no message and the loop goes on.
    const QList<archive::Extraction> seleccao = Repoe::Seleccionar(leitor, nomes, Arranque::PastaDados());
    if (seleccao.isEmpty())
        return true;
    // The progress callback moves the bar and lets events run; because it always returns true, the
    // extraction is never stopped from here.
    const archive::Result extraido = Repoe::Extrair(leitor, seleccao, [this](const archive::Progress& p) {
        Fita->setValue(p.percent());
        QApplication::processEvents();
        return true;
    });
    QApplication::processEvents();
    if (!extraido.ok()) {
        mostrarFalha(extraido, tituloReposicao);
        return false;
    }
    Fita->setValue(Fita->maximum());
    // A success message is shown for each archive that was restored.
    msg::MsgBox(QStringLiteral("Reposição de dados efectuada com sucesso!...\r\n"), msg::Information, tituloReposicao);
    return true;
}

void fRepoe::bEliminar_Click()
{
    // With no current item the dialog beeps; a file node, or an archive whose file is already
    // gone, returns silently.
    QTreeWidgetItem* no = Lista->currentItem();
    if (!no) {
        QApplication::beep();
        return;
    }
    if (no->parent() || !basFile::ExisteFicheiro(chave(no)))
        return;
    // The confirmation defaults to No, so only an explicit Yes deletes the archive.
    if (msg::MsgBox(QStringLiteral("Confirma a eliminação do ficheiro de segurança:\r\n")
                        + maintenance::shownLocation(QDir::toNativeSeparators(chave(no)), true),
                    msg::YesNo | msg::Question | msg::DefaultButton2, QStringLiteral("Eliminar Ficheiro"))
        != msg::Answer::Yes)
        return;
    // The path is passed in the file system's encoding, and errno is read straight away, before
    // any other call can change it.
    if (std::remove(QFile::encodeName(chave(no)).constData()) != 0) {
        const int numero = errno;
        mostrarFalha(archive::Result::failure(numero, QString::fromLocal8Bit(std::strerror(numero))),
                     QStringLiteral("Eliminar Ficheiro"));
        return;
    }
    // Relists the location in the box, so the deleted archive's node disappears.
    ListarSegurancas(LocCopia->text());
}

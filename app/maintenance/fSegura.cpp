/*
 * Writes the data files chosen by the three boxes into an archive at the location shown, named
 * after DataCopia or today's date. Copiar runs the whole copy inside the click handler. Progresso
 * lets events run at each step, so a second click on the same button, now labelled "Cancelar",
 * reaches Cancelar while the copy is under way. Cancelar sets CopiaCancelada, which the next
 * Progresso returns as false. Removable locations go through Segura::CopiarParaDisquete and other
 * locations through CopiarParaDisco, and only a successful run remembers the location.
 */
#include "app/maintenance/fSegura.h"

#include "core/basFile.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "app/maintenance/BackupLocation.h"
#include "app/maintenance/Locations.h"
#include "app/maintenance/Segura.h"
#include "platform/msg/MsgBox.h"
#include "platform/zip/Progress.h"
#include "data/lookups/Relogio.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using ui::named;

namespace {

// Title of this dialog's messages.
const QString tituloCopia = QStringLiteral("Cópia de Segurança");

}  // namespace

fSegura::fSegura(QWidget* parent)
    : JanelaManutencao(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("fSegura"));
    setWindowTitle(QStringLiteral("Cópias de Segurança"));
    criarControlos();
    dispor();
    // A picked folder goes straight into the box; nothing checks it here or when the copy starts.
    connect(localizacao_, &BackupLocation::Picked, LocCopia, &QLineEdit::setText);
    connect(bCopiar, &QPushButton::clicked, this, &fSegura::bCopiar_Click);
    connect(bSair, &QPushButton::clicked, this, &fSegura::reject);
    Form_Load();
    LugarJanela::Restaurar(this);
}

void fSegura::Executar(QWidget* parent)
{
    fSegura janela(parent);
    janela.exec();
}

void fSegura::criarControlos()
{
    Label1 = named<QLabel>(this, "Label1", QStringLiteral("Efectuar Cópia para:"));
    localizacao_ = new BackupLocation(this);
    LocCopia = localizacao_->LocCopia;
    bLocCopia = localizacao_->bLocCopia;
    Frame1 = named<QGroupBox>(this, "Frame1", QStringLiteral("Cópias de:"));
    cVariaveis = named<QCheckBox>(Frame1, "cVariaveis", QStringLiteral("Ficheiro de Trabalho"));
    cUsers = named<QCheckBox>(Frame1, "cUsers", QStringLiteral("Ficheiro de Utilizadores"));
    cGlobais = named<QCheckBox>(Frame1, "cGlobais", QStringLiteral("Ficheiro de Globais"));
    // All three files are ticked when the dialog opens.
    for (QCheckBox* caixa : {cVariaveis, cUsers, cGlobais})
        caixa->setChecked(true);
    Fita = named<QProgressBar>(this, "Fita");
    Fita->setRange(0, 100);
    Fita->setValue(0);
    lFicheiro = named<QLabel>(this, "lFicheiro", QStringLiteral(" "));
    lFicheiro->setForegroundRole(QPalette::Highlight);
    bCopiar = named<QPushButton>(this, "bCopiar", QStringLiteral("Copiar"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("Sair"));
}

void fSegura::dispor()
{
    auto* escolhas = new QVBoxLayout(Frame1);
    for (QCheckBox* caixa : {cVariaveis, cUsers, cGlobais})
        escolhas->addWidget(caixa);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bCopiar);
    botoes->addWidget(bSair);

    auto* janela = new QVBoxLayout(this);
    janela->addWidget(Label1);
    janela->addWidget(localizacao_);
    janela->addWidget(Frame1);
    janela->addWidget(Fita);
    janela->addWidget(lFicheiro);
    janela->addLayout(botoes);
    // Keeps the window at the size its layout asks for.
    janela->setSizeConstraint(QLayout::SetFixedSize);
}

void fSegura::Form_Load()
{
    const QString lido = BackupLocation::Remembered();
    // Falls back to the program root only when no location is remembered; the folder's existence
    // is not checked.
    LocCopia->setText(maintenance::shownLocation(lido.isEmpty() ? maintenance::programRoot() : lido));
}

void fSegura::HabilitarControlos(bool habilitado)
{
    Frame1->setEnabled(habilitado);
    bCopiar->setEnabled(habilitado);
    bSair->setEnabled(habilitado);
    bLocCopia->setEnabled(habilitado);
}

void fSegura::bCopiar_Click()
{
    // One button does both jobs: copiando_ is true only while Copiar is running.
    if (copiando_)
        Cancelar();
    else
        Copiar();
}

QList<maintenance::Escolha> fSegura::ListaEscolhas() const
{
    QList<maintenance::Escolha> lista;
    // The order is work file, users file, then globals.
    if (cVariaveis->isChecked())
        lista << maintenance::EscolhaVariaveis;
    if (cUsers->isChecked())
        lista << maintenance::EscolhaUsers;
    if (cGlobais->isChecked())
        lista << maintenance::EscolhaGlobais;
    return lista;
}

void fSegura::Copiar()
{
    // Cleared so that a cancel from an earlier run does not stop this one.
    CopiaCancelada = false;
    const QList<maintenance::Escolha> lista = ListaEscolhas();
    // With nothing ticked or a blank location, the dialog beeps and copies nothing.
    if (lista.isEmpty() || LocCopia->text().trimmed().isEmpty()) {
        QApplication::beep();
        return;
    }
    const QString local = basFile::AcrescentarBarra(LocCopia->text().trimmed());
    // Decides which Segura routine writes the archive.
    const bool removivel = maintenance::isRemovableLocation(local);
    {
        const maintenance::BusyCursor busy;
        HabilitarControlos(false);
        bCopiar->setText(QStringLiteral("Cancelar"));
        // The button is enabled again after HabilitarControlos turned it off, so it can act as the
        // cancel button.
        bCopiar->setEnabled(true);
        copiando_ = true;
        // Repaints the new label before the copy takes over the handler.
        QApplication::processEvents();
        const QDate data = DataCopia.isValid() ? DataCopia : Relogio::Hoje();
        const auto progresso = [this](const archive::Progress& p) { return Progresso(p); };
        // When the routine returns false, no message is shown here and the location is not
        // remembered.
        const bool copiado = removivel ? Segura::CopiarParaDisquete(local, lista, data, progresso)
                                       : Segura::CopiarParaDisco(local, lista, data, progresso);
        if (copiado) {
            Terminado();
            // The remembered location includes the trailing separator added above.
            BackupLocation::Remember(local);
            msg::MsgBox(QStringLiteral("Cópia de Segurança efectuada com sucesso!..."), msg::Information, tituloCopia);
        }
        QApplication::processEvents();
        // These steps run after every attempt and put the button back to "Copiar".
        copiando_ = false;
        bCopiar->setText(QStringLiteral("Copiar"));
        HabilitarControlos(true);
        QApplication::processEvents();
    }
}

void fSegura::Cancelar()
{
    // Only a Yes sets the flag; the default is No, and the copy goes on until the next progress
    // report.
    if (msg::MsgBox(QStringLiteral("Confirma o cancelamento da cópia de segurança?"),
                    msg::YesNo | msg::Question | msg::DefaultButton2, tituloCopia)
        == msg::Answer::Yes)
        CopiaCancelada = true;
}

bool fSegura::Progresso(const archive::Progress& progresso)
{
    // Checked both before and after events run, so a cancel given during those events takes effect
    // at once.
    if (CopiaCancelada)
        return false;
    Fita->setValue(progresso.percent());
    lFicheiro->setText(maintenance::shownLocation(QDir::toNativeSeparators(progresso.currentFile), true));
    QApplication::processEvents();
    return !CopiaCancelada;
}

void fSegura::Terminado()
{
    Fita->setValue(100);
    lFicheiro->setText(QStringLiteral("Terminado!"));
    // Repaints the label now, so "Terminado!" shows before the success message box.
    lFicheiro->repaint();
    QApplication::processEvents();
}

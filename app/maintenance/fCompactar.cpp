/*
 * Runs the compaction window: three rows, each a checkbox with the file's size in KB before and
 * after. Row i of linhas() and file i of ordem are matched by index, so both must keep the same
 * order. On confirm the controls are disabled and each ticked file is compacted in turn, its row
 * shown in blue while it works and its new size filled in afterwards. Every database is then
 * reopened, whatever the outcome.
 */
#include "app/maintenance/fCompactar.h"

#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "app/maintenance/Compactacao.h"
#include "app/maintenance/Locations.h"
#include "app/start/Arranque.h"
#include "app/start/Arranque_BasesDados.h"
#include "platform/msg/MsgBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

using ui::named;

namespace {

// Index i here is row i of linhas(): work, users, globals.
const db::Workspace::File ordem[] = {db::Workspace::Work, db::Workspace::Users, db::Workspace::Globals};

// A read-only, frameless size box that reads 0 until a size is shown.
QLineEdit* caixaTamanho(QWidget* parent, const char* name)
{
    auto* caixa = named<QLineEdit>(parent, name, QStringLiteral("0"));
    caixa->setReadOnly(true);
    caixa->setFrame(false);
    caixa->setAlignment(Qt::AlignRight);
    caixa->setMaximumWidth(80);
    return caixa;
}

void mostrarTamanho(QLineEdit* caixa, const QString& caminho)
{
    caixa->setText(QString::number(Mod_Geral::TamanhoFicheiroKB(caminho)));
}

// Both colour roles are set so the colour shows whichever of the two the style uses for the
// checkbox label.
void corTexto(QCheckBox* caixa, const QColor& cor)
{
    QPalette palette = caixa->palette();
    palette.setColor(QPalette::WindowText, cor);
    palette.setColor(QPalette::ButtonText, cor);
    caixa->setPalette(palette);
}

}  // namespace

fCompactar::fCompactar(QWidget* parent)
    : JanelaManutencao(parent)
{
    setObjectName(QStringLiteral("fCompactar"));
    setWindowTitle(QStringLiteral("Compactação/Reparação de Dados"));
    criarControlos();
    dispor();
    connect(bConfirmar, &QPushButton::clicked, this, &fCompactar::bConfirmar_Click);
    connect(bSair, &QPushButton::clicked, this, &fCompactar::reject);
    Form_Load();
    LugarJanela::Restaurar(this);
}

void fCompactar::Executar(QWidget* parent)
{
    // The hourglass covers only the construction and ends before exec, so the modal window is not
    // shown busy; the window is deleted when exec returns.
    std::unique_ptr<fCompactar> janela;
    {
        const maintenance::BusyCursor busy;
        janela = std::make_unique<fCompactar>(parent);
    }
    janela->exec();
}

void fCompactar::criarControlos()
{
    Frame1 = named<QGroupBox>(this, "Frame1", QStringLiteral("Ficheiros a processar:"));
    cVariaveis = named<QCheckBox>(Frame1, "cVariaveis", QStringLiteral("Ficheiro de Trabalho"));
    cUsers = named<QCheckBox>(Frame1, "cUsers", QStringLiteral("Ficheiro de Utilizadores"));
    cGlobais = named<QCheckBox>(Frame1, "cGlobais", QStringLiteral("Ficheiro de Globais"));
    Label1 = named<QLabel>(Frame1, "Label1", QStringLiteral("Tamanhos"));
    Line1 = named<QFrame>(Frame1, "Line1");
    Line2 = named<QFrame>(Frame1, "Line2");
    for (QFrame* linha : {Line1, Line2}) {
        linha->setFrameShape(QFrame::HLine);
        linha->setFixedHeight(1);
    }
    Label2 = named<QLabel>(Frame1, "Label2", QStringLiteral("Antes"));
    Label3 = named<QLabel>(Frame1, "Label3", QStringLiteral("Após"));
    aTamV = caixaTamanho(Frame1, "aTamV");
    aTamU = caixaTamanho(Frame1, "aTamU");
    aTamG = caixaTamanho(Frame1, "aTamG");
    pTamV = caixaTamanho(Frame1, "pTamV");
    pTamU = caixaTamanho(Frame1, "pTamU");
    pTamG = caixaTamanho(Frame1, "pTamG");
    bConfirmar = named<QPushButton>(this, "bConfirmar", QStringLiteral("Confirmar"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("Sair"));
    for (QCheckBox* caixa : {cVariaveis, cUsers, cGlobais})
        caixa->setChecked(true);
}

void fCompactar::dispor()
{
    auto* grelha = new QGridLayout(Frame1);
    // Row 0 holds the heading over both size columns, row 1 the rule and row 2 the Antes and Após
    // headings; the file rows start at row 3.
    grelha->addWidget(Label1, 0, 1, 1, 2, Qt::AlignHCenter);
    auto* regua = new QVBoxLayout;
    regua->setSpacing(0);
    regua->addWidget(Line1);
    regua->addWidget(Line2);
    grelha->addLayout(regua, 1, 1, 1, 2);
    grelha->addWidget(Label2, 2, 1, Qt::AlignRight);
    grelha->addWidget(Label3, 2, 2, Qt::AlignRight);
    int linha = 3;
    for (const Linha& l : linhas()) {
        grelha->addWidget(l.caixa, linha, 0);
        grelha->addWidget(l.antes, linha, 1);
        grelha->addWidget(l.apos, linha, 2);
        ++linha;
    }
    // The etched rule: the second line one pixel under the first.
    Mod_Geral::FormatarLinhas3D(Line1, Line2);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bConfirmar);
    botoes->addWidget(bSair);

    auto* janela = new QVBoxLayout(this);
    janela->addWidget(Frame1);
    janela->addLayout(botoes);
}

QList<fCompactar::Linha> fCompactar::linhas() const
{
    return {{cVariaveis, aTamV, pTamV}, {cUsers, aTamU, pTamU}, {cGlobais, aTamG, pTamG}};
}

void fCompactar::Form_Load()
{
    const QList<Linha> todas = linhas();
    for (int i = 0; i < todas.size(); ++i)
        mostrarTamanho(todas[i].antes, Compactacao::CaminhoFicheiro(ordem[i]));
}

void fCompactar::bConfirmar_Click()
{
    // Colours left by an earlier run, such as the blue of a file that was in use, are cleared
    // first.
    for (const Linha& l : linhas())
        corTexto(l.caixa, QApplication::palette().color(QPalette::ButtonText));
    // With nothing ticked there is only a beep and no prompt.
    if (!cVariaveis->isChecked() && !cUsers->isChecked() && !cGlobais->isChecked()) {
        QApplication::beep();
        return;
    }
    if (msg::MsgBox(QStringLiteral("Esta operação poderá levar algum tempo.\r\n\r\nConfirma a compactação de dados?"),
                    msg::YesNo | msg::Question, QStringLiteral("Compactação de Dados"))
        != msg::Answer::Yes)
        return;
    const maintenance::BusyCursor busy;
    // Disabled first because compactarMarcados processes events while it works, and a click on
    // Confirmar or Sair would otherwise be acted on then.
    Habilitar(false);
    compactarMarcados();
    // Reopened even when compaction stopped at a file in use.
    Arranque::ReabrirBasesDados();
    Habilitar(true);
}

void fCompactar::compactarMarcados()
{
    // Taken before anything closes: closing the work file closes them all.
    QStringList caminhos;
    for (const db::Workspace::File ficheiro : ordem)
        caminhos << Compactacao::CaminhoFicheiro(ficheiro);
    const QList<Linha> todas = linhas();
    for (int i = 0; i < todas.size(); ++i) {
        if (!todas[i].caixa->isChecked())
            continue;
        corTexto(todas[i].caixa, Qt::blue);
        // Lets the blue label paint before the compaction blocks the event loop.
        QApplication::processEvents();
        // Only a file in use stops the run, leaving its row blue and the rows after it untouched;
        // any other result goes on to show the new size and the next file.
        if (Compactacao::CompactarFicheiro(ordem[i], caminhos[i]) == Compactacao::Resultado::EmUso)
            return;
        corTexto(todas[i].caixa, QApplication::palette().color(QPalette::ButtonText));
        mostrarTamanho(todas[i].apos, caminhos[i]);
    }
}

void fCompactar::Habilitar(bool habilitado)
{
    bConfirmar->setEnabled(habilitado);
    bSair->setEnabled(habilitado);
    Frame1->setEnabled(habilitado);
}

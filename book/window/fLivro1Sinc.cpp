/*
 * Builds and runs the dialog that synchronises animal data across the books. The constructor lays
 * out the widgets in twips, with every field ticked and the first method chosen, and hands the
 * dialog to LugarJanela::Restaurar. Sincronizar packs the ticks, the host-set Proprietario and
 * Exploracao, and the user name into SincronizacaoLivros::Opcoes. It disables the controls and
 * calls SincronizacaoLivros::Sincronizar with two callbacks: one drives the progress bar and
 * label, the other re-emits each change as MarcaAlterada. done keys off bSair being disabled and
 * calls LugarJanela::Gravar before closing.
 */
#include "book/window/fLivro1Sinc.h"

#include "book/window/SincronizacaoLivros.h"
#include "core/ProgramState.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using ui::placed;

fLivro1Sinc::fLivro1Sinc(QWidget* parent) : QDialog(parent)
{
    setObjectName("fLivro1Sinc");
    setWindowTitle(QStringLiteral("Sincronização de Dados de Animais nos Livros"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::px(6645), Twips::px(3720));
    Frame1 = placed<QGroupBox>(this, "Frame1", Twips::rect(300, 180, 4260, 1455), QStringLiteral("Campos a sincronizar:"));
    // Every field box starts ticked and is 240 twips high at x 180 inside Frame1. The rows step
    // 270 twips: 315, 585, 855, 1125.
    auto caixa = [](QWidget* pai, const char* nome, int y, const char* texto, int largura = 3960) {
        auto* c = placed<QCheckBox>(pai, nome, Twips::rect(180, y, largura, 240), QString::fromUtf8(texto));
        c->setChecked(true);
        return c;
    };
    cDtNascimento = caixa(Frame1, "cDtNascimento", 315, "Data de Nascimento");
    cSexo = caixa(Frame1, "cSexo", 585, "Sexo");
    cRaca = caixa(Frame1, "cRaca", 855, "Raça");
    cAuricularMae = caixa(Frame1, "cAuricularMae", 1125, "Nº de Identificação da Mãe");
    cRegistar = placed<QCheckBox>(this, "cRegistar", Twips::rect(300, 1680, 4260, 240),
                                  QStringLiteral("Efectuar o registo de alterações"));
    cRegistar->setChecked(true);
    cEliminadas = placed<QCheckBox>(this, "cEliminadas", Twips::rect(300, 1965, 4260, 240),
                                    QStringLiteral("Alterar também as linhas eliminadas"));
    Frame2 = placed<QGroupBox>(this, "Frame2", Twips::rect(300, 2295, 4260, 915), QStringLiteral("Método de alteração:"));
    oMetodo0 = placed<QRadioButton>(Frame2, "oMetodo0", Twips::rect(180, 315, 3960, 240),
                                    QStringLiteral("Alterar em todos os livros os animais deste livro"));
    oMetodo0->setChecked(true);
    oMetodo1 = placed<QRadioButton>(Frame2, "oMetodo1", Twips::rect(180, 585, 3960, 240),
                                    QStringLiteral("Alterar todos os animais em todos os livros"));
    bSincronizar = placed<QPushButton>(this, "bSincronizar", Twips::rect(4665, 2385, 1680, 330), QStringLiteral("Sincronizar"));
    bSair = placed<QPushButton>(this, "bSair", Twips::rect(4665, 2880, 1680, 330), QStringLiteral("Cancelar"));
    // Neither button takes the default role on gaining focus.
    for (QPushButton* b : {bSincronizar, bSair})
        b->setAutoDefault(false);
    Fita = placed<QProgressBar>(this, "Fita", Twips::rect(300, 3330, 6045, 195));
    // The range matches the 0 to 100 percentage the progress callback passes to setValue.
    Fita->setRange(0, 100);
    Fita->setValue(0);
    Fita->setTextVisible(false);
    lAuricular = placed<QLabel>(this, "lAuricular", Twips::rect(300, 3525, 6045, 195), QStringLiteral("..."));
    lAuricular->setStyleSheet(QStringLiteral("color: palette(highlight);"));
    // The label stays hidden except during a run, when it shows the auricular being processed.
    lAuricular->hide();
    connect(bSincronizar, &QPushButton::clicked, this, &fLivro1Sinc::Sincronizar);
    // Cancelling goes through QDialog::reject and so through the done override below.
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    LugarJanela::Restaurar(this);
}

// The list includes bSair, whose enabled state done uses to tell whether a run is in progress.
void fLivro1Sinc::ActivarControlos(bool activar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame2, cDtNascimento, cSexo, cRaca, cAuricularMae,
                                                      cRegistar, cEliminadas, oMetodo0, oMetodo1, bSincronizar, bSair})
        w->setEnabled(activar);
}

void fLivro1Sinc::Sincronizar()
{
    // With no field ticked there is nothing to synchronise, so the run is refused before anything
    // is disabled.
    if (!cDtNascimento->isChecked() && !cSexo->isChecked() && !cRaca->isChecked() && !cAuricularMae->isChecked()) {
        msg::MsgBox(QStringLiteral("Deve indicar pelo menos um campo a sincronizar..."), msg::OKOnly | msg::Exclamation,
                    QStringLiteral("Sincronização de Campos"));
        return;
    }
    SincronizacaoLivros::Resultado r;
    {
        // The busy cursor lasts only for this block, so it is gone before the error box below
        // appears.
        CursorOcupado ocupado;
        ActivarControlos(false);
        lAuricular->clear();
        lAuricular->show();
        // Lets the disabled controls and the shown label paint before the run takes over the
        // thread.
        QApplication::processEvents();
        SincronizacaoLivros::Opcoes o;
        o.DtNascimento = cDtNascimento->isChecked();
        o.Sexo = cSexo->isChecked();
        o.Raca = cRaca->isChecked();
        o.AuricularMae = cAuricularMae->isChecked();
        o.Registar = cRegistar->isChecked();
        o.Eliminadas = cEliminadas->isChecked();
        o.Todos = oMetodo1->isChecked();
        o.Proprietario = Proprietario;
        o.Exploracao = Exploracao;
        o.Utilizador = Arranque::NomeUtilizador;
        r = SincronizacaoLivros::Sincronizar(
            o,
            [this](const QString& auricular, int percentagem) {
                lAuricular->setText(auricular);
                lAuricular->repaint();
                Fita->setValue(percentagem);
            },
            [this](const SincronizacaoLivros::Mudanca& m) {
                emit MarcaAlterada(m.Proprietario, m.Exploracao, m.Linha, m.Campo, m.Valor, m.Auricular);
            });
        // Puts the bar and label back as they were before the run, and enables the controls again
        // for another run.
        Fita->setValue(0);
        lAuricular->clear();
        lAuricular->hide();
        ActivarControlos(true);
        // After the first run the cancel button reads "Sair", and it keeps that text for later
        // runs.
        bSair->setText(QStringLiteral("&Sair"));
        QApplication::processEvents();
    }
    // An empty erro means the run reported no error.
    if (!r.erro.isEmpty())
        msg::MsgBox(r.erro, msg::OKOnly | msg::Exclamation, QStringLiteral("Sincronização de Campos"));
}

void fLivro1Sinc::done(int resultado)
{
    // Refused while a run is going.
    if (!bSair->isEnabled())
        return;
    // Runs only when the dialog really closes, just before QDialog::done.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

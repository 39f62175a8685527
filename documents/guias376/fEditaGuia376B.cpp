/*
 * Opens a saved Mod.376-B record for viewing and correction. The constructor adds the title and
 * the Eliminar button, locks the number, ear tag, owner and holding, sizes the window and loads
 * the owner list. The first show with cClasse set fills the boxes from the stored record. Gravar
 * runs the same tests as a new record, treating the animal as already accepted, and rewrites the
 * record. Eliminar asks for confirmation, deletes through clsEditarGuia, and closes the window
 * only on success.
 */
#include "documents/guias376/fEditaGuia376B.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "data/lookups/Relogio.h"
#include "documents/editarguia/clsEditarGuia.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "ui/CaixaTextoLimitada.h"
#include "ui/CursorOcupado.h"
#include "ui/NamedControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

using ui::named;

fEditaGuia376B::fEditaGuia376B(QWidget* parent) : JanelaGuia376("fEditaGuia376B", parent)
{
    Titulo = named<QLabel>(this, "Label3", "CONSULTA / ALTERAÇÃO");
    QFont f("Times New Roman");
    f.setBold(true);
    f.setPointSizeF(9.75);
    Titulo->setFont(f);
    Titulo->setStyleSheet("color: rgb(0, 0, 128);");
    cimo->addWidget(Titulo);
    bGravar->setText("&Gravar Alterações");
    bEliminar = named<QPushButton>(this, "bEliminar", "Eliminar Guia");
    bEliminar->setAutoDefault(false);
    // Inserted before Sair, so the buttons read Gravar, Eliminar, Sair.
    botoes->insertWidget(botoes->indexOf(bSair), bEliminar);
    for (QLineEdit* c : {Guia, Auricular})
        bloquear(c, true);
    Proprietario->setLocked(true);
    Exploracao->setLocked(true);
    // montar linked bGravar directly to bSair, so the chain is relinked through bEliminar.
    setTabOrder(bGravar, bEliminar);
    setTabOrder(bEliminar, bSair);
    // Called after the title and the button are added, so the fixed size includes them.
    fixarTamanho();
    connect(bGravar, &QPushButton::clicked, this, [this] { GravarAlteracoes(); });
    connect(bEliminar, &QPushButton::clicked, this, [this] { EliminarGuia(); });
    // A failure to load the owners is reported, and the window still opens.
    try {
        CarregarProprietarios();
    } catch (const db::Error& e) {
        msg::MsgBox("Ocorreu o Erro: " + QString::number(e.number()) + "\r\n" + e.description(),
                    msg::OKOnly | msg::Exclamation, windowTitle());
    }
}

void fEditaGuia376B::showEvent(QShowEvent* evento)
{
    JanelaGuia376::showEvent(evento);
    // Loads once, and only with a controller. A show without cClasse leaves bPrimeiraVez set, so a
    // later show can still load.
    if (!bPrimeiraVez || !cClasse)
        return;
    bPrimeiraVez = false;
    // The number is shown even if the read then fails.
    Guia->setText(cClasse->NumeroGuia);
    CarregarGuia376(cClasse->NumeroGuia);
}

void fEditaGuia376B::CarregarGuia376(const QString& numero)
{
    CursorOcupado ampulheta;
    std::optional<Mod_Data::DadosGuia376> lido;
    try {
        lido = GravacaoGuia376::LerGuia376(numero);
    } catch (const db::Error& e) {
        msg::MsgBox("Ocorreu o Erro: " + QString::number(e.number()) + "\r\n" + e.description(),
                    msg::OKOnly | msg::Exclamation, windowTitle());
    }
    // With no row or a database error, the boxes keep today's date, the current time and empty
    // texts.
    if (!lido)
        return;
    const Mod_Data::DadosGuia376& d = *lido;
    const QDateTime agora = Relogio::Agora();
    // A stored date or time that is invalid is shown as now. For example, a null HrMorte shows the
    // current time, and saving then writes that time.
    const auto momento = [&](QDateEdit* dia, QTimeEdit* hora, const QDate& data, const QTime& tempo) {
        dia->setDate(data.isValid() ? data : agora.date());
        hora->setTime(tempo.isValid() ? tempo : agora.time());
    };
    Proprietario->setmValorNumero(d.Proprietario);
    Exploracao->setmValorCodigo(d.Exploracao);
    momento(DtComunicacao, HrComunicacao, d.DtComunicacao, d.HrComunicacao);
    CodINGA->setText(d.CodINGA);
    momento(DtMorte, HrMorte, d.DtMorte, d.HrMorte);
    Auricular->setText(d.Auricular);
    cAlternativo->setChecked(d.IdAlternativo == 1);
    // The alternative number is filled only when ticked, so an unticked record shows an empty box.
    if (cAlternativo->isChecked())
        NumAlternativo->setText(d.NumAlternativo);
    LocalCarga->setText(d.LocalCarga);
    // Any stored value other than 1 is shown as "Sim", with no reason.
    Passaporte->setCurrentIndex(d.Passaporte == 1 ? 1 : 0);
    Motivo->setText(d.Passaporte == 1 ? d.Motivo : QString());
    momento(DtCarga, HrCarga, d.DtCarga, d.HrCarga);
    DestinoCarga->setText(d.DestinoCarga);
    Matricula->setText(d.Matricula);
    Obs->setPlainText(d.Obs);
}

bool fEditaGuia376B::GravarAlteracoes()
{
    const Mod_Data::DadosGuia376 d = Dados();
    GravacaoGuia376::Foco foco = GravacaoGuia376::Foco::Nenhum;
    // The animal is passed as accepted because the ear tag is locked here and is not checked
    // again.
    if (!GravacaoGuia376::VerificarRegisto(d, true, foco)) {
        focoEm(foco);
        return false;
    }
    if (GravacaoGuia376::GravarAlteracao(d))
        return true;
    // A missing record has already been reported by GravarAlteracao. Other failures get only this
    // beep.
    msg::Beep();
    return false;
}

void fEditaGuia376B::EliminarGuia()
{
    // The controller's number takes precedence over the box when there is one.
    const QString numero = cClasse ? cClasse->NumeroGuia : Guia->text();
    if (msg::MsgBox("Confirma a eliminação do documento nº " + numero + "?",
                    msg::YesNo | msg::Question | msg::DefaultButton2, "Eliminar Guia 376-B")
        != msg::Answer::Yes)
        return;
    bool anulada = false;
    {
        CursorOcupado ampulheta;
        clsEditarGuia guia;
        guia.NumeroGuia = numero;
        guia.TipoGuia = 376;
        // The busy cursor is held only during the delete. The window closes only when Eliminar
        // reports success, and otherwise stays open.
        anulada = guia.Eliminar();
    }
    if (anulada)
        accept();
}

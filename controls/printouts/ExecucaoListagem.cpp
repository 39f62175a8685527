/*
 * Runs a printout and restores the printer state afterwards, and gathers the heading data and
 * margins that printouts share. An ExecucaoListagem marks a listing as running (read through
 * ListagemEmCurso), remembers the printer's orientation and can show the wait cursor. Its
 * destructor aborts any open document, restores the orientation and the cursor, and clears the
 * mark. Imprimir runs the printing code and turns printer and database errors into a message,
 * returning false.
 */
#include "controls/printouts/ExecucaoListagem.h"

#include "ui/LogotipoPrograma.h"
#include "ui/Mod_Geral_Impressao.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "platform/print/PrintError.h"

#include <QApplication>

namespace printouts {

namespace {

// Set by each ExecucaoListagem's constructor and cleared by its destructor.
bool emCurso = false;

void mostrarErro(const QString& descricao)
{
    msg::MsgBox(descricao, msg::OKOnly | msg::Critical, QStringLiteral("E R R O"));
}

}  // namespace

bool ListagemEmCurso()
{
    return emCurso;
}

ExecucaoListagem::ExecucaoListagem(prn::Printer& impressora, bool ampulheta)
    : impressora_(impressora), orientacao_(impressora.Orientation()), ampulheta_(ampulheta)
{
    emCurso = true;
    if (ampulheta_)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

ExecucaoListagem::~ExecucaoListagem()
{
    // This also runs when an exception not caught by Imprimir leaves the printing code, so an open
    // document is aborted either way.
    if (impressora_.documentOpen())
        impressora_.KillDoc();
    impressora_.setOrientation(orientacao_);
    if (ampulheta_)
        QApplication::restoreOverrideCursor();
    emCurso = false;
}

bool ExecucaoListagem::Imprimir(const std::function<void()>& imprimir)
{
    try {
        imprimir();
        return true;
    } catch (const prn::Error& e) {
        // A failed job is aborted and false is returned; exceptions of other types pass on to the
        // caller.
        impressora_.KillDoc();
        mostrarErro(e.description());
    } catch (const db::Error& e) {
        impressora_.KillDoc();
        mostrarErro(QStringLiteral("Ocorreu o Erro: %1\r\n%2").arg(e.number()).arg(e.description()));
    }
    return false;
}

QImage LogoEmpresa()
{
    const Arranque::RegistoPersonal& dados = Arranque::DadosPersonal;
    // Gives no logo when it is turned off or stored empty. Otherwise the stored bytes are decoded,
    // giving a null image if they are not a readable picture.
    if (!dados.UsaLogo || dados.Logo.isEmpty())
        return QImage();
    return QImage::fromData(dados.Logo);
}

DadosCabecalho DadosDaEmpresa(const QString& titulo, const QString& obs, const QString& ordenacao,
                              const QDate& data)
{
    return DadosCabecalho{titulo,
                          obs,
                          ordenacao,
                          Arranque::DadosPersonal.Nome,
                          LogoEmpresa(),
                          ui::LogotipoPrograma(),
                          Arranque::TituloPrograma(),
                          data};
}

void MargensListagem(double& topo, double& esquerda)
{
    Mod_Geral::LerMargens(topo, esquerda);
    // A zero margin becomes 10 at the top and 15 on the left; any other value, negative ones
    // included, is kept.
    if (topo == 0)
        topo = 10;
    if (esquerda == 0)
        esquerda = 15;
}

bool ConfirmaEmissao()
{
    // True only for Yes; No and closing the box both give false.
    return msg::MsgBox(QStringLiteral("Confirma a emissão da Listagem?"),
                       msg::YesNo | msg::Question | msg::DefaultButton1, QStringLiteral("Impressão"))
           == msg::Answer::Yes;
}

}  // namespace printouts

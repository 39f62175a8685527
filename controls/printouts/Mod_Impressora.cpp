/*
 * Implements the printer helpers, each working on the Printer passed in: a readable description,
 * the check that a printer exists, the set-up dialog and the print margins. The set-up is passed
 * straight to the platform dialog and the flags argument is not used.
 */
#include "controls/printouts/Mod_Impressora.h"

#include "ui/Mod_Geral_Impressao.h"
#include "platform/msg/MsgBox.h"
#include "platform/print/PrintSetup.h"

namespace Mod_Impressora {

QString TextoOrientacao(int orientacao)
{
    // Any other orientation value gives empty text, which DescricaoImpressora then leaves out.
    switch (orientacao) {
    case prn::Portrait:
        return QStringLiteral("Vertical");
    case prn::Landscape:
        return QStringLiteral("Horizontal");
    default:
        return QString();
    }
}

void LerMargensImpressao(double& dEsquerda, double& dTopo)
{
    // Mod_Geral::LerMargens takes the top first, so the arguments are swapped here.
    Mod_Geral::LerMargens(dTopo, dEsquerda);
}

bool ConfigurarImpressora(QWidget* frm, int /*nFlags*/, prn::Printer& impressora)
{
    return prn::showPrintSetup(frm, impressora);
}

QString DescricaoImpressora(bool bPrefixo, bool bPorta, bool bOrientacao, bool bPreDefinida,
                            prn::Printer& impressora)
{
    // Only when asked is the printer made to follow the system default before it is examined.
    if (bPreDefinida)
        impressora.setTrackDefault(true);
    const bool existe = impressora.HasDevice();
    QString texto = existe ? impressora.DeviceName() : QStringLiteral("<não instalada>");
    if (bPrefixo)
        texto.prepend(QStringLiteral("Impressora: "));
    // Port and orientation are read only from an existing device; without one both stay empty and
    // are omitted.
    const QString porta = existe ? impressora.Port() : QString();
    if (bPorta && !porta.isEmpty())
        texto += QStringLiteral(" em ") + porta;
    const QString orientacao = existe ? TextoOrientacao(impressora.Orientation()) : QString();
    if (bOrientacao && !orientacao.isEmpty())
        texto += QStringLiteral(" (%1)").arg(orientacao);
    return texto;
}

bool ExisteImpressora(bool bPreDefinida, prn::Printer& impressora)
{
    if (bPreDefinida)
        impressora.setTrackDefault(true);
    if (impressora.HasDevice())
        return true;
    // Every printout calls this before printing, so the warning is shown each time no printer is
    // found.
    msg::Beep();
    msg::MsgBox(QStringLiteral("Não existe impressora Pré-Definida para\r\n"
                               "a qual enviar informação.\r\n"
                               "Deve configurá-la no Painel de Controlo\r\n"
                               "do Windows."),
                msg::OKOnly | msg::Exclamation, QStringLiteral("Impressora"));
    return false;
}

}  // namespace Mod_Impressora

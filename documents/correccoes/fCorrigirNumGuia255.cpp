/*
 * The Mod.255 form of the guide-number correction window. It reads the emission date and TipoB
 * from Guias255. The model label switches between Mod.255 and Mod.255-B by TipoB. The renumbering
 * is handed to Correccoes::AlterarNumeroGuia255.
 */
#include "documents/correccoes/fCorrigirNumGuia255.h"

#include "core/DateText.h"
#include "data/lookups/LeituraCampos.h"
#include "documents/correccoes/RenumeracaoGuias.h"
#include "documents/correccoes/TransaccaoCorreccao.h"
#include "ui/Twips.h"

namespace {

// Serves both as the drawing's model text and as the fallback label whenever a guide is not of the
// B kind.
const QString kMod255 = QStringLiteral("Mod.255/DGV");

JanelaCorreccao::Desenho desenho255()
{
    return {"fCorrigirNumGuia255",
            kMod255,
            Twips::rect(2081, 225, 1410, 195),
            {QStringLiteral("Guia:"), QStringLiteral("Data de Emissão:"), QStringLiteral("Novo Núm.Guia:")},
            {Twips::rect(581, 225, 375, 195), Twips::rect(585, 630, 1245, 195), Twips::rect(581, 1050, 1185, 195)},
            "txtDtEmissao",
            Twips::rect(2081, 630, 1410, 195),
            Twips::rect(2081, 990, 1410, 285),
            Twips::rect(581, 1440, 2760, 195)};
}

}  // namespace

fCorrigirNumGuia255::fCorrigirNumGuia255(QWidget* parent) : JanelaCorrigirNumGuia(parent, desenho255())
{
    txtDtEmissao = caixaData();
}

void fCorrigirNumGuia255::CarregarGuia(const QString& numero)
{
    const auto lido = Correccoes::LerDocumento(QStringLiteral("Guias255"), numero,
                                               {QStringLiteral("DtEmissao"), QStringLiteral("TipoB")},
                                               QStringLiteral("Alterar Num.Guia"));
    // A null pointer here means the read answered a message rather than fields.
    const auto* campos = std::get_if<QVariantList>(&lido);
    // The label is set before the branch, so a failed read also resets it to Mod.255 instead of
    // leaving the previous guide's model. Only TipoB equal to 1 (field index 1) selects Mod.255-B.
    Modelo->setText(campos && Leitura::numeroPorTexto(campos->at(1)) == 1 ? QStringLiteral("Mod.255-B/DGV") : kMod255);
    if (campos)
        mostrarDocumento(numero, DateText::shortDate(Leitura::data(campos->at(0))));
    else
        semDocumento(std::get<msg::Message>(lido));
}

bool fCorrigirNumGuia255::AlterarNumeroGuia(const QString& actual, const QString& novo, bool registo)
{
    return Correccoes::AlterarNumeroGuia255(actual, novo, registo);
}

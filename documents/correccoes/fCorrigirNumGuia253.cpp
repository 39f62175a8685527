/*
 * The Mod.253 form of the guide-number correction window. It builds the base window from
 * desenho253, reads the saved guide's exit date from Guias253 and shows it as a short date beside
 * the guide number. The renumbering itself is handed to Correccoes::AlterarNumeroGuia253.
 */
#include "documents/correccoes/fCorrigirNumGuia253.h"

#include "core/DateText.h"
#include "data/lookups/LeituraCampos.h"
#include "documents/correccoes/TransaccaoCorreccao.h"
#include "documents/correccoes/RenumeracaoGuias.h"
#include "ui/Twips.h"

namespace {

JanelaCorreccao::Desenho desenho253()
{
    return {"fCorrigirNumGuia253",
            QStringLiteral("Mod.253/DGV"),
            Twips::rect(2081, 225, 1275, 195),
            {QStringLiteral("Guia:"), QStringLiteral("Data de Saída:"), QStringLiteral("Novo Núm.Guia:")},
            {Twips::rect(581, 225, 375, 195), Twips::rect(585, 630, 1095, 195), Twips::rect(585, 1005, 1185, 195)},
            "DtSaidaAnt",
            Twips::rect(1946, 630, 1410, 195),
            Twips::rect(1946, 945, 1410, 285),
            Twips::rect(581, 1395, 2760, 195)};
}

}  // namespace

fCorrigirNumGuia253::fCorrigirNumGuia253(QWidget* parent) : JanelaCorrigirNumGuia(parent, desenho253())
{
    DtSaidaAnt = caixaData();
    DtSaidaAnt->setAlignment(Qt::AlignCenter);
}

void fCorrigirNumGuia253::CarregarGuia(const QString& numero)
{
    const auto lido = Correccoes::LerDocumento(QStringLiteral("Guias253"), numero, {QStringLiteral("DtSaida")},
                                               QStringLiteral("Alterar Num.Guia"));
    // LerDocumento answers either the read fields, in the order they were asked for, or a message.
    // Here DtSaida is the only field asked for, so it sits at index 0. A message goes to
    // semDocumento instead of a date.
    if (const auto* campos = std::get_if<QVariantList>(&lido))
        mostrarDocumento(numero, DateText::shortDate(Leitura::data(campos->at(0))));
    else
        semDocumento(std::get<msg::Message>(lido));
}

bool fCorrigirNumGuia253::AlterarNumeroGuia(const QString& actual, const QString& novo, bool registo)
{
    // The registo flag and the result pass straight through, so success or failure is whatever the
    // renumbering reports.
    return Correccoes::AlterarNumeroGuia253(actual, novo, registo);
}

/*
 * The checks and the save for lines added to a saved Mod.253 guide. VerificarSaida and
 * VerificarEntrada test the header fields in a fixed order and stop at the first failure; each
 * shows its own message and sets foco to Numero only for number faults. DadosSaida and
 * DadosEntrada build the record header, to which the caller appends the lines. Gravar hands the
 * record to Mod_Data::GravarGuia253 with a callback that can refuse the guide, then turns the
 * result into a message.
 */
#include "documents/guideadd/GravacaoLinhas253.h"

#include "core/Mod_Geral_Texto.h"
#include "data/lookups/Mod_Data_Guias.h"
#include "data/posting/GravarDocumento.h"
#include "data/posting/LinhasDocumento.h"
#include "documents/guias253/GravacaoGuia253.h"
#include "documents/guias253/NumeroGuia253.h"
#include "platform/msg/MsgBox.h"

namespace GravacaoLinhas253 {

namespace {

using Mod_Geral::CrLf;

// Shared by both checks: message, then beep, and false so callers can return its value directly.
bool semAnimais()
{
    msg::MsgBox("A guia não tem animais...", msg::OKOnly | msg::Exclamation, "Gravar Guia");
    msg::Beep();
    return false;
}

// Blank or non-numeric text gives 0, which the checks treat as missing: " 12 " gives 12, "A1"
// gives 0.
qint32 numero(const QString& texto)
{
    bool ok = false;
    const qint32 n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The printed form is the guide as it left: a colleague may have printed
// it since this window opened.
Mod_Data::Recusa impressa(const QString& numeroGuia)
{
    // No refusal (nullopt) while the guide is not printed.
    if (!Mod_Data::GuiaImpressa253(numeroGuia))
        return std::nullopt;
    return msg::Message{"A Guia seleccionada já foi impressa!" + CrLf + "Uma guia impressa não pode ser alterada...",
                        "Guia Impressa", msg::OKOnly | msg::Exclamation};
}

// The guide date and the exit date both take dtSaida.
Mod_Data::DadosGuia253 cabecalho(const Cabecalho& c, int sentido)
{
    Mod_Data::DadosGuia253 d;
    d.Numero = c.numero;
    d.Sentido = sentido;
    d.DtGuia = d.DtSaida = c.dtSaida;
    d.OrigemProp = c.origemProp;
    d.OrigemExp = c.origemExp;
    return d;
}

}  // namespace

bool VerificarSaida(const Cabecalho& c, int animais, Foco& foco)
{
    // Reset first, so every failure other than the number ones reports Nenhum.
    foco = Foco::Nenhum;
    if (animais == 0)
        return semAnimais();
    const auto falta = [](const QString& texto) {
        msg::MsgBox(texto, msg::OKOnly | msg::Exclamation, "Falta de Dados");
        return false;
    };
    // An empty number only beeps, with no message, and sends the focus to the number box.
    if (c.numero.isEmpty()) {
        msg::Beep();
        foco = Foco::Numero;
        return false;
    }
    if (!NumeroGuia253::Normalizar(c.numero)) {
        foco = Foco::Numero;
        return falta("Número de Guia inválido...");
    }
    if (c.origemProp == 0)
        return falta("Proprietário de origem inválido...");
    if (c.origemExp.trimmed().isEmpty())
        return falta("Exploração de origem inválida...");
    // With tipoDestino -1, none of the three destination tests apply; the entry date is required
    // only for an internal holding.
    if (c.tipoDestino == 0 && c.destino.trimmed().isEmpty())
        return falta("Matadouro de destino inválido...");
    // A client of "0" or "abc" reads as 0 and is refused.
    if (c.tipoDestino == 1 && numero(c.destino) == 0)
        return falta("Cliente de destino inválido...");
    if (c.tipoDestino == 2 && numero(c.destino) == 0)
        return falta("Proprietário de destino inválido...");
    if (c.tipoDestino == 2 && c.destinoExp.trimmed().isEmpty())
        return falta("Exploração de destino inválida...");
    if (!c.dtSaida.isValid())
        return falta("Data de saída inválida...");
    if (c.tipoDestino == 2 && !c.dtEntrada.isValid())
        return falta("Data de entrada inválida...");
    return true;
}

bool VerificarEntrada(const Cabecalho& c, int animais, Foco& foco)
{
    foco = Foco::Nenhum;
    if (animais == 0)
        return semAnimais();
    const auto recusa = [](const QString& texto) {
        msg::Beep();
        msg::MsgBox(texto, msg::OKOnly | msg::Exclamation, "Guia");
        return false;
    };
    // Empty and invalid numbers both send the focus to the number box, but only the invalid one
    // gets a message.
    if (c.numero.isEmpty() || !NumeroGuia253::Normalizar(c.numero)) {
        foco = Foco::Numero;
        if (c.numero.isEmpty()) {
            msg::Beep();
            return false;
        }
        return recusa("Número de Guia Inválido...");
    }
    if (c.origemProp == 0)
        return recusa("Proprietário de origem incorrecto...");
    if (c.origemExp.isEmpty())
        return recusa("Exploração de origem incorrecta...");
    // An entry has no destination type, so a destination number and holding are always required.
    if (numero(c.destino) == 0)
        return recusa("Destino incorrecto...");
    if (c.destinoExp.isEmpty())
        return recusa("Exploração de destino incorrecta...");
    if (!c.dtSaida.isValid())
        return recusa("Data de saída incorrecta...");
    if (!c.dtEntrada.isValid())
        return recusa("Data de entrada incorrecta...");
    return true;
}

Mod_Data::DadosGuia253 DadosSaida(const Cabecalho& c)
{
    // Direction 1 is an exit. Only the fields of the chosen destination type are filled; type -1
    // fills none of them.
    Mod_Data::DadosGuia253 d = cabecalho(c, 1);
    d.SaiPara = c.tipoDestino;
    if (c.tipoDestino == 0) {
        d.DestinoMatadouro = c.destino;
    } else if (c.tipoDestino == 1) {
        d.SaiCliente = numero(c.destino);
        d.SaiClienteMarca = c.destinoExp.trimmed();
    } else if (c.tipoDestino == 2) {
        d.DestinoProp = numero(c.destino);
        d.DestinoExp = c.destinoExp.trimmed();
        d.EntDataEntrada = c.dtEntrada;
    }
    return d;
}

Mod_Data::DadosGuia253 DadosEntrada(const Cabecalho& c)
{
    // Direction 0 is an entry; the holding is copied as shown, without trimming.
    Mod_Data::DadosGuia253 d = cabecalho(c, 0);
    d.DestinoProp = numero(c.destino);
    d.DestinoExp = c.destinoExp;
    d.EntDataEntrada = c.dtEntrada;
    return d;
}

bool Gravar(const Mod_Data::DadosGuia253& d)
{
    // The callback returns the first refusal found: a printed guide, then whatever RecusaDaGuia
    // reports.
    const Mod_Data::ResultadoGravacao r = Mod_Data::GravarGuia253(d, false, {}, [&] {
        const Mod_Data::Recusa recusa = impressa(d.Numero);
        return recusa ? recusa : GravacaoGuia253::RecusaDaGuia(d);
    });
    if (r == Mod_Data::ResultadoGravacao::Gravado)
        return true;
    // The guide was deleted after the window read it.
    if (r == Mod_Data::ResultadoGravacao::GuiaInexistente) {
        msg::MsgBox("Já não existe uma guia com este número: " + d.Numero + ".", msg::OKOnly | msg::Exclamation,
                    "Gravação de Guia");
        return false;
    }
    // Any other result gets the cancellation text of the direction: the guide's for an exit, the
    // new lines' for an entry.
    msg::MsgBox(d.Sentido == 1 ? "A gravação da Guia foi Cancelada..." : "A gravação das novas linhas foi Cancelada...",
                msg::OKOnly | msg::Information, "Adicionar Linhas Guia Mod.253");
    return false;
}

}  // namespace GravacaoLinhas253

/*
 * Checks the header of a movement guide before saving and maps the save result to messages for the
 * user. The checks run in a fixed order and stop at the first refusal after a beep and, mostly, a
 * message, setting foco to the field the window should return to. Only a header that passes is
 * copied into a DadosGuia255.
 */
#include "documents/comum/CabecalhoGuia.h"

#include "core/Mod_Geral_Texto.h"
#include "platform/msg/MsgBox.h"

namespace CabecalhoGuia {

namespace {

// Shared refusal: beeps, points foco, shows texto unless empty, and returns false so callers can
// return it directly.
bool recusa(Foco& foco, Foco onde, const QString& texto)
{
    msg::Beep();
    foco = onde;
    if (!texto.isEmpty())
        msg::MsgBox(texto, msg::OKOnly | msg::Exclamation, "Guia");
    return false;
}

bool verificar(const Cabecalho& c, Foco& foco)
{
    // Reset first, so a passing header and a header without animals both leave foco at Nenhum.
    foco = Foco::Nenhum;
    if (!c.temAnimais) {
        msg::MsgBox("A guia não tem animais...", msg::OKOnly | msg::Exclamation, "Gravar Guia");
        msg::Beep();
        return false;
    }
    // An empty guide number is refused with only a beep and focus on the field, no message.
    if (c.guia.isEmpty())
        return recusa(foco, Foco::Guia, {});
    if (!c.numero)
        return recusa(foco, Foco::Guia, "Número de Guia Inválido...");
    if (c.proprietario == 0)
        return recusa(foco, Foco::Nenhum, "Deve indicar o Proprietário dos animais...");
    if (c.exploracao.isEmpty())
        return recusa(foco, Foco::Nenhum, "Deve indicar a Exploração dos animais...");
    return true;
}

}  // namespace

std::optional<Mod_Data::DadosGuia255> VerificarCabecalho(const Cabecalho& c, Foco& foco)
{
    if (!verificar(c, foco))
        return std::nullopt;
    Mod_Data::DadosGuia255 d;
    d.Numero = *c.numero;
    d.DtEmissao = c.emissao;
    d.Proprietario = c.proprietario;
    d.Exploracao = c.exploracao;
    return d;
}

void NumeroOcupado(const QString& numero)
{
    msg::MsgBox("Já existe uma guia com este número: " + numero + ".", msg::OKOnly | msg::Exclamation,
                "Gravação de Guia 255");
}

void GuiaInexistente(const QString& numero)
{
    msg::MsgBox("A Guia <" + numero + "> já não existe em ficheiro" + Mod_Geral::CrLf + "ou não está disponível...",
                msg::OKOnly | msg::Exclamation, "Guia Não Existe");
}

// Falhou and Cancelado fall through to the one cancellation message; only Gravado returns true.
bool Gravada(Mod_Data::ResultadoGravacao r, const QString& numero)
{
    switch (r) {
    case Mod_Data::ResultadoGravacao::Gravado:
        return true;
    case Mod_Data::ResultadoGravacao::NumeroOcupado:
        NumeroOcupado(numero);
        return false;
    case Mod_Data::ResultadoGravacao::GuiaInexistente:
        GuiaInexistente(numero);
        return false;
    case Mod_Data::ResultadoGravacao::Falhou:
    case Mod_Data::ResultadoGravacao::Cancelado:
        break;
    }
    msg::MsgBox("A gravação da Guia foi Cancelada...", msg::OKOnly | msg::Information, "Gravar Guia Mod 255");
    return false;
}

}  // namespace CabecalhoGuia

#include "documents/comum/CabecalhoGuia.h"

#include "core/Mod_Geral_Texto.h"
#include "platform/msg/MsgBox.h"

namespace CabecalhoGuia {

namespace {

bool recusa(Foco& foco, Foco onde, const QString& texto)
{
    msg::Beep();
    foco = onde;
    if (!texto.isEmpty())
        msg::MsgBox(texto, msg::OKOnly | msg::Exclamation, "Guia");
    return false;
}

}  // namespace

bool VerificarCabecalho(const Cabecalho& c, Foco& foco)
{
    foco = Foco::Nenhum;
    if (!c.temAnimais) {
        msg::MsgBox("A guia não tem animais...", msg::OKOnly | msg::Exclamation, "Gravar Guia");
        msg::Beep();
        return false;
    }
    if (c.guia.isEmpty())
        return recusa(foco, Foco::Guia, {});
    if (!c.numeroValido)
        return recusa(foco, Foco::Guia, "Número de Guia Inválido...");
    if (c.proprietario == 0)
        return recusa(foco, Foco::Nenhum, "Deve indicar o Proprietário dos animais...");
    if (c.exploracao.isEmpty())
        return recusa(foco, Foco::Nenhum, "Deve indicar a Exploração dos animais...");
    return true;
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

void GravacaoCancelada()
{
    msg::MsgBox("A gravação da Guia foi Cancelada...", msg::OKOnly | msg::Information, "Gravar Guia Mod 255");
}

}  // namespace CabecalhoGuia

/*
 * Gives the animal card's openers their own bodies. Five of them, plus the editor of a guide and
 * the occurrence, only tell the user through ui::FuncaoIndisponivel that the window is not
 * available. The owner, holding and pen openers fill in the key fields of their card's opener
 * class and run it on the caller's window.
 */
#include "masters/animals/JanelasAnimal.h"

#include "ui/FuncaoIndisponivel.h"
#include "masters/owners/clsFicExploracao.h"
#include "masters/owners/clsFicProprietarios.h"
#include "masters/pens/clsFicParquesF.h"

namespace JanelasAnimal {

void AbrirArvore(const QString&, QWidget*)
{
    ui::FuncaoIndisponivel(QStringLiteral("Árvore Genealógica"));
}

void ListarDescendencia(const QString&, QWidget*)
{
    ui::FuncaoIndisponivel(QStringLiteral("Descendência"));
}

void AbrirDadosEntrada(const QString&, QWidget*)
{
    ui::FuncaoIndisponivel(QStringLiteral("Dados de Entrada"));
}

void AbrirRetencoes(const QString&, QWidget*)
{
    ui::FuncaoIndisponivel(QStringLiteral("Retenções do Animal"));
}

void AlterarProcessamento(qint32, const QString&, const QString&, QWidget*)
{
    ui::FuncaoIndisponivel(QStringLiteral("Processamentos"));
}

void AbrirProprietario(qint32 proprietario, QWidget* dono)
{
    clsFicProprietarios abridor;
    abridor.BuscaProprietario = proprietario;
    abridor.Executar(false, dono);
}

void AbrirExploracao(qint32 proprietario, const QString& exploracao, QWidget* dono)
{
    clsFicExploracao abridor;
    abridor.Proprietario = proprietario;
    abridor.BuscaExploracao = exploracao;
    abridor.Executar(false, dono);
}

void AbrirParque(qint32 proprietario, const QString& exploracao, qint32 parque, QWidget* dono)
{
    clsFicParquesF abridor;
    abridor.Proprietario = proprietario;
    abridor.Exploracao = exploracao;
    abridor.BuscaParque = parque;
    // Opens the pen card on the existing pen, not on a new one.
    abridor.ModoNovo = false;
    abridor.Executar(dono);
}

void EditarGuia(qint32, const QString&, QWidget*)
{
    ui::FuncaoIndisponivel(QStringLiteral("Editar a Guia"));
}

bool AbrirOcorrencia(const Ocorrencia& ocorrencia, QWidget*)
{
    ui::FuncaoIndisponivel(ocorrencia.ModoNovo ? QStringLiteral("NOVA Ocorrência") : QStringLiteral("Ocorrência"));
    // Nothing was saved, so the caller must not refresh as if it had been.
    return false;
}

}  // namespace JanelasAnimal

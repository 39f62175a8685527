#include "app/start/RegistoJanelas.h"

#include "book/window/clsLivrosVer.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "documents/picker/clsGuiasSelAnimais.h"
#include "masters/animals/JanelasAnimal.h"
#include "masters/animals/fAnimais.h"
#include "masters/owners/JanelasDaExploracao.h"
#include "masters/owners/clsFicExploracao.h"
#include "masters/owners/clsFicProprietarios.h"
#include "masters/partners/JanelasPorLigar.h"
#include "masters/pens/clsFicParquesF.h"

#include <QApplication>
#include <QCheckBox>

namespace RegistoJanelas {

namespace {

void abrirProprietario(qint32 proprietario, QWidget* dono)
{
    clsFicProprietarios abridor;
    abridor.BuscaProprietario = proprietario;
    abridor.Executar(false, dono);
}

void abrirExploracao(qint32 proprietario, const QString& exploracao, QWidget* dono)
{
    clsFicExploracao abridor;
    abridor.Proprietario = proprietario;
    abridor.BuscaExploracao = exploracao;
    abridor.Executar(false, dono);
}

void abrirParque(qint32 proprietario, const QString& exploracao, qint32 parque, QWidget* dono)
{
    clsFicParquesF abridor;
    abridor.Proprietario = proprietario;
    abridor.Exploracao = exploracao;
    abridor.BuscaParque = parque;
    abridor.ModoNovo = false;
    abridor.Executar(dono);
}

void abrirAnimais(qint32 proprietario, const QString& exploracao, qint32 parque)
{
    fAnimais janela(QApplication::activeWindow());
    // Each value set raises its chooser's change, which rebuilds the list.
    janela.Proprietario->setmValorNumero(proprietario);
    janela.Exploracao->setmValorCodigo(exploracao);
    janela.Parque->setmValorNumero(parque);
    janela.cValidos->setChecked(true);
    janela.ActualizarLista(janela.OrdemActual());
    janela.BloquearFiltros = true;
    janela.exec();
}

void abrirLivro(qint32 proprietario, const QString& exploracao)
{
    clsLivrosVer livro;
    livro.Proprietario = proprietario;
    livro.Exploracao = exploracao;
    livro.Executar(QApplication::activeWindow());
}

QStringList seleccionarAnimais(qint32 proprietario, const QString& exploracao, qint32 parque, qint32 maximo)
{
    clsGuiasSelAnimais cSel;
    cSel.Proprietario = proprietario;
    cSel.Exploracao = exploracao;
    cSel.Parque = parque;
    cSel.MaximoMarcas = maximo;
    QStringList marcados;
    QObject::connect(&cSel, &clsGuiasSelAnimais::MarcouAnimais,
                     [&marcados](const QStringList& tags) { marcados = tags; });
    cSel.Executar(QApplication::activeWindow());
    return marcados;
}

}  // namespace

ui::RegistoAbridores Registar()
{
    ui::RegistoAbridores registo;
    registo.registar(JanelasAnimal::AbrirProprietario, abrirProprietario);
    registo.registar(JanelasAnimal::AbrirExploracao, abrirExploracao);
    registo.registar(JanelasAnimal::AbrirParque, abrirParque);
    registo.registar(JanelasPorLigar::AbrirAnimaisDoParque, abrirAnimais);
    registo.registar(JanelasDaExploracao::AbrirAnimais,
                     [](qint32 proprietario, const QString& exploracao) { abrirAnimais(proprietario, exploracao, 0); });
    registo.registar(JanelasPorLigar::AbrirSelAnimais, seleccionarAnimais);
    registo.registar(JanelasDaExploracao::AbrirLivro, abrirLivro);
    return registo;
}

}  // namespace RegistoJanelas

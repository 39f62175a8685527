#include "app/start/RegistoJanelas.h"

#include "book/printing/clsLivroExistencias.h"
#include "book/window/JanelasDoLivro.h"
#include "book/window/clsLivrosVer.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "documents/guias255b/JanelasProgenitores.h"
#include "documents/guias255b/fImpGuia255b.h"
#include "documents/guideprint/clsImprimirGuia.h"
#include "documents/picker/clsGuiasSelAnimais.h"
#include "herd/genealogy/fArvore1.h"
#include "herd/occurrences/fOcorrencia.h"
#include "herd/parentpickers/clsListaFemeas.h"
#include "herd/parentpickers/clsListaMachos.h"
#include "herd/parentpickers/clsListaTouros.h"
#include "herd/parentpickers/clsListaVacasAsc.h"
#include "herd/retention/fAnimalRet.h"
#include "listings/comum/RegistoListagens.h"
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

void abrirArvore(const QString& animalBase, QWidget* dono)
{
    fArvore1 janela(dono);
    janela.AnimalBase = animalBase;
    janela.exec();
}

template <typename Abridor>
QString escolherNaExploracao(qint32 proprietario, const QString& exploracao, QWidget* dono)
{
    Abridor abridor;
    abridor.Proprietario = proprietario;
    abridor.Exploracao = exploracao;
    return abridor.Executar(dono);
}

bool abrirOcorrencia(const JanelasAnimal::Ocorrencia& o, QWidget* dono)
{
    fOcorrencia janela(dono);
    janela.ModoNovo = o.ModoNovo;
    janela.sAuricular = o.sAuricular;
    janela.sDtOcorrencia = o.sDtOcorrencia;
    janela.nOcorrencia = o.nOcorrencia;
    janela.nProprietario = o.nProprietario;
    janela.sExploracao = o.sExploracao;
    bool confirmou = false;
    QObject::connect(&janela, &fOcorrencia::Confirmou, [&confirmou] { confirmou = true; });
    janela.exec();
    return confirmou;
}

void abrirRetencoes(const QString& auricular, QWidget* dono)
{
    fAnimalRet janela(dono);
    janela.valAuricular = auricular;
    janela.setTeclaAuricular(false);
    janela.exec();
}

void imprimirPaginaLivro(const JanelasDoLivro::PaginaLivro& pagina, QWidget*)
{
    clsLivroExistencias livro;
    livro.Proprietario = pagina.Proprietario;
    livro.Exploracao = pagina.Exploracao;
    livro.Historico = pagina.Historico;
    livro.Alteracoes = pagina.Alteracoes;
    livro.ImprimirPaginaLivro(pagina.Pagina, pagina.Primeira, pagina.Ultima);
}

bool imprimirGuia255b(const QString& numero)
{
    fImpGuia255b janela(numero, nullptr, QApplication::activeWindow());
    janela.exec();
    return janela.Terminado();
}

void imprimirLivro(qint32 proprietario, const QString& exploracao)
{
    clsLivroExistencias livro;
    livro.Proprietario = proprietario;
    livro.Exploracao = exploracao;
    livro.Imprimir(QApplication::activeWindow());
}

}  // namespace

ui::RegistoAbridores Registar()
{
    ui::RegistoAbridores registo;
    registo.registar(JanelasAnimal::AbrirArvore, abrirArvore);
    registo.registar(JanelasDoLivro::ImprimirPaginaLivro, imprimirPaginaLivro);
    registo.registar(JanelasDaExploracao::ImprimirLivro, imprimirLivro);
    registo.registar(JanelasProgenitores::EscolherMae, escolherNaExploracao<clsListaFemeas>);
    registo.registar(JanelasProgenitores::EscolherPai, escolherNaExploracao<clsListaMachos>);
    registo.registar(JanelasProgenitores::EscolherTouro, [](QWidget* dono) { return clsListaTouros().Executar(dono); });
    registo.registar(JanelasProgenitores::EscolherDadora,
                     [](QWidget* dono) { return clsListaVacasAsc().Executar(dono); });
    registo.registar(JanelasAnimal::AbrirProprietario, abrirProprietario);
    registo.registar(JanelasAnimal::AbrirExploracao, abrirExploracao);
    registo.registar(JanelasAnimal::AbrirParque, abrirParque);
    registo.registar(JanelasPorLigar::AbrirAnimaisDoParque, abrirAnimais);
    registo.registar(JanelasDaExploracao::AbrirAnimais,
                     [](qint32 proprietario, const QString& exploracao) { abrirAnimais(proprietario, exploracao, 0); });
    registo.registar(JanelasPorLigar::AbrirSelAnimais, seleccionarAnimais);
    RegistoListagens::Registar(registo);
    registo.registar(JanelasAnimal::AbrirOcorrencia, abrirOcorrencia);
    registo.registar(JanelasAnimal::AbrirRetencoes, abrirRetencoes);
    registo.registar(JanelasDaExploracao::AbrirLivro, abrirLivro);
    registo.registar(AbrirImpGuia255b, imprimirGuia255b);
    return registo;
}

}  // namespace RegistoJanelas

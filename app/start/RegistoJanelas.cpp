/*
 * Builds the table of openers through which lower windows reach windows they do not include
 * themselves. Each small function below adapts one opener's arguments to a dialog or controller
 * class: it sets that class's search fields and runs it. Dialogs are created on the stack and run
 * modally, so each opener returns only after its window closes. Registar fills a fresh
 * ui::RegistoAbridores, lets the listings add their own openers into it, and returns it by value.
 * The caller keeps the returned object, since the registrations last only as long as it does.
 */
#include "app/start/RegistoJanelas.h"

#include "book/annex/fLivroAnexo.h"
#include "book/printing/clsLivroExistencias.h"
#include "book/upkeep/fAnimalEntrada.h"
#include "book/upkeep/fExploracaoAlt.h"
#include "book/window/JanelasDoLivro.h"
#include "book/window/clsLivrosVer.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "costs/feed/clsAlterarProcessamento.h"
#include "documents/correccoes/fCorrigirDtSaida.h"
#include "documents/correccoes/fCorrigirNumGuia253.h"
#include "documents/correccoes/fCorrigirNumGuia255.h"
#include "documents/editarguia/JanelasCorreccao.h"
#include "documents/editarguia/JanelasEdicao.h"
#include "documents/editarguia/clsEditarGuia.h"
#include "documents/guias255/JanelasGuia255.h"
#include "documents/guias255/fEditaGuia255.h"
#include "documents/guias255b/JanelasProgenitores.h"
#include "documents/guias255b/fEditaGuia255b.h"
#include "documents/guias255b/fImpGuia255b.h"
#include "documents/guias376/fEditaGuia376B.h"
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

// The owners window is run on the owner given in BuscaProprietario, with dono as its owner window.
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

// ModoNovo is set to false and the pen to find is given in BuscaParque, on the owner and holding
// that contain it.
void abrirParque(qint32 proprietario, const QString& exploracao, qint32 parque, QWidget* dono)
{
    clsFicParquesF abridor;
    abridor.Proprietario = proprietario;
    abridor.Exploracao = exploracao;
    abridor.BuscaParque = parque;
    abridor.ModoNovo = false;
    abridor.Executar(dono);
}

// Used both for one pen and for a whole holding; the holding-level opener passes pen 0.
void abrirAnimais(qint32 proprietario, const QString& exploracao, qint32 parque)
{
    fAnimais janela(QApplication::activeWindow());
    // Each value set raises its chooser's change, which rebuilds the list.
    janela.Proprietario->setmValorNumero(proprietario);
    janela.Exploracao->setmValorCodigo(exploracao);
    janela.Parque->setmValorNumero(parque);
    janela.cValidos->setChecked(true);
    // After the three choosers and cValidos are set, the list is built once more in the window's
    // current order, so that it reflects every filter and not only the last change.
    // BloquearFiltros is set only after that build.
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

// Returns what the user marks in that owner, holding and pen; maximo is passed on to the marking
// as its limit.
QStringList seleccionarAnimais(qint32 proprietario, const QString& exploracao, qint32 parque, qint32 maximo)
{
    return clsGuiasSelAnimais::Marcar(QApplication::activeWindow(), proprietario, exploracao, parque, maximo);
}

void abrirArvore(const QString& animalBase, QWidget* dono)
{
    fArvore1 janela(dono);
    janela.AnimalBase = animalBase;
    janela.exec();
}

// One body serves both EscolherMae (clsListaFemeas) and EscolherPai (clsListaMachos). Each class
// is given the owner and holding and returns its choice as text.
template <typename Abridor>
QString escolherNaExploracao(qint32 proprietario, const QString& exploracao, QWidget* dono)
{
    Abridor abridor;
    abridor.Proprietario = proprietario;
    abridor.Exploracao = exploracao;
    return abridor.Executar(dono);
}

// The result comes only from the Confirmou signal: a window closed any other way leaves confirmou
// false. The flag and the window both live in this frame, and the window is destroyed before the
// return, so the connection cannot outlive the flag.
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

// Prints only the given page and the range from Primeira to Ultima, with the flags copied from the
// page. The owner window is not used.
void imprimirPaginaLivro(const JanelasDoLivro::PaginaLivro& pagina, QWidget*)
{
    clsLivroExistencias livro;
    livro.Proprietario = pagina.Proprietario;
    livro.Exploracao = pagina.Exploracao;
    livro.Historico = pagina.Historico;
    livro.Alteracoes = pagina.Alteracoes;
    livro.ImprimirPaginaLivro(pagina.Pagina, pagina.Primeira, pagina.Ultima);
}

// The title shows whether the history is included, and the header is filled before exec, which
// blocks until the window closes.
void abrirLivroAnexo(const JanelasDoLivro::CabecalhoLivro& cabecalho, bool historico, QWidget* dono)
{
    fLivroAnexo janela(dono);
    janela.setWindowTitle(historico ? QStringLiteral("Livro Anexo (com Histórico)") : QStringLiteral("Livro Anexo"));
    janela.PreencherCabecalho(cabecalho);
    janela.exec();
}

void editarGuia(qint32 tipo, const QString& numero, QWidget* dono)
{
    clsEditarGuia guia;
    guia.TipoGuia = tipo;
    guia.NumeroGuia = numero;
    guia.Editar(dono);
}

// Returns the number the window holds when it closes, so the caller sees any number the window
// set, not the one it opened on.
QString editarGuia255(const QString& numero, QWidget* dono)
{
    fEditaGuia255 janela(numero, dono);
    janela.exec();
    return janela.NumeroGuia;
}

// The controller's editor of a declaration keeps the number it closes on.
void editaGuia255(clsEditarGuia& cClasse, QWidget* dono)
{
    cClasse.NumeroGuia = editarGuia255(cClasse.NumeroGuia, dono);
}

// The 255b and 376B editors work on the caller's controller through a raw pointer. That pointer
// stays valid because cClasse outlives the modal window.
void editaGuia255b(clsEditarGuia& cClasse, QWidget* dono)
{
    fEditaGuia255b janela(dono);
    janela.cClasse = &cClasse;
    janela.exec();
}

void editaGuia376B(clsEditarGuia& cClasse, QWidget* dono)
{
    fEditaGuia376B janela(dono);
    janela.cClasse = &cClasse;
    janela.exec();
}

// A type-255 controller on that number, built only to delete the declaration or one of its lines.
// The owner window of those two openers is unused.
clsEditarGuia declaracao255(const QString& numero)
{
    clsEditarGuia guia;
    guia.TipoGuia = 255;
    guia.NumeroGuia = numero;
    return guia;
}

bool anularGuia255(const QString& numero, QWidget*)
{
    return declaracao255(numero).Eliminar();
}

bool anularLinhaGuia255(const QString& numero, qint32 linha, qint32 tipoMovimento, QWidget*)
{
    return declaracao255(numero).EliminarLinha(linha, tipoMovimento);
}

void alterarProcessamento(qint32 proprietario, const QString& exploracao, const QString& auricular, QWidget* dono)
{
    clsAlterarProcessamento abridor;
    abridor.Proprietario = proprietario;
    abridor.Exploracao = exploracao;
    abridor.Auricular = auricular;
    abridor.Executar(dono);
}

// Runs the 255b printing window on the number, with nullptr as its second argument. Returns what
// Terminado reports after it closes.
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

void abrirAlteracoesLivro(qint32 proprietario, const QString& exploracao)
{
    fExploracaoAlt janela(QApplication::activeWindow());
    janela.Proprietario = proprietario;
    janela.Exploracao = exploracao;
    janela.exec();
}

void abrirDadosEntrada(const QString& auricular, QWidget* dono)
{
    fAnimalEntrada janela(dono);
    janela.MyAuricular = auricular;
    janela.exec();
}

// The window on the document's number; what its Alterou hands back, empty
// when nothing changed.
template <typename Janela>
QString abrirCorreccao(const QString& sGuia, QWidget* dono)
{
    Janela janela(dono);
    janela.sGuia = sGuia;
    QString novo;
    // Only the second value of Alterou is kept; if the signal fires more than once, the last value
    // wins.
    QObject::connect(&janela, &Janela::Alterou, [&novo](const QString&, const QString& valor) { novo = valor; });
    janela.exec();
    return novo;
}

}  // namespace

ui::RegistoAbridores Registar()
{
    ui::RegistoAbridores registo;
    registo.registar(JanelasAnimal::AbrirArvore, abrirArvore);
    registo.registar(JanelasDoLivro::ImprimirPaginaLivro, imprimirPaginaLivro);
    registo.registar(JanelasDoLivro::AbrirLivroAnexo, abrirLivroAnexo);
    registo.registar(JanelasDaExploracao::ImprimirLivro, imprimirLivro);
    registo.registar(JanelasProgenitores::EscolherMae, escolherNaExploracao<clsListaFemeas>);
    registo.registar(JanelasProgenitores::EscolherPai, escolherNaExploracao<clsListaMachos>);
    // The bull and donor pickers take no owner or holding, so each runs on a temporary object.
    registo.registar(JanelasProgenitores::EscolherTouro, [](QWidget* dono) { return clsListaTouros().Executar(dono); });
    registo.registar(JanelasProgenitores::EscolherDadora,
                     [](QWidget* dono) { return clsListaVacasAsc().Executar(dono); });
    registo.registar(JanelasAnimal::AbrirProprietario, abrirProprietario);
    registo.registar(JanelasAnimal::AbrirExploracao, abrirExploracao);
    registo.registar(JanelasAnimal::AbrirParque, abrirParque);
    registo.registar(JanelasPorLigar::AbrirAnimaisDoParque, abrirAnimais);
    // The holding-level animals opener reuses the pen opener with pen 0, the whole holding.
    registo.registar(JanelasDaExploracao::AbrirAnimais,
                     [](qint32 proprietario, const QString& exploracao) { abrirAnimais(proprietario, exploracao, 0); });
    registo.registar(JanelasPorLigar::AbrirSelAnimais, seleccionarAnimais);
    // The listings add their openers into this same table.
    RegistoListagens::Registar(registo);
    registo.registar(JanelasAnimal::AbrirOcorrencia, abrirOcorrencia);
    registo.registar(JanelasAnimal::AbrirRetencoes, abrirRetencoes);
    registo.registar(JanelasAnimal::AlterarProcessamento, alterarProcessamento);
    registo.registar(JanelasDaExploracao::AbrirLivro, abrirLivro);
    registo.registar(JanelasAnimal::EditarGuia, editarGuia);
    registo.registar(JanelasGuia255::EditarGuia255, editarGuia255);
    registo.registar(JanelasEdicao::EditaGuia255, editaGuia255);
    registo.registar(JanelasEdicao::EditaGuia255b, editaGuia255b);
    registo.registar(JanelasEdicao::EditaGuia376B, editaGuia376B);
    registo.registar(JanelasGuia255::AnularGuia255, anularGuia255);
    registo.registar(JanelasGuia255::AnularLinhaGuia255, anularLinhaGuia255);
    registo.registar(JanelasDaExploracao::AbrirAlteracoesLivro, abrirAlteracoesLivro);
    registo.registar(JanelasAnimal::AbrirDadosEntrada, abrirDadosEntrada);
    registo.registar(JanelasCorreccao::CorrigirNumGuia253, abrirCorreccao<fCorrigirNumGuia253>);
    registo.registar(JanelasCorreccao::CorrigirDtSaida, abrirCorreccao<fCorrigirDtSaida>);
    registo.registar(JanelasCorreccao::CorrigirNumGuia255, abrirCorreccao<fCorrigirNumGuia255>);
    registo.registar(AbrirImpGuia255b, imprimirGuia255b);
    return registo;
}

}  // namespace RegistoJanelas

/*
 * Maps command names to handler functions through a single table that is built on first use and
 * shared afterwards. ComandoDaChave turns a shortcut key into a command name by searching the main
 * menu's buttons, so a key and a menu command reach the same handler through the name. SemAccao is
 * the handler for names that must be known but do nothing.
 */
#include "app/mainwindow/Comandos.h"

#include "app/mainwindow/ComandosAjuda.h"
#include "app/mainwindow/ComandosAnimais.h"
#include "app/mainwindow/ComandosConsultaGuias.h"
#include "app/mainwindow/ComandosCorreccoes.h"
#include "app/mainwindow/ComandosEfectivo.h"
#include "app/mainwindow/ComandosGeral.h"
#include "app/mainwindow/ComandosGuias253.h"
#include "app/mainwindow/ComandosGuias255b.h"
#include "app/mainwindow/ComandosGuias376.h"
#include "app/mainwindow/ComandosListagens.h"
#include "app/mainwindow/ComandosMovimentos.h"
#include "app/mainwindow/ComandosOcorrencias.h"
#include "app/mainwindow/ComandosParceiros.h"
#include "app/mainwindow/ComandosPesagens.h"
#include "app/mainwindow/ComandosProprietarios.h"
#include "app/mainwindow/ComandosRacao.h"
#include "app/mainwindow/ComandosUtils.h"
#include "app/mainwindow/MenuPrincipal.h"

namespace Comandos {

// The function-local static is built once, with thread-safe initialisation, and the returned
// reference stays valid for the rest of the program.
const QHash<QString, Accao>& tabela()
{
    // QHash matches names exactly, including case. A name's prefix does not pick its group:
    // Ficheiros_PassaHistorico goes to ComandosMovimentos, Exploracoes_Fornece to
    // ComandosParceiros, and Animais_Guia255 to ComandosGuias253.
    static const QHash<QString, Accao> accoes = {
        {"Geral_DCF", ComandosGeral::Geral_DCF},
        {"Geral_CPO", ComandosGeral::Geral_CPO},
        {"Geral_Racas", ComandosGeral::Geral_Racas},
        {"Geral_Cores", ComandosGeral::Geral_Cores},
        {"Geral_Situacoes", ComandosGeral::Geral_Situacoes},
        {"Geral_Ocorrencias", ComandosGeral::Geral_Ocorrencias},
        {"Geral_TbPaises", ComandosGeral::Geral_TbPaises},
        {"Geral_Configura", ComandosGeral::Geral_Configura},
        {"Configura_Processos", ComandosGeral::Configura_Processos},
        {"Configura_Perfis", ComandosGeral::Configura_Perfis},
        {"Geral_Users", ComandosGeral::Geral_Users},
        {"Geral_Personal", ComandosGeral::Geral_Personal},
        {"Geral_Barra", ComandosGeral::Geral_Barra},
        {"Geral_Sair", ComandosGeral::Geral_Sair},
        {"Proprietarios", ComandosProprietarios::Proprietarios},
        {"Exploracoes", ComandosProprietarios::Exploracoes},
        {"Ficheiros_PassaHistorico", ComandosMovimentos::Ficheiros_PassaHistorico},
        {"Exploracoes_Fornece", ComandosParceiros::Exploracoes_Fornece},
        {"Clientes", ComandosParceiros::Clientes},
        {"Transportadores", ComandosParceiros::Transportadores},
        {"Matadouros", ComandosParceiros::Matadouros},
        {"ExportarFornece_Clientes", ComandosParceiros::ExportarFornece_Clientes},
        {"AnaliseEntradasSaidas", ComandosListagens::AnaliseEntradasSaidas},
        {"Movimentos_Iniciais", ComandosMovimentos::Movimentos_Iniciais},
        {"Animais_Guia255", ComandosGuias253::Animais_Guia255},
        {"Animais_Guia255B", ComandosGuias255b::Animais_Guia255B},
        {"Animais_Entradas253", ComandosGuias253::Animais_Entradas253},
        {"Animais_Saidas253", ComandosGuias253::Animais_Saidas253},
        {"Animais_Guias376B", ComandosGuias376::Animais_Guias376B},
        {"Animais_ConsultaGuias253", ComandosConsultaGuias::Animais_ConsultaGuias253},
        {"Animais_ConsultaGuias255", ComandosConsultaGuias::Animais_ConsultaGuias255},
        {"Animais_ConsultaGuias376B", ComandosConsultaGuias::Animais_ConsultaGuias376B},
        {"Animais_TransfParque", ComandosEfectivo::Animais_TransfParque},
        {"Animais_Reidentificacoes", ComandosAnimais::Animais_Reidentificacoes},
        {"Movimentos_Ocorrencias", ComandosOcorrencias::Movimentos_Ocorrencias},
        {"Movimentos_OcorrenciasManut", ComandosOcorrencias::Movimentos_OcorrenciasManut},
        {"Animais_DadosAbates", ComandosEfectivo::Animais_DadosAbates},
        {"Animais_ProcessaRacao", ComandosRacao::Animais_ProcessaRacao},
        {"Animais_ProcessoConsulta", ComandosRacao::Animais_ProcessoConsulta},
        {"Animais_Ficheiro", ComandosAnimais::Animais_Ficheiro},
        {"Animais_ListaManut", ComandosAnimais::Animais_ListaManut},
        {"Animais_TourosInseminacao", ComandosAnimais::Animais_TourosInseminacao},
        {"Animais_Ascendentes", ComandosAnimais::Animais_Ascendentes},
        {"Animais_PesagensLancamento", ComandosPesagens::Animais_PesagensLancamento},
        {"Animais_Pesagens", ComandosPesagens::Animais_Pesagens},
        {"Animais_Retidos", ComandosOcorrencias::Animais_Retidos},
        {"Animais_EfectivosData", ComandosListagens::Animais_EfectivosData},
        {"Animais_Permanencias", ComandosAnimais::Animais_Permanencias},
        {"Animais_Abatidos", ComandosListagens::Animais_Abatidos},
        {"Animais_ListaParam", ComandosListagens::Animais_ListaParam},
        {"Animais_ListaPartos", ComandosListagens::Animais_ListaPartos},
        {"Animais_Parturientes", ComandosListagens::Animais_Parturientes},
        {"Animais_ListaFemeas", ComandosListagens::Animais_ListaFemeas},
        {"Utils_User", ComandosUtils::Utils_User},
        {"Utils_Compactar", ComandosUtils::Utils_Compactar},
        {"Utils_Segura", ComandosUtils::Utils_Segura},
        {"Utils_Repoe", ComandosUtils::Utils_Repoe},
        {"Animais_UltimaGuia", ComandosCorreccoes::Animais_UltimaGuia},
        {"Ajuda_Ajuda", SemAccao},
        {"Ajuda_Conteudo", SemAccao},
        {"Ajuda_Web", ComandosAjuda::Ajuda_Web},
        {"Ajuda_Acerca", ComandosAjuda::Ajuda_Acerca},    };
    return accoes;
}

// Searches the buttons in the order MenuPrincipal::botoes returns them and ignores case, so the
// first matching button wins when two share a key. It returns an empty string when no button
// matches.
QString ComandoDaChave(const QString& chave)
{
    for (const MenuPrincipal::Botao& botao : MenuPrincipal::botoes()) {
        // Buttons without a key are skipped, so an empty key matches nothing and gives an empty
        // name.
        if (!botao.chave.isEmpty() && botao.chave.compare(chave, Qt::CaseInsensitive) == 0)
            return botao.comando;
    }
    return QString();
}

// Ignores the request.
void SemAccao(const Pedido&) {}

}  // namespace Comandos

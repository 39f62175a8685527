/*
 * Holds the two fixed command lists that the users and globals builders read. menuCommands gives
 * every menu entry with its depth, which buildUsersTemplate turns into one Perfis1 row each.
 * levelledCommands gives the names that buildGlobalsFile writes into Manutencoes. Both are
 * function-local statics, built once on first call, so the returned references stay valid for the
 * rest of the program.
 */
#include "data/schema/MenuCommands.h"

namespace schema {

const QList<MenuCommand>& menuCommands()
{
    // Order carries the tree: each depth-1 title is followed by its entries, and a depth-3 entry
    // belongs to the nearest depth-2 entry above it, so "Geral_Configura" through "Geral_Barra"
    // sit under "Geral_Configura1". Reordering or changing a depth changes the Acede written for
    // that row.
    static const QList<MenuCommand> commands = {
        {"Geral", 1},
        {"Geral_DCF", 2},
        {"Geral_CPO", 2},
        {"Geral_Racas", 2},
        {"Geral_Cores", 2},
        {"Geral_Situacoes", 2},
        {"Geral_Ocorrencias", 2},
        {"Geral_TbPaises", 2},
        {"Geral_Configura1", 2},
        {"Geral_Configura", 3},
        {"Configura_Processos", 3},
        {"Configura_Perfis", 3},
        {"Geral_Users", 3},
        {"Geral_Personal", 3},
        {"Geral_Barra", 3},
        {"Geral_Sair", 2},
        {"Explora", 1},
        {"Proprietarios", 2},
        {"Exploracoes", 2},
        {"Ficheiros_PassaHistorico", 2},
        {"Exploracoes_Fornece", 2},
        {"Clientes", 2},
        {"Transportadores", 2},
        {"Matadouros", 2},
        {"ExportarFornece_Clientes", 2},
        {"AnaliseEntradasSaidas", 2},
        {"Movim", 1},
        {"Movimentos_Iniciais", 2},
        {"Movimentos_Guias255", 2},
        {"Animais_Guia255", 3},
        {"Animais_Guia255B", 3},
        {"Movimentos_Guias253", 2},
        {"Animais_Entradas253", 3},
        {"Animais_Saidas253", 3},
        {"Movimentos_Outros", 2},
        {"Animais_Guias376B", 3},
        {"Animais_ConsultaGuias", 2},
        {"Animais_ConsultaGuias253", 3},
        {"Animais_ConsultaGuias255", 3},
        {"Animais_ConsultaGuias376B", 3},
        {"Animais_TransfParque", 2},
        {"Animais_Reidentificacoes", 2},
        {"Movimentos_Ocorrencias", 2},
        {"Movimentos_OcorrenciasManut", 2},
        {"Animais_DadosAbates", 2},
        {"Animais_ProcessaRacao", 2},
        {"Animais_ProcessoConsulta", 2},
        {"Animais", 1},
        {"Animais_Ficheiro", 2},
        {"Animais_ListaManut", 2},
        {"Animais_TourosInseminacao", 2},
        {"Animais_Ascendentes", 2},
        {"Animais_MainPesagens", 2},
        {"Animais_PesagensLancamento", 3},
        {"Animais_Pesagens", 3},
        {"Animais_Retidos", 2},
        {"Animais_EfectivosData", 2},
        {"Animais_Permanencias", 2},
        {"Animais_Abatidos", 2},
        {"Animais_ListaParam", 2},
        {"Animais_ListaPartos", 2},
        {"Animais_Parturientes", 2},
        {"Animais_ListaFemeas", 2},
        {"Utils", 1},
        {"Utils_User", 2},
        {"Utils_Compactar", 2},
        {"Utils_Segura", 2},
        {"Utils_Repoe", 2},
        {"Animais_UltimaGuia", 2},
        {"Ajuda", 1},
        {"Ajuda_Ajuda", 2},
        {"Ajuda_Conteudo", 2},
        {"Ajuda_Web", 2},
        {"Ajuda_Acerca", 2},
    };
    return commands;
}

// The record cards and windows that read a level for their command.
const QStringList& levelledCommands()
{
    // Each of these names is also a depth-2 entry of menuCommands, so a levelled command always
    // has a rights row in the users template.
    static const QStringList commands = {
        "Proprietarios", "Clientes",           "Exploracoes_Fornece", "Transportadores",
        "Matadouros",    "Animais_ProcessaRacao", "Animais_DadosAbates",
    };
    return commands;
}

}  // namespace schema

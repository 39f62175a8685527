// The change listings as members of the book printer: each reads its rows,
// and prints them, when there are any, as a document of its own.
#include "book/printing/clsLivroExistencias.h"

#include "book/changes/MolduraAlteracoes.h"
#include "controls/printouts/ExecucaoListagem.h"
#include "controls/printouts/Mod_Impressora.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "platform/print/Printer.h"

namespace {

// Each title both heads the listing's pages and names its printer document.
const QString TituloAlterados = QStringLiteral("LISTAGEM DE REGISTOS ALTERADOS");
const QString TituloEliminadas = QStringLiteral("LISTAGEM DE LINHAS ELIMINADAS");
const QString TituloParametros = QStringLiteral("LISTAGEM DE ALTERAÇÕES AOS PARÂMETROS DO LIVRO");

}  // namespace

bool clsLivroExistencias::listagem(const std::function<void()>& corpo)
{
    // Each listing runs as an execution of its own, and that execution's result is what the Listar
    // members return.
    printouts::ExecucaoListagem execucao(impressora_, true);
    return execucao.Imprimir(corpo);
}

LivroListado clsLivroExistencias::livroListado() const
{
    // Built anew for each document, with the names looked up from the owner and the holding.
    LivroListado l;
    l.proprietario = Proprietario;
    l.exploracao = Exploracao;
    l.nome = Mod_Data::NomeDoProprietario(Proprietario);
    l.designacao = Mod_Data::DesignacaoDaExploracao(Proprietario, Exploracao);
    l.livroNumero = Mod_Data::LivroNumeroDaExploracao(Proprietario, Exploracao);
    l.data = DataImpressao;
    l.processado = textoProcessado();
    return l;
}

bool clsLivroExistencias::ListarRegistosAlterados()
{
    // No range is given, so every altered cell of the book is listed.
    return listagem([&] { ImprimirListaRegistosAlterados(ListagensAlteracoes::LerRegistosAlterados(Proprietario, Exploracao)); });
}

bool clsLivroExistencias::ListarAlteracoesParametros()
{
    return listagem(
        [&] { ImprimirListaAlteracoesParametros(ListagensAlteracoes::LerAlteracoesParametros(Proprietario, Exploracao)); });
}

bool clsLivroExistencias::ListarLinhasEliminadas()
{
    // Only this listing sets the page number member back to 0 before it runs.
    numeroPagina_ = 0;
    return listagem([&] {
        ImprimirListaLinhasEliminadas(ListagensAlteracoes::LerLinhasEliminadas(Proprietario, Exploracao, Historico));
    });
}

bool clsLivroExistencias::ImprimirPaginaAlteracoes(int, qint32 nPrimeiro, qint32 nUltimo)
{
    // The range is built once and read by reference from both bodies, which run inside this call.
    const ListagensAlteracoes::Intervalo intervalo = std::pair{nPrimeiro, nUltimo};
    // Two documents, the altered cells and then the annulled lines of lines nPrimeiro to nUltimo;
    // because of &&, the second starts only when the first listing returns true. The first
    // parameter is not used.
    return listagem([&] {
               ImprimirListaRegistosAlterados(
                   ListagensAlteracoes::LerRegistosAlterados(Proprietario, Exploracao, intervalo));
           }) &&
           listagem([&] {
               ImprimirListaLinhasEliminadas(
                   ListagensAlteracoes::LerLinhasEliminadas(Proprietario, Exploracao, Historico, intervalo));
           });
}

void clsLivroExistencias::ImprimirListaRegistosAlterados(const std::vector<ListagensAlteracoes::RegistoAlterado>& linhas)
{
    // With no rows, or no printer found, no document is begun, so none is ended.
    if (linhas.empty() || !Mod_Impressora::ExisteImpressora(false, impressora_))
        return;
    MolduraAlteracoes m(impressora_, livroListado(), TituloAlterados,
                        {QStringLiteral("Linha"), QStringLiteral("Coluna do Livro"), QStringLiteral("Data de Alteração"),
                         QStringLiteral("Valor Anterior"), QStringLiteral("Valor Posterior"), QStringLiteral("Utilizador")});
    // The printer document takes the listing's title before drawing, and EndDoc closes it after
    // the body.
    impressora_.setDocumentTitle(TituloAlterados);
    // Observacoes decides whether each row gets its observation box.
    ListagensAlteracoes::ImprimirAlterados(m, linhas, Observacoes);
    impressora_.EndDoc();
}

void clsLivroExistencias::ImprimirListaLinhasEliminadas(const std::vector<ListagensAlteracoes::LinhaEliminada>& linhas)
{
    if (linhas.empty() || !Mod_Impressora::ExisteImpressora(false, impressora_))
        return;
    MolduraAlteracoes m(impressora_, livroListado(), TituloEliminadas,
                        {QStringLiteral("Linha"), QStringLiteral("Data/Hora de Anulação"), QStringLiteral("Utilizador"),
                         QStringLiteral("Observações")});
    impressora_.setDocumentTitle(TituloEliminadas);
    ListagensAlteracoes::ImprimirEliminadas(m, linhas);
    impressora_.EndDoc();
}

void clsLivroExistencias::ImprimirListaAlteracoesParametros(
    const std::vector<ListagensAlteracoes::AlteracaoParametro>& linhas)
{
    if (linhas.empty() || !Mod_Impressora::ExisteImpressora(false, impressora_))
        return;
    MolduraAlteracoes m(impressora_, livroListado(), TituloParametros,
                        {QStringLiteral("Data de Alteração"), QStringLiteral("Utilizador"),
                         QStringLiteral("Campo Alterado"), QStringLiteral("Valor Anterior"),
                         QStringLiteral("Valor Posterior")});
    impressora_.setDocumentTitle(TituloParametros);
    ListagensAlteracoes::ImprimirParametros(m, linhas);
    impressora_.EndDoc();
}

// The annex runs: the whole annex (its cover first when asked for) and one
// page of it. Each tests that the book is there, reads the lines with their
// years, and prints each document under a run that puts the printer and
// the pointer back and discards a document that failed.
#include "book/printing/clsLivroExistencias.h"

#include "controls/printouts/ExecucaoListagem.h"
#include "controls/printouts/Mod_Impressora.h"
#include "data/lookups/Consulta.h"
#include "platform/msg/MsgBox.h"
#include "platform/print/Printer.h"
#include "ui/CursorOcupado.h"

namespace ImpressaoAnexo {

namespace {

void avisar(const QString& texto, const QString& titulo)
{
    msg::MsgBox(texto, msg::OKOnly | msg::Exclamation, titulo);
}

void naoExiste()
{
    avisar(QStringLiteral("O Livro seleccionado não existe em ficheiro !..."), QStringLiteral("Registo Não Existe"));
}

}  // namespace

}  // namespace ImpressaoAnexo

bool clsLivroExistencias::ImprimirAnexo()
{
    if (!Consulta::temLinhas(QStringLiteral("SELECT 1 FROM Exploracoes WHERE Proprietario = ? AND Exploracao = ?"),
                             {Proprietario, Exploracao})) {
        ImpressaoAnexo::naoExiste();
        return false;
    }
    return imprimirAnexo(std::nullopt, Rostos);
}

bool clsLivroExistencias::ImprimirPaginaAnexo(int nPagina, qint32 nPrimeiro, qint32 nUltimo)
{
    numeroPagina_ = nPagina;
    // A book whose lines all went to history is there when history is asked for.
    QString existe = QStringLiteral("SELECT 1 FROM Livros WHERE Proprietario = ?1 AND Exploracao = ?2");
    if (Historico)
        existe += QStringLiteral(" UNION ALL SELECT 1 FROM LivrosHST WHERE Proprietario = ?1 AND Exploracao = ?2");
    if (!Consulta::temLinhas(existe, {Proprietario, Exploracao})) {
        ImpressaoAnexo::naoExiste();
        return false;
    }
    return imprimirAnexo(LinhasAnexo::Intervalo{nPrimeiro, nUltimo}, false);
}

bool clsLivroExistencias::imprimirAnexo(std::optional<LinhasAnexo::Intervalo> intervalo, bool rosto)
{
    std::vector<LinhasAnexo::Linha> linhas;
    {
        CursorOcupado ocupado;
        linhas = LinhasAnexo::Ler(Proprietario, Exploracao, Historico, intervalo);
    }
    if (linhas.empty()) {
        ImpressaoAnexo::avisar(QStringLiteral("O Livro seleccionado não tem Animais inscritos !..."),
                               QStringLiteral("Ficheiro Vazio"));
        return false;
    }
    if (!Mod_Impressora::ExisteImpressora(false, impressora_))
        return false;
    if (rosto && !ImprimirRostoAnexo()) {
        falhou_ = true;
        return false;
    }
    printouts::ExecucaoListagem execucao(impressora_, true);
    falhou_ = !execucao.Imprimir([&] { ImprimirCorpoAnexo(linhas); });
    return !falhou_;
}

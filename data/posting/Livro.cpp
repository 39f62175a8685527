#include "data/posting/Livro.h"

#include "data/lookups/Mod_Data_Livros.h"
#include "data/lookups/Relogio.h"

namespace posting {

namespace {

const QStringList colunasEntrada = {"Proprietario", "Exploracao", "Linha", "Auricular", "DtNascimento", "Sexo",
                                    "Raca", "AuricularMae", "EntDocumento", "EntDocumentoData", "EntDataEntrada",
                                    "EntDocumentoTipo", "EntFornecedor", "EntExploracao", "DtControlo",
                                    "SaiDocumentoTipo", "LinhaEliminada"};

QString sqlFecho(const QStringList& colunas)
{
    QStringList sets;
    for (const QString& c : colunas)
        sets << c + " = ?";
    // A line never marked (Null) is as live as one marked 0. The unary
    // plus keeps the holding's key off the choice of index: the
    // animal's few lines by iAuricular, not the whole book by its key.
    return "UPDATE Livros SET " + sets.join(", ")
           + " WHERE Proprietario = ? AND Exploracao = ? AND Linha = (SELECT Linha FROM Livros"
             " WHERE Auricular = ? AND +Proprietario = ? AND +Exploracao = ? AND SaiDocumentoTipo = 0"
             " AND IFNULL(LinhaEliminada, 0) = 0 ORDER BY Linha LIMIT 1)";
}

}  // namespace

AberturaLivro::AberturaLivro(qint32 proprietario, const QString& exploracao)
    : proprietario_(proprietario),
      exploracao_(exploracao),
      linha_(Mod_Data::ProximaLinhaLivro(proprietario, exploracao)),
      inserir_(sqlInsercao("Livros", colunasEntrada))
{
}

void AberturaLivro::abrir(const EntradaLivro& e)
{
    // An opened line reads 0 in both columns by which exits find it.
    inserir_.executar({proprietario_, exploracao_, linha_, e.Auricular, data(e.DtNascimento), e.Sexo, e.Raca,
                       e.AuricularMae, e.EntDocumento, data(e.EntDocumentoData), data(e.EntDataEntrada),
                       e.EntDocumentoTipo, e.EntFornecedor, e.EntExploracao, Relogio::Hoje(), 0, 0});
    ++linha_;
}

FechoLivro::FechoLivro(qint32 proprietario, const QString& exploracao, const QStringList& colunas)
    : proprietario_(proprietario), exploracao_(exploracao), actualizar_(sqlFecho(colunas))
{
}

bool FechoLivro::fechar(const QString& auricular, const QVariantList& valores)
{
    return actualizar_.executar(valores + QVariantList{proprietario_, exploracao_, auricular, proprietario_, exploracao_})
           > 0;
}

}  // namespace posting

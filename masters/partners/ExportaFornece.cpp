/*
 * Reads the partner lists shown by the supplier export and copies chosen suppliers into Clientes.
 * Ler and NumerosClientes feed the window, and CriarClientes writes every chosen pair inside one
 * transaction that commits only after each insert has copied exactly one row.
 */
#include "masters/partners/ExportaFornece.h"

#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace ExportaFornece {

QList<QString> Ler(const db::Database& DBase, const QString& tabela)
{
    QList<QString> celulas;
    db::Statement consulta(DBase.connection(), "SELECT Numero, Nome, Contribuinte, Marca FROM "
                                                   + DBase.qualify(tabela) + " ORDER BY Numero");
    // Cells come out flat, four per row, so row r sits at indexes 4r to 4r+3; a table of 3 rows
    // gives 12 texts.
    while (consulta.step()) {
        for (int c = 0; c < 4; ++c)
            celulas << consulta.value(c).toString();
    }
    return celulas;
}

QList<qint32> NumerosClientes(const db::Database& DBase)
{
    QList<qint32> numeros;
    db::Statement consulta(DBase.connection(), "SELECT Numero FROM " + DBase.qualify("Clientes"));
    while (consulta.step())
        numeros << consulta.value(0).toInt();
    return numeros;
}

void CriarClientes(const db::Database& DBase, const QList<QPair<qint32, qint32>>& pares)
{
    // The same column list on both sides of the INSERT ... SELECT pairs each client column with
    // the supplier column of that name.
    static const QString campos = "Nome, Morada, Localidade, CPO, Contribuinte, Marca, Telefone1, Telefone2, "
                                  "Telefone3, Fax, EMail, Responsavel, Obs, Pais, CPOInt";
    db::Transaction transaccao(DBase.connection());
    db::Statement inserir(DBase.connection(), "INSERT INTO " + DBase.qualify("Clientes") + " (Numero, " + campos
                                                  + ") SELECT ?, " + campos + " FROM "
                                                  + DBase.qualify("Fornecedores") + " WHERE Numero = ?");
    for (const auto& [cliente, fornecedor] : pares) {
        inserir.reset();
        inserir.bind(1, cliente).bind(2, fornecedor);
        // A supplier number with no row makes the SELECT copy nothing, so execute returns 0 and
        // the throw comes before the commit; the pair (15, 7) copies supplier 7 as client 15.
        if (inserir.execute() != 1)
            throw db::Error(db::ErrNoCurrentRecord,
                            QString("O Fornecedor %1 já não existe em tabela.").arg(fornecedor));
    }
    transaccao.commit();
}

std::optional<int> LerPosicao(const QString& texto)
{
    bool ok = false;
    // Trimming lets " 240 " read as 240; an empty or non-numeric text gives nothing.
    const int valor = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(valor) : std::nullopt;
}

}  // namespace ExportaFornece

/*
 * Helpers over the database layer: copying a table's structure, checking for and dropping views,
 * checking for tables, counting records, and building field lists. Errors from the database layer
 * do not leave these functions: the existence checks answer false, and the copy shows a message
 * box and answers false.
 */
#include "core/Mod_DataGeral.h"

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/msg/MsgBox.h"

namespace Mod_DataGeral {

bool CopiarEstruturaTabela(const db::Database& origem, const db::Database& destino,
                           const QString& tabelaOrigem, QString& novoNome, bool comIndices)
{
    try {
        // The existing-table check uses the name as given, before the prefix is removed on the
        // next line.
        if (db::tableExists(destino, novoNome))
            return false;
        // novoNome is both input and output, so the caller gets the name back without its prefix:
        // "dbo.Clientes" becomes "Clientes".
        NomeSemPrefixo(novoNome);
        db::copyTableStructure(origem, tabelaOrigem, destino, novoNome, comIndices);
        return true;
    } catch (const db::Error& e) {
        msg::MsgBox("Erro: " + QString::number(e.number()) + "\r\n" + e.description(),
                    msg::OKOnly | msg::Exclamation, "ERRO");
        return false;
    }
}

QString NomeSemPrefixo(QString& nome)
{
    // Only the part up to the first full stop is removed: "a.b.c" becomes "b.c".
    const int ponto = nome.indexOf('.');
    if (ponto >= 0)
        nome = nome.mid(ponto + 1);
    return nome;
}

bool EliminarConsulta(const db::Database& db, const QString& nome)
{
    // The answer is false only when the view is not found or the existence check itself fails.
    if (!ExisteConsulta(db, nome))
        return false;
    try {
        db::dropView(db, nome);
    } catch (const db::Error&) {
        // The query was there; a failed drop still answers true.
    }
    return true;
}

bool ExisteConsulta(const db::Database& db, const QString& nome)
{
    try {
        return db::viewExists(db, nome);
    } catch (const db::Error&) {
        return false;
    }
}

bool ExisteTabela(const db::Database& db, const QString& nome)
{
    try {
        return db::tableExists(db, nome);
    } catch (const db::Error&) {
        return false;
    }
}

int ContarRegistos(const db::Recordset& rs)
{
    return rs.recordCount();
}

bool TemRegistoActual(const db::Recordset& rs)
{
    // A current record exists only when the set is not empty, the cursor is at neither end, and no
    // new record is being added.
    return rs.recordCount() != 0 && !rs.eof() && !rs.bof()
           && rs.editMode() != db::Recordset::EditMode::Add;
}

QString ListaCampos(const db::TableDef& tabela, bool comNomeTabela, bool comParentesis)
{
    // For example, table T with fields a and b gives "[T].[a], [T].[b]" with both flags set, and
    // "a, b" with neither.
    const QString abre = comParentesis ? "[" : "";
    const QString fecha = comParentesis ? "]" : "";
    const QString prefixo = comNomeTabela ? abre + tabela.name + fecha + "." : QString();
    QStringList nomes;
    for (const auto& campo : tabela.fields)
        nomes << prefixo + abre + campo.name + fecha;
    return nomes.join(", ");
}

}  // namespace Mod_DataGeral

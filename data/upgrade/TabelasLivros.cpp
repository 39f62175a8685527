/*
 * Builds the register-book tables `LivrosAlt` (field change log) and `LivrosAnexo` (premium and
 * compensation counts per line), plus the steps that bring older `Livros` and `LivrosHST` up to
 * date. Field and index steps go through `applyWhenNeeded`: a check lambda tells whether anything
 * is missing, and only then the work lambda adds what each table lacks, so a second run finds
 * nothing to do. History tables are structure copies of the live table, made only when the history
 * name is absent.
 */
#include "data/upgrade/TabelasLivros.h"

#include "core/Mod_DataGeral.h"
#include "data/schema/Mod_CriarTabelas.h"
#include "data/schema/TableBuilders.h"
#include "data/upgrade/TableLayout.h"
#include "data/upgrade/UpgradeStep.h"

#include <algorithm>

namespace mod_VerEstruturas {

namespace {

using namespace schema;
using namespace upgrade;

// Each table that lacks the field gets it, all in one transaction: a
// missing history table leaves the book as it was too.
bool adicionarCampo(const db::Database& DBase, const QStringList& tabelas, const db::Field& campo)
{
    // `falta` is used by the check and again inside the work. With {"Livros", "LivrosHST"} and
    // only `LivrosHST` already holding the field, the check is true but only `Livros` is altered.
    const auto falta = [&](const QString& tabela) { return !hasField(DBase, tabela, campo.name); };
    return applyWhenNeeded(
        DBase, [&] { return std::any_of(tabelas.begin(), tabelas.end(), falta); },
        [&] {
            for (const QString& tabela : tabelas) {
                if (falta(tabela))
                    db::addField(DBase, tabela, campo);
            }
        });
}

bool adicionarIndicesDocumentos(const db::Database& DBase, const QString& tabela)
{
    const QList<db::Index> indices = {plainIndex("iDocEntrada", {"EntDocumento"}),
                                      plainIndex("iDocSaida", {"SaiDocumento"})};
    // Same pattern as for fields: an index already present by name is skipped while its sibling is
    // still created.
    const auto falta = [&](const db::Index& i) { return !hasIndex(DBase, tabela, i.name); };
    return applyWhenNeeded(
        DBase, [&] { return std::any_of(indices.begin(), indices.end(), falta); },
        [&] {
            for (const db::Index& indice : indices) {
                if (falta(indice))
                    db::createIndex(DBase, tabela, indice);
            }
        });
}

bool copiarHistorico(const db::Database& DBase, const QString& tabela, const QString& historico)
{
    // Source and target are the same database. The name is passed through a local copy rather than
    // the const argument.
    return createWhenMissing(DBase, historico, [&](const db::Database& db) {
        QString novoNome = historico;
        return Mod_DataGeral::CopiarEstruturaTabela(db, db, tabela, novoNome, true);
    });
}

}  // namespace

bool CriarTabelaLivrosAlt(const db::Database& db)
{
    // The three key fields open every secondary index, so `iChave2` is a prefix of `iChave3`,
    // which is a prefix of `iChave`; `ID` alone is the primary key.
    const QStringList linha = {"Proprietario", "Exploracao", "Linha"};
    return Mod_CriarTabelas::CriarTabela(
        db, table("LivrosAlt",
                  {longInt("ID"), longInt("Proprietario"), text("Exploracao", 10),
                   longInt("Linha"), text("Campo", 255), date("DtAlteracao"),
                   text("ValorAnt", 255), text("ValorPos", 255), text("Utilizador", 50),
                   memo("Obs")},
                  {index("iChave", linha + QStringList{"Campo", "DtAlteracao"}, false, false, true),
                   index("iChave2", linha, false, false, true),
                   index("iChave3", linha + QStringList{"Campo"}, false, false, true),
                   primaryKey({"ID"})}));
}

bool CriarTabelaLivrosAnexo(const db::Database& db)
{
    QList<db::Field> campos = {longInt("Proprietario"), text("Exploracao", 10), longInt("Linha"),
                               integer("PremiosMachos1"), integer("PremiosMachos2")};
    // Appends PremiosVacas1 to PremiosVacas10, then IndemComp1 to IndemComp10: 3 key fields, 2
    // male premiums and 20 counts, then `DtControlo`, 26 fields in all.
    for (const char* premio : {"PremiosVacas", "IndemComp"}) {
        for (int i = 1; i <= 10; ++i)
            campos.append(integer(QString::fromLatin1(premio) + QString::number(i)));
    }
    campos.append(date("DtControlo"));
    return Mod_CriarTabelas::CriarTabela(
        db, table("LivrosAnexo", campos, {primaryKey({"Proprietario", "Exploracao", "Linha"})}));
}

bool AdicionarCampoLivrosLinhaEliminadaMotivo(const db::Database& DBase)
{
    // Only the live book gets the motive; the user and date steps below also reach `LivrosHST`.
    return adicionarCampo(DBase, {"Livros"}, text("LinhaEliminadaMotivo", 255));
}

bool AdicionarCampoLivrosLinhaEliminadaUser(const db::Database& DBase)
{
    return adicionarCampo(DBase, {"Livros", "LivrosHST"}, text("LinhaEliminadaUser", 20));
}

bool AdicionarCampoLivrosLinhaEliminadaDt(const db::Database& DBase)
{
    return adicionarCampo(DBase, {"Livros", "LivrosHST"}, date("LinhaEliminadaDt"));
}

bool AdicionarIndicesLivrosDocumentos(const db::Database& DBase)
{
    return adicionarIndicesDocumentos(DBase, "Livros");
}

bool AdicionarIndicesLivrosHstDocumentos(const db::Database& DBase)
{
    return adicionarIndicesDocumentos(DBase, "LivrosHST");
}

bool AdicionarTabelaLivrosHST(const db::Database& DBase)
{
    // The field steps that name `LivrosHST` fail when it is missing, so this copy has to exist
    // before them. A copy made after the `Livros` field steps already carries those fields, since
    // it takes `Livros`' current structure.
    return copiarHistorico(DBase, "Livros", "LivrosHST");
}

bool AdicionarTabelaLivrosAltHST(const db::Database& DBase)
{
    return copiarHistorico(DBase, "LivrosAlt", "LivrosAltHST");
}

}  // namespace mod_VerEstruturas

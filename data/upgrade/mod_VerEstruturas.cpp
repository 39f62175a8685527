/*
 * Brings the work, users and globals files up to the current structure. Three table passes walk
 * fixed lists of table names with their creators and create each missing one through
 * upgrade::createWhenMissing. The always-run steps are built as a list of named Step records whose
 * calls capture the database references, then run in list order with any db::Error turned into a
 * message. The users file also gets its Senha field widened and its clear passwords hashed in one
 * transaction, while freed pages are zeroed.
 */
#include "data/upgrade/mod_VerEstruturas.h"

#include "data/schema/Mod_CriarTabelas.h"
#include "data/schema/PasswordHash.h"
#include "data/upgrade/CamposAnimais.h"
#include "data/upgrade/IndicesAuricular.h"
#include "data/upgrade/IndicesTotais.h"
#include "data/upgrade/ReestruturarCampo.h"
#include "data/upgrade/TabelaGuiasIniciais.h"
#include "data/upgrade/TableLayout.h"
#include "data/upgrade/TabelasAcumulados.h"
#include "data/upgrade/TabelasCodigos.h"
#include "data/upgrade/TabelasGenealogia.h"
#include "data/upgrade/TabelasGuias.h"
#include "data/upgrade/TabelasInspeccao.h"
#include "data/upgrade/TabelasLivros.h"
#include "data/upgrade/TabelasOcorrencias.h"
#include "data/upgrade/TabelasParceiros.h"
#include "data/upgrade/TabelasRebanho.h"
#include "data/upgrade/UpgradeStep.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"

#include <QString>

#include <functional>
#include <type_traits>
#include <vector>

namespace mod_VerEstruturas {

namespace {

using namespace Mod_CriarTabelas;

using Creator = bool (*)(const db::Database&);

// One entry of a pass: the table name as looked up in the file and the function that creates it
// when missing.
struct TableOfPass {
    const char* name;
    Creator creator;
};

// The order in which each pass looks at its tables.
const TableOfPass workTables[] = {
    {"Animais", CriarTabelaAnimais},
    {"AnimaisAcumAuto", CriarTabelaAnimaisAcumAuto},
    {"AnimaisAcumLanc", CriarTabelaAnimaisAcumLanc},
    {"AnimaisCalculosAutomaticos", CriarTabelaAnimaisCalculosAutomaticos},
    {"AnimaisLancamentosDiarios", CriarTabelaAnimaisLancamentosDiarios},
    {"Clientes", CriarTabelaClientes},
    {"DiarioParque", CriarTabelaDiarioParque},
    {"Exploracoes", CriarTabelaExploracoes},
    {"ExploracoesAlt", CriarTabelaExploracoesAlt},
    {"Fornecedores", CriarTabelaFornecedores},
    {"Guias253", CriarTabelaGuias253},
    {"Guias253L", CriarTabelaGuias253L},
    {"Guias255", CriarTabelaGuias255},
    {"Guias255L", CriarTabelaGuias255L},
    {"Livros", CriarTabelaLivros},
    {"LivrosAlt", CriarTabelaLivrosAlt},
    {"LivrosAltHST", CriarTabelaLivrosAltHST},
    {"LivrosAnexo", CriarTabelaLivrosAnexo},
    {"LivrosHST", CriarTabelaLivrosHST},
    {"Matadouros", CriarTabelaMatadouros},
    {"Parques", CriarTabelaParques},
    {"Proprietarios", CriarTabelaProprietarios},
    {"TbAptidao", CriarTabelaTbAptidao},
    {"TbCPO", CriarTabelaTbCPO},
    {"TbProcessar", CriarTabelaTbProcessar},
    {"TbRacas", CriarTabelaTbRacas},
    {"TbCores", CriarTabelaTbCores},
    {"TbSituacoes", CriarTabelaTbSituacoes},
    {"TbTerritorio", CriarTabelaTbTerritorio},
    {"TbTiposProducao", CriarTabelaTbTiposProducao},
    {"Transportadores", CriarTabelaTransportadores},
};

const TableOfPass usersTables[] = {
    {"Perfis", CriarTabelaPerfis},
    {"Perfis1", CriarTabelaPerfis1},
    {"Registo", CriarTabelaRegisto},
    {"Tamanhos", CriarTabelaTamanhos},
    {"Utilizadores", CriarTabelaUtilizadores},
};

const TableOfPass globalsTables[] = {
    {"Manutencoes", CriarTabelaManutencoes},
};

// Visits the tables in list order; true only when every creation call returned true and none
// threw.
template <std::size_t N>
bool runPass(const db::Database& db, const TableOfPass (&tables)[N])
{
    bool all = true;
    for (const TableOfPass& table : tables) {
        try {
            // The creator is called before all is read, so an earlier failure never keeps later
            // tables from being created.
            all = upgrade::createWhenMissing(db, QString::fromLatin1(table.name), table.creator)
                  && all;
        } catch (const db::Error&) {
            // The file could not be read or locked: this table counts as
            // not verified, and the caller says so.
            all = false;
        }
    }
    return all;
}

// One always-run step: the name shown when it lets a db::Error through, and its work wrapped to
// return a bool.
struct Step {
    QString name;
    std::function<bool()> run;
    // Only CriarAnimaisOcorrencias sets this in the list below; when its run returns false,
    // runStructureSteps stops there.
    bool endsStartOnFailure = false;
};

// Steps that catch nothing return nothing (or a result nobody reads): they
// count as done unless they throw.
template <typename F>
std::function<bool()> asStep(F work)
{
    // The work is copied into the closure, so the table names and function pointers captured in
    // alwaysRunSteps stay valid after its helpers return.
    return [work] {
        // Chosen at compile time: a void call counts as success, any other result is converted to
        // bool.
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            return true;
        } else {
            return static_cast<bool>(work());
        }
    };
}

// Builds the step list without running anything; the lambdas hold references to DBase, DBGlobais
// and progress, which must outlive the list, as they do inside runStructureSteps.
std::vector<Step> alwaysRunSteps(const db::Database& DBase, const db::Database& DBGlobais,
                                 const upgrade::Progress& progress)
{
    // Wraps a step function called as f(DBase); the generic parameter lets functions with
    // different return types share it.
    const auto on = [&DBase](auto step) { return asStep([&DBase, step] { return step(DBase); }); };
    // For base tables made by a Mod_CriarTabelas creator: it runs only when the table is missing,
    // with the same recheck under the write lock as the passes.
    const auto whenMissing = [&DBase](const char* table, Creator creator) {
        return asStep([&DBase, table, creator] {
            return upgrade::createWhenMissing(DBase, QString::fromLatin1(table), creator);
        });
    };
    // key picks the key variant: rebuild("Guias253", "Numero", 10, true) ends in
    // ReestruturarCampoChave(DBase, "Guias253", "Numero", 10).
    const auto rebuild = [&DBase](const char* table, const char* field, int size, bool key) {
        return asStep([&DBase, table, field, size, key] {
            return key ? ReestruturarCampoChave(DBase, table, field, size)
                       : ReestruturarCampo(DBase, table, field, size);
        });
    };
    // The list order is the run order; the masks step alone is bound to DBGlobais and the
    // index-totals step alone also receives progress.
    return {
        {"AdicionarCampoLivrosLinhaEliminadaMotivo", on(AdicionarCampoLivrosLinhaEliminadaMotivo)},
        {"AdicionarTabelaLivrosHST", on(AdicionarTabelaLivrosHST)},
        {"AdicionarTabelaLivrosAltHST", on(AdicionarTabelaLivrosAltHST)},
        {"AdicionarTabelaAnimaisAcumAuto", on(AdicionarTabelaAnimaisAcumAuto)},
        {"AdicionarTabelaAnimaisAcumLanc", on(AdicionarTabelaAnimaisAcumLanc)},
        {"AdicionarCampoLivrosLinhaEliminadaUser", on(AdicionarCampoLivrosLinhaEliminadaUser)},
        {"AdicionarCampoLivrosLinhaEliminadaDt", on(AdicionarCampoLivrosLinhaEliminadaDt)},
        {"AdicionarCampoGuias253Impressa", on(AdicionarCampoGuias253Impressa)},
        {"AdicionarCampoGuias255Impressa", on(AdicionarCampoGuias255Impressa)},
        {"AdicionarIndicesLivrosDocumentos", on(AdicionarIndicesLivrosDocumentos)},
        {"AdicionarIndicesLivrosHstDocumentos", on(AdicionarIndicesLivrosHstDocumentos)},
        {"AdicionarTabelaLivrosCont", on(AdicionarTabelaLivrosCont)},
        {"AdicionarTabelaLivrosCont1", on(AdicionarTabelaLivrosCont1)},
        {"AdicionarTabelaExploracoesAlt", on(AdicionarTabelaExploracoesAlt)},
        {"CriarTabelaTbCores", whenMissing("TbCores", CriarTabelaTbCores)},
        {"AdicionarCampoAnimaisCor", on(AdicionarCampoAnimaisCor)},
        {"AdicionarCampoAnimaisNome", on(AdicionarCampoAnimaisNome)},
        {"AdicionarCampoGuias255LTipoMovimento", on(AdicionarCampoGuias255LTipoMovimento)},
        {"AdicionarCampoTbRacasAptidao", on(AdicionarCampoTbRacasAptidao)},
        {"ConverterGuias255ModeloB", on(ConverterGuias255ModeloB)},
        {"AdicionarTabelaTbTipoNascimento", on(AdicionarTabelaTbTipoNascimento)},
        {"AdicionarTabelaTbTipoParto", on(AdicionarTabelaTbTipoParto)},
        {"ConverterGuias255LOcorrencias", on(ConverterGuias255LOcorrencias)},
        {"AdicionarTabelaGuiasIniciais", on(AdicionarTabelaGuiasIniciais)},
        {"AdicionarCampoExploracoesArea", on(AdicionarCampoExploracoesArea)},
        {"AdicionarCampoAnimaisSigla", on(AdicionarCampoAnimaisSigla)},
        {"RefazerChaveGuias255L", on(RefazerChaveGuias255L)},
        {"AdicionarTabelasListagens", on(AdicionarTabelasListagens)},
        {"AdicionarCampoAnimaisChip", on(AdicionarCampoAnimaisChip)},
        {"AdicionarTabelaGuias376", on(AdicionarTabelaGuias376)},
        {"AdicionarCamposGuias253GuiaSaida", on(AdicionarCamposGuias253GuiaSaida)},
        {"AdicionarCamposGuias253LPesoPrecoParque", on(AdicionarCamposGuias253LPesoPrecoParque)},
        {"AdicionarTabelaTbOcorrencias", on(AdicionarTabelaTbOcorrencias)},
        {"CriarAnimaisOcorrencias", on(CriarAnimaisOcorrencias), true},
        {"AdicionarTabelaReidentificacoes", on(AdicionarTabelaReidentificacoes)},
        {"AdicionarCampoGuias376CodINGA", on(AdicionarCampoGuias376CodINGA)},
        {"AdicionarTabelaAnimaisRetencoes", on(AdicionarTabelaAnimaisRetencoes)},
        {"AdicionarCampoCamposListasMascara",
         asStep([&DBGlobais] { AdicionarCampoCamposListasMascara(DBGlobais); })},
        {"AdicionarCampoTbRacasCrescimento", on(AdicionarCampoTbRacasCrescimento)},
        {"AdicionarCampoAnimaisRetencoesInicio", on(AdicionarCampoAnimaisRetencoesInicio)},
        {"CriarTabelaTbTouros", whenMissing("TbTouros", CriarTabelaTbTouros)},
        {"AdicionarCampoAnimaisInseminacao", on(AdicionarCampoAnimaisInseminacao)},
        {"AdicionarCampoAnimaisNomeMae", on(AdicionarCampoAnimaisNomeMae)},
        {"AdicionarCampoAnimaisNomePai", on(AdicionarCampoAnimaisNomePai)},
        {"AdicionarCamposGuiasIniciaisNomePaiInseminacao",
         on(AdicionarCamposGuiasIniciaisNomePaiInseminacao)},
        {"AdicionarCampoGuiasIniciaisNomeMae", on(AdicionarCampoGuiasIniciaisNomeMae)},
        {"AdicionarTabelaTbPaises", on(AdicionarTabelaTbPaises)},
        {"AlargarCampoFornecedoresMarca", on(AlargarCampoFornecedoresMarca)},
        {"AdicionarCampoFornecedoresCPOInt", on(AdicionarCampoFornecedoresCPOInt)},
        {"AdicionarCampoFornecedoresPais", on(AdicionarCampoFornecedoresPais)},
        {"AlargarCampoClientesMarca", on(AlargarCampoClientesMarca)},
        {"AdicionarCampoClientesCPOInt", on(AdicionarCampoClientesCPOInt)},
        {"AdicionarCampoClientesPais", on(AdicionarCampoClientesPais)},
        {"AlargarCampoMatadourosCodigo", on(AlargarCampoMatadourosCodigo)},
        {"AdicionarCampoMatadourosCPOInt", on(AdicionarCampoMatadourosCPOInt)},
        {"AdicionarCampoMatadourosPais", on(AdicionarCampoMatadourosPais)},
        {"ReestruturarCampo Livros.SaiMatadouro", rebuild("Livros", "SaiMatadouro", 20, false)},
        {"ReestruturarCampo Guias253.OrigemExp", rebuild("Guias253", "OrigemExp", 20, false)},
        {"ReestruturarCampo Guias253.DestinoExp", rebuild("Guias253", "DestinoExp", 20, false)},
        {"ReestruturarCampo Guias253.DestinoMatadouro",
         rebuild("Guias253", "DestinoMatadouro", 20, false)},
        {"ReestruturarCampo Livros.EntExploracao", rebuild("Livros", "EntExploracao", 20, false)},
        {"ReestruturarCampo Livros.SaiExploracao", rebuild("Livros", "SaiExploracao", 20, false)},
        {"CriarTabelaTbDadorasEmbrioes",
         whenMissing("TbDadorasEmbrioes", CriarTabelaTbDadorasEmbrioes)},
        {"AdicionarTabelaTbAscendentes", on(AdicionarTabelaTbAscendentes)},
        {"AdicionarCamposAnimaisTransferencia", on(AdicionarCamposAnimaisTransferencia)},
        {"AdicionarTabelaAnimaisPesagens", on(AdicionarTabelaAnimaisPesagens)},
        {"AdicionarOcorrenciaMorteExploracao", on(AdicionarOcorrenciaMorteExploracao)},
        {"ReestruturarCampo Animais.UltimaGuia", rebuild("Animais", "UltimaGuia", 10, false)},
        {"ReestruturarCampoChave Guias253.Numero", rebuild("Guias253", "Numero", 10, true)},
        {"ReestruturarCampoChave Guias253L.Numero", rebuild("Guias253L", "Numero", 10, true)},
        {"ReestruturarCampoChave Guias255.Numero", rebuild("Guias255", "Numero", 10, true)},
        {"ReestruturarCampoChave Guias255L.Numero", rebuild("Guias255L", "Numero", 10, true)},
        {"AdicionarIndicesAuricular", on(AdicionarIndicesAuricular)},
        {"AdicionarIndicesTotais",
         asStep([&DBase, &progress] { return AdicionarIndicesTotais(DBase, progress); })},
        {"AdicionarIndiceDtLancamento", on(AdicionarIndiceDtLancamento)},
    };
}

// A step that lets an engine error through has left its tables as they
// were (its transaction rolled back); say which step and go on.
bool runReportingLeaks(const Step& step)
{
    // Only db::Error is caught; any other exception thrown by a step leaves runStructureSteps and
    // skips the remaining steps.
    try {
        return step.run();
    } catch (const db::Error& e) {
        msg::MsgBox("Ocorreu o erro " + QString::number(e.number())
                        + " ao actualizar a estrutura das tabelas (" + step.name + ").\r\n"
                        + e.description(),
                    msg::OKOnly | msg::Critical, "E R R O");
        // A step that threw counts as failed, so for CriarAnimaisOcorrencias it ends the run just
        // as a false return would.
        return false;
    }
}

}  // namespace

// The three passes share runPass and differ only in the file and the list; a creator that throws
// counts as false but the pass continues.
bool VerificarTabelasDados(const db::Database& DBase)
{
    return runPass(DBase, workTables);
}

bool VerificarTabelasUtilizadores(const db::Database& DBUsers)
{
    return runPass(DBUsers, usersTables);
}

bool VerificarTabelasGlobais(const db::Database& DBGlobais)
{
    return runPass(DBGlobais, globalsTables);
}

bool runStructureSteps(const db::Database& DBase, const db::Database& DBGlobais,
                       const upgrade::Progress& progress)
{
    // The step list is built afresh on each call, so its lambdas capture this call's references.
    for (const Step& step : alwaysRunSteps(DBase, DBGlobais, progress)) {
        // A failing step without endsStartOnFailure is passed over: its message was already shown,
        // by itself or by runReportingLeaks.
        if (!runReportingLeaks(step) && step.endsStartOnFailure)
            return false;
    }
    return true;
}

namespace {

// The rows whose `Senha` holds a clear password, with it.
QList<QPair<qint64, QString>> clearPasswords(const db::Database& DBUsers)
{
    // The query skips rows with an empty Senha, so an account without a password stays empty and
    // is never hashed.
    db::Statement rows(DBUsers.connection(),
                       "SELECT rowid, Senha FROM " + DBUsers.qualify("Utilizadores") + " WHERE Senha <> ''");
    QList<QPair<qint64, QString>> found;
    while (rows.step()) {
        // password::isHash decides; a stored hash is left alone, so running the step twice never
        // hashes a hash.
        if (!password::isHash(rows.value(1).toString()))
            found.append({rows.value(0).toLongLong(), rows.value(1).toString()});
    }
    return found;
}

// False when the field is missing or its declared size differs from password::storedSize; either
// makes the step's needed test true.
bool senhaWide(const db::Database& DBUsers)
{
    const db::Field* senha = db::tableDef(DBUsers, "Utilizadores").field("Senha");
    return senha && senha->size == password::storedSize;
}

void hashClearPasswords(const db::Database& DBUsers)
{
    const QString update = "UPDATE " + DBUsers.qualify("Utilizadores") + " SET Senha = ? WHERE rowid = ?";
    // The whole list is read before the first update; each row is then updated by its rowid.
    for (const auto& [row, clear] : clearPasswords(DBUsers))
        DBUsers.connection().execute(update, {password::hash(clear), row});
}

// Pages freed while it lives are overwritten with zeros, so no clear
// password stays behind in the file's free space.
class SecureDelete {
public:
    // Qualified by this database's schema name, so only this file is affected; the prior value is
    // read first so the destructor can restore it, e.g. 0 read, 1 while alive, 0 again afterwards.
    explicit SecureDelete(const db::Database& db)
        : db_(db), pragma_("PRAGMA " + db::Database::quote(db.schema()) + ".secure_delete")
    {
        before_ = db_.connection().scalar(pragma_).toInt();
        db_.connection().scalar(pragma_ + " = 1");
    }
    ~SecureDelete()
    {
        // A destructor must not throw; if restoring fails, secure deletion simply stays on for
        // that schema.
        try {
            db_.connection().scalar(pragma_ + " = " + QString::number(before_));
        } catch (const db::Error&) {
        }
    }
    // Not copyable: a copy would restore the earlier value a second time from its own destructor.
    SecureDelete(const SecureDelete&) = delete;
    SecureDelete& operator=(const SecureDelete&) = delete;

private:
    // Held by reference: the database must outlive this object.
    const db::Database& db_;
    QString pragma_;
    int before_ = 0;
};

// ReestruturarCampo has told the user; the transaction rolls back.
struct Abandoned {};

}  // namespace

// The needed test, the widening and the hashing share one transaction, so either Senha is wide and
// every clear password hashed, or nothing changed.
bool AlargarCampoUtilizadoresSenha(const db::Database& DBUsers)
{
    // With no Utilizadores table the call goes straight to ReestruturarCampo, outside this
    // function's transaction and without secure deletion.
    if (!db::tableExists(DBUsers, "Utilizadores"))
        return ReestruturarCampo(DBUsers, "Utilizadores", "Senha", password::storedSize);
    try {
        // Created before applyWhenNeeded and destroyed after it returns, so secure deletion covers
        // the rewrite and the transaction's commit or rollback.
        const SecureDelete zeros(DBUsers);
        // Needed when Senha is narrow or any clear password remains: a file already widened but
        // with a row holding "abc" still enters and hashes it.
        return upgrade::applyWhenNeeded(
            DBUsers, [&] { return !senhaWide(DBUsers) || !clearPasswords(DBUsers).isEmpty(); },
            [&] {
                // Throwing rather than returning false is what stops the commit: applyWhenNeeded
                // commits whenever change() returns.
                if (!ReestruturarCampo(DBUsers, "Utilizadores", "Senha", password::storedSize))
                    throw Abandoned{};
                hashClearPasswords(DBUsers);
            });
    } catch (const Abandoned&) {
        // ReestruturarCampo has shown its own message, so none is added here.
        return false;
    } catch (const std::exception& e) {
        // Any std::exception reaching here is shown with its what() text, and the function answers
        // false.
        msg::MsgBox(QString("Reestruturação do Campo Senha!...\r\n\r\n%1").arg(QString::fromUtf8(e.what())),
                    msg::OKOnly | msg::Information, "E R R O");
        return false;
    }
}

}  // namespace mod_VerEstruturas

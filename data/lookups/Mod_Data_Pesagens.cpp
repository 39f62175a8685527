/*
 * Creates two saved queries on AnimaisPesagens in the work file. The first finds each animal's
 * latest weighing date per owner and holding. The second joins those dates back to the weighings
 * to take that day's weight and growth. Each query is made only when the work file lacks it.
 */
#include "data/lookups/Mod_Data_Pesagens.h"

#include "core/Mod_DataGeral.h"
#include "core/ProgramState.h"
#include "platform/db/Schema.h"

#include <exception>

namespace Mod_Data {

namespace {

const QString kDatas = QStringLiteral("XvwUltimasDatasPesagens");
const QString kPesagens = QStringLiteral("XvwUltimasPesagens");

// Existence is tested by name only, so an existing query of that name is kept whatever its text.
void criarSeFaltar(const QString& nome, const QString& sql)
{
    if (!Mod_DataGeral::ExisteConsulta(Arranque::DBase(), nome))
        db::createView(Arranque::DBase(), nome, sql);
}

}  // namespace

bool CriarConsultasPesagens()
{
    try {
        criarSeFaltar(kDatas, QStringLiteral("SELECT Detentor, Exploracao, Auricular, Max(DtPesagem) AS UltimaDtPesagem "
                                             "FROM AnimaisPesagens GROUP BY Detentor, Exploracao, Auricular"));
        // This query reads the first one by name, so the first must exist before this one is
        // created.
        criarSeFaltar(kPesagens,
                      QStringLiteral("SELECT U.Detentor AS Detentor, U.Exploracao AS Exploracao, "
                                     "U.Auricular AS Auricular, P.DtPesagem AS DtPesagem, P.Peso AS Peso, "
                                     "P.Crescimento AS Crescimento "
                                     "FROM %1 AS U INNER JOIN AnimaisPesagens AS P "
                                     "ON U.UltimaDtPesagem = P.DtPesagem AND U.Auricular = P.Auricular "
                                     "AND U.Exploracao = P.Exploracao AND U.Detentor = P.Detentor")
                          .arg(kDatas));
        return true;
    } catch (const std::exception&) {
        // Any std::exception from either creation becomes false.
        return false;
    }
}

}  // namespace Mod_Data

/*
 * Compacts one closed data file, turning any db::Error into a message and a false result.
 */
#include "app/maintenance/Mod_DataGeral_Compactar.h"

#include "platform/db/Error.h"
#include "platform/db/Schema.h"
#include "platform/msg/MsgBox.h"

#include <QCoreApplication>

namespace Mod_DataGeral {

bool CompactarBaseDados(const QString& caminho)
{
    try {
        db::compactFile(caminho);
        // Lets pending events run after the compaction and before the result returns.
        QCoreApplication::processEvents();
        return true;
    } catch (const db::Error& erro) {
        msg::MsgBox(QStringLiteral("Ocorreu o Erro: %1\r\n%2\r\n").arg(erro.number()).arg(erro.description()),
                    msg::Exclamation, QStringLiteral("Compactação de Dados"));
        return false;
    }
}

}  // namespace Mod_DataGeral

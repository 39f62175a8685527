/*
 * Reads a holding's change log rows from ExploracoesAlt into plain records, oldest first and by ID
 * within the same moment.
 */
#include "book/upkeep/AlteracoesExploracao.h"

#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

namespace AlteracoesExploracao {

namespace {

// A moment stored as text has the blank between date and time turned into 'T' so that Qt::ISODate
// reads it; other values convert directly.
QDateTime momento(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString)
        return QDateTime::fromString(v.toString().replace(u' ', u'T'), Qt::ISODate);
    return v.toDateTime();
}

}  // namespace

std::vector<Alteracao> Ler(qint32 proprietario, const QString& exploracao)
{
    db::Statement s(Arranque::DBase().connection(),
                    "SELECT ID, DtAlteracao, Utilizador, Campo, ValorAnt, ValorPos FROM ExploracoesAlt"
                    " WHERE Proprietario = ? AND Exploracao = ? ORDER BY DtAlteracao, ID");
    s.bindAll({proprietario, exploracao});
    std::vector<Alteracao> lista;
    while (s.step())
        lista.push_back({s.value(0).toInt(), momento(s.value(1)), s.value(2).toString(), s.value(3).toString(),
                         s.value(4).toString(), s.value(5).toString()});
    return lista;
}

}  // namespace AlteracoesExploracao

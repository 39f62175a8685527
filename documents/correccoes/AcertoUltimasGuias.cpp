/*
 * Reads every animal's tag in order, then recomputes the last guides in fixed-size batches of
 * tags. Each batch runs in its own transaction and is committed before the progress callback
 * reports it. The first error stops the run and gives back the batch's first tag and the error
 * text. CacheDaCorrida enlarges the connection's page cache for the whole run and restores it
 * afterwards.
 */
#include "documents/correccoes/AcertoUltimasGuias.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/Mod_Data_UltimaGuia.h"
#include "data/posting/Escrita.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QStringList>

namespace Correccoes {

namespace {

// A larger page cache while the run walks every animal and document: the
// batches then find the pages the ones before them read.
class CacheDaCorrida {
public:
    // Reads the current size first so the destructor can restore it. The negative value asks
    // SQLite for 65536 KiB, that is 64 MiB.
    CacheDaCorrida() : anterior_(posting::ligacao().scalar(QStringLiteral("PRAGMA cache_size")).toLongLong())
    {
        posting::ligacao().execute(QStringLiteral("PRAGMA cache_size = -65536"));
    }
    ~CacheDaCorrida()
    {
        try {
            posting::ligacao().execute(QStringLiteral("PRAGMA cache_size = %1").arg(anterior_));
        } catch (const db::Error&) {
            // Only memory is at stake.
        }
    }
    CacheDaCorrida(const CacheDaCorrida&) = delete;
    CacheDaCorrida& operator=(const CacheDaCorrida&) = delete;

private:
    qint64 anterior_;
};

}  // namespace

ResultadoAcerto AcertarUltimasGuias(const ProgressoAcerto& progresso, int porLote)
{
    ResultadoAcerto r;
    // Lives for the whole function, so the old cache size comes back on every return.
    const CacheDaCorrida cache;
    QStringList auriculares;
    try {
        Consulta::cadaLinha(QStringLiteral("SELECT Auricular FROM Animais ORDER BY Auricular"), {},
                            [&](const db::Statement& s) {
                                auriculares << s.value(0).toString();
                                return true;
                            });
    } catch (const db::Error& e) {
        return {false, QString(), QString::number(e.number()) + "\r\n" + e.description(), 0};
    }
    for (qsizetype inicio = 0; inicio < auriculares.size(); inicio += porLote) {
        // fim is inclusive, as GravarUltimasGuias takes a first and a last tag. With 12000 tags
        // and porLote 5000 the batches are 0–4999, 5000–9999 and 10000–11999.
        const qsizetype fim = std::min<qsizetype>(inicio + porLote, auriculares.size()) - 1;
        try {
            db::Transaction t(posting::ligacao());
            r.gravados += Mod_Data::GravarUltimasGuias(auriculares[inicio], auriculares[fim]);
            t.commit();
        } catch (const db::Error& e) {
            r.concluido = false;
            r.auricular = auriculares[inicio];
            r.erro = QString::number(e.number()) + "\r\n" + e.description();
            return r;
        }
        // After the first of those batches: 5000 * 100 / 12000 = 41.
        if (progresso)
            progresso(auriculares[fim], static_cast<int>((fim + 1) * 100 / auriculares.size()));
    }
    return r;
}

}  // namespace Correccoes

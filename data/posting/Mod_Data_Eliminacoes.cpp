/*
 * Removes and corrects what postings wrote: an animal's rows, occurrences, a change-log row of the
 * register book and an animal's last-guide fields. Every write runs through inteiro, which opens a
 * db::Transaction on the shared connection and commits only after the work returns, so an
 * exception leaves nothing half done. Most functions catch db::Error and pass its text to falhou,
 * which throws when an outer transaction is still open and shows the message itself otherwise; the
 * delete by guide lets db::Error through, and the last-guide update swallows it.
 */
#include "data/posting/Mod_Data_Eliminacoes.h"

#include "core/DateText.h"
#include "data/posting/Escrita.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/msg/MsgBox.h"

namespace Mod_Data {

namespace {

// Runs the work in the caller's transaction (as a savepoint) or in one of
// its own, so that a failure undoes all of it.
template <typename Trabalho>
auto inteiro(Trabalho trabalho)
{
    db::Transaction t(posting::ligacao());
    // An exception here skips the commit, leaving t to undo the work.
    auto r = trabalho();
    t.commit();
    return r;
}

QString erro(const db::Error& e)
{
    return "Ocorreu o Erro: " + QString::number(e.number()) + "\r\n" + e.description();
}

// A failure told where no write lock is held: at once when the work ran in
// a transaction of its own (undone by now), else thrown for the caller to
// tell once it has rolled back.
bool falhou(const QString& texto, const QString& titulo)
{
    const posting::Falha falha{{texto, titulo, msg::OKOnly | msg::Exclamation}};
    // Checked after the inner transaction is gone, so this sees only a transaction of the
    // caller's.
    if (posting::ligacao().inTransaction())
        throw falha;
    falha.mostrar();
    return false;
}

// A date read back from its column arrives as the stored text; any other
// text gives an invalid moment.
QDateTime dataGuardada(const QString& texto)
{
    // Lengths 10 and 19 fit a date text and a date-time text; any other text is never parsed and
    // stays text in TextoDoValor.
    return texto.size() == 10 || texto.size() == 19 ? db::textToDateTime(texto) : QDateTime();
}

}  // namespace

QString TextoDoValor(const QVariant& v)
{
    if (v.isNull())
        return QString("");
    switch (v.typeId()) {
    case QMetaType::QDate:
        return DateText::shortDate(v.toDate());
    case QMetaType::QDateTime:
        return DateText::generalDate(v.toDateTime());
    case QMetaType::Double:
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 is logged as 0.3, not
        // 0.30000000000000004.
        return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QString:
        if (const QDateTime guardada = dataGuardada(v.toString()); guardada.isValid())
            return DateText::generalDate(guardada);
        return v.toString();
    default:
        return v.toString();
    }
}

bool EliminarAnimal(const QString& auricular)
{
    try {
        return inteiro([&] {
            // The three deletes share one transaction, so the record never goes without its daily
            // rows, or the other way round.
            for (const char* tabela : {"Animais", "AnimaisCalculosAutomaticos", "AnimaisLancamentosDiarios"})
                posting::ligacao().execute(QString("DELETE FROM %1 WHERE Auricular = ?").arg(tabela), {auricular});
            return true;
        });
    } catch (const db::Error& e) {
        return falhou(erro(e), "Eliminar Animal (" + auricular + ")");
    }
}

bool EliminarOcorrencia(const QString& auricular, qint32 ocorrencia, const QDate& dtOcorrencia)
{
    // Returned before any transaction is opened.
    if (!dtOcorrencia.isValid())
        return false;
    try {
        return inteiro([&] {
            // True only when at least one row matched all three keys.
            return posting::ligacao().execute(
                       "DELETE FROM AnimaisOcorrencias WHERE Auricular = ? AND DtOcorrencia = ? AND Ocorrencia = ?",
                       {auricular, dtOcorrencia, ocorrencia})
                   > 0;
        });
    } catch (const db::Error& e) {
        return falhou(erro(e) + "\r\n\r\nOcorrência não eliminada!...", "Eliminar Ocorrência");
    }
}

bool EliminarOcorrenciasGuia(const QString& numGuia, const QDate& dtGuia)
{
    if (!dtGuia.isValid())
        return false;
    // No catch: a db::Error reaches the caller after inteiro has undone the delete.
    return inteiro([&] {
        return posting::ligacao().execute("DELETE FROM AnimaisOcorrencias WHERE NumGuia = ? AND DtGuia = ?",
                                          {numGuia, dtGuia})
               > 0;
    });
}

bool GravarAlteracaoLivro(qint32 proprietario, const QString& exploracao, qint32 linha, const QString& campo,
                          const QVariant& dtAlteracao, const QVariant& valorAnt, const QVariant& valorPos,
                          const QString& utilizador, const QString& obs)
{
    try {
        return inteiro([&] {
            // Under the write lock, so no other workstation takes the same ID.
            const qint32 id = posting::ligacao()
                                  .scalar("SELECT MAX(m) FROM (SELECT MAX(ID) AS m FROM LivrosAlt"
                                          " UNION ALL SELECT MAX(ID) FROM LivrosAltHST)")
                                  .toInt()
                              + 1;
            posting::ligacao().execute(posting::sqlInsercao("LivrosAlt", {"ID", "Proprietario", "Exploracao", "Linha",
                                                                          "Campo", "DtAlteracao", "ValorAnt",
                                                                          "ValorPos", "Utilizador", "Obs"}),
                                       {id, proprietario, exploracao, linha, campo, dtAlteracao,
                                        TextoDoValor(valorAnt), TextoDoValor(valorPos), utilizador, obs});
            return true;
        });
    } catch (const db::Error& e) {
        return falhou(erro(e), "Gravar Alteração no Livro");
    }
}

bool GravarUltimaGuiaAnimal(const QString& auricular, const DadosUltimaGuia& d)
{
    try {
        return inteiro([&] {
            posting::ligacao().execute(
                "UPDATE Animais SET UltimaGuia = ?, DtUltimaGuia = ?, UltimaGuiaTipo = ? WHERE Auricular = ?",
                {d.UltimaGuia, d.UltimaGuia.isEmpty() ? QVariant() : posting::data(d.DtUltimaGuia.date()),
                 d.UltimaGuiaTipo, auricular});
            return true;
        });
    } catch (const db::Error&) {
        // The error text is dropped; the transaction has already been undone.
        return false;
    }
}

}  // namespace Mod_Data

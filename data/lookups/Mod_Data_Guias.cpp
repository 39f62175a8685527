/*
 * Answers questions about saved exit guides (Guias253), declarations (Guias255) and the book lines
 * they opened. Flag checks read one column by Numero and test it for 1. The next exit-guide number
 * is the current maximum plus one, given only after EscritaReservada::exigir accepts the base's
 * write transaction. SaidaPosteriorGuia253 and SaidaPosteriorGuia255 each clear their outputs,
 * work out which holding the document concerns, and pass it to saidaPosterior, which searches the
 * current book before the history.
 */
#include "data/lookups/Mod_Data_Guias.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/EscritaReservada.h"
#include "data/lookups/LeituraCampos.h"

namespace Mod_Data {

namespace {

// True only when the row exists and the column reads as exactly 1; a missing row or any other
// value gives false.
bool umDe(const QString& tabela, const QString& campo, const QString& numero)
{
    const auto valor = Consulta::procurarCampo(tabela, {QStringLiteral("Numero")}, {numero}, campo);
    return valor && Leitura::numeroPorTexto(*valor) == 1;
}

// The first line (current book before history) that the document of that
// type opened for the animal in the holding; see SaidaPosteriorGuia253.
// Found by the tag's index: led by owner and holding, the engine would walk
// the holding's whole book for every animal.
bool saidaPosterior(qint32 proprietario, const QString& exploracao, const QString& numero, qint32 tipo,
                    const QString& auricular, QString& documentoSaida, qint16& tipoSaida)
{
    // The placeholders are numbered so that one parameter list serves both halves of the UNION: ?1
    // owner, ?2 holding, ?3 tag, ?4 document, ?5 document type.
    static const QString kParte = QStringLiteral(
        "SELECT LinhaEliminada, SaiDocumento, SaiDocumentoTipo, %1 AS Historico, Linha FROM %2 "
        "WHERE Auricular = ?3 AND +Proprietario = ?1 AND +Exploracao = ?2 AND EntDocumento = ?4 "
        "AND EntDocumentoTipo = ?5");
    // %1 stamps each half with a constant Historico of 0 (Livros) or 1 (LivrosHST). Ordering by it
    // and then Linha makes the first row the lowest current line if one exists, otherwise the
    // lowest history line.
    const auto linha = Consulta::primeiraLinha(kParte.arg(QStringLiteral("0"), QStringLiteral("Livros")) +
                                                   QStringLiteral(" UNION ALL ") +
                                                   kParte.arg(QStringLiteral("1"), QStringLiteral("LivrosHST")) +
                                                   QStringLiteral(" ORDER BY Historico, Linha"),
                                               {proprietario, exploracao, auricular, numero, tipo});
    // A LinhaEliminada of 1 counts as an annulled line. An empty SaiDocumento below means the line
    // is still open; both give false.
    if (!linha || Leitura::numeroPorTexto(linha->at(0)) == 1)
        return false;
    const QString documento = Leitura::textoFormatado(linha->at(1));
    if (documento.isEmpty())
        return false;
    // The outputs are written only on success; the public callers clear them beforehand.
    documentoSaida = documento;
    tipoSaida = Leitura::integerPorTexto(linha->at(2));
    return true;
}

}  // namespace

qint32 UltimaGuiaSaida(const db::Database& base)
{
    // When the query yields no value the result is 0.
    const auto maximo = Consulta::primeiroCampo(QStringLiteral("SELECT Max(GuiaSaida) FROM Guias253"), {}, base);
    return maximo ? Leitura::longPorTexto(*maximo) : 0;
}

qint32 ProximaGuiaSaida(const db::Database& base)
{
    // The check runs before the maximum is read, so no number is handed out outside a transaction.
    // Example: highest saved GuiaSaida 41 gives 42.
    EscritaReservada::exigir(base, QStringLiteral("ProximaGuiaSaida"));
    return UltimaGuiaSaida(base) + 1;
}

bool Guia255TipoB(const QString& numero)
{
    return umDe(QStringLiteral("Guias255"), QStringLiteral("TipoB"), numero);
}

bool GuiaImpressa253(const QString& numero)
{
    return umDe(QStringLiteral("Guias253"), QStringLiteral("Impressa"), numero);
}

bool GuiaImpressa255(const QString& numero)
{
    return umDe(QStringLiteral("Guias255"), QStringLiteral("Impressa"), numero);
}

bool MovimentoEmHistorico(const QString& documento, qint32 tipo, const QString& auricular)
{
    // Uses the same numbered placeholders (?1 document, ?2 type, ?3 tag), so the document matches
    // on either the entry side or the exit side of a history line.
    return Consulta::temLinhas(
        QStringLiteral("SELECT 1 FROM LivrosHST WHERE Auricular = ?3 AND ((EntDocumento = ?1 AND EntDocumentoTipo = ?2) "
                       "OR (SaiDocumento = ?1 AND SaiDocumentoTipo = ?2)) LIMIT 1"),
        {documento, tipo, auricular});
}

bool SaidaPosteriorGuia253(const QString& numero, const QString& auricular, QString& documentoSaida,
                           qint16& tipoSaida)
{
    // Cleared first so that every false return leaves an empty number and 0.
    documentoSaida.clear();
    tipoSaida = 0;
    const auto guia = Consulta::procurar(QStringLiteral("Guias253"), {QStringLiteral("Numero")}, {numero},
                                         {QStringLiteral("DestinoProp"), QStringLiteral("DestinoExp"),
                                          QStringLiteral("Sentido"), QStringLiteral("SaiPara")});
    if (!guia)
        return false;
    const double sentido = Leitura::numeroPorTexto(guia->at(2));
    // Only Sentido 0, or Sentido 1 with SaiPara 2, counts as bringing the animal into a registered
    // holding (DestinoProp/DestinoExp). Any other combination returns false without searching the
    // book.
    const bool entrouNoRegisto = sentido == 0 || (sentido == 1 && Leitura::numeroPorTexto(guia->at(3)) == 2);
    if (!entrouNoRegisto)
        return false;
    return saidaPosterior(Leitura::longPorTexto(guia->at(0)), Leitura::textoFormatado(guia->at(1)), numero, 253,
                          auricular, documentoSaida, tipoSaida);
}

bool SaidaPosteriorGuia255(const QString& numero, const QString& auricular, QString& documentoSaida,
                           qint16& tipoSaida)
{
    documentoSaida.clear();
    tipoSaida = 0;
    const auto declaracao = Consulta::procurar(QStringLiteral("Guias255"), {QStringLiteral("Numero")}, {numero},
                                               {QStringLiteral("Proprietario"), QStringLiteral("Exploracao")});
    if (!declaracao)
        return false;
    // A declaration is searched in its own owner's holding, with document type 255.
    return saidaPosterior(Leitura::longPorTexto(declaracao->at(0)), Leitura::textoFormatado(declaracao->at(1)),
                          numero, 255, auricular, documentoSaida, tipoSaida);
}

}  // namespace Mod_Data

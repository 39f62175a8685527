/*
 * Annulment of Mod.253 guides, whole or one line, each run under sobBloqueio. The header row gives
 * the direction (Sentido), the destination kind (SaiPara) and the origin and destination holdings.
 * The lines give each animal and the pen it left from. reporAnimal undoes one line's effect on the
 * books and on the animal, then the guide's rows are deleted. The later-exit and history checks
 * run before any reposition or delete.
 */
#include "documents/editarguia/AnularGuia253.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Guias.h"
#include "data/posting/Escrita.h"
#include "data/posting/Mod_Data_Eliminacoes.h"
#include "documents/editarguia/Anulacao.h"
#include "documents/editarguia/Reposicao.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <optional>
#include <vector>

namespace EditarGuia {

namespace {

// The document type written on book lines and sought in the book history.
constexpr qint32 kTipo = 253;

struct Cabecalho {
    qint32 sentido = 0;
    qint32 saiPara = 0;
    qint32 origemProp = 0;
    QString origemExp;
    qint32 destinoProp = 0;
    QString destinoExp;
};

// Answers nullopt when no Guias253 row has the number. Numeric fields go through longPorTexto and
// holding marks through textoFormatado, indexed in the order of the field list.
std::optional<Cabecalho> cabecalho(const QString& numero)
{
    const auto c = Consulta::procurar(
        QStringLiteral("Guias253"), {QStringLiteral("Numero")}, {numero},
        {"Sentido", "SaiPara", "OrigemProp", "OrigemExp", "DestinoProp", "DestinoExp"});
    if (!c)
        return std::nullopt;
    return Cabecalho{Leitura::longPorTexto(c->at(0)), Leitura::longPorTexto(c->at(1)),
                     Leitura::longPorTexto(c->at(2)), Leitura::textoFormatado(c->at(3)),
                     Leitura::longPorTexto(c->at(4)), Leitura::textoFormatado(c->at(5))};
}

// A line of the guide: its animal and the pen it left from.
struct LinhaGuia {
    QString auricular;
    qint32 parqueSaida = 0;
};

// When linha is given, the query gets an extra condition and its value is appended in step with
// the placeholder. Rows come ordered by Linha. An empty vector means the guide, or that line, has
// no rows.
std::vector<LinhaGuia> linhasGuia(const QString& numero, std::optional<qint32> linha = std::nullopt)
{
    std::vector<LinhaGuia> r;
    QString sql = QStringLiteral("SELECT Auricular, ParqueSaida FROM Guias253L WHERE Numero = ?");
    QVariantList valores{numero};
    if (linha) {
        sql += QStringLiteral(" AND Linha = ?");
        valores << *linha;
    }
    Consulta::cadaLinha(sql + QStringLiteral(" ORDER BY Linha"), valores, [&](const db::Statement& s) {
        r.push_back({Leitura::textoFormatado(s.value(0)), Leitura::longPorTexto(s.value(1))});
        return true;
    });
    return r;
}

// The books and the animal of one line put back, by the kind of guide.
void reporAnimal(const Cabecalho& c, const QString& numero, const LinhaGuia& l, const QString& nota,
                 const QString& motivo)
{
    const QString& auricular = l.auricular;
    const LinhaDoLivro origem{c.origemProp, c.origemExp, auricular, numero, kTipo};
    const LinhaDoLivro destino{c.destinoProp, c.destinoExp, auricular, numero, kTipo};
    // Sentido 1 is an exit, so the origin book's exit line is reopened. SaiPara 0 or 1 then only
    // needs the animal set free. SaiPara 2 also annuls the destination holding's entry and returns
    // the animal to the origin owner, holding and exit pen. Any other SaiPara only reopens the
    // exit.
    if (c.sentido == 1) {
        ReabrirSaida(origem, nota);
        if (c.saiPara == 0 || c.saiPara == 1) {
            ColocarAnimalLivrePratica(auricular);
        } else if (c.saiPara == 2) {
            MarcarEntradaAnulada(destino, motivo);
            ColocarAnimalProprietarioAnterior(auricular, c.origemProp, c.origemExp, l.parqueSaida);
        }
    } else if (c.sentido == 0) {
        MarcarEntradaAnulada(destino, motivo);
        Mod_Data::EliminarAnimal(auricular);
    }
}

}  // namespace

bool GuiaComSaidaPosterior253(const QString& numero)
{
    // The lookup fills documento and tipo, but only its true or false answer is used here.
    QString documento;
    qint16 tipo = 0;
    // Stops at the first animal with a later exit. A guide with no lines answers false.
    for (const LinhaGuia& l : linhasGuia(numero))
        if (Mod_Data::SaidaPosteriorGuia253(numero, l.auricular, documento, tipo))
            return true;
    return false;
}

bool GuiaComHistorico253(const QString& numero)
{
    for (const LinhaGuia& l : linhasGuia(numero))
        if (Mod_Data::MovimentoEmHistorico(numero, kTipo, l.auricular))
            return true;
    return false;
}

bool AnularGuia253(const QString& numero)
{
    const QString titulo = QStringLiteral("Eliminar Guia");
    return sobBloqueio(titulo, [&]() -> Recusa {
        const auto c = cabecalho(numero);
        if (!c)
            return naoExiste(numero, titulo);
        if (GuiaComSaidaPosterior253(numero))
            return aviso("A Guia <" + numero + "> não pode ser anulada porque é\r\n"
                         "composta por animais com movimentos posteriores...",
                         titulo);
        if (GuiaComHistorico253(numero))
            return aviso("A Guia <" + numero + "> não pode ser anulada por todos ou parte dos\r\n"
                         "seus movimentos constam do Histórico de Livros de Existências!...",
                         titulo);
        // nota goes on the reopened exit lines and motivo on the annulled entry lines.
        const QString nota = "Guia " + numero + " anulada.";
        const QString motivo = "Guia " + numero + " (Entrada) anulada.";
        // Line by line: the same end as pass by pass, all in one transaction.
        for (const LinhaGuia& l : linhasGuia(numero))
            reporAnimal(*c, numero, l, nota, motivo);
        // The deletes come after the loop because linhasGuia reads Guias253L. Deleting first would
        // leave no lines to put back.
        posting::ligacao().execute(QStringLiteral("DELETE FROM Guias253 WHERE Numero = ?"), {numero});
        posting::ligacao().execute(QStringLiteral("DELETE FROM Guias253L WHERE Numero = ?"), {numero});
        return std::nullopt;
    });
}

bool AnularLinhaGuia253(const QString& numero, qint32 linha)
{
    const QString titulo = QStringLiteral("Eliminar Linha (Guia253)");
    return sobBloqueio(titulo, [&]() -> Recusa {
        const auto c = cabecalho(numero);
        if (!c)
            return naoExiste(numero, titulo);
        // Only the named line is read, so the checks below cover that one animal, not the rest of
        // the guide.
        const auto linhas = linhasGuia(numero, linha);
        if (linhas.empty())
            return msg::Message{};
        const QString& auricular = linhas.front().auricular;
        QString documento;
        qint16 tipo = 0;
        if (Mod_Data::SaidaPosteriorGuia253(numero, auricular, documento, tipo))
            return aviso(QStringLiteral("A linha tem movimentos posteriores e não pode ser anulada..."),
                         QStringLiteral("Anular Linha"));
        if (Mod_Data::MovimentoEmHistorico(numero, kTipo, auricular))
            return aviso(QStringLiteral("A linha tem movimentos em Histórico de Livros de Existências..."),
                         QStringLiteral("Eliminar Linha"));
        const QString sufixo = QString::number(linha) + " da Guia " + numero;
        reporAnimal(*c, numero, linhas.front(), "Linha " + sufixo + " anulada.", "Linha " + sufixo + " (Entrada) anulada.");
        // Only the line row goes. The Guias253 header row is left in place even when no lines
        // remain.
        posting::ligacao().execute(QStringLiteral("DELETE FROM Guias253L WHERE Numero = ? AND Linha = ?"),
                                   {numero, linha});
        return std::nullopt;
    });
}

}  // namespace EditarGuia

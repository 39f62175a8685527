/*
 * Annulment of Mod.255 declarations, whole or one line, under sobBloqueio. The header gives the
 * owner and holding whose book holds every line. Lines are read ordered by movement type, then
 * line number, and a single line is identified by Linha together with TipoMovimento. reporLinha
 * undoes a line by its type: an occurrence reopens its exit and resets the animal, while a birth
 * annuls its entry and deletes the calf. The later-exit and history checks come before any
 * reposition or delete.
 */
#include "documents/editarguia/AnularGuia255.h"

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
constexpr qint32 kTipo255 = 255;

struct Declaracao {
    qint32 proprietario = 0;
    QString exploracao;
};

std::optional<Declaracao> declaracao(const QString& numero)
{
    const auto c = Consulta::procurar(QStringLiteral("Guias255"), {QStringLiteral("Numero")}, {numero},
                                      {"Proprietario", "Exploracao"});
    if (!c)
        return std::nullopt;
    return Declaracao{Leitura::longPorTexto(c->at(0)), Leitura::textoFormatado(c->at(1))};
}

struct LinhaDeclaracao {
    qint32 linha = 0;
    qint32 tipoMovimento = 0;
    QString auricular;
    qint32 ocorrencia = 0;
};

// condicao is spliced right after "Numero = ?" and must begin with " AND". Its placeholders take
// valores, bound after numero. Example: " AND Linha = ? AND TipoMovimento = ?" with {3, 1} binds
// numero, 3, 1 in that order.
std::vector<LinhaDeclaracao> linhasDeclaracao(const QString& numero, const QString& condicao = {},
                                              const QVariantList& valores = {})
{
    std::vector<LinhaDeclaracao> r;
    Consulta::cadaLinha("SELECT Linha, TipoMovimento, Auricular, Ocorrencia FROM Guias255L WHERE Numero = ?" +
                            condicao + " ORDER BY TipoMovimento, Linha",
                        QVariantList{numero} + valores, [&](const db::Statement& s) {
                            r.push_back({Leitura::longPorTexto(s.value(0)), Leitura::longPorTexto(s.value(1)),
                                         Leitura::textoFormatado(s.value(2)), Leitura::longPorTexto(s.value(3))});
                            return true;
                        });
    return r;
}

bool saidaPosterior(const QString& numero, const QString& auricular)
{
    // documento and tipo are filled by the lookup and then dropped; only its answer is returned.
    QString documento;
    qint16 tipo = 0;
    return Mod_Data::SaidaPosteriorGuia255(numero, auricular, documento, tipo);
}

// The book and the animal of one line put back, by its movement type.
void reporLinha(const Declaracao& c, const QString& numero, const LinhaDeclaracao& l, const QString& nota,
                const QString& motivo)
{
    const LinhaDoLivro livro{c.proprietario, c.exploracao, l.auricular, numero, kTipo255};
    // TipoMovimento 1 is an occurrence: the book's exit line for the animal is reopened with nota.
    if (l.tipoMovimento == 1) {
        ReabrirSaida(livro, nota);
        // An ear-tag loss changed no situation; the animal may have been
        // sold since, and must not come back as present.
        if (l.ocorrencia == 0 || l.ocorrencia == 1)
            MarcarControloAnimal(l.auricular);
        else
            ColocarAnimalLivrePratica(l.auricular);
    } else if (l.tipoMovimento == 0) {
        // TipoMovimento 0 is a birth: the calf's entry is marked annulled and the calf deleted.
        // Any other type changes nothing here, though the line row is still deleted by the caller.
        MarcarEntradaAnulada(livro, motivo);
        Mod_Data::EliminarAnimal(l.auricular);
    }
}

}  // namespace

bool GuiaComSaidaPosterior255(const QString& numero)
{
    // A declaration with no lines answers false.
    for (const LinhaDeclaracao& l : linhasDeclaracao(numero))
        if (saidaPosterior(numero, l.auricular))
            return true;
    return false;
}

bool GuiaComHistorico255(const QString& numero)
{
    for (const LinhaDeclaracao& l : linhasDeclaracao(numero))
        if (Mod_Data::MovimentoEmHistorico(numero, kTipo255, l.auricular))
            return true;
    return false;
}

bool AnularGuia255(const QString& numero)
{
    const QString titulo = QStringLiteral("Eliminar Guia");
    return sobBloqueio(titulo, [&]() -> Recusa {
        const auto c = declaracao(numero);
        if (!c)
            return naoExiste(numero, titulo);
        if (GuiaComSaidaPosterior255(numero))
            return aviso("A Guia <" + numero + "> não pode ser anulada porque é\r\n"
                         "composta por animais com movimentos posteriores...",
                         titulo);
        if (GuiaComHistorico255(numero))
            return aviso("A Guia <" + numero + "> não pode ser anulada por todos ou parte dos\r\n"
                         "seus movimentos constam do Histórico de Livros de Existências!...",
                         titulo);
        // The lines are read again for the reposition. Every line gets the same note and reason
        // texts.
        for (const LinhaDeclaracao& l : linhasDeclaracao(numero))
            reporLinha(*c, numero, l, "Guia " + numero + " anulada.", "Guia " + numero + " (Entrada) anulada.");
        // Header and lines are deleted only after every line has been put back, since the loop
        // reads Guias255L.
        posting::ligacao().execute(QStringLiteral("DELETE FROM Guias255 WHERE Numero = ?"), {numero});
        posting::ligacao().execute(QStringLiteral("DELETE FROM Guias255L WHERE Numero = ?"), {numero});
        return std::nullopt;
    });
}

bool AnularLinhaGuia255(const QString& numero, qint32 linha, qint32 tipoMovimento)
{
    const QString titulo = QStringLiteral("Eliminar Linha (Guia255)");
    return sobBloqueio(titulo, [&]() -> Recusa {
        const auto c = declaracao(numero);
        if (!c)
            return naoExiste(numero, titulo);
        // The same Linha number can sit under both movement types, so the key pairs it with
        // TipoMovimento, as the delete below does.
        const auto linhas =
            linhasDeclaracao(numero, QStringLiteral(" AND Linha = ? AND TipoMovimento = ?"), {linha, tipoMovimento});
        // No such line gives an empty message, which sobBloqueio treats as a silent refusal.
        if (linhas.empty())
            return msg::Message{};
        const LinhaDeclaracao& l = linhas.front();
        if (saidaPosterior(numero, l.auricular))
            return aviso(QStringLiteral("A linha tem movimentos posteriores e não pode ser anulada..."),
                         QStringLiteral("Movimentos Posteriores"));
        if (Mod_Data::MovimentoEmHistorico(numero, kTipo255, l.auricular))
            return aviso(QStringLiteral("A linha tem movimentos em Histórico de Livros de Existências..."),
                         QStringLiteral("Eliminar Linha"));
        const QString sufixo = QString::number(linha) + " da Guia " + numero;
        reporLinha(*c, numero, l, "Linha " + sufixo + " anulada.", "Linha " + sufixo + " (Entrada) anulada.");
        // Only this line's row is deleted; the Guias255 header stays.
        posting::ligacao().execute(
            QStringLiteral("DELETE FROM Guias255L WHERE Numero = ? AND Linha = ? AND TipoMovimento = ?"),
            {numero, linha, tipoMovimento});
        return std::nullopt;
    });
}

}  // namespace EditarGuia

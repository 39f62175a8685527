/*
 * Renumbers a saved guide or declaration inside a single SobBloqueio transaction. Documento
 * describes one kind: its header and line tables, its type code in the book and on the animals, an
 * existence test, how to find its book sides, and an optional extra update. renumerar checks that
 * the new number is free, that the header is present and that nothing is in the history. It then
 * rewrites every book line of every side, optionally logging each change, and then updates the
 * animals, the follow-ups, the header and the lines. A refusal returned partway means none of the
 * earlier updates are committed.
 */
#include "documents/correccoes/RenumeracaoGuias.h"

#include "core/Numeros.h"
#include "core/ProgramState.h"
#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Guias.h"
#include "data/lookups/Relogio.h"
#include "data/posting/Escrita.h"
#include "data/posting/Mod_Data_Eliminacoes.h"
#include "data/posting/Mod_Data_Guias253.h"
#include "data/posting/Mod_Data_Guias255.h"
#include "documents/correccoes/TransaccaoCorreccao.h"
#include "platform/db/Connection.h"

#include <QRegularExpression>

#include <functional>

namespace Correccoes {

namespace {

const QString kTituloNumero = QStringLiteral("Alterar Num.Guia");

// The kind of document renumbered.
struct Documento {
    QString tabela;
    QString tabelaLinhas;
    // Either 253 or 255, matched against the book's *DocumentoTipo and the animals' UltimaGuiaTipo
    // so that a document of the other kind with the same number is left alone.
    qint32 tipo = 0;
    std::function<bool(const QString&)> existe;
    // The sides of its book, read from its header; nothing when the header
    // is gone.
    std::function<std::optional<QList<LadoLivro>>(const QString&)> lados;
    // What else keeps its number beside the book (after the book lines).
    std::function<void(const QString& antigo, const QString& novo)> seguir;
};

// Returns nullopt when no header has that number, which renumerar treats as a document deleted
// since it was shown.
std::optional<QList<LadoLivro>> ladosGuia253(const QString& numero)
{
    const auto c = Consulta::procurar(QStringLiteral("Guias253"), {QStringLiteral("Numero")}, {numero},
                                      {"Sentido", "SaiPara", "OrigemProp", "OrigemExp", "DestinoProp", "DestinoExp"});
    if (!c)
        return std::nullopt;
    return LadosGuia253(Leitura::longPorTexto(c->at(0)), Leitura::longPorTexto(c->at(1)),
                        Leitura::longPorTexto(c->at(2)), Leitura::textoFormatado(c->at(3)),
                        Leitura::longPorTexto(c->at(4)), Leitura::textoFormatado(c->at(5)));
}

// A declaration's own holding: its entry lines first, then its exit lines.
std::optional<QList<LadoLivro>> ladosGuia255(const QString& numero)
{
    const auto c = Consulta::procurar(QStringLiteral("Guias255"), {QStringLiteral("Numero")}, {numero},
                                      {"Proprietario", "Exploracao"});
    if (!c)
        return std::nullopt;
    const qint32 proprietario = Leitura::longPorTexto(c->at(0));
    const QString exploracao = Leitura::textoFormatado(c->at(1));
    // The entry side (saida false) comes first, then the exit side.
    return QList<LadoLivro>{{proprietario, exploracao, false}, {proprietario, exploracao, true}};
}

// The animals of its lines whose last guide it is.
void seguirUltimaGuia(const Documento& d, const QString& antigo, const QString& novo)
{
    // Only animals listed on this document's lines, whose last guide is this number of this type.
    // The numbered parameter ?2 is used twice.
    posting::ligacao().execute(QStringLiteral("UPDATE Animais SET UltimaGuia = ?1 WHERE UltimaGuia = ?2"
                                              " AND UltimaGuiaTipo = ?3 AND Auricular IN"
                                              " (SELECT Auricular FROM %1 WHERE Numero = ?2)")
                                   .arg(d.tabelaLinhas),
                               {novo, antigo, d.tipo});
}

// The occurrences (ear-tag loss, disappearance, death) that its occurrence
// lines recorded.
void seguirOcorrencias(const QString& antigo, const QString& novo)
{
    // Only occurrences of the listed kinds, for animals on lines whose TipoMovimento is 1.
    posting::ligacao().execute(QStringLiteral("UPDATE AnimaisOcorrencias SET NumGuia = ?1 WHERE NumGuia = ?2"
                                              " AND Ocorrencia IN (1, 3, 4) AND Auricular IN"
                                              " (SELECT Auricular FROM Guias255L WHERE Numero = ?2"
                                              " AND TipoMovimento = 1)"),
                               {novo, antigo});
}

void renumerarLinha(const LadoLivro& lado, const LinhaLivro& linha, const QString& novo)
{
    // The side selects the column: SaiDocumento on an exit side, EntDocumento on an entry side.
    // DtControlo is stamped with today's date, and the row is found by holding and line number.
    posting::ligacao().execute(QStringLiteral("UPDATE Livros SET %1Documento = ?, DtControlo = ?"
                                              " WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?")
                                   .arg(lado.saida ? "Sai" : "Ent"),
                               {novo, posting::data(Relogio::Hoje()), lado.proprietario, lado.exploracao,
                                linha.linha});
}

// Zero rows changed in the header means the document vanished, so DocumentoDesapareceu throws and
// SobBloqueio reports it. The lines table may change zero rows when the document has no lines.
void mudarNumero(const QString& tabela, const QString& antigo, const QString& novo, bool cabecalho)
{
    const int mudadas = posting::ligacao().execute(
        QStringLiteral("UPDATE %1 SET Numero = ? WHERE Numero = ?").arg(tabela), {novo, antigo});
    if (cabecalho && mudadas == 0)
        DocumentoDesapareceu();
}

bool renumerar(const Documento& d, const QString& actual, const QString& novo, bool registo)
{
    return SobBloqueio(QStringLiteral("Alterar Num. Guia"), QStringLiteral("Não foi possível alterar o número da guia!..."),
                       [&]() -> Recusa {
                           // Queries use the upper-cased numbers; the note and the change log keep
                           // the numbers as given.
                           const QString antigo = actual.toUpper();
                           const QString novoNumero = novo.toUpper();
                           // Tested before anything is written. The message quotes the typed
                           // number.
                           if (d.existe(novoNumero))
                               return msg::Message{"Já existe uma guia com este número: " + novo + ".", kTituloNumero,
                                                   msg::OKOnly | msg::Exclamation};
                           const auto lados = d.lados(antigo);
                           if (!lados)
                               DocumentoDesapareceu();
                           if (DocumentoEmHistorico(d.tabelaLinhas, antigo, d.tipo))
                               return AvisoHistorico(kTituloNumero);
                           const QString obs = "Correcção do Número da Guia " + actual + " para " + novo + ".";
                           for (const LadoLivro& lado : *lados) {
                               for (const LinhaLivro& linha : LinhasDoLado(lado, antigo, d.tipo)) {
                                   // A single line's movement in the history also refuses, even
                                   // after earlier lines were already rewritten; none of that is
                                   // committed.
                                   if (Mod_Data::MovimentoEmHistorico(actual, d.tipo, linha.auricular))
                                       return AvisoHistorico(kTituloNumero);
                                   renumerarLinha(lado, linha, novoNumero);
                                   if (registo)
                                       Mod_Data::GravarAlteracaoLivro(
                                           lado.proprietario, lado.exploracao, linha.linha,
                                           lado.saida ? "SaiDocumento" : "EntDocumento", Relogio::Agora(), actual,
                                           novo, Arranque::NomeUtilizador, obs);
                               }
                           }
                           // The follow-up queries find the animals through the lines table by the
                           // old number, so they must run before mudarNumero renames those lines.
                           seguirUltimaGuia(d, antigo, novoNumero);
                           // Guias253 has no follow-up; the empty std::function is skipped.
                           if (d.seguir)
                               d.seguir(antigo, novoNumero);
                           mudarNumero(d.tabela, antigo, novoNumero, true);
                           mudarNumero(d.tabelaLinhas, antigo, novoNumero, false);
                           return std::nullopt;
                       });
}

}  // namespace

// Takes the first character as the letter and the rest as a number, and builds the normalised
// number. For example, "b12": "12" passes the numeric pattern, B is in the list, 12 is within
// 1..999999, so the result is B000012.
std::optional<QString> ValidarNumeroGuia(const QString& texto)
{
    static const QString kLetras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVXYWZ");
    // The numeric test: a plain decimal number, signed, with an exponent at
    // most, blanks around it.
    static const QRegularExpression kNumerico(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eEdD][+-]?\\d+)?\\s*$"));
    // The emptiness test comes before at(0). A lone letter such as "A" leaves an empty remainder,
    // which fails the pattern.
    if (texto.isEmpty() || !kNumerico.match(texto.mid(1)).hasMatch())
        return std::nullopt;
    const QChar letra = texto.at(0).toUpper();
    if (!kLetras.contains(letra))
        return std::nullopt;
    const std::optional<qint32> n = Numeros::ArredondarLong(Numeros::LerNumero(texto.mid(1)));
    // Zero, negatives and seven-digit values are refused, so the padding below never yields more
    // than six digits.
    if (!n || *n < 1 || *n > 999999)
        return std::nullopt;
    return letra + QString::number(*n).rightJustified(6, QLatin1Char('0'));
}

bool AlterarNumeroGuia253(const QString& actual, const QString& novo, bool registo)
{
    return renumerar({QStringLiteral("Guias253"), QStringLiteral("Guias253L"), 253, Mod_Data::ExisteGuia253,
                      ladosGuia253, {}},
                     actual, novo, registo);
}

bool AlterarNumeroGuia255(const QString& actual, const QString& novo, bool registo)
{
    return renumerar({QStringLiteral("Guias255"), QStringLiteral("Guias255L"), 255, Mod_Data::ExisteGuia255,
                      ladosGuia255, seguirOcorrencias},
                     actual, novo, registo);
}

}  // namespace Correccoes

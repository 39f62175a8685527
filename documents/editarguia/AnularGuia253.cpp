#include "documents/editarguia/AnularGuia253.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Guias.h"
#include "data/posting/Escrita.h"
#include "data/posting/Mod_Data_Eliminacoes.h"
#include "documents/editarguia/Reposicao.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <functional>
#include <optional>

namespace EditarGuia {

namespace {

constexpr qint32 kTipo = 253;

struct Cabecalho {
    qint32 sentido = 0;
    qint32 saiPara = 0;
    qint32 origemProp = 0;
    QString origemExp;
    qint32 destinoProp = 0;
    QString destinoExp;
};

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

QStringList auriculares(const QString& numero)
{
    QStringList r;
    Consulta::cadaLinha(QStringLiteral("SELECT Auricular FROM Guias253L WHERE Numero = ? ORDER BY Linha"), {numero},
                        [&](const db::Statement& s) {
                            r << Leitura::textoFormatado(s.value(0));
                            return true;
                        });
    return r;
}

msg::Message aviso(const QString& texto, const QString& titulo)
{
    return {texto, titulo, msg::OKOnly | msg::Exclamation};
}

// What the work under the lock answers: nothing to commit, a refusal to
// show after the rollback, or a refusal with an empty text, not shown.
using Recusa = std::optional<msg::Message>;

bool sobBloqueio(const QString& titulo, const std::function<Recusa()>& trabalho)
{
    Recusa recusa;
    try {
        db::Transaction t(posting::ligacao());
        recusa = trabalho();
        if (!recusa) {
            t.commit();
            return true;
        }
    } catch (const posting::Falha& falha) {
        recusa = falha.aviso;
    } catch (const db::Error& e) {
        recusa = aviso("Ocorreu o Erro: " + QString::number(e.number()) + "\r\n" + e.description(), titulo);
    }
    if (!recusa->text.isEmpty())
        msg::MsgBox(recusa->text, recusa->style, recusa->title);
    return false;
}

// The books and the animal of one line put back, by the kind of guide.
void reporAnimal(const Cabecalho& c, const QString& numero, const QString& auricular, const QString& nota,
                 const QString& motivo)
{
    const LinhaDoLivro origem{c.origemProp, c.origemExp, auricular, numero, kTipo};
    const LinhaDoLivro destino{c.destinoProp, c.destinoExp, auricular, numero, kTipo};
    if (c.sentido == 1) {
        ReabrirSaida(origem, nota);
        if (c.saiPara == 0 || c.saiPara == 1) {
            ColocarAnimalLivrePratica(auricular);
        } else if (c.saiPara == 2) {
            MarcarEntradaAnulada(destino, motivo);
            ColocarAnimalProprietarioAnterior(auricular, c.origemProp, c.origemExp);
        }
    } else if (c.sentido == 0) {
        MarcarEntradaAnulada(destino, motivo);
        Mod_Data::EliminarAnimal(auricular);
    }
}

}  // namespace

bool GuiaComSaidaPosterior253(const QString& numero)
{
    QString documento;
    qint16 tipo = 0;
    for (const QString& a : auriculares(numero))
        if (Mod_Data::SaidaPosteriorGuia253(numero, a, documento, tipo))
            return true;
    return false;
}

bool GuiaComHistorico253(const QString& numero)
{
    for (const QString& a : auriculares(numero))
        if (Mod_Data::MovimentoEmHistorico(numero, kTipo, a))
            return true;
    return false;
}

bool AnularGuia253(const QString& numero)
{
    const QString titulo = QStringLiteral("Eliminar Guia");
    return sobBloqueio(titulo, [&]() -> Recusa {
        const auto c = cabecalho(numero);
        if (!c)
            return aviso("A guia com o número " + numero + " não existe...", titulo);
        if (GuiaComSaidaPosterior253(numero))
            return aviso("A Guia <" + numero + "> não pode ser anulada porque é\r\n"
                         "composta por animais com movimentos posteriores...",
                         titulo);
        if (GuiaComHistorico253(numero))
            return aviso("A Guia <" + numero + "> não pode ser anulada por todos ou parte dos\r\n"
                         "seus movimentos constam do Histórico de Livros de Existências!...",
                         titulo);
        const QString nota = "Guia " + numero + " anulada.";
        const QString motivo = "Guia " + numero + " (Entrada) anulada.";
        // Line by line: the same end as pass by pass, all in one transaction.
        for (const QString& a : auriculares(numero))
            reporAnimal(*c, numero, a, nota, motivo);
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
            return aviso("A guia com o número " + numero + " não existe...", titulo);
        const auto a = Consulta::primeiroCampo(
            QStringLiteral("SELECT Auricular FROM Guias253L WHERE Numero = ? AND Linha = ?"), {numero, linha});
        if (!a)
            return msg::Message{};
        const QString auricular = Leitura::textoFormatado(*a);
        QString documento;
        qint16 tipo = 0;
        if (Mod_Data::SaidaPosteriorGuia253(numero, auricular, documento, tipo))
            return aviso(QStringLiteral("A linha tem movimentos posteriores e não pode ser anulada..."),
                         QStringLiteral("Anular Linha"));
        if (Mod_Data::MovimentoEmHistorico(numero, kTipo, auricular))
            return aviso(QStringLiteral("A linha tem movimentos em Histórico de Livros de Existências..."),
                         QStringLiteral("Eliminar Linha"));
        const QString sufixo = QString::number(linha) + " da Guia " + numero;
        reporAnimal(*c, numero, auricular, "Linha " + sufixo + " anulada.", "Linha " + sufixo + " (Entrada) anulada.");
        posting::ligacao().execute(QStringLiteral("DELETE FROM Guias253L WHERE Numero = ? AND Linha = ?"),
                                   {numero, linha});
        return std::nullopt;
    });
}

}  // namespace EditarGuia

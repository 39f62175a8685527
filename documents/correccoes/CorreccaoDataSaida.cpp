/*
 * Changes a Mod.253 guide's exit date, and the dates of the book lines it posted, inside the
 * callback handed to SobBloqueio. Printed guides and guides in history are refused. Otherwise the
 * guide's DtSaida is updated, and then each side's Livros lines get the new document and movement
 * dates. When registo is set, both old dates of each line are logged.
 */
#include "documents/correccoes/CorreccaoDataSaida.h"

#include "core/ProgramState.h"
#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Guias.h"
#include "data/lookups/Relogio.h"
#include "data/posting/Escrita.h"
#include "data/posting/Mod_Data_Eliminacoes.h"
#include "documents/correccoes/TransaccaoCorreccao.h"
#include "platform/db/Connection.h"

namespace Correccoes {

namespace {

const QString kTituloData = QStringLiteral("Alterar Data de Saída");

// The document date, then the movement date, of a line of that side.
std::pair<QString, QString> camposDoLado(const LadoLivro& lado)
{
    // Exit-side lines carry the guide in their Sai fields and entry-side lines in their Ent
    // fields. The first of each pair is the document date.
    if (lado.saida)
        return {QStringLiteral("SaiDocumentoData"), QStringLiteral("SaiDataSaida")};
    return {QStringLiteral("EntDocumentoData"), QStringLiteral("EntDataEntrada")};
}

// One book line moved to the new date; its two old dates, for the log.
std::pair<QDate, QDate> mudarLinha(const LadoLivro& lado, const LinhaLivro& linha, const QDate& novaData)
{
    const auto [documento, movimento] = camposDoLado(lado);
    // The old dates are read before the update so the log can hold them. A missing line goes to
    // DocumentoDesapareceu.
    const auto antes = Consulta::primeiraLinha(
        QStringLiteral("SELECT %1, %2 FROM Livros WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?")
            .arg(documento, movimento),
        {lado.proprietario, lado.exploracao, linha.linha});
    if (!antes)
        DocumentoDesapareceu();
    // ?1 sets both dates to the new one, and DtControlo gets today's date.
    posting::ligacao().execute(QStringLiteral("UPDATE Livros SET %1 = ?1, %2 = ?1, DtControlo = ?2"
                                              " WHERE Proprietario = ?3 AND Exploracao = ?4 AND Linha = ?5")
                                   .arg(documento, movimento),
                               {posting::data(novaData), posting::data(Relogio::Hoje()), lado.proprietario,
                                lado.exploracao, linha.linha});
    return {Leitura::data(antes->at(0)), Leitura::data(antes->at(1))};
}

void registar(const LadoLivro& lado, const LinhaLivro& linha, const QString& campo, const QDate& antes,
              const QDate& novaData, const QString& obs)
{
    // An invalid old date is logged as a null QVariant, not as an invalid QDate.
    Mod_Data::GravarAlteracaoLivro(lado.proprietario, lado.exploracao, linha.linha, campo, Relogio::Agora(),
                                   antes.isValid() ? QVariant(antes) : QVariant(), novaData, Arranque::NomeUtilizador,
                                   obs);
}

}  // namespace

bool AlterarDataSaida(const QString& numero, const QDate& novaData, bool registo)
{
    return SobBloqueio(kTituloData, QStringLiteral("Não foi possível alterar a data de saída!..."), [&]() -> Recusa {
        // The guide is looked up and written by its upper-cased number, while the log note keeps
        // the number as it was given.
        const QString num = numero.toUpper();
        // The fields of c follow this list: 0 Sentido, 1 SaiPara, 2 OrigemProp, 3 OrigemExp, 4
        // DestinoProp, 5 DestinoExp, 6 Impressa.
        const auto c = Consulta::procurar(
            QStringLiteral("Guias253"), {QStringLiteral("Numero")}, {num},
            {"Sentido", "SaiPara", "OrigemProp", "OrigemExp", "DestinoProp", "DestinoExp", "Impressa"});
        if (!c)
            DocumentoDesapareceu();
        // Printed on another workstation since the editor offered the change.
        if (Leitura::numeroPorTexto(c->at(6)) == 1)
            return msg::Message{QStringLiteral("A Guia seleccionada já foi impressa!\r\n"
                                               "Uma guia impressa não pode ser alterada..."),
                                kTituloData, msg::OKOnly | msg::Exclamation};
        // Checked before any write, so a guide in history leaves the guide row untouched.
        if (DocumentoEmHistorico(QStringLiteral("Guias253L"), num, 253))
            return AvisoHistorico(kTituloData);
        posting::ligacao().execute(QStringLiteral("UPDATE Guias253 SET DtSaida = ? WHERE Numero = ?"),
                                   {posting::data(novaData), num});
        const QString obs = "Correcção da Data de Saída da Guia " + numero;
        // The book sides come from the direction, the exit kind and both owner/holding pairs read
        // above.
        const auto lados = LadosGuia253(Leitura::longPorTexto(c->at(0)), Leitura::longPorTexto(c->at(1)),
                                        Leitura::longPorTexto(c->at(2)), Leitura::textoFormatado(c->at(3)),
                                        Leitura::longPorTexto(c->at(4)), Leitura::textoFormatado(c->at(5)));
        for (const LadoLivro& lado : lados) {
            for (const LinhaLivro& linha : LinhasDoLado(lado, num, 253)) {
                // Only exit-side lines check the animal's movement history, tag by tag, before the
                // line is changed.
                if (lado.saida && Mod_Data::MovimentoEmHistorico(numero, 253, linha.auricular))
                    return AvisoHistorico(kTituloData);
                const auto [docAntes, movAntes] = mudarLinha(lado, linha, novaData);
                if (registo) {
                    const auto [documento, movimento] = camposDoLado(lado);
                    // Each line gets two log entries, one per field, each with its own old date
                    // and the same new date and note.
                    registar(lado, linha, documento, docAntes, novaData, obs);
                    registar(lado, linha, movimento, movAntes, novaData, obs);
                }
            }
        }
        // No refusal: the change went through.
        return std::nullopt;
    });
}

}  // namespace Correccoes

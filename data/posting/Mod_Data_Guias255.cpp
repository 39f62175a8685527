/*
 * Posts a Mod.255 declaration. Birth and exit lines go to Guias255L, births become Animais records
 * and new book lines, and deaths and disappearances update their records and close their book
 * lines. Each public procedure runs its writes inside posting::comFalha with a title and a message
 * lambda. Loops store the current ear tag in a local that the lambda captures by reference, so the
 * message names the animal being written. Lines with an empty ear tag are skipped everywhere.
 */
#include "data/posting/Mod_Data_Guias255.h"

#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Codigos.h"
#include "data/lookups/Mod_Data_Situacoes.h"
#include "data/lookups/Relogio.h"
#include "data/posting/Escrita.h"
#include "data/posting/Livro.h"
#include "platform/db/Connection.h"

#include <QHash>

#include <map>
#include <memory>

namespace Mod_Data {

namespace {

using posting::data;

// True only for an exit line with an ear tag whose occurrence is a death or a disappearance.
// Ear-tag losses and blank lines give false, so they never touch Animais or the book.
bool morteOuDesaparecimento(const DadosGuia255Saida& s)
{
    return !s.Auricular.isEmpty() && (s.Ocorrencia == Morte || s.Ocorrencia == Desaparecimento);
}

// The occurrence code that an exit line records; 0 for none.
qint32 codigoOcorrencia(qint32 ocorrencia)
{
    // Maps the line's occurrence onto the code kept in AnimaisOcorrencias: either ear-tag loss
    // gives 1, Morte gives 4 and Desaparecimento gives 3. Any other value gives 0, and
    // gravarLinhas then inserts the line without recording an occurrence.
    switch (ocorrencia) {
    case PerdaBrinco1:
    case PerdaBrinco2:
        return 1;
    case Morte:
        return 4;
    case Desaparecimento:
        return 3;
    default:
        return 0;
    }
}

void gravarCabecalho(const DadosGuia255& d)
{
    posting::Gravacao("Guias255", {"Numero"},
                      {"Numero", "DtEmissao", "Proprietario", "Exploracao", "DtPeriodoInf", "DtPeriodoSup", "TipoB"})
        .gravar({d.Numero, data(d.DtEmissao), d.Proprietario, d.Exploracao, data(d.DtPeriodoInf),
                 data(d.DtPeriodoSup), d.TipoB});
    // The delete must come before gravarLinhas. The lines are then rebuilt from d alone, and a
    // line dropped from the edited declaration does not survive. Run after the inserts, it would
    // wipe the lines just written.
    posting::ligacao().execute("DELETE FROM Guias255L WHERE Numero = ?", {d.Numero});
}

// Both kinds of line share Guias255L and Numero and are told apart by TipoMovimento: 0 for a birth
// and 1 for an exit. Linha is taken from each item as given.
void gravarLinhas(const DadosGuia255& d)
{
    posting::Repetida nascimento(posting::sqlInsercao(
        "Guias255L", {"Numero", "TipoMovimento", "Linha", "Auricular", "DtNascimento", "Sexo", "Raca", "AuricularMae",
                      "AuricularPai", "Aptidao", "TipoNascimento", "TipoParto", "Cor", "Obs", "Peso", "TE", "Dadora"}));
    for (const DadosGuia255Nascimento& n : d.Nascimentos) {
        if (!n.Auricular.isEmpty())
            nascimento.executar({d.Numero, 0, n.Linha, n.Auricular, data(n.DtNascimento), n.Sexo, n.Raca,
                                 n.AuricularMae, n.AuricularPai, n.Aptidao, n.TipoNascimento, n.TipoParto, n.Cor, n.Obs,
                                 n.PesoEntrada, n.TE, n.Dadora});
    }
    posting::Repetida saida(posting::sqlInsercao(
        "Guias255L", {"Numero", "TipoMovimento", "Linha", "Auricular", "DtOcorrencia", "Ocorrencia"}));
    for (const DadosGuia255Saida& s : d.Saidas) {
        if (s.Auricular.isEmpty())
            continue;
        // The occurrence is recorded before its line. GravarOcorrencia throws posting::Falha on a
        // database error, which leaves this loop before the line is inserted.
        const qint32 codigo = codigoOcorrencia(s.Ocorrencia);
        if (codigo != 0)
            GravarOcorrencia(s.Auricular, s.DtOcorrencia, codigo, d.Numero, d.DtEmissao, d.Proprietario, d.Exploracao,
                             "Guia Mod.255");
        // The line keeps the raw Ocorrencia value, not the mapped code written to
        // AnimaisOcorrencias.
        saida.executar({d.Numero, 1, s.Linha, s.Auricular, data(s.DtOcorrencia), s.Ocorrencia});
    }
}

}  // namespace

bool CriarGuia255(const DadosGuia255& d, bool comCabecalho)
{
    // An occurrence that could not be recorded fails the declaration: the
    // save must not go on without it.
    return posting::comFalha(
        "Criar Guia 255", [&] { return "Foi impossível gravar a Guia '" + d.Numero + "'."; },
        [&] {
            if (comCabecalho)
                gravarCabecalho(d);
            gravarLinhas(d);
        });
}

// The row is keyed on ear tag, occurrence date and code. A second call for the same animal, day
// and code therefore writes that same row rather than adding one.
bool GravarOcorrencia(const QString& auricular, const QDate& dtOcorrencia, qint32 ocorrencia, const QString& numGuia,
                      const QDate& dtGuia, qint32 proprietario, const QString& exploracao, const QString& obs)
{
    // This fallback day also stands in for DtGuia when a guide number is given but dtGuia is not a
    // date.
    const QDate dia = dtOcorrencia.isValid() ? dtOcorrencia : Relogio::Hoje();
    try {
        posting::Gravacao("AnimaisOcorrencias", {"Auricular", "DtOcorrencia", "Ocorrencia"},
                          {"Auricular", "DtOcorrencia", "Ocorrencia", "NumGuia", "DtGuia", "Proprietario",
                           "Exploracao", "Obs"})
            .gravar({auricular, dia, ocorrencia, numGuia,
                     numGuia.isEmpty() ? QVariant() : QVariant(dtGuia.isValid() ? dtGuia : dia), proprietario,
                     exploracao, obs});
        return true;
    } catch (const db::Error& e) {
        throw posting::Falha{{"Ocorreu o Erro: " + QString::number(e.number())
                                  + "\r\n... ao gravar a ocorrência no animal " + auricular
                                  + "\r\n\r\nDescrição do Erro:\r\n" + e.description(),
                              "Gravar Ocorrência", msg::OKOnly | msg::Exclamation}};
    }
}

bool ExisteGuia255(const QString& numero)
{
    return posting::ligacao().scalar("SELECT 1 FROM Guias255 WHERE Numero = ?", {numero}).isValid();
}

void MarcarImpressa255(const QString& numero)
{
    posting::ligacao().execute("UPDATE Guias255 SET Impressa = 1 WHERE Numero = ?", {numero});
}

bool CriarFichasAnimais255(const DadosGuia255& d)
{
    posting::Gravacao ficha("Animais", {"Auricular"},
                            {"Auricular", "DtNascimento", "NumCasa", "Nome", "Sexo", "Raca", "AuricularMae", "NomeMae",
                             "AuricularPai", "NomePai", "Inseminacao", "Passaporte", "Transferencia", "Dadora",
                             "DadoraNome", "Aptidao", "Proprietario", "Exploracao", "Parque", "Situacao",
                             "UltimaGuia", "DtUltimaGuia", "UltimaGuiaTipo", "DtEntrada", "DtEntradaParque",
                             "PesoOrigem", "PesoEntrada", "GanhoDiario", "PrecoCompra", "Cor"},
                            {"Obs"});
    // Declared outside the lambdas so the failure message, which captures it by reference, names
    // the calf whose write failed.
    QString auricular;
    return posting::comFalha(
        "Criação de Ficha Animal (G.255)",
        [&] { return "Foi impossível criar a ficha do animal '" + auricular + "'."; },
        [&] {
            for (const DadosGuia255Nascimento& n : d.Nascimentos) {
                if (n.Auricular.isEmpty())
                    continue;
                auricular = n.Auricular;
                // The calf enters at birth: DtNascimento also fills DtEntrada and DtEntradaParque,
                // and Situacao is 1. The declaration's number, date and type become the last
                // guide, and NomeMae comes from NomeDoAnimal on the mother's ear tag.
                ficha.gravar({n.Auricular, data(n.DtNascimento), n.NumCasa, n.Nome, n.Sexo, n.Raca, n.AuricularMae,
                              NomeDoAnimal(n.AuricularMae), n.AuricularPai, n.NomePai, n.Inseminacao, n.Passaporte,
                              n.TE, n.Dadora, n.DadoraNome, n.Aptidao, d.Proprietario, d.Exploracao, n.Parque, 1,
                              d.Numero, data(d.DtEmissao), d.TipoDocumento, data(n.DtNascimento),
                              data(n.DtNascimento), n.PesoOrigem, n.PesoEntrada, n.GanhoDiario, n.PrecoCompra, n.Cor},
                             {n.Obs});
            }
        });
}

bool GravarMortosDesaparecidos255(const DadosGuia255& d)
{
    posting::Repetida actualizar("UPDATE Animais SET DtSituacao = ?, Situacao = ?, UltimaGuia = ?, UltimaGuiaTipo = ?,"
                                 " DtUltimaGuia = ? WHERE Auricular = ?");
    QString auricular;
    return posting::comFalha(
        "Gravação de Abatidos/Desaparecidos (G.255)",
        [&] { return "Foi impossível alterar a ficha do animal '" + auricular + "'."; },
        [&] {
            for (const DadosGuia255Saida& s : d.Saidas) {
                if (!morteOuDesaparecimento(s))
                    continue;
                auricular = s.Auricular;
                // The date of a death or disappearance is required of an
                // animal that has a record.
                if (!s.DtOcorrencia.isValid()
                    && posting::ligacao().scalar("SELECT 1 FROM Animais WHERE Auricular = ?", {s.Auricular}).isValid())
                    throw db::Error(db::ErrInvalidArgument, "A data da ocorrência não é uma data válida.");
                // DtSituacao takes DtOcorrencia directly, while DtUltimaGuia goes through data().
                // The situation is dead for Morte and missing otherwise, since
                // morteOuDesaparecimento lets through only those two cases.
                actualizar.executar({s.DtOcorrencia,
                                     s.Ocorrencia == Morte ? SituacaoMorto() : SituacaoDesaparecido(), d.Numero,
                                     d.TipoDocumento, data(d.DtEmissao), s.Auricular});
            }
        });
}

bool AbrirEntradaLivro255(const DadosGuia255& d)
{
    return posting::comFalha("Abrir Entrada do Livro (G.255)", [] { return posting::falhaLivro(); }, [&] {
        posting::AberturaLivro livro(d.Proprietario, d.Exploracao);
        // Caches breed designations so that DesignacaoRaca runs once per distinct code. For
        // example, three calves of breed 5 and one of breed 7 make two lookups.
        QHash<qint16, QString> racas;
        for (const DadosGuia255Nascimento& n : d.Nascimentos) {
            if (n.Auricular.isEmpty())
                continue;
            if (!racas.contains(n.Raca))
                racas.insert(n.Raca, DesignacaoRaca(n.Raca));
            livro.abrir({n.Auricular, n.DtNascimento, n.Sexo, racas.value(n.Raca), n.AuricularMae, d.Numero,
                         d.DtEmissao, n.DtNascimento, d.TipoDocumento, 0, "Nascim."});
        }
    });
}

bool GravarSaidaLivro255(const DadosGuia255& d)
{
    return posting::comFalha("Gravar Saída do Livro (G.255)", [] { return posting::falhaLivro(); }, [&] {
        // One prepared close per set of columns: with or without the date,
        // death or disappearance.
        std::map<int, std::unique_ptr<posting::FechoLivro>> fechos;
        for (const DadosGuia255Saida& s : d.Saidas) {
            if (!morteOuDesaparecimento(s))
                continue;
            const bool comData = s.DtOcorrencia.isValid();
            // Encodes the column set as 2 for a dated line plus 1 for a death: a dated death gives
            // 3 and an undated disappearance gives 0. Each key stands for exactly one column list,
            // so the FechoLivro built for a key fits every later line with that key.
            const int chave = (comData ? 2 : 0) + (s.Ocorrencia == Morte ? 1 : 0);
            auto& fecho = fechos[chave];
            QStringList colunas = {"SaiDocumento", "SaiDocumentoData"};
            QVariantList valores = {d.Numero, data(d.DtEmissao)};
            if (comData) {
                // A dated disappearance also writes MorteData and SaiDataSaida, both from the
                // occurrence date.
                colunas << "MorteData" << "SaiDataSaida";
                valores << s.DtOcorrencia << s.DtOcorrencia;
            }
            colunas << (s.Ocorrencia == Morte ? "MortoExploracao" : "Desaparecido") << "SaiDocumentoTipo"
                    << "SaiInterno";
            valores << 1 << d.TipoDocumento << 0;
            // Created from the first line of its key; later lines of that key reuse it and pass
            // only their own values.
            if (!fecho)
                fecho = std::make_unique<posting::FechoLivro>(d.Proprietario, d.Exploracao, colunas);
            fecho->fechar(s.Auricular, valores);
        }
    });
}

}  // namespace Mod_Data

/*
 * Writes a 253 guide and its effects: the header and lines, new animal records for the animals it
 * brings in, the exit of the animals it takes out (slaughter or sale), and the register book's
 * openings and closings. Lines with an empty Auricular are skipped everywhere. Each public write
 * runs through posting::comFalha with a title and a message built on demand; where the message
 * names an animal, a captured auricular is updated before each line is written, so a failure names
 * the line being written. Which destination and exit columns a guide fills depends on its Sentido
 * and SaiPara.
 */
#include "data/posting/Mod_Data_Guias253.h"

#include "data/lookups/Mod_Data_Codigos.h"
#include "data/lookups/Mod_Data_Situacoes.h"
#include "data/lookups/Relogio.h"
#include "data/posting/Escrita.h"
#include "data/posting/Livro.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <QHash>

namespace Mod_Data {

namespace {

using posting::data;

bool comAnimal(const DadosGuia253Linha& l)
{
    return !l.Auricular.isEmpty();
}

// The destination columns of a header, by direction and kind of exit; none
// for a kind that has no destination.
void destino(const DadosGuia253& d, QStringList& colunas, QVariantList& valores)
{
    // Sentido 0, or 1 with SaiPara 2, takes the destination holding; SaiPara 1 puts the client and
    // its mark in the same two columns; SaiPara 0 takes the slaughterhouse; any other pairing, say
    // Sentido 1 with SaiPara 3, adds no column.
    if (d.Sentido == 0 || (d.Sentido == 1 && d.SaiPara == 2)) {
        colunas << "DestinoProp" << "DestinoExp";
        valores << d.DestinoProp << d.DestinoExp;
    } else if (d.Sentido == 1 && d.SaiPara == 1) {
        colunas << "DestinoProp" << "DestinoExp";
        valores << d.SaiCliente << d.SaiClienteMarca;
    } else if (d.Sentido == 1 && d.SaiPara == 0) {
        colunas << "DestinoMatadouro";
        valores << d.DestinoMatadouro;
    }
}

void gravarCabecalho(const DadosGuia253& d)
{
    const QString certificado = d.Certificado.trimmed();
    QStringList colunas = {"Numero", "Sentido", "Pais", "SaiPara", "Certificado", "DtCertificado",
                           "OrigemProp", "OrigemExp", "DtSaida", "DtEntrada", "TranspNumero"};
    QVariantList valores = {d.Numero, d.Sentido, d.Pais, d.SaiPara, certificado,
                            certificado.isEmpty() ? QVariant() : data(d.DtCertificado),
                            d.OrigemProp, d.OrigemExp, data(d.DtSaida), data(d.DtSaida), d.TranspNumero};
    destino(d, colunas, valores);
    posting::Gravacao("Guias253", {"Numero"}, colunas).gravar(valores);
    // Old lines go, so the lines CriarGuia253 inserts next replace them instead of joining them.
    posting::ligacao().execute("DELETE FROM Guias253L WHERE Numero = ?", {d.Numero});
}

// The exit of the animals: slaughter or sale.
bool gravarSaidaAnimais(const DadosGuia253& d, bool abate, const QString& titulo)
{
    QString sql = "UPDATE Animais SET Situacao = ?, DtSituacao = ?, UltimaGuia = ?, UltimaGuiaTipo = ?,"
                  " DtUltimaGuia = ?, PesoSaida = ?";
    // ValorKilo comes last before the WHERE, matching PrecoKg appended after PesoVivo below.
    if (abate)
        sql += ", ValorKilo = ?";
    posting::Repetida actualizar(sql + " WHERE Auricular = ?");
    QString auricular;
    return posting::comFalha(
        titulo, [&] { return "Foi impossível alterar a ficha do animal '" + auricular + "'."; },
        [&] {
            for (const DadosGuia253Linha& l : d.Linhas) {
                if (!comAnimal(l))
                    continue;
                // Set before the update so the failure message names this animal.
                auricular = l.Auricular;
                QVariantList v = {abate ? SituacaoAbatido() : SituacaoVendido(),
                                  data(abate ? l.DtMorte : d.DtSaida), d.Numero, d.TipoDocumento, data(d.DtGuia),
                                  l.PesoVivo};
                if (abate)
                    v << l.PrecoKg;
                actualizar.executar(v << l.Auricular);
            }
        });
}

// The exit columns of a closed line, by kind of exit, after the common ones.
QStringList colunasSaida(qint32 saiPara)
{
    QStringList c = {"SaiDocumento", "SaiDocumentoData", "SaiDataSaida", "SaiDocumentoTipo"};
    // Column count and order must match valoresSaida for the same SaiPara: five extra columns for
    // 0, four for 1 or 2, none otherwise.
    if (saiPara == 0)
        c << "SaiCliente" << "SaiExploracao" << "SaiMatadouro" << "MorteData" << "SaiInterno";
    else if (saiPara == 1 || saiPara == 2)
        c << "SaiCliente" << "SaiExploracao" << "SaiMatadouro" << "SaiInterno";
    return c;
}

QVariantList valoresSaida(const DadosGuia253& d, const DadosGuia253Linha& l)
{
    QVariantList v = {d.Numero, data(d.DtGuia), data(d.DtSaida), d.TipoDocumento};
    // Values follow colunasSaida's order; SaiInterno is 0 for SaiPara 0 and 1 and is 1 for SaiPara
    // 2, and any other SaiPara leaves only the four common values.
    if (d.SaiPara == 0)
        v << 0 << QString("") << d.DestinoMatadouro << data(l.DtMorte) << 0;
    else if (d.SaiPara == 1)
        v << d.SaiCliente << d.SaiClienteMarca << QString("") << 0;
    else if (d.SaiPara == 2)
        v << d.DestinoProp << d.DestinoExp << QString("") << 1;
    return v;
}

}  // namespace

bool CriarGuia253(const DadosGuia253& d, bool comCabecalho)
{
    return posting::comFalha(
        "Criar Guia 253", [&] { return "Foi impossível gravar a Guia '" + d.Numero + "'."; },
        [&] {
            // Prepared before the header write, so a failure in preparing it stops before anything
            // is written.
            posting::Repetida linha(posting::sqlInsercao(
                "Guias253L", {"Numero", "Linha", "Auricular", "DtMorte", "PesoVivo", "PrecoKg", "ParqueSaida"}));
            if (comCabecalho)
                gravarCabecalho(d);
            for (const DadosGuia253Linha& l : d.Linhas) {
                // Linha is written as given, so skipped lines leave gaps in the numbering.
                if (comAnimal(l))
                    linha.executar({d.Numero, l.Linha, l.Auricular, data(l.DtMorte), l.PesoVivo, l.PrecoKg,
                                    l.ParqueSaida});
            }
        });
}

bool ExisteGuia253(const QString& numero)
{
    return posting::ligacao().scalar("SELECT 1 FROM Guias253 WHERE Numero = ?", {numero}).isValid();
}

void MarcarImpressa253(const QString& numero)
{
    posting::ligacao().execute("UPDATE Guias253 SET Impressa = 1 WHERE Numero = ?", {numero});
}

void GravarNumeroGuiaSaida(const QString& numero, qint32 guiaSaida, const QDate& dia)
{
    // An invalid day records today's date.
    posting::ligacao().execute("UPDATE Guias253 SET GuiaSaida = ?, DtGuiaSaida = ? WHERE Numero = ?",
                               {guiaSaida, dia.isValid() ? dia : Relogio::Hoje(), numero});
}

bool CriarFichasAnimais253(const DadosGuia253& d)
{
    // Preparing the write is the opening of the table: a failure there
    // reaches the caller, which rolls the save back.
    posting::Gravacao ficha("Animais", {"Auricular"},
                            {"Auricular", "DtNascimento", "NumCasa", "Sexo", "Raca", "AuricularMae", "NomeMae",
                             "AuricularPai", "Inseminacao", "NomePai", "Passaporte", "Aptidao", "Proprietario",
                             "Exploracao", "Parque", "Situacao", "UltimaGuia", "DtUltimaGuia", "UltimaGuiaTipo",
                             "DtEntrada", "DtEntradaParque", "PesoOrigem", "PesoEntrada", "GanhoDiario",
                             "PrecoCompra", "Obs"});
    // Filled per line so that a failure names the animal.
    QString auricular;
    return posting::comFalha(
        "Criação de Ficha Animal (G.253)",
        [&] { return "Foi impossível criar a ficha do animal '" + auricular + "'."; },
        [&] {
            for (const DadosGuia253Linha& l : d.Linhas) {
                if (!comAnimal(l))
                    continue;
                auricular = l.Auricular;
                // Values follow the column list above: Situacao 1, and the guide date as the
                // last-guide, entry and pen-entry date.
                ficha.gravar({l.Auricular, data(l.DtNascimento), l.NumCasa, l.Sexo, l.Raca, l.AuricularMae, l.NomeMae,
                              l.AuricularPai, l.Inseminacao, l.NomePai, l.Passaporte, l.Aptidao, d.DestinoProp,
                              d.DestinoExp, l.Parque, 1, d.Numero, data(d.DtGuia), d.TipoDocumento, data(d.DtGuia),
                              data(d.DtGuia), l.PesoOrigem, l.PesoEntrada, l.GanhoDiario, l.PrecoCompra,
                              QString("")});
            }
        });
}

bool GravarAbatidos253(const DadosGuia253& d)
{
    return gravarSaidaAnimais(d, true, "Gravação de Abatidos (G.253)");
}

bool GravarVendidos253(const DadosGuia253& d)
{
    return gravarSaidaAnimais(d, false, "Gravação de Vendidos (G.253)");
}

bool AbrirEntradaLivro253(const DadosGuia253& d)
{
    return posting::comFalha("Abrir Entrada do Livro (G.253)", [] { return posting::falhaLivro(); }, [&] {
        posting::AberturaLivro livro(d.DestinoProp, d.DestinoExp);
        // Breed names are cached per guide, so each breed is looked up once however many animals
        // share it.
        QHash<qint16, QString> racas;
        for (const DadosGuia253Linha& l : d.Linhas) {
            if (!comAnimal(l))
                continue;
            if (!racas.contains(l.Raca))
                racas.insert(l.Raca, DesignacaoRaca(l.Raca));
            livro.abrir({l.Auricular, l.DtNascimento, l.Sexo, racas.value(l.Raca), l.AuricularMae, d.Numero, d.DtGuia,
                         d.EntDataEntrada, d.TipoDocumento, d.OrigemProp, d.OrigemExp});
        }
    });
}

bool GravarSaidaLivro253(const DadosGuia253& d)
{
    return posting::comFalha("Gravar Saída do Livro (G.253)", [] { return posting::falhaLivro(); }, [&] {
        // Columns are fixed once from SaiPara; each line's values come from valoresSaida in the
        // same order.
        posting::FechoLivro livro(d.OrigemProp, d.OrigemExp, colunasSaida(d.SaiPara));
        for (const DadosGuia253Linha& l : d.Linhas) {
            if (comAnimal(l))
                livro.fechar(l.Auricular, valoresSaida(d, l));
        }
    });
}

}  // namespace Mod_Data

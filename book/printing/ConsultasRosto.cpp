// The cover's lookups and the cover run: the holding's row and the texts the
// cover prints, read before anything is drawn.
#include "book/printing/clsLivroExistencias.h"

#include "book/printing/RostoLivro.h"
#include "controls/printouts/ExecucaoListagem.h"
#include "controls/printouts/Mod_Impressora.h"
#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/lookups/Mod_Data_Territorio.h"
#include "platform/print/Printer.h"

namespace {

// A null value gives an empty string, and any other value is zero-padded to two digits: 7 becomes
// "07".
QString doisDigitos(const QVariant& v)
{
    return v.isNull() ? QString() : QStringLiteral("%1").arg(Leitura::integerPorTexto(v), 2, 10, QChar(u'0'));
}

// Returns the first field of the first row formatted as text, or an empty string when the query
// finds nothing.
QString primeiroTexto(const QString& sql, const QVariantList& valores)
{
    const auto v = Consulta::primeiroCampo(sql, valores);
    return v ? Leitura::textoFormatado(*v) : QString();
}

}  // namespace

QString clsLivroExistencias::MoradaProprietario(qint32 proprietario)
{
    // The owner is found by Numero. When there is no such row, the address is empty.
    const auto linha = Consulta::procurar(QStringLiteral("Proprietarios"), {QStringLiteral("Numero")}, {proprietario},
                                          {QStringLiteral("Morada"), QStringLiteral("Localidade"), QStringLiteral("CPO")});
    if (!linha)
        return QString();
    const qint32 cpo = Leitura::longPorTexto(linha->at(2));
    // The postcode is padded to 7 digits and split 4+3. For example, 123456 becomes "0123.456",
    // followed by its designation. Three spaces separate street, locality and postcode.
    const QString c = QStringLiteral("%1").arg(cpo, 7, 10, QChar(u'0'));
    return Leitura::textoTestado(linha->at(0)) + QStringLiteral("   ") + Leitura::textoTestado(linha->at(1)) +
           QStringLiteral("   ") + c.left(4) + u'.' + c.mid(4) + u' ' + Mod_Data::DesignacaoCodPostal(cpo);
}

QString clsLivroExistencias::ContribuinteProprietario(qint32 proprietario)
{
    return Mod_Data::ContribuinteDoProprietario(proprietario);
}

QString clsLivroExistencias::CodigoDivisaoAdministrativa(qint32 proprietario, const QString& exploracao)
{
    // The code joins district, municipality and parish as two digits each: 1, 6, 3 gives "010603".
    // A null part adds nothing, so the code comes out shorter.
    const auto linha = Consulta::procurar(QStringLiteral("Exploracoes"),
                                          {QStringLiteral("Proprietario"), QStringLiteral("Exploracao")},
                                          {proprietario, exploracao},
                                          {QStringLiteral("Distrito"), QStringLiteral("Concelho"), QStringLiteral("Freguesia")});
    if (!linha)
        return QString();
    return doisDigitos(linha->at(0)) + doisDigitos(linha->at(1)) + doisDigitos(linha->at(2));
}

QString clsLivroExistencias::DescricaoRegiaoAgraria(qint16 regiao)
{
    // GROUP BY collapses the per-zone rows of a region into one row per region and description.
    return primeiroTexto(QStringLiteral("SELECT DesRA FROM TbTerritorio WHERE RegiaoAgraria = ? "
                                        "GROUP BY RegiaoAgraria, DesRA"),
                         {regiao});
}

QString clsLivroExistencias::DescricaoZonaAgraria(qint16 regiao, qint16 zona)
{
    return primeiroTexto(QStringLiteral("SELECT DesZA FROM TbTerritorio WHERE RegiaoAgraria = ? AND ZonaAgraria = ? "
                                        "GROUP BY RegiaoAgraria, DesRA, ZonaAgraria, DesZA"),
                         {regiao, zona});
}

bool clsLivroExistencias::ImprimirRostoLivro()
{
    // The two covers differ only in layout model, the observations column read and the document
    // title prefix.
    return imprimirRosto(RostoLivro::ModeloRegisto(), QStringLiteral("LivroObs"), QStringLiteral("Rosto do Livro "));
}

bool clsLivroExistencias::ImprimirRostoAnexo()
{
    return imprimirRosto(RostoLivro::ModeloAnexo(), QStringLiteral("Obs"), QStringLiteral("Rosto do Anexo "));
}

bool clsLivroExistencias::imprimirRosto(const RostoLivro::Modelo& modelo, const QString& campoObs,
                                        const QString& titulo)
{
    // When ExisteImpressora reports no printer, the method returns true without printing.
    if (!Mod_Impressora::ExisteImpressora(false, impressora_))
        return true;
    printouts::ExecucaoListagem execucao(impressora_, true);
    // The result is whatever ExecucaoListagem::Imprimir returns for this drawing step.
    return execucao.Imprimir([&] {
        // The observations' field is one of the two the caller names.
        const auto linha = Consulta::primeiraLinha(
            QStringLiteral("SELECT LivroNumero, LivroAnexo, LivroDRA, LivroAutorizacao, %1, LivroDtAbertura, "
                           "LivroEmissor, Exploracao FROM Exploracoes WHERE Proprietario = ? AND Exploracao = ?")
                .arg(campoObs),
            {Proprietario, Exploracao});
        // When the holding has no row, nothing is drawn and EndDoc is not reached.
        if (!linha)
            return;
        // The indices into l follow the SELECT list: 0 book number, 1 annex, 2 region, 3
        // authorisation, 4 observations, 5 opening date, 6 issuer, 7 holding.
        const QVariantList& l = *linha;
        RostoLivro::Dados d;
        d.nome = Mod_Data::NomeDoProprietario(Proprietario);
        d.morada = MoradaProprietario(Proprietario);
        d.contribuinte = ContribuinteProprietario(Proprietario);
        d.divisao = CodigoDivisaoAdministrativa(Proprietario, Exploracao);
        d.exploracao = Leitura::textoTestado(l[7]);
        d.livroNumero = Leitura::textoTestado(l[0]);
        d.livroAnexo = Leitura::textoTestado(l[1]);
        // LivroDRA is read as an integer and used as the agrarian region key for the description
        // lookup.
        d.regiao = DescricaoRegiaoAgraria(Leitura::integerPorTexto(l[2]));
        d.autorizacao = Leitura::textoTestado(l[3]);
        d.observacoes = Leitura::textoTestado(l[4]);
        d.abertura = Leitura::data(l[5]);
        d.emissor = Leitura::textoTestado(l[6]);
        // The total page count is only filled in when ImprimirTotalPaginas allows it. Otherwise it
        // keeps the value RostoLivro::Dados starts with.
        if (ImprimirTotalPaginas())
            d.totalPaginas = TotalPaginasLivro();
        d.processado = textoProcessado();
        // The title is the prefix followed by the holding, for example "Rosto do Livro " plus the
        // holding mark.
        impressora_.setDocumentTitle(titulo + Exploracao);
        RostoLivro::Imprimir(impressora_, modelo, d);
        impressora_.EndDoc();
    });
}

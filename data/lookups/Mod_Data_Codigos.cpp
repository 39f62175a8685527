/*
 * Reads one column of a code table by its Codigo, or the name or birth date of a male ancestor in
 * TbAscendentes by SIA, and converts the result. Table and column names are formatted into the SQL
 * text and only the code or SIA is bound, so those names come only from this file's own literals.
 * Each public function picks the table, the column and the conversion, and an empty result gives
 * the default.
 */
#include "data/lookups/Mod_Data_Codigos.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"

#include <optional>

namespace Mod_Data {

namespace {

std::optional<QVariant> campoDoCodigo(const QString& tabela, const QString& campo, qint32 codigo)
{
    // Only the first row's value is taken if several rows share a code.
    return Consulta::primeiroCampo(QStringLiteral("SELECT %1 FROM %2 WHERE Codigo = ?").arg(campo, tabela), {codigo});
}

QString designacao(const QString& tabela, qint32 codigo)
{
    const auto valor = campoDoCodigo(tabela, QStringLiteral("Designacao"), codigo);
    return valor ? Leitura::textoFormatado(*valor) : QString();
}

std::optional<QVariant> campoDoReprodutor(const QString& campo, const QString& sia)
{
    return Consulta::primeiroCampo(
        QStringLiteral("SELECT %1 FROM TbAscendentes WHERE SIA = ? AND Sexo = 'M'").arg(campo), {sia});
}

}  // namespace

QString DesignacaoRaca(qint16 raca)
{
    return designacao(QStringLiteral("TbRacas"), raca);
}

double CrescimentoDiarioDaRaca(qint16 raca)
{
    const auto valor = campoDoCodigo(QStringLiteral("TbRacas"), QStringLiteral("Crescimento"), raca);
    // Growth is converted as a measure, so it can carry decimals.
    return valor ? Leitura::medida(*valor) : 0;
}

qint16 AptidaoDaRaca(qint16 raca)
{
    const auto valor = campoDoCodigo(QStringLiteral("TbRacas"), QStringLiteral("Aptidao"), raca);
    // Uses the same integer conversion as an animal's own Aptidao field.
    return valor ? Leitura::integerPorTexto(*valor) : 0;
}

QString DesignacaoCor(qint16 cor)
{
    return designacao(QStringLiteral("TbCores"), cor);
}

QString DesignacaoSituacao(qint16 situacao)
{
    return designacao(QStringLiteral("TbSituacoes"), situacao);
}

QString DesignacaoOcorrencia(qint32 ocorrencia)
{
    return designacao(QStringLiteral("TbOcorrencias"), ocorrencia);
}

QString NomeDoReprodutor(const QString& sia)
{
    const auto valor = campoDoReprodutor(QStringLiteral("Nome"), sia);
    return valor ? Leitura::textoTestado(*valor) : QString();
}

QDate DtNascimentoDoReprodutor(const QString& sia)
{
    const auto valor = campoDoReprodutor(QStringLiteral("DtNascimento"), sia);
    return valor ? Leitura::data(*valor) : QDate();
}

}  // namespace Mod_Data

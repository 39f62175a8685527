/*
 * Looks up the retention row of an owner, animal and year in AnimaisRetencoes and returns its end
 * date, or both dates with a default start.
 */
#include "data/lookups/Mod_Data_Retencoes.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"

namespace Mod_Data {

namespace {

std::optional<QVariantList> periodo(qint32 proprietario, const QString& auricular, qint16 ano)
{
    // Inicio comes back at index 0 and DtRetencao, the end, at index 1.
    return Consulta::procurar(QStringLiteral("AnimaisRetencoes"),
                              {QStringLiteral("Proprietario"), QStringLiteral("Auricular"), QStringLiteral("Ano")},
                              {proprietario, auricular, ano}, {QStringLiteral("Inicio"), QStringLiteral("DtRetencao")});
}

}  // namespace

QDate FimRetencao(qint32 proprietario, const QString& auricular, qint16 ano)
{
    const auto linha = periodo(proprietario, auricular, ano);
    return linha ? Leitura::data(linha->at(1)) : QDate();
}

bool LerPeriodoRetencao(qint32 proprietario, const QString& auricular, qint16 ano, QDate& inicio, QDate& fim)
{
    const auto linha = periodo(proprietario, auricular, ano);
    if (!linha)
        return false;
    fim = Leitura::data(linha->at(1));
    inicio = Leitura::data(linha->at(0));
    // A missing start with a known end falls back to 1 January of the end's year; a missing end
    // leaves the start as read.
    if (!inicio.isValid() && fim.isValid())
        inicio = QDate(fim.year(), 1, 1);
    return true;
}

}  // namespace Mod_Data

#include "masters/owners/Encabecamento.h"

#include "core/FormatoNumero.h"
#include "data/posting/Mod_Data_Auxiliares.h"
#include "platform/db/Statement.h"

#include <QLocale>

namespace Encabecamento {

namespace {

QString duasCasas(double valor)
{
    return FormatoNumero::Formatar(valor, "0.00");
}

}  // namespace

std::optional<double> LerNumeroCaixa(const QString& texto)
{
    bool ok = false;
    double valor = QLocale().toDouble(texto.trimmed(), &ok);
    if (!ok)
        valor = QLocale::c().toDouble(texto.trimmed(), &ok);
    return ok ? std::optional<double>(valor) : std::nullopt;
}

Resultado CalcularEncabecamento(const db::Database& DBase, const Entrada& e)
{
    const QString d6 = Mod_Data::SomarMeses(e.hoje, -6).toString(Qt::ISODate);
    const QString d24 = Mod_Data::SomarMeses(e.hoje, -24).toString(Qt::ISODate);
    // Every counted animal falls in exactly one class: an animal without a
    // birth date is among the oldest.
    db::Statement consulta(DBase.connection(),
                           "SELECT count(*),"
                           " coalesce(sum(date(A.DtNascimento) > ?1), 0),"
                           " coalesce(sum(date(A.DtNascimento) > ?2 AND date(A.DtNascimento) <= ?1), 0)"
                           " FROM "
                               + DBase.qualify("Animais") + " AS A LEFT JOIN " + DBase.qualify("TbSituacoes")
                               + " AS S ON A.Situacao = S.Codigo"
                                 " WHERE S.Valido = 1 AND A.Proprietario = ?3 AND A.Exploracao = ?4");
    consulta.bindAll({d6, d24, e.proprietario, e.exploracao});
    consulta.step();
    const qint64 total = consulta.value(0).toLongLong();
    const qint64 ate6 = consulta.value(1).toLongLong();
    const qint64 de6a24 = consulta.value(2).toLongLong();
    const qint64 mais24 = total - ate6 - de6a24;

    Resultado r;
    r.EfectTotal = QString::number(total);
    r.Efect0to6 = QString::number(ate6);
    r.Efect6to24 = QString::number(de6a24);
    r.Efect24toN = QString::number(mais24);
    const auto valor = [](qint64 cabecas, const QString& coeficiente) {
        return duasCasas(double(cabecas) * LerNumeroCaixa(coeficiente).value_or(0));
    };
    r.Valor0to6 = valor(ate6, e.coef0to6);
    r.Valor6to24 = valor(de6a24, e.coef6to24);
    r.Valor24toN = valor(mais24, e.coef24toN);
    // Summed as the boxes show them, two decimals each.
    double cabecas = 0;
    for (const QString* v : {&r.Valor0to6, &r.Valor6to24, &r.Valor24toN})
        cabecas += LerNumeroCaixa(*v).value_or(0);
    r.Cabecas = duasCasas(cabecas);
    const std::optional<double> area = LerNumeroCaixa(e.area);
    r.Encabecamento = area && *area > 0 ? duasCasas(LerNumeroCaixa(r.Cabecas).value_or(0) / *area) : duasCasas(0);
    return r;
}

}  // namespace Encabecamento

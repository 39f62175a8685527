/*
 * Counts a herd's valid animals by age class in one SQL query and turns the counts into the texts
 * the card shows. ContarClasses takes its table and extra condition from the caller. Valores
 * multiplies each class by its coefficient, rounds the results, sums the rounded texts and divides
 * by the area. CalcularEncabecamento binds the owner and holding and reads the coefficient and
 * area boxes through LerNumeroCaixa.
 */
#include "masters/owners/Encabecamento.h"

#include "core/DateText.h"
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
    // Only when FormatoNumero::LerMostrado rejects the text is it read again, trimmed, in the C
    // locale with the full stop as the decimal mark.
    if (const auto valor = FormatoNumero::LerMostrado(texto))
        return valor;
    bool ok = false;
    const double valor = QLocale::c().toDouble(texto.trimmed(), &ok);
    return ok ? std::optional<double>(valor) : std::nullopt;
}

Contagem ContarClasses(const db::Database& DBase, const QString& origem, const QString& condicao,
                       const QVariantList& valores, const QDate& referencia)
{
    // Both bounds are strict lower bounds. An animal born exactly on d6 falls in the 6-to-24
    // class, and one born exactly on d24 falls among the oldest.
    const QString d6 = DateText::iso(Mod_Data::SomarMeses(referencia, -6));
    const QString d24 = DateText::iso(Mod_Data::SomarMeses(referencia, -24));
    // Every counted animal falls in exactly one class: an animal without a
    // birth date is among the oldest.
    db::Statement consulta(DBase.connection(),
                           "SELECT count(*),"
                           " coalesce(sum(date(A.DtNascimento) > ?), 0),"
                           " coalesce(sum(date(A.DtNascimento) > ? AND date(A.DtNascimento) <= ?), 0)"
                           " FROM "
                               + origem + " LEFT JOIN " + DBase.qualify("TbSituacoes")
                               + " AS S ON A.Situacao = S.Codigo WHERE S.Valido = 1"
                               + (condicao.isEmpty() ? QString() : " AND (" + condicao + ')'));
    // The bind order follows the placeholders: d6 for the first sum, then d24 and d6 for the
    // second, then the caller's condition values. A null birth date makes both comparisons null,
    // which sum skips, so that animal counts only in count(*) and therefore in mais24. coalesce
    // turns the Null that sum gives over no rows into 0.
    consulta.bindAll(QVariantList{d6, d24, d6} + valores);
    consulta.step();
    Contagem c;
    c.total = consulta.value(0).toLongLong();
    c.ate6 = consulta.value(1).toLongLong();
    c.de6a24 = consulta.value(2).toLongLong();
    return c;
}

Resultado Valores(const Contagem& contagem, double coef0to6, double coef6to24, double coef24toN,
                  std::optional<double> area)
{
    Resultado r;
    r.EfectTotal = QString::number(contagem.total);
    r.Efect0to6 = QString::number(contagem.ate6);
    r.Efect6to24 = QString::number(contagem.de6a24);
    r.Efect24toN = QString::number(contagem.mais24());
    r.Valor0to6 = duasCasas(double(contagem.ate6) * coef0to6);
    r.Valor6to24 = duasCasas(double(contagem.de6a24) * coef6to24);
    r.Valor24toN = duasCasas(double(contagem.mais24()) * coef24toN);
    // Summed as the boxes show them, two decimals each.
    double cabecas = 0;
    for (const QString* v : {&r.Valor0to6, &r.Valor6to24, &r.Valor24toN})
        cabecas += LerNumeroCaixa(*v).value_or(0);
    r.Cabecas = duasCasas(cabecas);
    // The density divides the rounded total by the area, so "5.40" over an area of 2 gives "2.70".
    // A missing, zero or negative area gives "0.00".
    r.Encabecamento = area && *area > 0 ? duasCasas(LerNumeroCaixa(r.Cabecas).value_or(0) / *area) : duasCasas(0);
    return r;
}

Resultado CalcularEncabecamento(const db::Database& DBase, const Entrada& e)
{
    const Contagem c = ContarClasses(DBase, DBase.qualify("Animais") + " AS A",
                                     QStringLiteral("A.Proprietario = ? AND A.Exploracao = ?"),
                                     {e.proprietario, e.exploracao}, e.hoje);
    // A coefficient box that does not read as a number counts as 0, so its class adds nothing to
    // the total.
    const auto coeficiente = [](const QString& texto) { return LerNumeroCaixa(texto).value_or(0); };
    return Valores(c, coeficiente(e.coef0to6), coeficiente(e.coef6to24), coeficiente(e.coef24toN),
                   LerNumeroCaixa(e.area));
}

}  // namespace Encabecamento

/*
 * Checks the Leitura readers that turn a stored QVariant into text, numbers, dates and flags,
 * under a Portuguese default locale. Each reader is run on null, empty text, numeric text, text
 * with a unit or comma, and values too large for the target type.
 */
#include "data/lookups/LeituraCampos.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Leitura;

namespace {

// Every read kind on the values a field can hold, in a locale whose decimal
// separator is the comma: none of them may depend on it.
class ReadKinds : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The default locale is saved before it is changed, and TearDown puts it back so later
        // tests do not run with a comma decimal separator.
        anterior = QLocale();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    }
    void TearDown() override { QLocale::setDefault(anterior); }
    QLocale anterior;
};

TEST_F(ReadKinds, Text)
{
    struct Caso {
        QVariant valor;
        const char* texto;
    };
    // Whole doubles such as 7.0 and 1234567.0 print without a decimal part, and 0.85 keeps its
    // point despite the locale.
    const Caso casos[] = {
        {QVariant(), ""},     {QString(""), ""},        {QString("Rua d'A"), "Rua d'A"}, {7, "7"},
        {7.0, "7"},           {0.85, "0.85"},           {1234567.0, "1234567"},          {-2.5, "-2.5"},
        {qint64(-12), "-12"}, {QString("2020-01-31"), "2020-01-31"},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(textoFormatado(caso.valor), caso.texto) << caso.valor.toString().toStdString();
        EXPECT_EQ(textoTestado(caso.valor), caso.texto);
        // Only a null value takes the fallback; an empty string stays empty.
        EXPECT_EQ(textoGuardado(caso.valor, "omissão"), caso.valor.isNull() ? "omissão" : caso.texto);
    }
}

TEST_F(ReadKinds, Numbers)
{
    struct Caso {
        QVariant valor;
        double porTexto;
        qint16 integer;
        qint32 guardado;
        double medida;
    };
    // Columns per case: the number read from the text, the 16-bit integer, the 32-bit stored
    // number with fallback -1, and the measure. Text is read up to its first non-numeric
    // character, so "12.5 kg" gives 12.5 and "12,5" gives 12. Rounding goes to the even neighbour:
    // 2.5 gives 2 and 3.5 gives 4. Values beyond the type give 0 for the integer and the fallback
    // for the stored number: 40000 does not fit in qint16, and 5e9 does not fit in qint32.
    // numeroGuardado gives -1 for any text that is not a plain number, but it trims " 42 ".
    const Caso casos[] = {
        {QVariant(), 0, 0, -1, 0},
        {7, 7, 7, 7, 7},
        {2.5, 2.5, 2, 2, 2.5},
        {3.5, 3.5, 4, 4, 3.5},
        {0.85, 0.85, 1, 1, 0.85},
        {QString("12.5 kg"), 12.5, 12, -1, 12.5},
        {QString("12,5"), 12, 12, -1, 12},
        {QString(" 42 "), 42, 42, 42, 42},
        {QString("abc"), 0, 0, -1, 0},
        {QString(""), 0, 0, -1, 0},
        {40000, 40000, 0, 40000, 40000},
        {5e9, 5e9, 0, -1, 5e9},
    };
    for (const Caso& caso : casos) {
        const std::string nome = caso.valor.toString().toStdString();
        EXPECT_DOUBLE_EQ(numeroPorTexto(caso.valor), caso.porTexto) << nome;
        EXPECT_EQ(integerPorTexto(caso.valor), caso.integer) << nome;
        EXPECT_EQ(numeroGuardado(caso.valor, -1), caso.guardado) << nome;
        EXPECT_DOUBLE_EQ(medida(caso.valor), caso.medida) << nome;
    }
    EXPECT_EQ(longPorTexto(40000), 40000);
    // longPorTexto also gives 0 once the value no longer fits in 32 bits.
    EXPECT_EQ(longPorTexto(5e9), 0);
}

TEST_F(ReadKinds, Dates)
{
    EXPECT_EQ(data(QString("2020-01-31")), QDate(2020, 1, 31));
    EXPECT_EQ(data(QString("2020-01-31 08:15:00")), QDate(2020, 1, 31));
    EXPECT_EQ(data(QDate(2021, 3, 28)), QDate(2021, 3, 28));
    EXPECT_EQ(data(QDateTime(QDate(2021, 3, 28), QTime(23, 59))), QDate(2021, 3, 28));
    // Only ISO text, with or without a time, and real date types are accepted; "31/01/2020", empty
    // text, null and plain numbers give an invalid date.
    for (const QVariant& nenhuma : {QVariant(), QVariant(QString("")), QVariant(QString("31/01/2020")), QVariant(7)})
        EXPECT_FALSE(data(nenhuma).isValid()) << nenhuma.toString().toStdString();
}

TEST_F(ReadKinds, FlagIsExactlyOne)
{
    EXPECT_TRUE(marca(1));
    EXPECT_TRUE(marca(1.0));
    EXPECT_TRUE(marca(QString("1")));
    // Only a value equal to 1, as an integer, double or text, counts as set; 2 and -1 do not.
    for (const QVariant& nao : {QVariant(), QVariant(0), QVariant(-1), QVariant(2), QVariant(QString("x"))})
        EXPECT_FALSE(marca(nao)) << nao.toString().toStdString();
}

}  // namespace

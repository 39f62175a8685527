/*
 * Checks csv::parse on quoting, line breaks and separators, the FormatError it throws with the
 * failing record's number, csv::decode's choice between UTF-8 and Windows-1252, and csv::Table's
 * lookup of columns by header name.
 */
#include "data/schema/reference/Csv.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// name only labels the instantiated test.
struct ParseCase {
    const char* name;
    QString text;
    QChar separator;
    QList<QStringList> records;
};

class CsvParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CsvParse, GivesTheRecordsUnquoted)
{
    EXPECT_EQ(csv::parse(GetParam().text, GetParam().separator), GetParam().records);
}

// Each case gives text, separator and the unquoted records: CRLF or LF breaks with an optional
// last one, quoted separators, doubled quotes and line breaks kept inside a field, and a blank
// line skipped while ',,' still yields three empty fields.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParse,
    ::testing::Values(
        ParseCase{"crlf", "a,b\r\n1,2\r\n", u',', {{"a", "b"}, {"1", "2"}}},
        ParseCase{"lf_no_final_break", "a,b\n1,2", u',', {{"a", "b"}, {"1", "2"}}},
        ParseCase{"quoted_comma", "3,\"Silva, Sto. Amaro\",x\r\n", u',', {{"3", "Silva, Sto. Amaro", "x"}}},
        ParseCase{"doubled_quote", "\"diz \"\"olá\"\"\",2\r\n", u',', {{"diz \"olá\"", "2"}}},
        ParseCase{"line_break_inside_quotes", "\"a\r\nb\",c\r\n", u',', {{"a\r\nb", "c"}}},
        ParseCase{"empty_fields", ",,\r\n", u',', {{"", "", ""}}},
        ParseCase{"blank_lines_skipped", "a\r\n\r\nb\r\n", u',', {{"a"}, {"b"}}},
        ParseCase{"semicolon", "1000-001;Lisboa, centro\r\n", u';', {{"1000-001", "Lisboa, centro"}}},
        ParseCase{"accents", "Águeda,São João\r\n", u',', {{"Águeda", "São João"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Csv, BrokenQuotingNamesTheRecord)
{
    const struct {
        QString text;
        int record;
    } cases[] = {{"a\r\n\"sem fecho,b\r\n", 2}, {"\"a\"b,c\r\n", 1}, {"a,b\r\nc,d\"e\r\n", 2}};
    for (const auto& c : cases) {
        try {
            csv::parse(c.text);
            ADD_FAILURE() << c.text.toStdString();
        } catch (const csv::FormatError& e) {
            EXPECT_EQ(e.record(), c.record) << c.text.toStdString();
        }
    }
}

TEST(Csv, DecodesUtf8OrWindows1252)
{
    EXPECT_EQ(csv::decode(QByteArray("\xEF\xBB\xBF" "Águeda")), QStringLiteral("Águeda"));
    EXPECT_EQ(csv::decode(QByteArray("S\xE3o Jo\xE3o \x80")), QStringLiteral("São João €"));
}

TEST(Csv, TableFindsColumnsByHeaderName)
{
    const csv::Table table(csv::parse("Codigo;DESIGNACAO\r\n1000-001;Lisboa\r\n2400\r\n", u';'));
    // Size omits the header row, and column matching ignores case.
    EXPECT_EQ(table.size(), 2);
    EXPECT_EQ(table.column("designacao"), 1);
    EXPECT_EQ(table.column("Outra"), -1);
    EXPECT_EQ(table.field(0, 1), QStringLiteral("Lisboa"));
    EXPECT_EQ(table.field(1, 1), QString());
    EXPECT_THROW(table.columns({"Codigo", "Localidade"}), csv::FormatError);
}

}  // namespace

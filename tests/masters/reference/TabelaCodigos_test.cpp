/*
 * Covers the helpers shared by the code tables. LerCodigo reads a code into a qint16. Other
 * helpers format postal codes and read and write decimals. ProximoCodigo proposes the next code
 * for a table. Gravar writes a recordset row only when the code is free for a new record, or still
 * present for an edit. The pure helpers run without a database, while the tests for ProximoCodigo
 * and Gravar use the data-folder fixture and its TbCores table.
 */
#include "masters/reference/TabelaCodigos.h"

#include "platform/db/Recordset.h"
#include "tests/masters/reference/CodeTableFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <gtest/gtest.h>

namespace {

using TabelaCodigos::Gravacao;

// Only the leading number counts ("12ab" gives 12, " 7 " gives 7). Zero, text with no number, a
// decimal such as "1.5", and values outside qint16 (32768, -40000) give no code. Negatives inside
// the range, such as -5, are kept.
TEST(TabelaCodigos, ReadsTheCodeAsFarAsItReadsAsANumber)
{
    const struct {
        const char* texto;
        std::optional<qint16> codigo;
    } casos[] = {{"12", 12},         {"12ab", 12},       {" 7 ", 7},           {"abc", std::nullopt},
                 {"0", std::nullopt}, {"", std::nullopt}, {"32767", 32767},     {"32768", std::nullopt},
                 {"99999", std::nullopt}, {"1.5", std::nullopt}, {"-5", -5}, {"-40000", std::nullopt}};
    for (const auto& c : casos)
        EXPECT_EQ(TabelaCodigos::LerCodigo(c.texto), c.codigo) << c.texto;
}

TEST(TabelaCodigos, FormatsPostalCodesAndDecimals)
{
    // The last three digits go after the dash: 1000001 gives "1000-001", and a null value gives an
    // empty string.
    EXPECT_EQ(TabelaCodigos::FormatarCodPostal(1000001), "1000-001");
    EXPECT_EQ(TabelaCodigos::FormatarCodPostal(2400000), "2400-000");
    EXPECT_EQ(TabelaCodigos::FormatarCodPostal(QVariant()), "");
    // A plain TEST does not get the fixture's locale, so this sets it here and puts C back at the
    // end.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    // Three decimals with the Portuguese comma and no thousands separator, as 1234.5 gives
    // "1234,500".
    EXPECT_EQ(TabelaCodigos::FormatarDecimal(1.5), "1,500");
    EXPECT_EQ(TabelaCodigos::FormatarDecimal(1234.5), "1234,500");
    EXPECT_DOUBLE_EQ(TabelaCodigos::LerDecimal("1,5"), 1.5);
    // The leading number is read even when letters follow ("2.5kg" gives 2.5). Text with no
    // number, or empty text, reads as 0.
    EXPECT_DOUBLE_EQ(TabelaCodigos::LerDecimal("2.5kg"), 2.5);
    EXPECT_DOUBLE_EQ(TabelaCodigos::LerDecimal("abc"), 0);
    EXPECT_DOUBLE_EQ(TabelaCodigos::LerDecimal(""), 0);
    QLocale::setDefault(QLocale::c());
}

class TabelaCodigosDb : public CodeTableFixture {
protected:
    // Replaces the whole table with the given codes, so every case starts from a known set.
    void codigos(const QList<int>& lista)
    {
        execute("DELETE FROM TbCores");
        for (int c : lista)
            Arranque::DBase().connection().execute("INSERT INTO TbCores (Codigo, Designacao, Obs) VALUES (?, 'x', '')",
                                                   {c});
    }
};

TEST_F(TabelaCodigosDb, ProposesTheHighestPlusOneAndNeverAnOverflowingCode)
{
    const struct {
        QList<int> codigos;
        qint16 piso;
        qint16 proposta;
    } casos[] = {{{}, 1, 1},           {{1, 2, 5}, 1, 6},         {{}, 100, 100},    {{1, 2, 3, 4}, 100, 100},
                 {{100}, 100, 101},    {{1, 32767}, 1, 2},        {{1, 2, 32767}, 1, 3},
                 {{32767}, 100, 100},  {{-3}, 1, 1}};
    for (const auto& c : casos) {
        codigos(c.codigos);
        EXPECT_EQ(TabelaCodigos::ProximoCodigo(Arranque::DBase(), "TbCores", c.piso), c.proposta);
    }
    // A recursive CTE fills every code from 1 to 32767, so no code is left to propose and
    // ProximoCodigo answers 0.
    execute("DELETE FROM TbCores; WITH RECURSIVE n(c) AS (SELECT 1 UNION ALL SELECT c + 1 FROM n WHERE c < 32767) "
            "INSERT INTO TbCores (Codigo, Designacao, Obs) SELECT c, '', '' FROM n");
    EXPECT_EQ(TabelaCodigos::ProximoCodigo(Arranque::DBase(), "TbCores"), 0);
}

TEST_F(TabelaCodigosDb, SavesOnlyAFreeCodeAndOnlyARecordStillThere)
{
    codigos({1, 2});
    db::Recordset rs = db::Recordset::openDynaset(Arranque::DBase(), "SELECT * FROM TbCores ORDER BY Codigo");
    // Returns a setter that writes the given designation into whichever record Gravar passes in.
    const auto designacao = [](const QString& d) { return [d](db::Recordset& r) { r.setValue("Designacao", d); }; };
    const auto gravar = [&](int codigo, bool novo, const QString& d) {
        // The fill callback sets Codigo only for a new record, because an edit keeps the key the
        // record already has.
        return TabelaCodigos::Gravar(rs, Arranque::DBase(), "TbCores", "Codigo", codigo, novo, [&](db::Recordset& r) {
            if (novo)
                r.setValue("Codigo", codigo);
            designacao(d)(r);
        });
    };
    // Code 2 is taken, so a new record with it comes back as Existe. Code 7 is free, so it is
    // written and becomes the recordset's current row.
    EXPECT_EQ(gravar(2, true, "dup"), Gravacao::Existe);
    EXPECT_EQ(gravar(7, true, "sete"), Gravacao::Gravado);
    EXPECT_EQ(rs.value("Codigo").toInt(), 7);  // the new record is current
    EXPECT_EQ(rs.recordCount(), 3);

    // A second connection on the same file deletes row 7 behind the recordset. Saving an edit to
    // it then returns NaoExiste, and neither refused write reaches the table.
    OutroPosto outro;
    outro.exec("DELETE FROM TbCores WHERE Codigo = 7");
    EXPECT_EQ(gravar(7, false, "mudado"), Gravacao::NaoExiste);
    EXPECT_EQ(scalar("SELECT count(*) FROM TbCores WHERE Designacao IN ('dup', 'mudado')").toInt(), 0);
    EXPECT_FALSE(Arranque::DBase().connection().inTransaction());
}

}  // namespace

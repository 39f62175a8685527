/*
 * Checks the date and number settings that basFile derives from the default QLocale, and how
 * TipoDrive classifies paths. LocaleTest switches the process-wide default locale per test and
 * puts the earlier one back afterwards.
 */
#include "ui/basFile_Sistema.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class LocaleTest : public ::testing::Test {
protected:
    // QLocale::setDefault affects the whole process, so the locale captured at construction is
    // restored after every test.
    void TearDown() override { QLocale::setDefault(previous_); }
    void use(QLocale::Language language, QLocale::Territory territory)
    {
        QLocale::setDefault(QLocale(language, territory));
    }

private:
    // A default-constructed QLocale copies the default locale in force when the fixture is built.
    QLocale previous_;
};

TEST_F(LocaleTest, PortugueseDates)
{
    use(QLocale::Portuguese, QLocale::Portugal);
    EXPECT_EQ(basFile::FormatoDataCurta(), u"dd/MM/yyyy");
    EXPECT_EQ(basFile::MascaraDataLocal(), u"##/##/####");
    EXPECT_EQ(basFile::SeparadorData(), u"/");
    EXPECT_EQ(basFile::SeparadorDecimal(), u",");
}

TEST_F(LocaleTest, YearFirstPicture)
{
    use(QLocale::Swedish, QLocale::Sweden);
    // The mask puts one # per digit letter of the short format, so yyyy-MM-dd gives ####-##-##.
    EXPECT_EQ(basFile::MascaraDataLocal(), u"####-##-##");
    EXPECT_EQ(basFile::SeparadorData(), u"-");
}

TEST_F(LocaleTest, EnglishDecimalPoint)
{
    use(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(basFile::SeparadorDecimal(), u".");
    EXPECT_EQ(basFile::FormatoDataCurta(), u"M/d/yyyy");
    // Single-letter fields give a single #: M/d/yyyy becomes #/#/####.
    EXPECT_EQ(basFile::MascaraDataLocal(), u"#/#/####");
}

TEST(basFile, DriveTypes)
{
    QString descricao;
    // A bare drive letter, a UNC-style path and a missing folder all give 0 with the description
    // "<Inexistente>".
    EXPECT_EQ(basFile::TipoDrive("C", descricao), 0);
    EXPECT_EQ(descricao, u"<Inexistente>");
    descricao.clear();
    EXPECT_EQ(basFile::TipoDrive("//servidor/dados", descricao), 0);
    EXPECT_EQ(descricao, u"<Inexistente>");
    descricao.clear();
    EXPECT_EQ(basFile::TipoDrive("/no/such/folder/anywhere", descricao), 0);
    EXPECT_EQ(descricao, u"<Inexistente>");
    QTemporaryDir dir;
    const int type = basFile::TipoDrive(dir.path(), descricao);
    // An existing folder must give a type from 2 to 6 and a real description, not one in angle
    // brackets.
    EXPECT_TRUE(type >= 2 && type <= 6) << type;
    EXPECT_FALSE(descricao.startsWith(u'<'));
}

}  // namespace

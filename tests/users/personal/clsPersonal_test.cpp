/*
 * Checks the byte layout of clsPersonal's file. Gravar writes each field, scrambled and stored as
 * hexadecimal text, into a fixed 255-byte slot of HXR.VQD under Lumbrexo/HXR on
 * Arranque::DriveTrabalhoActual, and Ler reads the slots back. Each Golden entry pairs a text with
 * its scrambled form, and padded and putSlot build expected files from them. SetUp clears the HXR
 * settings and points the drive at a fresh temporary folder, so each test starts with no file.
 */
#include "users/personal/clsPersonal.h"

#include "core/ProgramState.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file written from nothing is exactly this long, and its last byte, 5119, holds '%'.
constexpr qsizetype kFileSize = 5120;

// Scrambled by hand with the common password "brisel" (digit string
// "98114105115101108"): each Windows-1252 code XOR the next digit's code.
struct Golden {
    const char* text;
    const char* scrambled;
};
// Each scrambled form is two hexadecimal digits per character: "AGR" takes six, and the
// 28-character designation takes 56.
const Golden kSigla{"AGR", "787F63"};
const Golden kDesignacao{"Agro-Pecuária do Monte, Lda.", "785F435E1961555644D047585111555F1874575F45511D107955501B"};
const Golden kMorada{"Rua da Estação, 12", "6B4D501150501070424554D6D35E1D10090B"};
const Golden kLocalidade{"Évora", "F04E5E4355"};
const Golden kCodPostal{"7000-123 ÉVORA", "0E0801011900020611F8637E6270"};
const Golden kCodigo{"PT123", "696C000307"};

QString text(const Golden& golden)
{
    return QString::fromUtf8(golden.text);
}

// Overwrites slot.size() bytes from offset without changing the length of the array.
void putSlot(QByteArray& bytes, qsizetype offset, const QByteArray& slot)
{
    bytes.replace(offset, slot.size(), slot);
}

// A full slot is the hexadecimal text followed by blanks up to 255 bytes.
QByteArray padded(const char* scrambled)
{
    return QByteArray(scrambled).leftJustified(255, ' ');
}

class ClsPersonalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears the settings stored under HXR so that none carries over from one test to the
        // next.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HXR")).clear();
        Arranque::DriveTrabalhoActual = drive.path() + u'/';
        // Only the folder is made; the file itself is left to Gravar or to a test's write.
        ASSERT_TRUE(QDir(drive.path()).mkpath(QStringLiteral("Lumbrexo/HXR")));
    }

    QString path() const { return drive.path() + QStringLiteral("/Lumbrexo/HXR/HXR.VQD"); }

    QByteArray contents() const
    {
        QFile file(path());
        // A missing or unreadable file gives an empty array, which then fails any comparison with
        // expected bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void write(const QByteArray& bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Fills the five editable fields with the golden texts and leaves Codigo unset.
    static clsPersonal known()
    {
        clsPersonal personal;
        personal.Sigla = text(kSigla);
        personal.Designacao = text(kDesignacao);
        personal.Morada = text(kMorada);
        personal.Localidade = text(kLocalidade);
        personal.CodPostal = text(kCodPostal);
        return personal;
    }

    QTemporaryDir drive;
};

// Slots start at 9, 299, 599, 899 and 1199. Every other byte of the 5120 is zero, except byte
// 5119, which is '%'.
TEST_F(ClsPersonalTest, WritesTheGoldenBytesOfAKnownRecord)
{
    ASSERT_TRUE(known().Gravar());
    QByteArray expected(kFileSize, '\0');
    putSlot(expected, 9, padded(kSigla.scrambled));
    putSlot(expected, 299, padded(kDesignacao.scrambled));
    putSlot(expected, 599, padded(kMorada.scrambled));
    putSlot(expected, 899, padded(kLocalidade.scrambled));
    putSlot(expected, 1199, padded(kCodPostal.scrambled));
    expected[5119] = '%';
    EXPECT_EQ(contents(), expected);
}

// A file as laid out: slots at their places, the code in its own slot,
// blanks and zero bytes around the text, other bytes carrying nothing.
TEST_F(ClsPersonalTest, DecodesAFileLaidOutByTheFormat)
{
    // The 0x7f filler everywhere else shows that Ler reads only the slots.
    QByteArray bytes(kFileSize, '\x7f');
    // Two blanks, six digits, 100 zero bytes and 147 blanks make up the 255 bytes. Ler must drop
    // both the blanks and the zero bytes around the text.
    putSlot(bytes, 9, QByteArray("  ") + kSigla.scrambled + QByteArray(100, '\0') + QByteArray(147, ' '));
    putSlot(bytes, 299, padded(kDesignacao.scrambled));
    putSlot(bytes, 599, padded(kMorada.scrambled));
    putSlot(bytes, 899, padded(kLocalidade.scrambled));
    putSlot(bytes, 1199, padded(kCodPostal.scrambled));
    // Codigo has its own slot at 1599, which known() never sets and Gravar does not write.
    putSlot(bytes, 1599, padded(kCodigo.scrambled));
    write(bytes);
    clsPersonal personal;
    ASSERT_TRUE(personal.Ler());
    EXPECT_EQ(personal.Sigla, text(kSigla));
    EXPECT_EQ(personal.Designacao, text(kDesignacao));
    EXPECT_EQ(personal.Morada, text(kMorada));
    EXPECT_EQ(personal.Localidade, text(kLocalidade));
    EXPECT_EQ(personal.CodPostal, text(kCodPostal));
    EXPECT_EQ(personal.Codigo(), text(kCodigo));
}

TEST_F(ClsPersonalTest, WriteKeepsWhatLiesOutsideTheSlots)
{
    // A 6000-byte file holding a code: Gravar rewrites only its slots and byte 5119. The first 9
    // bytes, the gap from 264 to 298, the code slot and everything past 5120 stay as they were,
    // and the size stays 6000.
    QByteArray bytes(6000, '\x7f');
    putSlot(bytes, 1599, padded(kCodigo.scrambled));
    write(bytes);
    ASSERT_TRUE(known().Gravar());
    const QByteArray after = contents();
    ASSERT_EQ(after.size(), 6000);
    EXPECT_EQ(after.left(9), QByteArray(9, '\x7f'));
    EXPECT_EQ(after.mid(264, 35), QByteArray(35, '\x7f'));
    EXPECT_EQ(after.mid(1599, 255), padded(kCodigo.scrambled));
    EXPECT_EQ(after[5119], '%');
    EXPECT_EQ(after.mid(5120), QByteArray(880, '\x7f'));
}

TEST_F(ClsPersonalTest, MissingFileReadsEmptyAndIsNotCreated)
{
    // With no file, Ler still returns true, resets a field set beforehand to empty, and creates
    // nothing.
    clsPersonal personal;
    personal.Sigla = QStringLiteral("x");
    ASSERT_TRUE(personal.Ler());
    EXPECT_TRUE(personal.Sigla.isEmpty());
    EXPECT_TRUE(personal.Codigo().isEmpty());
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(ClsPersonalTest, MissingFolderFailsBothWays)
{
    // The Lumbrexo/HXR folder does not exist under this drive, so both Ler and Gravar return
    // false.
    Arranque::DriveTrabalhoActual = drive.path() + QStringLiteral("/nada");
    clsPersonal personal;
    EXPECT_FALSE(personal.Ler());
    EXPECT_FALSE(known().Gravar());
}

TEST_F(ClsPersonalTest, EmptyFieldsGiveBlankSlotsOfAMinimalFile)
{
    // Empty fields are written as 255 blanks, the new file is exactly 5120 bytes, and reading it
    // back gives empty strings.
    ASSERT_TRUE(clsPersonal().Gravar());
    const QByteArray bytes = contents();
    ASSERT_EQ(bytes.size(), kFileSize);
    EXPECT_EQ(bytes.mid(299, 255), QByteArray(255, ' '));
    clsPersonal personal;
    ASSERT_TRUE(personal.Ler());
    EXPECT_TRUE(personal.Designacao.isEmpty());
}

// Blanks around a field are not stored; a second write leaves no trace of
// a longer first text; 127 characters is the most a slot holds.
TEST_F(ClsPersonalTest, RoundTripsAndLimits)
{
    clsPersonal first = known();
    // 127 characters fill 254 of the 255 bytes at two digits each.
    first.Designacao = QString(127, u'ç');
    first.Morada = QStringLiteral("  Rua Nova  ");
    ASSERT_TRUE(first.Gravar());
    clsPersonal read;
    ASSERT_TRUE(read.Ler());
    EXPECT_EQ(read.Designacao, QString(127, u'ç'));
    // Blanks around Morada are dropped when written.
    EXPECT_EQ(read.Morada, QStringLiteral("Rua Nova"));

    clsPersonal second = known();
    second.Designacao = QStringLiteral("B");
    ASSERT_TRUE(second.Gravar());
    // "B" is followed only by blanks, so the padding wipes the longer Designacao from the first
    // write.
    EXPECT_EQ(contents().mid(299, 255), padded("7B"));
}

TEST_F(ClsPersonalTest, TooLongFieldIsRefusedAndTheFileKept)
{
    ASSERT_TRUE(known().Gravar());
    const QByteArray before = contents();
    clsPersonal personal = known();
    // 128 characters would need 256 digits, more than the 255 a slot holds. Gravar returns false
    // and the file is left byte for byte as it was.
    personal.Morada = QString(128, u'a');
    EXPECT_FALSE(personal.Gravar());
    EXPECT_EQ(contents(), before);
}

}  // namespace

/*
 * Exercises ini::IniFile against real files in a temporary folder. Reads match names without
 * regard to case, trim values and fall back to a default. Writes change only the targeted line and
 * keep line ends, code page and permissions. Any text round-trips without adding a section or key
 * another reader would see. Each read reopens the file. A failed write leaves the file as it was.
 * The last test runs this same binary twice as child processes to check that concurrent writers
 * lose no key and leave no lock file behind.
 */
#include "platform/ini/IniFile.h"

#include "tests/support/ProcessoFilho.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh QTemporaryDir, which is removed with its contents when the fixture is
// destroyed, and path() names the single INI file inside it.
class IniFileTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("HXR.ini")); }

    // The bytes go to disk raw, with no conversion, so each test controls line ends and code page
    // exactly; a failed ASSERT_TRUE here returns only from this helper, not from the test.
    void writeBytes(const QByteArray& bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readBytes() const
    {
        QFile file(path());
        // A missing or unreadable file gives an empty array rather than a failure.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

// ---- Reading -------------------------------------------------------------

const QByteArray kSample =
    "ValidarCD=7\r\n"  // before any section: belongs to none
    "[Configuracao]\r\n"
    "ValidarCD=1\r\n"
    "  MargemEsq  =  05  \r\n"
    ";Modelo=1\r\n"
    "Logotipo=\"C:\\Logos\\casa.bmp\"\r\n"
    "Vazio=\r\n"
    "ValidarCD=2\r\n"
    "\r\n"
    "[ Jo\xE3o Silva ]\r\n"
    "Barra=0\r\n"
    "[configuracao]\r\n"  // a second section of the same name is not read
    "Modelo=3\r\n";

struct ReadCase {
    const char* section;
    const char* key;
    const char* expected;
};

class IniFileRead : public IniFileTest, public ::testing::WithParamInterface<ReadCase> {};

// Every case rewrites the same sample and passes the default "omissão", so getting "omissão" back
// means the key was not found.
TEST_P(IniFileRead, FindsTheValueOrGivesTheDefault)
{
    writeBytes(kSample);
    const ReadCase& c = GetParam();
    EXPECT_EQ(ini::IniFile(path()).read(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("omissão")),
              QString::fromUtf8(c.expected));
}

// ValidarCD gives 1 although 7 comes before any section and 2 follows later, and Modelo gives the
// default although a repeated [configuracao] sets it, so loose keys, later duplicates and repeated
// sections are all ignored. "JOÃO SILVA" finding "[ Jo\xE3o Silva ]" needs the name decoded from
// Windows-1252, trimmed, and compared without case beyond ASCII.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileRead,
    ::testing::Values(ReadCase{"Configuracao", "ValidarCD", "1"},          // first of two keys
                      ReadCase{"CONFIGURACAO", "validarcd", "1"},          // names ignore case
                      ReadCase{"Configuracao", "MargemEsq", "05"},         // blanks around name and value
                      ReadCase{"Configuracao", "Logotipo", "C:\\Logos\\casa.bmp"},  // quotes dropped
                      ReadCase{"Configuracao", "Vazio", ""},               // present but empty
                      ReadCase{"Configuracao", "Modelo", "omissão"},       // commented out
                      ReadCase{"Configuracao", "Intervalo", "omissão"},    // missing key
                      ReadCase{"Avisos", "ValidarCD", "omissão"},          // missing section
                      ReadCase{"JOÃO SILVA", "barra", "0"}));              // non-ASCII section name

TEST_F(IniFileTest, MissingFileGivesTheDefault)
{
    EXPECT_EQ(ini::IniFile(path()).read(QStringLiteral("Configuracao"), QStringLiteral("ValidarCD"), QStringLiteral("1")),
              QStringLiteral("1"));
}

// The IniFile is built before the file exists and then reused, so the second read returning 30
// shows nothing is cached between reads.
TEST_F(IniFileTest, EveryReadSeesTheFileAsItIsNow)
{
    const ini::IniFile file(path());
    writeBytes("[Configuracao]\r\nIntervalo=5\r\n");
    EXPECT_EQ(file.read(QStringLiteral("Configuracao"), QStringLiteral("Intervalo"), QString()), QStringLiteral("5"));
    writeBytes("[Configuracao]\r\nIntervalo=30\r\n");  // another workstation saved
    EXPECT_EQ(file.read(QStringLiteral("Configuracao"), QStringLiteral("Intervalo"), QString()), QStringLiteral("30"));
}

TEST_F(IniFileTest, ReadsWindows1252)
{
    // 0xE7, 0xE3 and 0x80 must decode to ç, ã and €, while the lower-case names still find
    // Personal and Nome.
    writeBytes("[Personal]\r\nNome=Cria\xE7\xE3o \x80\r\n");
    EXPECT_EQ(ini::IniFile(path()).read(QStringLiteral("personal"), QStringLiteral("nome"), QString()),
              QStringLiteral("Criação €"));
}

// ---- Writing -------------------------------------------------------------

struct WriteCase {
    // Used as the test name by the generator lambda, so it must be a unique identifier of letters,
    // digits and underscores.
    const char* name;
    std::optional<QByteArray> before;  // no file when empty
    const char* section;
    const char* key;
    const char* value;
    // The exact bytes expected on disk afterwards, compared whole, so any change to another line
    // fails.
    QByteArray after;
};

class IniFileWrite : public IniFileTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(IniFileWrite, ChangesOnlyThatValue)
{
    const WriteCase& c = GetParam();
    if (c.before)
        writeBytes(*c.before);
    ASSERT_TRUE(ini::IniFile(path()).write(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QString::fromUtf8(c.value)));
    EXPECT_EQ(readBytes(), c.after);
}

// Holds a comment line, an extra key and a blank line between sections, all of which every write
// must keep.
const QByteArray kKept =
    "; shared options\r\n"
    "[Configuracao]\r\n"
    "ValidarCD=1\r\n"
    "Desconhecida=x\r\n"
    "\r\n"
    "[Personal]\r\n"
    "UsaLogo=0\r\n";

// A new key goes after the section's last key line, before the blank line, and a new section is
// appended at the end. New lines copy the file's LF ending, an unfinished last line is ended
// first, and a new file uses CRLF. The byte 0x81 in WritesWindows1252 must come back unchanged,
// which relies on every byte surviving decode and encode.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileWrite,
    ::testing::Values(
        WriteCase{"ReplacesAValueKeepingTheRest", kKept, "configuracao", "VALIDARCD", "0",
                  "; shared options\r\n[Configuracao]\r\nValidarCD=0\r\nDesconhecida=x\r\n\r\n[Personal]\r\nUsaLogo=0\r\n"},
        WriteCase{"AddsAKeyAfterTheSectionsLastLine", kKept, "Configuracao", "Modelo", "1",
                  "; shared options\r\n[Configuracao]\r\nValidarCD=1\r\nDesconhecida=x\r\nModelo=1\r\n\r\n"
                  "[Personal]\r\nUsaLogo=0\r\n"},
        WriteCase{"AddsASectionAtTheEnd", kKept, "Avisos", "IntervaloPartos", "1",
                  kKept + "[Avisos]\r\nIntervaloPartos=1\r\n"},
        WriteCase{"KeepsUnixLineEnds", QByteArray("[A]\nx=1\n"), "A", "y", "2", "[A]\nx=1\ny=2\n"},
        WriteCase{"EndsAnUnfinishedLastLine", QByteArray("[A]\r\nx=1"), "B", "y", "2", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        WriteCase{"AddsToAnUnfinishedLastSection", QByteArray("[A]\r\nx=1"), "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
        WriteCase{"CreatesAMissingFileWithCrLf", std::nullopt, "Personal", "Logotipo", "C:\\a.bmp",
                  "[Personal]\r\nLogotipo=C:\\a.bmp\r\n"},
        WriteCase{"WritesWindows1252", QByteArray("[A]\r\nOutra=\x81\xE9\r\n"), "A", "Nome", "Criação",
                  "[A]\r\nOutra=\x81\xE9\r\nNome=Cria\xE7\xE3o\r\n"},
        WriteCase{"StoresAnEmptyValue", QByteArray("[A]\r\nx=1\r\n"), "A", "x", "", "[A]\r\nx=\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniFileTest, WrittenValueReadsBack)
{
    const ini::IniFile file(path());
    // A 300-character value must read back whole.
    const QString longValue(300, u'x');
    ASSERT_TRUE(file.write(QStringLiteral("Personal"), QStringLiteral("Logotipo"), longValue));
    EXPECT_EQ(file.read(QStringLiteral("PERSONAL"), QStringLiteral("logotipo"), QString()), longValue);
}

// Other workstations must keep their access to the shared file.
TEST_F(IniFileTest, WriteKeepsTheFilesPermissions)
{
    writeBytes("[A]\r\nx=1\r\n");
    // Write bits for group and others are set, so a write that left the file with default
    // permissions would show a difference.
    const auto shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup
                        | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    ASSERT_TRUE(QFile::setPermissions(path(), shared));
    ASSERT_TRUE(ini::IniFile(path()).write(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2")));
    EXPECT_EQ(QFile::permissions(path()), shared);
}

TEST_F(IniFileTest, WriteFailsWhenTheFolderIsMissing)
{
    // The folders Lumbrexo/HXR do not exist under the temporary dir, so write must return false
    // and no file may appear.
    const ini::IniFile file(dir.filePath(QStringLiteral("Lumbrexo/HXR/HXR.ini")));
    EXPECT_FALSE(file.write(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1")));
    EXPECT_FALSE(QFile::exists(file.path()));
}

TEST_F(IniFileTest, WriteFailsWhenTheFileCannotBeRead)
{
    // A directory sits where the file should be; it cannot be read as a file, so write must fail
    // instead of treating it as empty.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("HXR.ini")));
    EXPECT_FALSE(ini::IniFile(path()).write(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1")));
}

// The file is replaced through a temporary file beside it. A name that
// leaves no room for the temporary file's suffix makes that step fail
// whatever the user's rights, and the file must come out untouched.
TEST_F(IniFileTest, FailedWriteLeavesTheFileAsItWas)
{
    // 251 n's plus ".ini" make a 255-character name, the usual limit for one file name, so any
    // suffix added for the temporary file exceeds it.
    const QString longPath = dir.filePath(QString(251, u'n') + QStringLiteral(".ini"));
    const QByteArray original = "[A]\r\nx=1\r\n";
    {
        QFile file(longPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(original);
    }
    EXPECT_FALSE(ini::IniFile(longPath).write(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2")));
    QFile file(longPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), original);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary left
}

// ---- Any text in names and values ----------------------------------------

struct RoundTrip {
    const char* name;
    QString section;
    QString key;
    QString value;
};

class IniFileRoundTrip : public IniFileTest, public ::testing::WithParamInterface<RoundTrip> {};

// Whatever the text, it reads back as written, and it adds no section or
// key that another workstation would read.
TEST_P(IniFileRoundTrip, ReadsBackAsWrittenAndAddsNothingElse)
{
    const RoundTrip& c = GetParam();
    // A second section written beforehand lets the test check that its key survives both writes.
    writeBytes("[Outra]\r\nx=1\r\n");
    const ini::IniFile file(path());
    ASSERT_TRUE(file.write(c.section, c.key, c.value));
    ASSERT_TRUE(file.write(c.section, c.key, c.value));  // replaced, not added
    EXPECT_EQ(file.read(c.section, c.key, QStringLiteral("omissão")), c.value);
    EXPECT_EQ(file.read(QStringLiteral("Outra"), QStringLiteral("x"), QString()), QStringLiteral("1"));
    const QList<QByteArray> lines = readBytes().split('\n');
    // Splitting on LF, [Outra], x=1, the written section line, its key line and the empty part
    // after the final line end make five, so a line break inside a name or value must not reach
    // the file as a line break.
    EXPECT_EQ(lines.size(), 5) << readBytes().constData();  // two sections, two keys, the last line end
    // Parts of the text are no names of their own.
    EXPECT_EQ(file.read(QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("nada")), QStringLiteral("nada"));
    // Several cases hide "[b]" or "c=" inside their text, so finding nothing under b or c shows
    // that no piece of it became a name of its own.
    EXPECT_EQ(file.read(c.section, QStringLiteral("c"), QStringLiteral("nada")), QStringLiteral("nada"));
}

// ValueWithPercent and ValueLikeOurEscape check that text already shaped like the escape is not
// mistaken for it. The cases with edge blanks and quotes check that what reading would trim or
// strip comes back intact.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileRoundTrip,
    ::testing::Values(
        RoundTrip{"SectionWithClosingBracket", "Jo]ão", "Barra", "0"},
        RoundTrip{"SectionThatOpensAnother", "a]\r\n[b", "k", "1"},
        RoundTrip{"SectionWithLineBreakAndKey", "a\nc=2", "k", "1"},
        RoundTrip{"SectionWithBrackets", "[a]", "k", "1"},
        RoundTrip{"KeyWithEquals", "S", "c=d", "1"},
        RoundTrip{"KeyLikeAComment", "S", ";c", "1"},
        RoundTrip{"KeyLikeASection", "S", "[b]", "1"},
        RoundTrip{"KeyWithLineBreak", "S", "k\r\nc", "1"},
        RoundTrip{"NamesWithEdgeBlanks", " S ", " k ", "1"},
        RoundTrip{"ValueWithLineBreaks", "S", "Texto", "Linha 1\r\nc=3\n[b]\rfim"},
        RoundTrip{"ValueWithBars", "S", "Lista", "a|b||c|"},
        RoundTrip{"ValueWithEdgeBlanks", "S", "Espacos", "  dois à esquerda e um à direita "},
        RoundTrip{"ValueInQuotes", "S", "Aspas", "\"entre aspas\""},
        RoundTrip{"ValueInSingleQuotes", "S", "Plicas", "'O'Neil'"},
        RoundTrip{"ValueWithPercent", "S", "Percentagem", "50%0A%25 %"},
        RoundTrip{"ValueOfBlanksOnly", "S", "Branco", "   "},
        RoundTrip{"ValueWithEqualsAndSemicolon", "S", "Formula", "a=b; c"},
        // Beyond Windows-1252: a user's own section, a key, a value.
        RoundTrip{"SectionOutsideTheCodePage", "Łukasz", "fLivro1", "120,45,9000,6000"},
        RoundTrip{"KeyOutsideTheCodePage", "S", "Győr", "1"},
        RoundTrip{"ValueWithEmoji", "S", "Nota", QString::fromUcs4(U"vaca \U0001F404 ok")},
        RoundTrip{"ValueLikeOurEscape", "S", "Texto", "%u0141 %u00E9 %uZZZZ"},
        RoundTrip{"MixedWithTheCodePage", "Cônego Łoś", "Preço €", "ção ő œ"}),
    [](const auto& info) { return std::string(info.param.name); });

// Text without those characters is written as it always was, so the files
// in use read the same.
TEST_F(IniFileTest, PlainTextIsWrittenAsItIs)
{
    // ã is in Windows-1252 and nothing here needs escaping, so the bytes match a plain write with
    // no escapes.
    ASSERT_TRUE(ini::IniFile(path()).write(QStringLiteral("João Silva"), QStringLiteral("Logotipo"),
                                           QStringLiteral("C:\\Logos\\casa 2.bmp")));
    EXPECT_EQ(readBytes(), "[Jo\xE3o Silva]\r\nLogotipo=C:\\Logos\\casa 2.bmp\r\n");
}

// What Windows-1252 lacks is written in plain ASCII escapes, the rest of
// the line as the older program writes it; and the older program's own
// text, "%u" and all, reads as it always did.
TEST_F(IniFileTest, TextOutsideTheCodePageIsEscapedAndTheOlderFilesReadAsBefore)
{
    ASSERT_TRUE(ini::IniFile(path()).write(QStringLiteral("Łukasz"), QStringLiteral("Nome"), QStringLiteral("ő é")));
    // Ł and ő are outside the code page and become %u with four upper-case hex digits, while é
    // stays the single byte 0xE9 on the same line.
    EXPECT_EQ(readBytes(), "[%u0141ukasz]\r\nNome=%u0151 \xE9\r\n");
    // A file in the older program's form reads with %u00E9, %u0041 and %41 left literal and only
    // 0x80 decoded to €.
    writeBytes("[Personal]\r\nNome=50%u00E9 %u0041 %41 \x80\r\n");
    EXPECT_EQ(ini::IniFile(path()).read(QStringLiteral("Personal"), QStringLiteral("Nome"), QString()),
              QStringLiteral("50%u00E9 %u0041 %41 €"));
}

// ---- Several processes writing at once -------------------------------------

constexpr int kChavesPorProcesso = 200;

// The child's part: writes its keys one by one to the shared file.
TEST(Filho, GravaChavesIni)
{
    // When filho::papel gives no path for HXR_INI the test is skipped, so an ordinary run does
    // nothing here; the parent test below supplies that variable when it launches this test as a
    // child.
    const auto ficheiro = filho::papel("HXR_INI");
    if (!ficheiro)
        GTEST_SKIP();
    // The name prefix keeps the two children's keys apart: A0 to A199 and B0 to B199.
    const QString nome = qEnvironmentVariable("HXR_INI_NOME");
    const ini::IniFile file(*ficheiro);
    // Two hundred separate writes per child give the two processes many chances to overlap on the
    // same file.
    for (int i = 0; i < kChavesPorProcesso; ++i)
        ASSERT_TRUE(file.write(QStringLiteral("Chaves"), nome + QString::number(i), QString::number(i)));
}

TEST_F(IniFileTest, TwoProcessesWritingAtOnceKeepEveryKey)
{
    // Both children are started before either is awaited, so their writes run at the same time.
    auto a = filho::lancar("Filho.GravaChavesIni", {{"HXR_INI", path()}, {"HXR_INI_NOME", "A"}});
    auto b = filho::lancar("Filho.GravaChavesIni", {{"HXR_INI", path()}, {"HXR_INI_NOME", "B"}});
    for (QProcess* p : {a.get(), b.get()}) {
        // Each child gets up to two minutes; its output is printed if it exits with a non-zero
        // code.
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().constData();
    }
    const ini::IniFile file(path());
    int guardadas = 0;
    for (const char* nome : {"A", "B"}) {
        for (int i = 0; i < kChavesPorProcesso; ++i)
            guardadas += file.read(QStringLiteral("Chaves"), nome + QString::number(i), QString()) == QString::number(i);
    }
    EXPECT_EQ(guardadas, 2 * kChavesPorProcesso);
    // A lock file beside the INI must be gone once both writers have finished.
    EXPECT_FALSE(QFile::exists(path() + ".lock"));
}

}  // namespace

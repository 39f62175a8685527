/*
 * Helpers for checks at file level: reading and writing whole files, hashing them, making seeded
 * pseudo-random bytes, and listing a tree. compareWithGolden compares a text dump with a golden
 * file in the source tree, and the HXR_UPDATE_GOLDEN environment variable switches it to rewriting
 * that file instead.
 */
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace testfiles {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure too; the test is marked failed but goes on.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray digest(const QString& path)
{
    return QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256);
}

QByteArray noise(int size, quint32 seed)
{
    // The same seed gives the same bytes on every run, so a failing case repeats exactly.
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QString sourceFile(const QString& relative)
{
    return QDir(QStringLiteral(HXR_SOURCE_DIR)).filePath(relative);
}

void compareWithGolden(const QString& dump, const QString& relative)
{
    const QString path = sourceFile(relative);
    // With the variable set to 1 the golden file is overwritten and nothing is compared, so the
    // test passes.
    if (qEnvironmentVariableIntValue("HXR_UPDATE_GOLDEN") == 1) {
        writeFile(path, dump.toUtf8());
        return;
    }
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // On a mismatch, the message names the command that regenerates this one test's golden file.
    EXPECT_EQ(dump, QString::fromUtf8(readFile(path)))
        << relative.toStdString() << "; regenerate with: HXR_UPDATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen "
        << QCoreApplication::applicationFilePath().toStdString() << " --gtest_filter=" << test->test_suite_name()
        << '.' << test->name();
}

}  // namespace testfiles

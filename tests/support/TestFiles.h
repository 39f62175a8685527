#pragma once
// Small file helpers shared by the tests that check files byte for byte.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testfiles {

// Writes the bytes, making the folders on the way; a failure fails the test.
void writeFile(const QString& path, const QByteArray& bytes);
// The whole file; empty when it cannot be read.
QByteArray readFile(const QString& path);
// SHA-256 of the file's bytes, to see that it stayed as it was.
QByteArray digest(const QString& path);

// Bytes that do not compress away, so that reads come in many chunks.
QByteArray noise(int size, quint32 seed);

// Every file under a folder, hidden ones too, relative to it and sorted.
QStringList filesUnder(const QString& folder);

// A file of the source tree (golden files beside the tests), by its path from
// the tree's root; __FILE__ may be relative when the compiler cache rewrites it.
QString sourceFile(const QString& relative);

// Compares a dump with its golden file of the source tree (by its path from
// the tree's root); HXR_UPDATE_GOLDEN=1 writes the dump as it is instead.
void compareWithGolden(const QString& dump, const QString& relative);

}  // namespace testfiles

/*
 * Reads and writes the company details file as raw bytes. Each field sits in a 255-byte slot at a
 * fixed offset, scrambled with Mod_Geral::CifrarTexto under SenhaBaseDados and padded with spaces.
 * Ler reads the whole file and Interpretar decodes all six slots, including the code slot. Gravar
 * reads the old bytes, lets Dispor write five slots and the marker into that copy, then replaces
 * the file through QSaveFile. Bytes outside the slots, and the code slot, are carried over
 * unchanged.
 */
#include "users/personal/clsPersonal.h"

#include "core/Mod_Geral_Cifra.h"
#include "core/ProgramState.h"
#include "core/basFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace {

constexpr qsizetype kSlotSize = 255;
constexpr qsizetype kMarkerOffset = 5119;
constexpr char kMarker = '%';

// Offsets from the start of the file (the first byte is offset 0).
constexpr qsizetype kSigla = 9;
constexpr qsizetype kDesignacao = 299;
constexpr qsizetype kMorada = 599;
constexpr qsizetype kLocalidade = 899;
constexpr qsizetype kCodPostal = 1199;
// No two slots overlap: Sigla covers bytes 9 to 263, and the last slot, 1599 to 1853, ends well
// before the marker at 5119.
constexpr qsizetype kCodigo = 1599;

// Blanks only, as the file pads with them (tabs are text).
QByteArray trimBlanks(QByteArray bytes)
{
    qsizetype first = 0;
    while (first < bytes.size() && bytes[first] == ' ')
        ++first;
    qsizetype last = bytes.size();
    while (last > first && bytes[last - 1] == ' ')
        --last;
    return bytes.mid(first, last - first);
}

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ')
        ++first;
    qsizetype last = text.size();
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

// A slot past the end of the file reads as zero bytes, that is as empty.
QString readSlot(const QByteArray& content, qsizetype offset)
{
    // QByteArray::mid returns a shorter or empty array past the end of the content. NUL bytes are
    // removed before trimming, so a zero-filled slot, as Dispor creates in a new file, reads as
    // empty and is not decrypted.
    QByteArray slot = content.mid(offset, kSlotSize);
    slot.replace('\0', QByteArray());
    slot = trimBlanks(slot);
    if (slot.isEmpty())
        return {};
    return Mod_Geral::DecifrarTexto(QString::fromLatin1(slot), Mod_Geral::SenhaBaseDados());
}

void writeSlot(QByteArray& content, qsizetype offset, const QString& field)
{
    // The field is trimmed before scrambling, and it is the scrambled length that must fit. It is
    // padded with spaces to exactly 255 bytes, so the replace never changes the content's size.
    const QByteArray scrambled =
        Mod_Geral::CifrarTexto(trimBlanks(field), Mod_Geral::SenhaBaseDados()).toLatin1();
    if (scrambled.size() > kSlotSize)
        throw std::length_error("field too long for its slot");
    content.replace(offset, kSlotSize, scrambled.leftJustified(kSlotSize, ' '));
}

}  // namespace

QString clsPersonal::Caminho()
{
    return basFile::localPath(Arranque::PastaDados() + QStringLiteral("HXR.VQD"));
}

bool clsPersonal::Ler()
{
    const QString path = Caminho();
    // QFileInfo(path).path() is the folder that holds the file. A missing folder is a failure,
    // whereas a missing file is not.
    if (path.isEmpty() || !QFileInfo(QFileInfo(path).path()).isDir())
        return false;
    QFile file(path);
    if (!file.exists()) {
        // Decoding an empty array sets every field, the code included, to empty.
        Interpretar(QByteArray());
        return true;
    }
    if (!file.open(QIODevice::ReadOnly))
        return false;
    Interpretar(file.readAll());
    return true;
}

void clsPersonal::Interpretar(const QByteArray& conteudo)
{
    Sigla = readSlot(conteudo, kSigla);
    Designacao = readSlot(conteudo, kDesignacao);
    Morada = readSlot(conteudo, kMorada);
    Localidade = readSlot(conteudo, kLocalidade);
    CodPostal = readSlot(conteudo, kCodPostal);
    codigo_ = readSlot(conteudo, kCodigo);
}

QByteArray clsPersonal::Dispor(QByteArray anterior) const
{
    // Grows the content with NUL bytes until it is at least 5120 bytes, so every slot and the
    // marker exist before they are replaced. An empty old file becomes 5120 zero bytes with '%' at
    // 5119; a 6000-byte file stays 6000 bytes.
    if (anterior.size() <= kMarkerOffset)
        anterior.append(QByteArray(kMarkerOffset + 1 - anterior.size(), '\0'));
    anterior[kMarkerOffset] = kMarker;
    writeSlot(anterior, kSigla, Sigla);
    writeSlot(anterior, kDesignacao, Designacao);
    writeSlot(anterior, kMorada, Morada);
    writeSlot(anterior, kLocalidade, Localidade);
    writeSlot(anterior, kCodPostal, CodPostal);
    return anterior;
}

bool clsPersonal::Gravar() const
{
    const QString path = Caminho();
    if (path.isEmpty())
        return false;
    QByteArray anterior;
    QFile old(path);
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly))
            return false;
        anterior = old.readAll();
        old.close();
    }
    QByteArray content;
    try {
        // Dispor works on a copy. A field that is too long throws before anything is opened for
        // writing, so the file stays as it was.
        content = Dispor(anterior);
    } catch (const std::length_error&) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size()) {
        // A short write is cancelled, so QSaveFile never renames the partial temporary file over
        // the old one.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

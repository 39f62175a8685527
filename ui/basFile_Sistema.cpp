/*
 * Maps drive types to numeric codes with Portuguese descriptions, and reads the user's date
 * picture, date separator and decimal separator; each falls back to a fixed default when the
 * answer is empty.
 */
#include "ui/basFile_Sistema.h"

#include <QLocale>

#include "core/DateText.h"
#include "platform/sys/DriveType.h"
#include "platform/sys/LocaleFormats.h"

namespace basFile {

namespace {

// Holds the code and description returned together for one drive type.
struct DriveDescription {
    int code;
    const char* text;
};

DriveDescription describe(sys::DriveType type)
{
    switch (type) {
    case sys::DriveType::Missing:
        return {0, "<Inexistente>"};
    case sys::DriveType::Unknown:
        return {0, "<Indeterminado>"};
    case sys::DriveType::Removable:
        return {2, "Drive Removível"};
    case sys::DriveType::Fixed:
        return {3, "Drive Fixa"};
    case sys::DriveType::Remote:
        return {4, "Drive Remota"};
    case sys::DriveType::CdRom:
        return {5, "CD-ROM"};
    case sys::DriveType::RamDisk:
        return {6, "Drive de Ram"};
    }
    // Reached only by a value outside the listed types.
    return {0, "<Indeterminado>"};
}

QString orFallback(const QString& answer, const char* fallback)
{
    const QString cleaned = TextoAteNulo(answer);
    return cleaned.isEmpty() ? QString::fromUtf8(fallback) : cleaned;
}

}  // namespace

int TipoDrive(const QString& drive, QString& descricao)
{
    // Anything that is not a local folder is described as missing, without asking the system.
    const DriveDescription d = describe(isLocalFolder(drive) ? sys::driveType(localPath(drive)) : sys::DriveType::Missing);
    descricao = QString::fromUtf8(d.text);
    return d.code;
}

QString FormatoDataCurta()
{
    const QString picture = orFallback(DateText::format(), "dd-mm-yyyy");
    // A picture of 20 characters or more is replaced by the default.
    return picture.size() >= 20 ? QStringLiteral("dd-mm-yyyy") : picture;
}

QString MascaraDataLocal()
{
    QString mask = FormatoDataCurta();
    // Both cases of d, M and y become "#", so "dd/MM/yyyy" gives "##/##/####".
    for (const QChar letter : {u'y', u'd', u'M', u'm', u'Y', u'D'})
        mask.replace(letter, u'#');
    return mask.isEmpty() ? QStringLiteral("##-##-####") : mask;
}

QString SeparadorDecimal()
{
    return orFallback(sys::decimalSeparator(QLocale()), ".");
}

QString SeparadorData()
{
    return orFallback(DateText::separator(), "-");
}

}  // namespace basFile

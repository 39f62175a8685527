/*
 * Checks that Arranque::CarregarDadosPersonal fills Arranque::DadosPersonal from the saved
 * clsPersonal record and from the [Personal] section of the data folder's ini file. Each test
 * starts from an installer data folder that StartFixture makes, so the record and the ini are the
 * only inputs. The tests cover the copied fields, whether a logo is used, which picture it comes
 * from, and which failures return false while leaving the earlier details in place.
 */
#include "app/start/Arranque_Personal.h"

#include "core/ProgramState.h"
#include "tests/support/StartFixture.h"
#include "users/personal/clsPersonal.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>

namespace {

// Adds two helpers: one writes the ini file named after the application, and one writes a 20 by 10
// PNG picture into the data folder.
class CarregarDadosPersonalTest : public StartFixture {
protected:
    void SetUp() override
    {
        StartFixture::SetUp();
        // The data folder must exist before clsPersonal::Gravar or the ini writer can put files in
        // it.
        prepareFolder();
    }
    void writeIni(const QByteArray& text) const
    {
        // Opening with WriteOnly truncates the file, so each call replaces the whole ini rather
        // than adding to it.
        QFile ini(file(QCoreApplication::applicationName() + QStringLiteral(".ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(text);
    }
    QString picture() const
    {
        const QString path = file(QStringLiteral("logo.png"));
        // A fresh RGB32 image, which is enough for the loader to decode and for the test to
        // measure.
        QImage(20, 10, QImage::Format_RGB32).save(path, "PNG");
        return path;
    }
};

TEST_F(CarregarDadosPersonalTest, CopiesTheDetailsIntoTheRecord)
{
    clsPersonal details;
    details.Sigla = QStringLiteral("AGR");
    details.Designacao = QStringLiteral("Agro-Pecuária, Lda.");
    details.Morada = QStringLiteral("Rua A");
    details.Localidade = QStringLiteral("Beja");
    details.CodPostal = QStringLiteral("7800-001 BEJA");
    // The record has to be saved because CarregarDadosPersonal reads it back from the data files,
    // not from this object.
    ASSERT_TRUE(details.Gravar());
    ASSERT_TRUE(Arranque::CarregarDadosPersonal());
    // Designacao comes back as Nome; with no ini section, Numero and Logo stay empty and UsaLogo
    // stays false.
    const Arranque::RegistoPersonal& d = Arranque::DadosPersonal;
    EXPECT_EQ(d.Sigla, QStringLiteral("AGR"));
    EXPECT_EQ(d.Nome, QStringLiteral("Agro-Pecuária, Lda."));
    EXPECT_EQ(d.Morada, QStringLiteral("Rua A"));
    EXPECT_EQ(d.Localidade, QStringLiteral("Beja"));
    EXPECT_EQ(d.CodPostal, QStringLiteral("7800-001 BEJA"));
    EXPECT_TRUE(d.Numero.isEmpty());
    EXPECT_FALSE(d.UsaLogo);
    EXPECT_TRUE(d.Logo.isEmpty());
}

TEST_F(CarregarDadosPersonalTest, MissingDataFolderKeepsThePreviousDetails)
{
    Arranque::DadosPersonal.Nome = QStringLiteral("Anterior");
    // This points the work drive at a folder that was never created, so the load fails and must
    // not overwrite the details.
    Arranque::DriveTrabalhoActual = drive() + QStringLiteral("/ainda-nao");
    EXPECT_FALSE(Arranque::CarregarDadosPersonal());
    EXPECT_EQ(Arranque::DadosPersonal.Nome, QStringLiteral("Anterior"));
}

TEST_F(CarregarDadosPersonalTest, LogoFromTheNamedFileOrTheBuiltInOne)
{
    const QString own = picture();
    // UsaLogo=1 with an existing file: the loaded bytes decode to that same 20 by 10 picture.
    writeIni("[Personal]\r\nUsaLogo=1\r\nLogotipo=" + own.toUtf8() + "\r\n");
    ASSERT_TRUE(Arranque::CarregarDadosPersonal());
    EXPECT_TRUE(Arranque::DadosPersonal.UsaLogo);
    EXPECT_EQ(QImage::fromData(Arranque::DadosPersonal.Logo).size(), QSize(20, 10));

    // The named file does not exist; the load still succeeds, but the logo becomes a 151 by 57
    // picture instead of the written one.
    writeIni("[Personal]\r\nUsaLogo=1\r\nLogotipo=" + own.toUtf8() + ".falta\r\n");
    ASSERT_TRUE(Arranque::CarregarDadosPersonal());
    EXPECT_EQ(QImage::fromData(Arranque::DadosPersonal.Logo).size(), QSize(151, 57));

    // A UsaLogo value other than 1, here 2, turns the logo off and empties its bytes even though
    // the file exists.
    writeIni("[Personal]\r\nUsaLogo=2\r\nLogotipo=" + own.toUtf8() + "\r\n");
    ASSERT_TRUE(Arranque::CarregarDadosPersonal());
    EXPECT_FALSE(Arranque::DadosPersonal.UsaLogo);
    EXPECT_TRUE(Arranque::DadosPersonal.Logo.isEmpty());
}

TEST_F(CarregarDadosPersonalTest, LogoFileThatIsNoPictureFails)
{
    QFile junk(file(QStringLiteral("logo.png")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    // The file exists but holds text, not an image; the load then fails as a whole, and Nome keeps
    // its earlier value.
    writeIni("[Personal]\r\nUsaLogo=1\r\nLogotipo=" + junk.fileName().toUtf8() + "\r\n");
    Arranque::DadosPersonal.Nome = QStringLiteral("Anterior");
    EXPECT_FALSE(Arranque::CarregarDadosPersonal());
    EXPECT_EQ(Arranque::DadosPersonal.Nome, QStringLiteral("Anterior"));
}

}  // namespace

/*
 * Drives the fPersonal form. Its logo box follows the UsaLogo and Logotipo keys of the Personal
 * section, read with LerIni and written with GravarIni. bGravar stores the typed details through
 * clsPersonal, and bDadosGuiaSaida opens fDadosGuiaSaida filled with what was typed. Pictures for
 * the logo are made on the fly by imagem in a temporary folder.
 */
#include "users/personal/fPersonal.h"

#include "controls/picture/ImageView.h"
#include "core/Settings.h"
#include "documents/senderdata/fDadosGuiaSaida.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"
#include "users/personal/clsPersonal.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PersonalTest : public ::testing::Test {
protected:
    PastaDadosTeste pasta;
    QTemporaryDir dir;

    // Saves a 60x20 dark green BMP under dir and returns its path; the 60 lets a test confirm that
    // this picture was the one loaded.
    QString imagem(const QString& nome)
    {
        QImage i(60, 20, QImage::Format_RGB32);
        i.fill(Qt::darkGreen);
        const QString caminho = dir.filePath(nome);
        i.save(caminho, "BMP");
        return caminho;
    }
    // Returns "<nada>" for a missing key, so an absent key can be told apart from an empty value.
    static QString ini(const QString& chave) { return LerIni("Personal", chave, "<nada>"); }
};

// The settings are written before w is built because the form reads them on construction. bGravar
// stores the fields trimmed and writes both logo keys back as loaded.
TEST_F(PersonalTest, LoadsAndStoresTheDetailsTrimmed)
{
    const QString logo = imagem("logo.bmp");
    GravarIni("Personal", "UsaLogo", "1");
    GravarIni("Personal", "Logotipo", logo);
    fPersonal w;
    EXPECT_TRUE(w.cLogo->isChecked());
    EXPECT_EQ(w.logotipo->FileName(), logo);
    EXPECT_EQ(w.logotipo->mPicture().width(), 60);
    w.Sigla->setText("  AGM ");
    w.Designacao->setText(" Agro-Pecuária do Montado ");
    w.CPO->setText("7000-001");
    w.bGravar->click();
    clsPersonal lido;
    ASSERT_TRUE(lido.Ler());
    EXPECT_EQ(lido.Sigla, "AGM");
    EXPECT_EQ(lido.Designacao, "Agro-Pecuária do Montado");
    EXPECT_EQ(lido.CodPostal, "7000-001");
    EXPECT_EQ(ini("UsaLogo"), "1");
    EXPECT_EQ(ini("Logotipo"), logo);
}

// When the logo file is missing, a default picture is shown and FileName is empty, so saving
// writes an empty Logotipo.
TEST_F(PersonalTest, AMissingLogoShowsTheDefaultOneAndIsForgotten)
{
    GravarIni("Personal", "UsaLogo", "1");
    GravarIni("Personal", "Logotipo", dir.filePath("nao-existe.bmp"));
    fPersonal w;
    EXPECT_FALSE(w.logotipo->mPicture().isNull());
    EXPECT_EQ(w.logotipo->FileName(), "");
    w.bGravar->click();
    EXPECT_EQ(ini("Logotipo"), "");
}

TEST_F(PersonalTest, NoLogoInUseShowsNone)
{
    // With UsaLogo at "0", no picture is shown even though a valid file is named, and bSair leaves
    // the key at "0".
    GravarIni("Personal", "UsaLogo", "0");
    GravarIni("Personal", "Logotipo", imagem("logo.bmp"));
    fPersonal w;
    EXPECT_TRUE(w.logotipo->mPicture().isNull());
    w.bSair->click();
    EXPECT_EQ(ini("UsaLogo"), "0");
}

TEST_F(PersonalTest, ClearingForgetsTheFileAndAnUnreadablePictureIsRefused)
{
    fPersonal w;
    ASSERT_TRUE(w.CarregarLogotipo(imagem("logo.bmp")));
    QFile wmf(dir.filePath("logo.wmf"));
    ASSERT_TRUE(wmf.open(QIODevice::WriteOnly));
    // Writes a file that CarregarLogotipo cannot load as a picture. Loading it must show "não
    // contém uma imagem" under "Logotipo", return false and keep the logo loaded before.
    wmf.write(QByteArray::fromHex("d7cdc69a0000"));
    wmf.close();
    ScriptedMessages mensagens;
    mensagens.expect("não contém uma imagem").withTitle("Logotipo");
    EXPECT_FALSE(w.CarregarLogotipo(wmf.fileName()));
    EXPECT_EQ(w.logotipo->FileName(), dir.filePath("logo.bmp")) << "the former picture stays";
    // bLimpar empties both the picture and the file name.
    w.bLimpar->click();
    EXPECT_TRUE(w.logotipo->mPicture().isNull());
    EXPECT_EQ(w.logotipo->FileName(), "");
}

TEST_F(PersonalTest, TheSenderDataGetsWhatIsTyped)
{
    fPersonal w;
    w.Sigla->setText("AGM");
    w.Morada->setText("Herdade do Monte");
    // The handler runs on the modal fDadosGuiaSaida, checks the sigla and the first address line,
    // and closes it; visto reports whether it ran.
    QuandoModal<fDadosGuiaSaida> dados([](fDadosGuiaSaida& d) {
        EXPECT_EQ(d.lLogo->text(), "AGM");
        EXPECT_EQ(d.Linha[0]->toPlainText(), "Herdade do Monte");
        d.bSair->click();
    });
    w.bDadosGuiaSaida->click();
    EXPECT_TRUE(dados.visto());
    w.bSair->click();
    clsPersonal lido;
    lido.Ler();
    // bSair stores nothing, so reading the record back gives an empty Sigla.
    EXPECT_EQ(lido.Sigla, "") << "nothing stored by Sair";
}

}  // namespace

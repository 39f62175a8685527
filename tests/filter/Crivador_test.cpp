// The control as its hosts use it: inputs and answers per control, the
// state file each one makes and removes, in a program that links the
// library and Qt alone.
#include "filter/Crivador.h"
#include "tests/filter/host/DialogoFiltro.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Crivex1;

namespace {

// Gives a two-entry field table whose expressions carry the prefix while the captions stay
// "Número" and "Nome". The prefix shows up in the built condition, so with "E." the name row
// yields "E.Nome = '…'".
FilterFields campos(const QString& prefixo)
{
    return {{"Número", prefixo + "Numero", "N", {}}, {"Nome", prefixo + "Nome", "S", {}}};
}

// Row 0 needs no tick, so one dialog use can pick the name field, "=" and the value, then confirm;
// the control then answers FltFiltro with that condition.
void confirmarNome(Crivador& crivador, const QString& nome)
{
    DialogoFiltro::executar(crivador, [&nome](DialogoFiltro& d) {
        d.linha(0, "Nome", "=", nome);
        d.confirmar();
    });
}

TEST(Crivador, ShowsOnlyItsPictureWithItsTooltip)
{
    QWidget host;
    Crivador crivador(&host);
    // The requested 200 by 100 is ignored: the control keeps its 33 by 33 size and shows only the
    // picture label.
    crivador.resize(200, 100);
    EXPECT_EQ(crivador.size(), QSize(33, 33));
    const auto* picture = crivador.findChild<QLabel*>("Picture1");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->toolTip(), "Construtor de Filtros");
    EXPECT_FALSE(picture->pixmap().isNull());
}

TEST(Crivador, StartsWithNothingSetAndAnEmptyStateFileOfItsOwn)
{
    Crivador crivador;
    EXPECT_TRUE(crivador.ArrayValores().isEmpty());
    EXPECT_EQ(crivador.Filtro(), "");
    EXPECT_EQ(crivador.Accao(), FltCancelado);
    EXPECT_EQ(crivador.OperadorJuncao(), fltJuncao_E);
    EXPECT_EQ(crivador.TipoFiltro(), fltTipoFiltro);
    // The state file exists, empty, as soon as the control is built. Comparing against QFileInfo
    // of tempPath normalises both paths the same way.
    const QFileInfo ficheiro(crivador.FicDef());
    EXPECT_TRUE(ficheiro.exists());
    EXPECT_EQ(ficheiro.size(), 0);
    EXPECT_EQ(ficheiro.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_TRUE(ficheiro.fileName().startsWith("cri"));
}

// The guide consultation hosts two controls: each keeps its own table,
// mode, answer and rows.
TEST(Crivador, TwoControlsKeepTheirOwnInputsAnswersAndRows)
{
    QWidget host;
    auto entradas = std::make_unique<Crivador>(&host);
    auto saidas = std::make_unique<Crivador>(&host);
    entradas->setArrayValores(campos("E."));
    entradas->setTipoFiltro(fltTipoBusca);
    saidas->setArrayValores(campos("S."));
    // Each control gets its own state file, which keeps the rows of one from showing in the other.
    EXPECT_NE(entradas->FicDef(), saidas->FicDef());

    confirmarNome(*entradas, "Ana");
    DialogoFiltro::executar(*saidas, [](DialogoFiltro& d) {
        EXPECT_EQ(d.janela()->windowTitle(), "Filtro de Registos");
        d.Oper()->setCurrentIndex(1);
        d.linha(0, "Nome", "=", "Rui");
        d.cancelar();
    });

    EXPECT_EQ(entradas->Accao(), FltFiltro);
    EXPECT_EQ(entradas->Filtro(), "E.Nome = 'Ana'");
    EXPECT_EQ(entradas->OperadorJuncao(), fltJuncao_E);
    EXPECT_EQ(entradas->TipoFiltro(), fltTipoBusca);
    EXPECT_EQ(entradas->ArrayValores().first().expression, "E.Numero");
    EXPECT_EQ(saidas->Accao(), FltCancelado);
    EXPECT_EQ(saidas->Filtro(), "");
    // The join chosen before cancelling still comes back, while answer and condition stay as a
    // cancel leaves them.
    EXPECT_EQ(saidas->OperadorJuncao(), fltJuncao_OU);
    EXPECT_EQ(saidas->TipoFiltro(), fltTipoFiltro);

    // Each control restores its own last rows, even after the other one was used in between.
    DialogoFiltro::executar(*entradas, [](DialogoFiltro& d) {
        EXPECT_EQ(d.janela()->windowTitle(), "Busca de Registo");
        EXPECT_EQ(d.vTexto(0)->text(), "Ana");
        d.cancelar();
    });
    DialogoFiltro::executar(*saidas, [](DialogoFiltro& d) {
        EXPECT_EQ(d.vTexto(0)->text(), "Rui");
        d.cancelar();
    });

    // The names are read before reset; destroying a control removes only its own file, and the
    // other file stays until its owner goes.
    const QString ficheiroEntradas = entradas->FicDef();
    const QString ficheiroSaidas = saidas->FicDef();
    entradas.reset();
    EXPECT_FALSE(QFileInfo::exists(ficheiroEntradas));
    EXPECT_TRUE(QFileInfo::exists(ficheiroSaidas));
    saidas.reset();
    EXPECT_FALSE(QFileInfo::exists(ficheiroSaidas));
}

// A window opened again gets a new control, which starts afresh.
TEST(Crivador, ANewControlStartsWithoutTheRowsOfAnEarlierOne)
{
    {
        // The inner scope destroys the first control and its file before the second is made, so
        // the second opens on the first field with an empty value.
        Crivador primeiro;
        primeiro.setArrayValores(campos(""));
        confirmarNome(primeiro, "Ana");
    }
    Crivador segundo;
    segundo.setArrayValores(campos(""));
    DialogoFiltro::executar(segundo, [](DialogoFiltro& d) {
        EXPECT_EQ(d.Campo(0)->currentText(), "Número");
        EXPECT_EQ(d.vTexto(0)->text(), "");
        d.cancelar();
    });
}

TEST(Crivador, AFileNamedByTheHostIsUsedButNeverRemoved)
{
    QTemporaryDir pasta;
    const QString doHost = pasta.filePath("linhas.ini");
    QString proprio;
    {
        Crivador crivador;
        proprio = crivador.FicDef();
        crivador.setArrayValores(campos(""));
        // After setFicDef the rows go to the host's file. The control's own file stays empty and
        // is still removed on destruction, while the host's file is left in place.
        crivador.setFicDef(doHost);
        confirmarNome(crivador, "Ana");
        EXPECT_TRUE(QFileInfo::exists(doHost));
        EXPECT_EQ(QFileInfo(proprio).size(), 0);
    }
    EXPECT_TRUE(QFileInfo::exists(doHost));
    EXPECT_FALSE(QFileInfo::exists(proprio));
}

// No temporary file to be had: the dialog works and remembers nothing.
// (No file can be made in /proc, not even by root.)
TEST(Crivador, WithoutAStateFileTheDialogStillWorks)
{
    // TMPDIR is changed only around construction and then put back, or unset if it was unset, so
    // no later test sees it. QDir::tempPath reads it on Unix, so the control gets no file and
    // FicDef is empty.
    const QByteArray antes = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/proc");
    Crivador crivador;
    if (antes.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", antes);
    EXPECT_EQ(crivador.FicDef(), "");
    crivador.setArrayValores(campos(""));
    // Confirm still builds the condition, but the next use opens on the first field with no value,
    // since there is no file to keep rows in.
    confirmarNome(crivador, "Ana");
    EXPECT_EQ(crivador.Filtro(), "Nome = 'Ana'");
    DialogoFiltro::executar(crivador, [](DialogoFiltro& d) {
        EXPECT_EQ(d.Campo(0)->currentText(), "Número");
        EXPECT_EQ(d.vTexto(0)->text(), "");
        d.cancelar();
    });
}

TEST(Crivador, AFilterSetByTheHostReadsBackUntilTheNextUse)
{
    Crivador crivador;
    crivador.setArrayValores(campos(""));
    crivador.setFiltro("Numero = 1");
    EXPECT_EQ(crivador.Filtro(), "Numero = 1");
    // Clear replaces the filter the host set, leaving FltLimpo and an empty condition.
    DialogoFiltro::executar(crivador, [](DialogoFiltro& d) { d.limpar(); });
    EXPECT_EQ(crivador.Accao(), FltLimpo);
    EXPECT_EQ(crivador.Filtro(), "");
}

}  // namespace

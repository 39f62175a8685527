/*
 * GrelhaTeste answers the printing code from two vectors, one of ColunaTeste and one of
 * LinhaTeste, with a title row in front of the data rows. ListagemTest runs the printer fixture's
 * SetUp first. It then switches to the Portugal Portuguese locale, makes an empty data folder
 * current, saves a copy of Arranque::DadosPersonal and replaces the company name and logo.
 * TearDown puts the copy and the C locale back before the printer fixture's own TearDown, so the
 * changes usarLogo makes are undone too.
 */
#pragma once
// What the printout tests share: a grid given cell by cell, the fixture that
// fixes the printers, the locale, the company details and the data folder,
// and the comparison of recorded pages with a golden file.

#include "controls/grid/PrintableGrid.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "platform/print/PageDump.h"
#include "tests/support/PrinterFixture.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestDataFolder.h"

#include <QBuffer>
#include <QDate>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <vector>

// The printing date of every listing test, so that the pages stay the same.
inline const QDate DataFixa(2026, 3, 14);

// largura is returned in twips, and tipo is passed through as the column's data type.
struct ColunaTeste {
    QString chave;
    QString titulo;
    int largura = 1000;
    int alinhamento = grid::AlinhaGeral;
    bool oculta = false;
    int tipo = 0;
};

// celulas may be shorter than the column list; cells beyond it read as empty.
struct LinhaTeste {
    QStringList celulas;
    bool oculta = false;
    bool subtotal = false;
    int nivel = 0;
};

// Row 0 holds the column titles; fixedRows of them are headings.
class GrelhaTeste : public grid::PrintableGrid {
public:
    std::vector<ColunaTeste> colunas;
    std::vector<LinhaTeste> linhas;

    // The title row comes first, so data row r is linhas[r - 1]. Column and row indexes are not
    // range-checked.
    int rows() const override { return int(linhas.size()) + 1; }
    int fixedRows() const override { return 1; }
    int columns() const override { return int(colunas.size()); }
    bool columnHidden(int c) const override { return colunas[c].oculta; }
    int columnWidthTwips(int c) const override { return colunas[c].largura; }
    int columnAlignment(int c) const override { return colunas[c].alinhamento; }
    int columnDataType(int c) const override { return colunas[c].tipo; }
    QString columnKey(int c) const override { return colunas[c].chave; }
    // Compares keys without regard to case and returns the first match, or -1 when none matches.
    int columnIndex(const QString& key) const override
    {
        for (int c = 0; c < columns(); ++c)
            if (colunas[c].chave.compare(key, Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    }
    // Row 0 is never hidden, never a subtotal and always at level 0.
    bool rowHidden(int r) const override { return r > 0 && linhas[r - 1].oculta; }
    bool rowIsSubtotal(int r) const override { return r > 0 && linhas[r - 1].subtotal; }
    int rowOutlineLevel(int r) const override { return r > 0 ? linhas[r - 1].nivel : 0; }
    QString text(int r, int c) const override
    {
        if (r == 0)
            return colunas[c].titulo;
        const QStringList& celulas = linhas[r - 1].celulas;
        return c < celulas.size() ? celulas[c] : QString();
    }
};

class ListagemTest : public PrinterTest {
protected:
    void SetUp() override
    {
        PrinterTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        pasta_.makeCurrent();
        // The copy is taken before any change, so TearDown can restore every field.
        guardado_ = Arranque::DadosPersonal;
        // The name keeps its spaces at both ends, so listings receive it exactly as set here.
        Arranque::DadosPersonal.Nome = QStringLiteral("  Agro-Pecuária do Montado, Lda.  ");
        Arranque::DadosPersonal.UsaLogo = false;
        Arranque::DadosPersonal.Logo.clear();
    }

    void TearDown() override
    {
        Arranque::DadosPersonal = guardado_;
        QLocale::setDefault(QLocale::c());
        PrinterTest::TearDown();
    }

    static void margens(const char* esquerda, const char* topo)
    {
        // Both margins are written as text to the Configuracao section.
        GravarIni("Configuracao", "MargemEsq", esquerda);
        GravarIni("Configuracao", "MargemTop", topo);
    }

    // A company logo 3 by 1 (in mm, 30 by 10) as the settings give it.
    static void usarLogo()
    {
        QImage image(300, 100, QImage::Format_RGB32);
        // 10000 dots per metre is 10 per millimetre, so 300 by 100 pixels measure 30 by 10 mm.
        image.setDotsPerMeterX(10000);
        image.setDotsPerMeterY(10000);
        image.fill(Qt::darkGreen);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The PNG bytes become the logo, and UsaLogo is switched on with them.
        image.save(&buffer, "PNG");
        Arranque::DadosPersonal.UsaLogo = true;
        Arranque::DadosPersonal.Logo = png;
    }

    // The texts of a page, in order.
    static QStringList textos(const prn::PageRecord& page)
    {
        QStringList result;
        for (const prn::TextItem& t : page.texts())
            result << t.text;
        return result;
    }

    // Returns the first text item equal to text, or nullptr. The pointer stays valid only while
    // the page does.
    static const prn::TextItem* texto(const prn::PageRecord& page, const QString& text)
    {
        for (const prn::Item& item : page.items)
            if (const auto* t = std::get_if<prn::TextItem>(&item); t && t->text == text)
                return t;
        return nullptr;
    }

    static void compararComGolden(const std::vector<prn::PageRecord>& pages, const QString& nome)
    {
        testfiles::compareWithGolden(prn::dumpPages(pages), "tests/controls/printouts/golden/" + nome);
    }

    // The text of a PDF, page by page; empty without pdftotext.
    static QStringList textoPdf(const QString& pdf)
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (tool.isEmpty())
            return {};
        QProcess process;
        // -layout keeps the page layout and - sends the text to standard output. Pages are split
        // at form feeds, and empty pieces are dropped.
        process.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Waits at most 30 seconds, then reads whatever output has arrived.
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
    }

    // Built along with the fixture, before SetUp makes it current.
    TestDataFolder pasta_{TestDataFolder::EmptyFolder};
    Arranque::RegistoPersonal guardado_;
};

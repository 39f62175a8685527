/*
 * Each test runs against a one-device catalogue, a laser with 5-unit margins at 600 dpi that is
 * also its default, installed in SetUp and swapped back in TearDown, and against a printer set to
 * keep its pages rather than send them anywhere. livro() binds a book to that printer,
 * linhasSimples() and the base fixture fill the work file, and paginas(), textos() and imagens()
 * read back what the last document recorded. DocumentosEmPdf turns the same printer to PDF files
 * for one scope and must end before the fixture's printer does, as it holds a reference to it.
 */
#pragma once
// The book fixture with a test laser printer that keeps its pages, and the
// readers of recorded pages the book printing tests share.

#include "book/printing/clsLivroExistencias.h"

#include "platform/print/Devices.h"
#include "platform/print/Printer.h"
#include "tests/book/window/LivroFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QFileInfo>
#include <QStringList>

#include <memory>
#include <vector>

class LivroImpresso : public LivroFixture {
protected:
    void SetUp() override
    {
        LivroFixture::SetUp();
        prn::DeviceInfo laser;
        laser.name = QStringLiteral("Laser Escritorio");
        laser.margins = QMarginsF(5, 5, 5, 5);
        laser.resolution = 600;
        catalogo_ = std::make_unique<prn::FixedDeviceCatalogue>(std::vector<prn::DeviceInfo>{laser}, laser.name);
        // setDeviceCatalogue hands back the catalogue it replaces; keeping it lets TearDown put it
        // back.
        anterior_ = prn::setDeviceCatalogue(catalogo_.get());
        impressora_ = std::make_unique<prn::Printer>();
        impressora_->setOutput(prn::Output::Keep);
    }
    void TearDown() override
    {
        // The printer is dropped first, while the catalogue it was made under is still the
        // installed one.
        impressora_.reset();
        prn::setDeviceCatalogue(anterior_);
        LivroFixture::TearDown();
    }

    // A fresh book per call, with the fixture's owner and mark and a fixed print date so page
    // dumps do not change with the day; historico decides whether LivrosHST rows join in.
    clsLivroExistencias livro(bool historico = false)
    {
        clsLivroExistencias l(*impressora_);
        l.Proprietario = dono;
        l.Exploracao = marca();
        l.Historico = historico;
        l.DataImpressao = QDate(2024, 6, 30);
        return l;
    }

    // Inserts rows de..ate inclusive in one transaction, each an exit of type 253 whose animal
    // code is PT and the number zero-padded to ten digits, so 43 gives PT0000000043; an empty
    // range (ate < de) inserts nothing. tabela picks Livros or LivrosHST.
    void linhasSimples(int de, int ate, const QString& tabela = QStringLiteral("Livros"))
    {
        pasta.exec("BEGIN");
        for (int i = de; i <= ate; ++i)
            linha(i, QString("PT%1").arg(i, 10, 10, QChar('0')), {{"SaiDocumentoTipo", 253}}, tabela);
        pasta.exec("COMMIT");
    }

    // Returns, by value, the pages of the printer's last ended document.
    std::vector<prn::PageRecord> paginas() const { return impressora_->lastDocument().pages; }

    static QStringList textos(const prn::PageRecord& pagina)
    {
        QStringList t;
        for (const prn::TextItem& i : pagina.texts())
            t << i.text;
        return t;
    }

    // Counts picture items, which are the red corners and letters the tests count as change marks.
    static int imagens(const prn::PageRecord& pagina)
    {
        int n = 0;
        for (const prn::Item& i : pagina.items)
            n += std::holds_alternative<prn::PictureItem>(i) ? 1 : 0;
        return n;
    }

    std::unique_ptr<prn::FixedDeviceCatalogue> catalogo_;
    prn::DeviceCatalogue* anterior_ = nullptr;
    std::unique_ptr<prn::Printer> impressora_;
    ScriptedMessages mensagens;
};

// Sends the printer's documents to PDF files in a folder and records, in
// the order they end, their titles and files.
class DocumentosEmPdf {
public:
    // Each document the printer ends asks the chooser for a file: it records the proposed name's
    // base as the title and answers documentoN.pdf in pasta, N counting from 1, so the second
    // document of a scope goes to documento2.pdf.
    DocumentosEmPdf(prn::Printer& impressora, const QString& pasta) : impressora_(impressora)
    {
        impressora_.setOutput(prn::Output::PdfFile);
        anterior_ = prn::setPdfFileChooser([this, pasta](const QString& proposto) {
            titulos.push_back(QFileInfo(proposto).completeBaseName());
            ficheiros.push_back(pasta + QStringLiteral("/documento%1.pdf").arg(ficheiros.size() + 1));
            return ficheiros.back();
        });
    }
    // Puts back the chooser that was in place before and returns the printer to keeping its pages.
    ~DocumentosEmPdf()
    {
        prn::setPdfFileChooser(anterior_);
        impressora_.setOutput(prn::Output::Keep);
    }
    // The installed chooser captures this, so a copy would leave it pointing at the original
    // object.
    DocumentosEmPdf(const DocumentosEmPdf&) = delete;
    DocumentosEmPdf& operator=(const DocumentosEmPdf&) = delete;

    std::vector<QString> titulos;
    std::vector<QString> ficheiros;

private:
    prn::Printer& impressora_;
    prn::PdfFileChooser anterior_;
};

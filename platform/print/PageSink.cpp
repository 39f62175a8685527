/*
 * Implements the page sinks. PrinterSink draws onto a QPrinter set from the document's job
 * settings. PdfSink draws through a QPdfWriter onto a QSaveFile or a QTemporaryFile. Both hand
 * each page to a PagePainter at once and abandon the output if destroyed before finish(). The file
 * type decides what committing and discarding mean.
 */
#include "platform/print/PageSink.h"

#include "platform/print/JobSettings.h"
#include "platform/print/PageRenderer.h"
#include "platform/print/PrintError.h"

#include <QCoreApplication>
#include <QDir>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>

namespace prn {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("prn", text);
}

class PrinterSink : public PageSink {
public:
    explicit PrinterSink(const Document& job) : printer_(QPrinter::HighResolution)
    {
        // This is checked first because applyJobSettings leaves an empty name unset, which would
        // otherwise leave the QPrinter on its own default.
        if (job.deviceName.isEmpty())
            throw Error(tr("Não existe impressora para a qual imprimir."));
        applyJobSettings(printer_, job);
        if (!printer_.isValid())
            throw Error(tr("A impressora %1 não está disponível.").arg(job.deviceName));
    }

    ~PrinterSink() override
    {
        if (!finished_) {
            // The job is aborted before the painter is ended, so ending the painter does not
            // complete a print run.
            printer_.abort();
            pages_.abandon();
        }
    }

    void addPage(const PageRecord& page) override { pages_.add(printer_, page); }

    void finish() override
    {
        pages_.end();
        finished_ = true;
    }

private:
    QPrinter printer_;
    PagePainter pages_;
    bool finished_ = false;
};

bool openForWriting(QSaveFile& file)
{
    return file.open(QIODevice::WriteOnly);
}

bool openForWriting(QTemporaryFile& file)
{
    // QTemporaryFile replaces the XXXXXX with a unique suffix in the system's temporary directory.
    file.setFileTemplate(QDir::temp().filePath(QStringLiteral("hxr-XXXXXX.pdf")));
    return file.open();
}

// The file is written through a device that only shows it when committed.
template <typename File>
class PdfSink : public PageSink {
public:
    explicit PdfSink(const QString& path) : file_(path) { open(); }
    PdfSink() { open(); }

    ~PdfSink() override
    {
        if (!finished_)
            pages_.abandon();
        writer_.reset();
        if (!finished_)
            discard();
    }

    void addPage(const PageRecord& page) override { pages_.add(*writer_, page); }

    void finish() override
    {
        pages_.end();
        // The writer is destroyed before commit, so everything it writes on closing is in the file
        // first.
        writer_.reset();
        commit();
        finished_ = true;
    }

    QString path() const { return file_.fileName(); }

private:
    void open()
    {
        if (!openForWriting(file_))
            throw Error(tr("Não foi possível criar o ficheiro %1.").arg(file_.fileName()));
        writer_ = std::make_unique<QPdfWriter>(&file_);
        writer_->setCreator(QStringLiteral("HXR"));
    }

    void commit();
    void discard();

    File file_;
    std::unique_ptr<QPdfWriter> writer_;
    PagePainter pages_;
    bool finished_ = false;
};

template <>
void PdfSink<QSaveFile>::commit()
{
    if (!file_.commit())
        throw Error(tr("Não foi possível gravar o ficheiro %1.").arg(file_.fileName()));
}

template <>
void PdfSink<QSaveFile>::discard()
{
    file_.cancelWriting();
}

// The temporary file stays for the caller, who moves or removes it.
template <>
void PdfSink<QTemporaryFile>::commit()
{
    if (!file_.flush())
        throw Error(tr("Não foi possível gravar o ficheiro %1.").arg(file_.fileName()));
    // Turning off autoRemove lets the file outlive the sink. After closing, fileName still gives
    // its path for temporaryPdfPath.
    file_.setAutoRemove(false);
    file_.close();
}

// Nothing to do here: with autoRemove still on, the temporary file goes when the sink is
// destroyed.
template <>
void PdfSink<QTemporaryFile>::discard()
{
}

}  // namespace

std::unique_ptr<PageSink> openPrinterSink(const Document& job)
{
    return std::make_unique<PrinterSink>(job);
}

std::unique_ptr<PageSink> openPdfSink(const QString& path)
{
    return std::make_unique<PdfSink<QSaveFile>>(path);
}

std::unique_ptr<PageSink> openTemporaryPdfSink()
{
    return std::make_unique<PdfSink<QTemporaryFile>>();
}

QString temporaryPdfPath(const PageSink& sink)
{
    // Only a temporary PDF sink has a path; any other sink gives an empty string.
    const auto* pdf = dynamic_cast<const PdfSink<QTemporaryFile>*>(&sink);
    return pdf ? pdf->path() : QString();
}

}  // namespace prn

/*
 * Runs one print job of an official form on a prn::Printer and turns its outcome into a Resultado,
 * with errors as text and a preview or kept drawing as a recorded document. Imprimir draws
 * straight to the set-up's destination. Desenhar draws with the output kept. Entregar replays the
 * kept pages to the destination. All three pass through executar, whose ImpressoraGuardada puts
 * the printer's device, output, orientation and quality back on every return. copias turns a
 * one-page drawer into the whole job.
 */
#include "documents/guideprint/TrabalhoFormulario.h"

#include "core/Mod_Geral_Texto.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "platform/print/PageRenderer.h"

namespace TrabalhoFormulario {

namespace {

// Matches a device name against a pseudo-device name, ignoring case.
bool nome(const QString& device, const QString& pseudo)
{
    return device.compare(pseudo, Qt::CaseInsensitive) == 0;
}

// The printer as the job found it, put back when the job ends.
class ImpressoraGuardada {
public:
    explicit ImpressoraGuardada(prn::Printer& p)
        : p_(p), saida_(p.output()), pdf_(p.pdfPath()), orientacao_(p.Orientation()), qualidade_(p.PrintQuality())
    {
        // The device name is kept only for a real printer; for PDF or preview output it stays
        // empty, and the destructor then restores only output, orientation and quality.
        if (p.output() != prn::Output::PdfFile && p.output() != prn::Output::Preview)
            device_ = p.DeviceName();
    }
    ~ImpressoraGuardada()
    {
        if (!device_.isEmpty())
            p_.setDeviceName(device_);
        p_.setOutput(saida_, pdf_);
        p_.setOrientation(orientacao_);
        p_.setPrintQuality(qualidade_);
    }

private:
    prn::Printer& p_;
    QString device_;
    prn::Output saida_;
    QString pdf_;
    int orientacao_;
    int qualidade_;
};

}  // namespace

void Resultado::mostrar() const
{
    // From executar at most one of the two is set, since a preview is kept only when there is no
    // error.
    if (!erro.isEmpty())
        msg::MsgBox(erro, msg::OKOnly | msg::Exclamation, tituloErro);
    if (previsao)
        prn::showPreview(*previsao, nullptr);
}

bool ParaPdf(const DefinicoesFormulario::Definicoes& d)
{
    // True when the set-up's device is the PDF pseudo-device.
    return nome(d.device, prn::pdfDeviceName());
}

namespace {

// The job on the set-up's printer, or kept (guardar) on its layout;
// documento draws every page.
Resultado executar(const DefinicoesFormulario::Definicoes& d, const QString& titulo, const QString& pdf,
                   const std::function<void(prn::Printer&)>& documento, prn::Printer& p, bool guardar)
{
    Resultado r;
    // Checked before the printer is touched, so there is nothing to restore; for example, 0 copies
    // returns this error at once.
    if (d.copias < 1) {
        r.erro = QStringLiteral("O número de cópias indicado na configuração da impressora não é válido...");
        r.tituloErro = QStringLiteral("Imprimir Guia");
        return r;
    }
    // Made after the copies check; its destructor restores the printer on each return below, the
    // error ones included.
    ImpressoraGuardada guardada(p);
    // The preview pseudo-device keeps the pages, the PDF one writes to pdf (empty asks when the
    // job ends), and any other name selects that printer.
    const bool previsao = nome(d.device, prn::previewDeviceName());
    if (previsao)
        p.setOutput(prn::Output::Keep);
    else if (ParaPdf(d))
        p.setOutput(prn::Output::PdfFile, pdf);
    else
        DefinicoesFormulario::UsarDevice(p, d.device);
    if (!p.HasDevice() || !p.setOrientation(prn::Portrait)) {
        r.erro = "Não é possível aceder à informação da impressora:" + Mod_Geral::CrLf + d.device + Mod_Geral::CrLf
                 + Mod_Geral::CrLf + "Verifique se está ligada, on-line e em condição de funcionamento.";
        r.tituloErro = QStringLiteral("Erro de Impressora");
        return r;
    }
    p.setPrintQuality(d.qualidade);
    p.setDocumentTitle(titulo);
    // Set after quality and title, so a kept job has the destination's settings but sends nothing
    // out.
    if (guardar)
        p.setOutput(prn::Output::Keep);
    try {
        documento(p);
        // A preview or kept job is never counted as printed, even when EndDoc succeeds.
        r.impresso = p.EndDoc() && !previsao && !guardar;
    } catch (const prn::Error& e) {
        // The document is abandoned and only the error's description is returned.
        p.KillDoc();
        r.erro = e.description();
    } catch (const db::Error& e) {
        p.KillDoc();
        r.erro = e.description();
    }
    // A preview is no print: it is never kept for delivery.
    if (!r.erro.isEmpty())
        r.tituloErro = QStringLiteral("E R R O");
    else if (previsao)
        r.previsao = p.lastDocument();
    else if (guardar)
        r.desenho = p.lastDocument();
    return r;
}

// One page per copy.
std::function<void(prn::Printer&)> copias(const DefinicoesFormulario::Definicoes& d,
                                          const std::function<void(prn::Printer&)>& pagina)
{
    // Captures d and pagina by reference, so the returned function is valid only while the
    // caller's arguments live, as they do inside Imprimir and Desenhar.
    return [&d, &pagina](prn::Printer& p) {
        // With 3 copies this draws a page, NewPage, a page, NewPage, a page: 3 pages and 2 page
        // breaks.
        for (int k = 0; k < d.copias; ++k) {
            if (k > 0)
                p.NewPage();
            pagina(p);
        }
    };
}

}  // namespace

Resultado Imprimir(const DefinicoesFormulario::Definicoes& d, const QString& titulo, const QString& pdf,
                   const std::function<void(prn::Printer&)>& pagina, prn::Printer& p)
{
    return executar(d, titulo, pdf, copias(d, pagina), p, false);
}

Resultado Desenhar(const DefinicoesFormulario::Definicoes& d, const QString& titulo,
                   const std::function<void(prn::Printer&)>& pagina, prn::Printer& p)
{
    // The pdf path is empty because Keep output writes no file; the title is saved for Entregar.
    Resultado r = executar(d, titulo, QString(), copias(d, pagina), p, true);
    r.titulo = titulo;
    return r;
}

Resultado Entregar(const DefinicoesFormulario::Definicoes& d, const Resultado& desenhado, const QString& pdf,
                   prn::Printer& p)
{
    // An error, a preview or an empty result goes back unchanged, so mostrar still shows it.
    if (!desenhado.desenho)
        return desenhado;
    const std::vector<prn::PageRecord>& paginas = desenhado.desenho->pages;
    return executar(
        d, desenhado.titulo, pdf,
        [&](prn::Printer& impressora) {
            // The recorded pages already hold every copy, so they are replayed once each, with a
            // page break between them.
            for (std::size_t k = 0; k < paginas.size(); ++k) {
                if (k > 0)
                    impressora.NewPage();
                impressora.DrawRecorded(paginas[k]);
            }
        },
        p, false);
}

}  // namespace TrabalhoFormulario

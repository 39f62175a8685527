#include "documents/guideprint/TrabalhoFormulario.h"

#include "core/Mod_Geral_Texto.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "platform/print/PageRenderer.h"

namespace TrabalhoFormulario {

namespace {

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
    if (!erro.isEmpty())
        msg::MsgBox(erro, msg::OKOnly | msg::Exclamation, tituloErro);
    if (previsao)
        prn::showPreview(*previsao, nullptr);
}

bool ParaPdf(const DefinicoesFormulario::Definicoes& d)
{
    return nome(d.device, prn::pdfDeviceName());
}

namespace {

// The job on the set-up's printer, or kept (guardar) on its layout.
Resultado executar(const DefinicoesFormulario::Definicoes& d, const QString& titulo, const QString& pdf,
                   const std::function<void(prn::Printer&)>& pagina, prn::Printer& p, bool guardar)
{
    Resultado r;
    if (d.copias < 1) {
        r.erro = QStringLiteral("O número de cópias indicado na configuração da impressora não é válido...");
        r.tituloErro = QStringLiteral("Imprimir Guia");
        return r;
    }
    ImpressoraGuardada guardada(p);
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
    if (guardar)
        p.setOutput(prn::Output::Keep);
    try {
        for (int k = 0; k < d.copias; ++k) {
            if (k > 0)
                p.NewPage();
            pagina(p);
        }
        r.impresso = p.EndDoc() && !previsao && !guardar;
    } catch (const prn::Error& e) {
        p.KillDoc();
        r.erro = e.description();
    } catch (const db::Error& e) {
        p.KillDoc();
        r.erro = e.description();
    }
    if (!r.erro.isEmpty())
        r.tituloErro = QStringLiteral("E R R O");
    else if (guardar)
        r.desenho = p.lastDocument();
    else if (previsao)
        r.previsao = p.lastDocument();
    return r;
}

}  // namespace

Resultado Imprimir(const DefinicoesFormulario::Definicoes& d, const QString& titulo, const QString& pdf,
                   const std::function<void(prn::Printer&)>& pagina, prn::Printer& p)
{
    return executar(d, titulo, pdf, pagina, p, false);
}

Resultado Desenhar(const DefinicoesFormulario::Definicoes& d, const QString& titulo,
                   const std::function<void(prn::Printer&)>& pagina, prn::Printer& p)
{
    return executar(d, titulo, QString(), pagina, p, true);
}

Resultado Entregar(const DefinicoesFormulario::Definicoes& d, const Resultado& desenhado, const QString& pdf)
{
    if (!desenhado.desenho)
        return desenhado;
    Resultado r;
    if (nome(d.device, prn::previewDeviceName())) {
        r.previsao = desenhado.desenho;
        return r;
    }
    try {
        if (ParaPdf(d))
            prn::renderToPdf(*desenhado.desenho, pdf);
        else
            prn::renderToDevice(*desenhado.desenho);
        r.impresso = true;
    } catch (const prn::Error& e) {
        r.erro = e.description();
        r.tituloErro = QStringLiteral("E R R O");
    }
    return r;
}

}  // namespace TrabalhoFormulario

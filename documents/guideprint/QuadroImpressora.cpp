/*
 * Group box that chooses the printer, quality, margins and copies for one settings section. On
 * construction it saves the current printer, lists the installed printers plus the PDF and preview
 * devices, then loads the section's stored values; the destructor puts the saved printer back.
 * Picking a printer copies its reported quality into Label2 and the quality choice. Configurar
 * opens printer setup and reselects what it leaves current. Gravar Definições checks the values
 * and writes the section. The margin boxes show formatted text and switch to a plain number while
 * focused.
 */
#include "documents/guideprint/QuadroImpressora.h"

#include "controls/printouts/Mod_Impressora.h"
#include "core/FormatoNumero.h"
#include "data/lookups/LeituraCampos.h"
#include "documents/guideprint/DefinicoesFormulario.h"
#include "platform/msg/MsgBox.h"
#include "ui/Mod_ComboBox.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

// The box's plain number: the workstation's form, else either separator.
double numeroDaCaixa(const QLineEdit* caixa)
{
    const auto v = FormatoNumero::LerMostrado(caixa->text());
    return v ? *v : DefinicoesFormulario::LerNumero(caixa->text());
}

}  // namespace

QuadroImpressora::QuadroImpressora(const QString& seccao, QWidget* parent)
    : QGroupBox(QStringLiteral("Impressora de Destino:"), parent), seccao_(seccao)
{
    setObjectName(QStringLiteral("Frame2"));
    // The current printer is saved before anything here can change it; the destructor puts it
    // back.
    DefinicoesFormulario::GuardarImpressoraActual();
    auto* p = new QGridLayout(this);
    Impressora = ui::named<QComboBox>(this, "Impressora");
    bConfigurar = ui::named<QPushButton>(this, "bConfigurar", QStringLiteral("Configurar"));
    Qualidade = ui::named<QComboBox>(this, "Qualidade");
    Label2 = ui::named<QLabel>(this, "Label2", QStringLiteral("..."));
    MargemEsq = ui::named<QLineEdit>(this, "MargemEsq", QStringLiteral("0.00"));
    MargemTop = ui::named<QLineEdit>(this, "MargemTop", QStringLiteral("0.00"));
    Copias = ui::named<QLineEdit>(this, "Copias", QStringLiteral("0"));
    for (QLineEdit* c : {MargemEsq, MargemTop, Copias})
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bGravarDef = ui::named<QPushButton>(this, "bGravarDef", QStringLiteral("Gravar Definições"));
    p->addWidget(new QLabel(QStringLiteral("Impressora:"), this), 0, 0);
    p->addWidget(Impressora, 0, 1, 1, 2);
    p->addWidget(bConfigurar, 0, 3);
    p->addWidget(new QLabel(QStringLiteral("Qualidade:"), this), 1, 0);
    p->addWidget(Qualidade, 1, 1, 1, 2);
    p->addWidget(Label2, 1, 3);
    p->addWidget(new QLabel(QStringLiteral("Margem da Esquerda:"), this), 2, 0);
    p->addWidget(MargemEsq, 2, 1);
    p->addWidget(new QLabel(QStringLiteral("Margem do Topo:"), this), 3, 0);
    p->addWidget(MargemTop, 3, 1);
    p->addWidget(new QLabel(QStringLiteral("Número de Cópias:"), this), 4, 0);
    p->addWidget(Copias, 4, 1);
    p->addWidget(bGravarDef, 4, 3);

    for (const DefinicoesFormulario::Qualidade& q : DefinicoesFormulario::Qualidades())
        Qualidade->addItem(q.texto, q.codigo);
    Mod_ComboBox::mComboAdjustWidth(Qualidade);
    MargemEsq->setText(DefinicoesFormulario::FormatarMargem(0));
    MargemTop->setText(DefinicoesFormulario::FormatarMargem(0));
    // Both margin boxes go through this object's eventFilter, which reformats them on focus.
    for (QLineEdit* margem : {MargemEsq, MargemTop})
        margem->installEventFilter(this);
    // Connected before the list is filled and the stored values are read, so LerDefinicoes
    // selecting the stored printer runs Impressora_Click.
    connect(Impressora, &QComboBox::currentIndexChanged, this, [this] { Impressora_Click(); });
    connect(bConfigurar, &QPushButton::clicked, this, [this] { bConfigurar_Click(); });
    connect(bGravarDef, &QPushButton::clicked, this, [this] { bGravarDef_Click(); });
    // The list must exist before LerDefinicoes, which selects the stored printer by its text.
    CarregarImpressoras();
    LerDefinicoes();
}

QuadroImpressora::~QuadroImpressora()
{
    // A destructor must not throw, so any failure to restore the printer is swallowed.
    try {
        DefinicoesFormulario::ReporImpressora();
    } catch (...) {
    }
}

void QuadroImpressora::CarregarImpressoras()
{
    Impressora->clear();
    for (const prn::DeviceInfo& d : prn::Printer::installedPrinters())
        Impressora->addItem(d.name);
    Impressora->addItem(prn::pdfDeviceName());
    Impressora->addItem(prn::previewDeviceName());
    // No printer is selected until LerDefinicoes picks one.
    Impressora->setCurrentIndex(-1);
}

void QuadroImpressora::LerDefinicoes()
{
    const DefinicoesFormulario::Definicoes d = DefinicoesFormulario::Ler(seccao_);
    Impressora->setCurrentIndex(Mod_Geral::IndiceTexto(Impressora, d.device));
    // After the printer: the stored quality wins over the printer's own.
    Qualidade->setCurrentIndex(
        Mod_Geral::IndiceItemData(Qualidade, DefinicoesFormulario::QualidadeEfectiva(d.qualidade)));
    Copias->setText(QString::number(d.copias));
    MargemEsq->setText(DefinicoesFormulario::FormatarMargem(d.margemEsq));
    MargemTop->setText(DefinicoesFormulario::FormatarMargem(d.margemTop));
}

void QuadroImpressora::ActivarControlos(bool activar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Impressora, Qualidade, bConfigurar, MargemEsq, MargemTop,
                                                      Copias, bGravarDef})
        w->setEnabled(activar);
}

void QuadroImpressora::Impressora_Click()
{
    // A printer that reports no quality leaves Label2 and the quality choice as they were.
    if (const auto q = DefinicoesFormulario::QualidadeDaImpressora(Impressora->currentText())) {
        Label2->setText(QString::number(*q));
        Qualidade->setCurrentIndex(Mod_Geral::IndiceItemData(Qualidade, DefinicoesFormulario::QualidadeEfectiva(*q)));
    }
    QApplication::processEvents();
}

void QuadroImpressora::bConfigurar_Click()
{
    Mod_Impressora::ConfigurarImpressora(window(), Mod_Impressora::PD_PRINTSETUP);
    QApplication::processEvents();
    // Reselects in the list whatever printer the setup dialog left current, matched by its
    // description.
    Impressora->setCurrentIndex(
        Mod_Geral::IndiceTexto(Impressora, Mod_Impressora::DescricaoImpressora(false, false, false, false)));
    Impressora_Click();
}

void QuadroImpressora::bGravarDef_Click()
{
    // Nothing is saved while no quality is chosen.
    if (Qualidade->currentIndex() < 0) {
        msg::MsgBox("Indique a qualidade de impressão...", msg::OKOnly | msg::Exclamation, "Impressora");
        Qualidade->setFocus();
        return;
    }
    DefinicoesFormulario::Definicoes d;
    // The copies text is parsed as a number and truncated: 2.7 becomes 2, while 0.9 becomes 0 and
    // is refused.
    d.copias = int(Leitura::numeroPorTexto(Copias->text()));
    // No copies would mark the document printed with nothing printed.
    if (d.copias < 1) {
        msg::MsgBox("Indique um número de cópias válido...", msg::OKOnly | msg::Exclamation, "Impressora");
        Copias->setFocus();
        return;
    }
    // With no printer chosen, the device is saved as an empty name.
    d.device = Impressora->currentIndex() < 0 ? QString() : Impressora->currentText();
    d.qualidade = Mod_Geral::ItemDataSeleccionado(Qualidade);
    d.margemEsq = numeroDaCaixa(MargemEsq);
    d.margemTop = numeroDaCaixa(MargemTop);
    DefinicoesFormulario::Gravar(seccao_, d);
}

bool QuadroImpressora::eventFilter(QObject* objecto, QEvent* evento)
{
    auto* caixa = qobject_cast<QLineEdit*>(objecto);
    if (caixa && evento->type() == QEvent::FocusIn) {
        // On focus the box shows the plain number, up to 15 significant digits in the current
        // locale, with its text selected for editing; on leaving it goes back to FormatarMargem's
        // form.
        caixa->setText(QLocale().toString(numeroDaCaixa(caixa), 'g', 15));
        Mod_Geral::SeleccionarTexto(caixa);
    } else if (caixa && evento->type() == QEvent::FocusOut) {
        caixa->setText(DefinicoesFormulario::FormatarMargem(numeroDaCaixa(caixa)));
    }
    // The event is always passed on to the base filter.
    return QGroupBox::eventFilter(objecto, evento);
}

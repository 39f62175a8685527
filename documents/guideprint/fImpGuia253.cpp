#include "documents/guideprint/fImpGuia253.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Parceiros.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/posting/DadosGuias.h"
#include "data/posting/Escrita.h"
#include "data/posting/Mod_Data_Guias253.h"
#include "documents/guideprint/DefinicoesFormulario.h"
#include "documents/guideprint/FormularioGuia253.h"
#include "documents/guideprint/TrabalhoFormulario.h"
#include "documents/guideprint/clsImprimirGuia.h"
#include "controls/printouts/Mod_Impressora.h"
#include "platform/db/Transaction.h"
#include "platform/msg/MsgBox.h"
#include "ui/LugarJanela.h"
#include "ui/basFile_Sistema.h"
#include "ui/Mod_ComboBox.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Seccao = QStringLiteral("PrnGuias253");

QLineEdit* soLeitura(QWidget* pai, const char* nome, const QString& texto)
{
    auto* caixa = ui::named<QLineEdit>(pai, nome, texto);
    caixa->setReadOnly(true);
    caixa->setFrame(false);
    caixa->setFocusPolicy(Qt::NoFocus);
    return caixa;
}

// The box's plain number: the workstation's form, else either separator.
double numeroDaCaixa(const QLineEdit* caixa)
{
    bool ok = false;
    const double v = QLocale().toDouble(caixa->text().trimmed(), &ok);
    return ok ? v : DefinicoesFormulario::LerNumero(caixa->text());
}

QString numeroComNome(qint32 numero, const QString& nome)
{
    return QString::number(numero) + " - " + nome;
}

}  // namespace

fImpGuia253::fImpGuia253(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fImpGuia253"));
    setWindowTitle(QStringLiteral("Impressão de Guia Mod.253/DGV"));
    // No close box: the user leaves through "Imprimir" or "Cancelar".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    criarControlos();
    LugarJanela::Restaurar(this);
    DefinicoesFormulario::GuardarImpressoraActual();
    for (const DefinicoesFormulario::Qualidade& q : DefinicoesFormulario::Qualidades())
        Qualidade->addItem(q.texto, q.codigo);
    Mod_ComboBox::mComboAdjustWidth(Qualidade);
    MargemEsq->setText(DefinicoesFormulario::FormatarMargem(0));
    MargemTop->setText(DefinicoesFormulario::FormatarMargem(0));
    CarregarImpressoras();
    LerDefinicoes();
}

fImpGuia253::~fImpGuia253()
{
    // Every way out puts the program's printer back.
    try {
        DefinicoesFormulario::ReporImpressora();
    } catch (...) {
    }
}

void fImpGuia253::criarControlos()
{
    auto* guia = ui::named<QGroupBox>(this, "Frame1", QStringLiteral("Guia a Emitir:"));
    auto* g = new QGridLayout(guia);
    Tipo = soLeitura(guia, "Tipo", QStringLiteral("Mod.253/DGV"));
    Pais = soLeitura(guia, "Pais", QStringLiteral("Portugal"));
    Numero = soLeitura(guia, "Numero", QStringLiteral("A000000"));
    DtEmissao = soLeitura(guia, "DtEmissao", QStringLiteral("00-00-0000"));
    Sentido = soLeitura(guia, "Sentido", QString());
    Label1_7 = ui::named<QLabel>(guia, "Label1_7", QStringLiteral("Para:"));
    SaiPara = soLeitura(guia, "SaiPara", QStringLiteral("Matadouro"));
    Origem = soLeitura(guia, "Origem", QString());
    OrigemMarca = soLeitura(guia, "OrigemMarca", QString());
    Destino = soLeitura(guia, "Destino", QString());
    DestinoMarca = soLeitura(guia, "DestinoMarca", QString());
    g->addWidget(new QLabel(QStringLiteral("Tipo:"), guia), 0, 0);
    g->addWidget(Tipo, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("País:"), guia), 0, 2);
    g->addWidget(Pais, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Número:"), guia), 1, 0);
    g->addWidget(Numero, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Dt.Emissão:"), guia), 1, 2);
    g->addWidget(DtEmissao, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Sentido:"), guia), 2, 0);
    g->addWidget(Sentido, 2, 1);
    g->addWidget(Label1_7, 2, 2);
    g->addWidget(SaiPara, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Origem:"), guia), 3, 0);
    g->addWidget(Origem, 3, 1, 1, 2);
    g->addWidget(OrigemMarca, 3, 3);
    g->addWidget(new QLabel(QStringLiteral("Destino:"), guia), 4, 0);
    g->addWidget(Destino, 4, 1, 1, 2);
    g->addWidget(DestinoMarca, 4, 3);

    auto* prn = ui::named<QGroupBox>(this, "Frame2", QStringLiteral("Impressora de Destino:"));
    auto* p = new QGridLayout(prn);
    Impressora = ui::named<QComboBox>(prn, "Impressora");
    bConfigurar = ui::named<QPushButton>(prn, "bConfigurar", QStringLiteral("Configurar"));
    Qualidade = ui::named<QComboBox>(prn, "Qualidade");
    Label2 = ui::named<QLabel>(prn, "Label2", QStringLiteral("..."));
    MargemEsq = ui::named<QLineEdit>(prn, "MargemEsq", QStringLiteral("0.00"));
    MargemTop = ui::named<QLineEdit>(prn, "MargemTop", QStringLiteral("0.00"));
    Copias = ui::named<QLineEdit>(prn, "Copias", QStringLiteral("0"));
    bGravarDef = ui::named<QPushButton>(prn, "bGravarDef", QStringLiteral("Gravar Definições"));
    p->addWidget(new QLabel(QStringLiteral("Impressora:"), prn), 0, 0);
    p->addWidget(Impressora, 0, 1, 1, 2);
    p->addWidget(bConfigurar, 0, 3);
    p->addWidget(new QLabel(QStringLiteral("Qualidade:"), prn), 1, 0);
    p->addWidget(Qualidade, 1, 1, 1, 2);
    p->addWidget(Label2, 1, 3);
    p->addWidget(new QLabel(QStringLiteral("Margem da Esquerda:"), prn), 2, 0);
    p->addWidget(MargemEsq, 2, 1);
    p->addWidget(new QLabel(QStringLiteral("Margem do Topo:"), prn), 3, 0);
    p->addWidget(MargemTop, 3, 1);
    p->addWidget(new QLabel(QStringLiteral("Número de Cópias:"), prn), 4, 0);
    p->addWidget(Copias, 4, 1);
    p->addWidget(bGravarDef, 4, 3);

    bImprimir = ui::named<QPushButton>(this, "bImprimir", QStringLiteral("&Imprimir"));
    bCancelar = ui::named<QPushButton>(this, "bCancelar", QStringLiteral("Cancelar"));
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(bImprimir);
    botoes->addWidget(bCancelar);
    botoes->addStretch();
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(prn, 1);
    baixo->addLayout(botoes);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(guia);
    tudo->addLayout(baixo);

    for (QLineEdit* margem : {MargemEsq, MargemTop})
        margem->installEventFilter(this);
    connect(Impressora, &QComboBox::currentIndexChanged, this, [this] { Impressora_Click(); });
    connect(bConfigurar, &QPushButton::clicked, this, [this] { bConfigurar_Click(); });
    connect(bGravarDef, &QPushButton::clicked, this, [this] { bGravarDef_Click(); });
    connect(bImprimir, &QPushButton::clicked, this, [this] { bImprimir_Click(); });
    connect(bCancelar, &QPushButton::clicked, this, [this] { bCancelar_Click(); });
}

void fImpGuia253::CarregarImpressoras()
{
    Impressora->clear();
    for (const prn::DeviceInfo& d : prn::Printer::installedPrinters())
        Impressora->addItem(d.name);
    Impressora->addItem(prn::pdfDeviceName());
    Impressora->addItem(prn::previewDeviceName());
    Impressora->setCurrentIndex(-1);
}

void fImpGuia253::LerDefinicoes()
{
    const DefinicoesFormulario::Definicoes d = DefinicoesFormulario::Ler(Seccao);
    Impressora->setCurrentIndex(Mod_Geral::IndiceTexto(Impressora, d.device));
    // After the printer: the stored quality wins over the printer's own.
    Qualidade->setCurrentIndex(
        Mod_Geral::IndiceItemData(Qualidade, DefinicoesFormulario::QualidadeEfectiva(d.qualidade)));
    Copias->setText(QString::number(d.copias));
    MargemEsq->setText(DefinicoesFormulario::FormatarMargem(d.margemEsq));
    MargemTop->setText(DefinicoesFormulario::FormatarMargem(d.margemTop));
}

void fImpGuia253::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!primeiraActivacao_)
        return;
    primeiraActivacao_ = false;
    if (cClasse && cClasse->TipoGuia() == 253) {
        Tipo->setText(QStringLiteral("Mod.253/DGV"));
        MostrarGuia(cClasse->Numero());
    } else {
        Tipo->clear();
    }
}

void fImpGuia253::MostrarGuia(const QString& numero)
{
    if (cClasse && cClasse->GuiaPorGravar()) {
        const Mod_Data::DadosGuia253& d = *cClasse->GuiaPorGravar();
        const bool cliente = d.Sentido == 1 && d.SaiPara == 1;
        const FormularioGuia253::Guia g = FormularioGuia253::DeDados(d);
        mostrar(g, d.OrigemProp, cliente ? d.SaiCliente : d.DestinoProp, d.DestinoExp);
        Numero->setText(numero.toUpper());
        return;
    }
    const auto c = Consulta::primeiraLinha(
        QStringLiteral("SELECT OrigemProp, DestinoProp, DestinoExp FROM Guias253 WHERE Numero = ?"), {numero});
    const auto g = FormularioGuia253::Ler(numero);
    if (!c || !g)
        return;
    mostrar(*g, Leitura::longPorTexto(c->at(0)), Leitura::longPorTexto(c->at(1)), Leitura::textoTestado(c->at(2)));
    Numero->setText(numero.toUpper());
}

void fImpGuia253::mostrar(const FormularioGuia253::Guia& g, qint32 origem, qint32 destino,
                          const QString& destinoMarca)
{
    DtEmissao->setText(QLocale().toString(g.dtSaida, basFile::FormatoDataCurta()));
    Pais->setText(QStringList{"Portugal", "País Comunitário", "País Terceiro"}.value(g.pais));
    Sentido->setText(g.sentido == 0 ? QStringLiteral("Entrada") : QStringLiteral("Saída"));
    Label1_7->setVisible(g.sentido != 0);
    SaiPara->setVisible(g.sentido != 0);
    if (g.sentido == 0) {
        Origem->setText(numeroComNome(origem, Mod_Data::NomeDoFornecedor(origem)));
        OrigemMarca->setText(Mod_Data::MarcaDoFornecedor(origem));
        Destino->setText(numeroComNome(destino, Mod_Data::NomeDoProprietario(destino)));
        DestinoMarca->setText(destinoMarca);
        return;
    }
    const bool conhecido = g.saiPara >= 0 && g.saiPara <= 2;
    SaiPara->setText(
        QStringList{"Matadouro", "Cliente Externo", "Exploração Interna"}.value(g.saiPara, "<indeterminado>"));
    if (!conhecido) {
        Origem->setText(QStringLiteral("< indeterminado >"));
        OrigemMarca->clear();
        Destino->setText(QStringLiteral("< indeterminado >"));
        DestinoMarca->clear();
        return;
    }
    Origem->setText(numeroComNome(origem, Mod_Data::NomeDoProprietario(origem)));
    OrigemMarca->setText(g.origem.marca);
    if (g.saiPara == 0) {
        Destino->setText(g.matadouro->marca + " - " + g.matadouro->nome);
        DestinoMarca->clear();
    } else {
        Destino->setText(numeroComNome(destino, g.destino->nome));
        DestinoMarca->setText(g.destino->marca);
    }
}

void fImpGuia253::Impressora_Click()
{
    if (const auto q = DefinicoesFormulario::QualidadeDaImpressora(Impressora->currentText())) {
        Label2->setText(QString::number(*q));
        Qualidade->setCurrentIndex(Mod_Geral::IndiceItemData(Qualidade, DefinicoesFormulario::QualidadeEfectiva(*q)));
    }
    QApplication::processEvents();
}

void fImpGuia253::bConfigurar_Click()
{
    Mod_Impressora::ConfigurarImpressora(this, Mod_Impressora::PD_PRINTSETUP);
    QApplication::processEvents();
    Impressora->setCurrentIndex(
        Mod_Geral::IndiceTexto(Impressora, Mod_Impressora::DescricaoImpressora(false, false, false, false)));
    Impressora_Click();
}

void fImpGuia253::bGravarDef_Click()
{
    if (Qualidade->currentIndex() < 0) {
        msg::MsgBox("Indique a qualidade de impressão...", msg::OKOnly | msg::Exclamation, "Impressora");
        Qualidade->setFocus();
        return;
    }
    DefinicoesFormulario::Definicoes d;
    d.copias = int(Leitura::numeroPorTexto(Copias->text()));
    // No copies would mark the guide printed with nothing printed.
    if (d.copias < 1) {
        msg::MsgBox("Indique um número de cópias válido...", msg::OKOnly | msg::Exclamation, "Impressora");
        Copias->setFocus();
        return;
    }
    d.device = Impressora->currentIndex() < 0 ? QString() : Impressora->currentText();
    d.qualidade = Mod_Geral::ItemDataSeleccionado(Qualidade);
    d.margemEsq = numeroDaCaixa(MargemEsq);
    d.margemTop = numeroDaCaixa(MargemTop);
    DefinicoesFormulario::Gravar(Seccao, d);
}

void fImpGuia253::ActivarControlos(bool activar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Impressora, Qualidade, bConfigurar, MargemEsq, MargemTop,
                                                      Copias, bGravarDef, bCancelar, bImprimir})
        w->setEnabled(activar);
}

void fImpGuia253::bImprimir_Click()
{
    ActivarControlos(false);
    if (cClasse && cClasse->TipoGuia() == 253) {
        if (cClasse->GuiaPorGravar()) {
            // The save prints it under its own lock.
            terminar(true);
        } else if (ImprimirGuia253(cClasse->Numero())) {
            db::Transaction t(posting::ligacao());
            Mod_Data::MarcarImpressa253(cClasse->Numero());
            t.commit();
        }
    }
    ActivarControlos(true);
    aSair_ = true;
    accept();
}

bool fImpGuia253::ImprimirGuia253(const QString& numero)
{
    const auto aviso = [&](const QString& texto) {
        msg::MsgBox(texto, msg::OKOnly | msg::Exclamation, "Imprimir Guia");
        terminar(false);
        return false;
    };
    const auto g = FormularioGuia253::Ler(numero);
    if (!g)
        return aviso("A Guia não existe ou não foi ainda gravada...");
    if (g->transportador == 0)
        return aviso("A Guia não tem indicado o Transportador...");
    if (g->auriculares.isEmpty())
        return aviso("A Guia não existe ou não tem animais lançados...");
    if (g->auriculares.size() > FormularioGuia253::Caixas) {
        terminar(false);
        return false;
    }
    const DefinicoesFormulario::Definicoes d = DefinicoesFormulario::Ler(Seccao);
    const TrabalhoFormulario::Resultado r = TrabalhoFormulario::Imprimir(
        d, "Guia " + numero, QString(),
        [&](prn::Printer& p) { FormularioGuia253::Desenhar(p, *g, d.margemEsq, d.margemTop); });
    r.mostrar();
    QApplication::processEvents();
    terminar(r.impresso);
    return r.impresso;
}

void fImpGuia253::bCancelar_Click()
{
    terminar(false);
    aSair_ = true;
    QDialog::reject();
}

void fImpGuia253::reject()
{
    // Esc is "Cancelar".
    if (bCancelar->isEnabled())
        bCancelar_Click();
}

void fImpGuia253::closeEvent(QCloseEvent* event)
{
    if (!aSair_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void fImpGuia253::terminar(bool sucesso)
{
    emit Terminado(sucesso);
    if (cClasse)
        cClasse->Terminado(sucesso);
}

bool fImpGuia253::eventFilter(QObject* objecto, QEvent* evento)
{
    auto* caixa = qobject_cast<QLineEdit*>(objecto);
    if (caixa && evento->type() == QEvent::FocusIn) {
        caixa->setText(QLocale().toString(numeroDaCaixa(caixa), 'g', 15));
        Mod_Geral::SeleccionarTexto(caixa);
    } else if (caixa && evento->type() == QEvent::FocusOut) {
        caixa->setText(DefinicoesFormulario::FormatarMargem(numeroDaCaixa(caixa)));
    }
    return QDialog::eventFilter(objecto, evento);
}

/*
 * A modal window that shows a Mod.253 guide and prints it with the set-up stored under
 * PrnGuias253. The guide comes from the unsaved data held by clsImprimirGuia, or from the database
 * by number. For an unsaved guide, Imprimir only confirms and leaves the printing to the save. For
 * a saved guide it prints and marks the guide printed inside a transaction. terminar reports each
 * outcome both as a signal and to cClasse.
 */
#include "documents/guideprint/fImpGuia253.h"

#include "core/DateText.h"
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
#include "platform/db/Transaction.h"
#include "platform/msg/MsgBox.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shared by the printer frame (criarQuadro) and ImprimirGuia253, so the job reads exactly the
// set-up the frame stores.
const QString Seccao = QStringLiteral("PrnGuias253");

// For example, 12 and "Nome" give "12 - Nome".
QString numeroComNome(qint32 numero, const QString& nome)
{
    return QString::number(numero) + " - " + nome;
}

}  // namespace

fImpGuia253::fImpGuia253(QWidget* parent)
    : JanelaImpressaoGuia(QStringLiteral("fImpGuia253"), QStringLiteral("Impressão de Guia Mod.253/DGV"), parent)
{
    criarControlos();
    LugarJanela::Restaurar(this);
}

fImpGuia253::~fImpGuia253() = default;

void fImpGuia253::criarControlos()
{
    auto* guia = ui::named<QGroupBox>(this, "Frame1", QStringLiteral("Guia a Emitir:"));
    auto* g = new QGridLayout(guia);
    // These texts stay in place until showEvent fills them; they remain when no guide is found.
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

    // These create Frame2, bImprimir and bCancelar, which the layout below uses.
    criarQuadro(Seccao);
    criarBotoes();
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(bImprimir);
    botoes->addWidget(bCancelar);
    botoes->addStretch();
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(Frame2, 1);
    baixo->addLayout(botoes);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(guia);
    tudo->addLayout(baixo);
}

void fImpGuia253::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The guide is filled only on the first show.
    if (!primeiraActivacao_)
        return;
    primeiraActivacao_ = false;
    // A window opened for another model shows an empty type.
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
        // An outgoing guide to a client (Sentido 1, SaiPara 1) shows the client, not the
        // destination owner.
        const bool cliente = d.Sentido == 1 && d.SaiPara == 1;
        const FormularioGuia253::Guia g = FormularioGuia253::DeDados(d);
        mostrar(g, d.OrigemProp, cliente ? d.SaiCliente : d.DestinoProp, d.DestinoExp);
        Numero->setText(numero.toUpper());
        return;
    }
    // Owner and destination numbers come from Guias253, the rest from FormularioGuia253::Ler; if
    // either is missing, the window is left as it was.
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
    DtEmissao->setText(DateText::shortDate(g.dtSaida));
    // pais 0 to 2 picks a name; any other value gives empty text.
    Pais->setText(QStringList{"Portugal", "País Comunitário", "País Terceiro"}.value(g.pais));
    Sentido->setText(g.sentido == 0 ? QStringLiteral("Entrada") : QStringLiteral("Saída"));
    // "Para:" and its box show only for outgoing guides.
    Label1_7->setVisible(g.sentido != 0);
    SaiPara->setVisible(g.sentido != 0);
    // Entry: the origin is a supplier, and the destination is an owner with the mark passed in.
    if (g.sentido == 0) {
        Origem->setText(numeroComNome(origem, Mod_Data::NomeDoFornecedor(origem)));
        OrigemMarca->setText(Mod_Data::MarcaDoFornecedor(origem));
        Destino->setText(numeroComNome(destino, Mod_Data::NomeDoProprietario(destino)));
        DestinoMarca->setText(destinoMarca);
        return;
    }
    // An outgoing saiPara outside 0 to 2 shows "<indeterminado>" and clears both marks.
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
    // A slaughterhouse destination uses g.matadouro; the other two use g.destino.
    if (g.saiPara == 0) {
        Destino->setText(g.matadouro->marca + " - " + g.matadouro->nome);
        DestinoMarca->clear();
    } else {
        Destino->setText(numeroComNome(destino, g.destino->nome));
        DestinoMarca->setText(g.destino->marca);
    }
}

void fImpGuia253::bImprimir_Click()
{
    // Controls stay off through the whole print and are turned back on before the window closes.
    ActivarControlos(false);
    if (cClasse && cClasse->TipoGuia() == 253) {
        // Unsaved guide: success is only confirmed here, and the save prints it under its own
        // lock.
        if (cClasse->GuiaPorGravar()) {
            // The save prints it under its own lock.
            terminar(true);
        } else if (ImprimirGuia253(cClasse->Numero())) {
            // The guide is marked printed only when the print succeeded. For another model no
            // Terminado is raised, so Executar's falhou_ stays false.
            db::Transaction t(posting::ligacao());
            Mod_Data::MarcarImpressa253(cClasse->Numero());
            t.commit();
        }
    }
    ActivarControlos(true);
    sair(true);
}

bool fImpGuia253::ImprimirGuia253(const QString& numero)
{
    // Shows the message, reports failure and returns false, so each check can return it directly.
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
    // More tags than FormularioGuia253::Caixas fails without a message.
    if (g->auriculares.size() > FormularioGuia253::Caixas) {
        terminar(false);
        return false;
    }
    // The set-up is read at print time, so only what "Gravar Definições" stored applies.
    const DefinicoesFormulario::Definicoes d = DefinicoesFormulario::Ler(Seccao);
    const TrabalhoFormulario::Resultado r = TrabalhoFormulario::Imprimir(
        d, "Guia " + numero, QString(),
        [&](prn::Printer& p) { FormularioGuia253::Desenhar(p, *g, d.margemEsq, d.margemTop); });
    r.mostrar();
    QApplication::processEvents();
    // Reports r.impresso, so a preview or an error counts as not printed.
    terminar(r.impresso);
    return r.impresso;
}

void fImpGuia253::bCancelar_Click()
{
    // Cancel reports failure before closing.
    terminar(false);
    sair(false);
}

void fImpGuia253::terminar(bool sucesso)
{
    // Reaches both any connected listener and cClasse, whose Terminado sets falhou_.
    emit Terminado(sucesso);
    if (cClasse)
        cClasse->Terminado(sucesso);
}

/*
 * Builds the shared window of the partner movement analyses. It lays out a frame of locked partner
 * fields from the description, two exit-date pickers with the list button, and a grouping grid.
 * Preencher prepares the grid's columns and has the subclass show the partner. Listar either
 * returns to the choice of dates or runs the subclass's query over the date range and has the
 * subclass write each record as a row, then EstadoListagem switches the controls. Printing reads
 * the grid as grouped, and the menu helpers act only on data rows, finding cells by column key.
 */
#include "listings/movements/JanelaMovimentos.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "controls/printouts/clsImprimirGrelhaGrupos.h"
#include "core/DateText.h"
#include "data/lookups/Relogio.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "core/ProgramState.h"
#include "ui/CursorOcupado.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "listings/comum/FichasListagem.h"
#include "masters/animals/JanelasAnimal.h"
#include "ui/SeletorData.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ui::named;

namespace {

// The two captions of bListar; EstadoListagem swaps between them, so the caption always shows
// which press comes next.
const QString listar = QStringLiteral("&Listar Dados >>");
const QString outraListagem = QStringLiteral("<< &Outra Listagem");

// Locked, borderless, in the highlight colour on the 3-D light one.
QLineEdit* campoParceiro(QWidget* pai, const char* nome, bool negrito, bool direita)
{
    auto* campo = named<QLineEdit>(pai, nome);
    campo->setReadOnly(true);
    campo->setFrame(false);
    // The fields only display the partner, so they take no focus and are skipped when tabbing.
    campo->setFocusPolicy(Qt::NoFocus);
    QPalette p = campo->palette();
    // The colours come from the field's own palette, so the background is the style's Light colour
    // and the text its Highlight colour.
    p.setColor(QPalette::Base, p.color(QPalette::Light));
    p.setColor(QPalette::Text, p.color(QPalette::Highlight));
    campo->setPalette(p);
    if (negrito) {
        QFont f = campo->font();
        f.setBold(true);
        campo->setFont(f);
    }
    if (direita)
        campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return campo;
}

}  // namespace

// The description is kept in descricao_, because PrepararGrelha and printing read its columns and
// print title long after construction.
JanelaMovimentos::JanelaMovimentos(QWidget* parent, const Descricao& descricao, prn::Printer& impressora)
    : JanelaListagem(parent, descricao.janela, descricao.titulo, QSize(6690, 5325), impressora),
      descricao_(descricao)
{
    frParceiro = new QGroupBox(descricao.moldura, this);
    auto* grelhaCampos = new QGridLayout(frParceiro);
    int colunaLinha[2] = {0, 0};
    for (const CampoParceiro& c : descricao.campos) {
        QLineEdit* campo = campoParceiro(frParceiro, c.nome, c.negrito, c.direita);
        // Fields are keyed by their Latin-1 name, which Campo, EscreverCampo and TextoCampo look
        // up; a repeated name replaces the earlier entry.
        campos_.insert(QString::fromLatin1(c.nome), campo);
        int& coluna = colunaLinha[c.linha];
        grelhaCampos->addWidget(new QLabel(c.rotulo, frParceiro), c.linha, coluna++);
        // The second line's one field runs the frame's width.
        grelhaCampos->addWidget(campo, c.linha, coluna++, 1, c.linha == 1 ? 5 : 1);
    }

    auto* frDatas = new QGroupBox(QStringLiteral("Movimentos com Data de Saída:"), this);
    // The default range runs from the first day of the current month to today.
    const QDate hoje = Relogio::Hoje();
    DtSaidaInf = ui::SeletorData(frDatas, "DtSaidaInf", QDate(hoje.year(), hoje.month(), 1));
    DtSaidaSup = ui::SeletorData(frDatas, "DtSaidaSup", hoje);
    bListar = named<QPushButton>(frDatas, "bListar", listar);
    bListar->setAutoDefault(false);
    Mod_Geral::FormatarBotaoPlano(bListar);
    auto* linhaDatas = new QHBoxLayout(frDatas);
    linhaDatas->addWidget(new QLabel(QStringLiteral("Desde:"), frDatas));
    linhaDatas->addWidget(DtSaidaInf);
    linhaDatas->addWidget(new QLabel(QStringLiteral("até"), frDatas));
    linhaDatas->addWidget(DtSaidaSup);
    linhaDatas->addWidget(bListar);
    linhaDatas->addStretch();

    Corpo()->addWidget(frParceiro);
    Corpo()->addWidget(frDatas);
    Grelha = new GrelhaGrupos;
    Hospedar(Grelha);
    bImprimir = Botao("bImprimir", QStringLiteral("&Imprimir Listagem"));
    // Printing stays off until a listing succeeds; EstadoListagem(true) turns it on.
    bImprimir->setEnabled(false);
    for (QWidget* c : {static_cast<QWidget*>(DtSaidaInf), static_cast<QWidget*>(DtSaidaSup),
                       static_cast<QWidget*>(bListar)})
        Comando(c);
    connect(bListar, &QPushButton::clicked, this, &JanelaMovimentos::Listar);
    connect(bImprimir, &QPushButton::clicked, this, &JanelaMovimentos::ImprimirListagem);
}

void JanelaMovimentos::Preencher()
{
    // The columns are prepared before the subclass fills the partner frame.
    PrepararGrelha();
    MostrarParceiro();
}

void JanelaMovimentos::PrepararGrelha()
{
    listagens::PrepararColunas(*Linhas(), descricao_.colunas, listagens::Larguras::Legenda);
}

// This is the one place that keeps listado_ and the controls in step. Listed means the pickers are
// off, printing is on and the button shows "<< &Outra Listagem"; not listed is the reverse.
void JanelaMovimentos::EstadoListagem(bool listado)
{
    listado_ = listado;
    DtSaidaInf->setEnabled(!listado);
    DtSaidaSup->setEnabled(!listado);
    bImprimir->setEnabled(listado);
    bListar->setText(listado ? outraListagem : listar);
}

void JanelaMovimentos::Listar()
{
    // A press while the window is busy is ignored.
    if (Ocupada())
        return;
    // A second press drops the grouping, rebuilds the columns and returns to the choice of dates,
    // with 0 passed to MostrarRegistos.
    if (listado_) {
        Grelha->setGrupos(0);
        PrepararGrelha();
        EstadoListagem(false);
        MostrarRegistos(0);
        return;
    }
    // Each new query starts from ungrouped, freshly prepared columns.
    Grelha->setGrupos(0);
    PrepararGrelha();
    const listagens::IntervaloDias dias(DtSaidaInf->date(), DtSaidaSup->date());
    try {
        // The busy cursor lives only inside the lambda, so it covers only the opening of the
        // recordset.
        db::Recordset sn = [&] {
            const CursorOcupado cursor;
            return Consulta(dias).Abrir(Arranque::DBase());
        }();
        // colunas and r are built once and captured by reference. The callback ignores its
        // recordset argument and reads r, which is built on sn, making one LinhaNova per record.
        listagens::ColunasDaGrelha colunas(*Linhas());
        const listagens::CamposDaLinha r(sn);
        PreencherDe(sn, [this, &colunas, &r](const db::Recordset&) {
            listagens::LinhaNova linha(colunas);
            EscreverLinha(linha, r);
        });
    } catch (const db::Error& erro) {
        MostrarErro(erro);
        return;
    }
    EstadoListagem(true);
}

void JanelaMovimentos::ImprimirListagem()
{
    // Printing needs a finished listing and an idle window.
    if (!listado_ || Ocupada())
        return;
    // The observation gives the partner line from ObsParceiro, then a second line with both picker
    // dates in short form.
    const QString obs = ObsParceiro() + QStringLiteral("\r\nDatas de Saída: desde ") + DateText::shortDate(DtSaidaInf->date())
                        + QStringLiteral(" até ") + DateText::shortDate(DtSaidaSup->date()) + u'.';
    Imprimir([this, &obs] {
        clsImprimirGrelhaGrupos cListagem(impressoraDaListagem());
        cListagem.setTitulo(descricao_.tituloImpressao);
        cListagem.setGrelhaGrupos(Grelha);
        cListagem.setImprimirLinhas(false);
        cListagem.setObs(obs);
        connect(&cListagem, &clsImprimirGrelhaGrupos::Progresso, this,
                [this](double percentagem, long) { Percentagem(percentagem); });
        cListagem.Executar();
    });
}

void JanelaMovimentos::ItemLinha(const char* nome, const QString& texto, const std::function<void(int row)>& accao)
{
    ItemMenu(nome, texto, [this, accao] {
        const FlexGrid* f = Linhas();
        const int row = f->Row();
        // Header rows, rows outside the grid and group subtotal rows do nothing. With FixedRows 1
        // and Rows 5, only rows 1 to 4 reach the action.
        if (row < f->FixedRows() || row >= f->Rows() || f->IsSubtotal(row))
            return;
        accao(row);
    });
}

void JanelaMovimentos::ItensAnimalGuia()
{
    ItemLinha("mnu_Animal", QStringLiteral("Ficha de Animal"), [this](int row) {
        FichasListagem::NoAnimal(FichasListagem::AbrirAnimal, Celula(row, QStringLiteral("Auricular")), this);
    });
    ItemLinha("mnu_Guia", QStringLiteral("Guia de Movimentação"), [this](int row) {
        const QString guia = Celula(row, QStringLiteral("Guia"));
        // A row with an empty "Guia" cell opens no guide.
        if (!guia.isEmpty())
            JanelasAnimal::EditarGuia(253, guia, this);
    });
}

void JanelaMovimentos::ItensProprietario(const QString& chaveProp, const QString& chaveExp)
{
    ItemLinha("mnu_Proprietario", QStringLiteral("Ficha de Proprietário"), [this, chaveProp](int row) {
        // The cell shows the owner's name and keeps the number as data. Missing or non-numeric
        // data reads as 0, and a number of 0 or less opens nothing.
        const qint32 proprietario = DadoNumero(row, chaveProp);
        if (proprietario > 0)
            JanelasAnimal::AbrirProprietario(proprietario, this);
    });
    ItemLinha("mnu_Exploracao", QStringLiteral("Ficha de Exploração"), [this, chaveProp, chaveExp](int row) {
        const qint32 proprietario = DadoNumero(row, chaveProp);
        const QString exploracao = Celula(row, chaveExp);
        // The holding needs both a positive owner number and a non-empty mark.
        if (proprietario > 0 && !exploracao.isEmpty())
            JanelasAnimal::AbrirExploracao(proprietario, exploracao, this);
    });
}

QString JanelaMovimentos::Celula(int row, const QString& chave) const
{
    return listagens::Celula(*Linhas(), row, chave);
}

qint32 JanelaMovimentos::DadoNumero(int row, const QString& chave) const
{
    // QVariant::toInt gives 0 when the cell has no data or the data is not numeric.
    return listagens::DadoCelula(*Linhas(), row, chave).toInt();
}

QString JanelaMovimentos::TextoCampo(const QString& nome) const
{
    // An unknown name gives an empty string; the slaughterhouse frame, for example, has no
    // "Numero" field.
    const QLineEdit* campo = Campo(nome);
    return campo ? campo->text() : QString();
}

QList<JanelaMovimentos::CampoParceiro> JanelaMovimentos::CamposNumerado(const char* extra, const QString& rotuloExtra)
{
    return {{"Numero", QStringLiteral("Número:"), 0, false, true},
            {"Contribuinte", QStringLiteral("Contribuinte:")},
            {extra, rotuloExtra, 0, true},
            {"Nome", QStringLiteral("Nome:"), 1}};
}

QString JanelaMovimentos::ObsNumerado(const QString& parceiro, const QString& extra) const
{
    // With parceiro "Cliente: ", number 12, name N and mark M, this gives "Cliente: 12 - N [M]".
    return parceiro + TextoCampo("Numero") + QStringLiteral(" - ") + TextoCampo("Nome") + QStringLiteral(" [")
           + TextoCampo(extra) + u']';
}

void JanelaMovimentos::EscreverCampo(const QString& nome, const QString& texto)
{
    // Names not in the frame are ignored silently.
    if (QLineEdit* campo = Campo(nome))
        campo->setText(texto);
}

listagens::ConsultaListagem JanelaMovimentos::ConsultaGuias(const QString& campos)
{
    // The LEFT JOIN keeps guides without lines, and ordering by guide then line keeps each guide's
    // animals together.
    listagens::ConsultaListagem c(QStringLiteral("Guias253 AS G LEFT JOIN Guias253L AS L ON G.Numero = L.Numero"));
    c.Campos(campos);
    c.Ordem(QStringLiteral("G.Numero, L.Linha"));
    return c;
}

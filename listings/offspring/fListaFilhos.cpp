/*
 * Builds the offspring window of one animal: read-only header boxes for the animal, a status-bar
 * panel with the mean interval between calvings, a grid of calves, and buttons for choosing
 * columns and printing. Preencher prepares the columns, fills the header through Mod_Data lookups
 * keyed by the tag in Auricular, and fills the grid from Descendencia::Ler. The column dialog
 * edits the same grid directly, and done writes the hidden columns to the user's settings.
 * Auricular must hold the tag before the window fills, because every lookup reads it.
 */
#include "listings/offspring/fListaFilhos.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaListagem.h"
#include "controls/listings/CaixaCabecalho.h"
#include "controls/listings/ColunasListagem.h"
#include "controls/printouts/ExecucaoListagem.h"
#include "controls/printouts/clsImprimirFlexGrid.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "listings/offspring/Descendencia.h"
#include "listings/offspring/fListaFilhosC.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

using ui::named;

namespace {

using listagens::Coluna;

// Only an exact "F" counts as a dam. Intervalo gets !mae as its fifth value, which sets that value
// for a sire or any other sex. The last column is headed after the other parent: "SIA Pai" for a
// dam and "SIA Mãe" otherwise.
QList<Coluna> colunasFilhos(const QString& sexo)
{
    const bool mae = sexo == QStringLiteral("F");
    return {
        {"DtParto", "Data de Parto", true, grid::AlinhaCentro},
        {"Intervalo", "Intervalo", false, grid::AlinhaDireita, !mae},
        {"Vitelo", "Cria", false, grid::AlinhaEsquerda},
        {"NumCasa", "N.Casa", false, grid::AlinhaEsquerda},
        {"Sexo", "Sexo", false, grid::AlinhaEsquerda},
        {"Raca", QStringLiteral("Raça"), false, grid::AlinhaEsquerda},
        {"Sigla", "Sigla/Tatuagem", false, grid::AlinhaEsquerda},
        {"Proprietario", QStringLiteral("Proprietário Actual"), false, grid::AlinhaEsquerda},
        {"Exploracao", QStringLiteral("Exploração Actual"), false, grid::AlinhaEsquerda},
        {"Guia", "Guia Nasc.", false, grid::AlinhaEsquerda},
        {"Conjuge", mae ? QStringLiteral("SIA Pai") : QStringLiteral("SIA Mãe"), false, grid::AlinhaEsquerda},
    };
}

// Shown until a fill with at least two calves replaces it.
const QString intervaloInicial = QStringLiteral("Intervalo Médio entre Partos: 0 dias ");

// The animal's own boxes, read-only on white.
QLineEdit* caixaFilhos(QWidget* pai, const char* nome)
{
    // No focus policy, so tabbing passes over these boxes.
    auto* caixa = named<QLineEdit>(pai, nome);
    caixa->setReadOnly(true);
    caixa->setFocusPolicy(Qt::NoFocus);
    return caixa;
}

QString sexoTexto(const QString& sexo)
{
    // Case-insensitive. Any value other than "F", including an empty one, reads as "Macho".
    return sexo.toUpper() == QStringLiteral("F") ? QStringLiteral("Fêmea") : QStringLiteral("Macho");
}

}  // namespace

fListaFilhos::fListaFilhos(QWidget* parent, prn::Printer& impressora)
    : JanelaListagem(parent, "fListaFilhos", QStringLiteral("Listagem de Descendência"), QSize(7245, 4500),
                     impressora)
{
    // Only the tag and house-number boxes sit in the top row; the other animal fields go in the
    // group box below.
    Auricular = caixaFilhos(this, "Auricular");
    NumCasa = caixaFilhos(this, "NumCasa");
    auto* topo = new QGridLayout;
    topo->addWidget(new QLabel(QStringLiteral("Marca Auricular:"), this), 0, 0);
    topo->addWidget(Auricular, 0, 1);
    topo->addWidget(new QLabel(QStringLiteral("Numero de Casa:"), this), 0, 2);
    topo->addWidget(NumCasa, 0, 3);
    Corpo()->addLayout(topo);

    auto* frame = new QGroupBox(QStringLiteral("Dados do Animal:"), this);
    Sexo = listagens::CaixaCabecalho(frame, "Sexo");
    DtNascimento = listagens::CaixaCabecalho(frame, "DtNascimento");
    Sigla = listagens::CaixaCabecalho(frame, "Sigla");
    Proprietario = listagens::CaixaCabecalho(frame, "Proprietario");
    ProprietarioDes = listagens::CaixaCabecalho(frame, "ProprietarioDes");
    Exploracao = listagens::CaixaCabecalho(frame, "Exploracao");
    ExploracaoDes = listagens::CaixaCabecalho(frame, "ExploracaoDes");
    auto* g = new QGridLayout(frame);
    g->addWidget(new QLabel(QStringLiteral("Sexo:"), frame), 0, 0);
    g->addWidget(Sexo, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Dt.Nascimento:"), frame), 0, 2);
    g->addWidget(DtNascimento, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Sigla/Tatuagem:"), frame), 0, 4);
    g->addWidget(Sigla, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Proprietário:"), frame), 1, 0);
    g->addWidget(Proprietario, 1, 1);
    g->addWidget(ProprietarioDes, 1, 2, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Exploração:"), frame), 2, 0);
    g->addWidget(Exploracao, 2, 1);
    g->addWidget(ExploracaoDes, 2, 2, 1, 4);
    Corpo()->addWidget(frame);

    // Inserted at index 1, so it sits after the status bar's first widget.
    intervalo = Mod_Geral::PainelEstado(Estado, "intervalo", intervaloInicial);
    Estado->insertWidget(1, intervalo);

    Grelha = new GrelhaListagem;
    Hospedar(Grelha, Grelha->FlexGrid());
    bColunas = Botao("bColunas", QStringLiteral("Colunas"));
    bListagem = Botao("bListagem", QStringLiteral("&Listagem"));
    connect(bColunas, &QPushButton::clicked, this, &fListaFilhos::Colunas);
    connect(bListagem, &QPushButton::clicked, this, &fListaFilhos::Listagem);
}

void fListaFilhos::Preencher()
{
    // The columns are first prepared as for a dam. PreencherGrelha then prepares them again with
    // the animal's real sex.
    PrepararGrelha(QStringLiteral("F"));
    PreencherCabecalho();
    PreencherGrelha(Auricular->text());
}

void fListaFilhos::PrepararGrelha(const QString& sexo)
{
    listagens::PrepararColunas(*Linhas(), colunasFilhos(sexo), listagens::Larguras::Conteudo, true);
}

void fListaFilhos::PreencherCabecalho()
{
    const QString auricular = Auricular->text();
    // Each field comes from its own lookup on the same tag.
    NumCasa->setText(Mod_Data::NumCasaDoAnimal(auricular));
    Sexo->setText(sexoTexto(Mod_Data::SexoDoAnimal(auricular)));
    DtNascimento->setText(DateText::shortDate(Mod_Data::DtNascimentoDoAnimal(auricular)));
    Sigla->setText(Mod_Data::SiglaDoAnimal(auricular));
    const qint32 proprietario = Mod_Data::ProprietarioDoAnimal(auricular);
    Proprietario->setText(QString::number(proprietario));
    ProprietarioDes->setText(Mod_Data::NomeDoProprietario(proprietario));
    const QString exploracao = Mod_Data::ExploracaoDoAnimal(auricular);
    Exploracao->setText(exploracao);
    // The holding's name needs both the owner and the holding code, because a holding is
    // identified by its owner together with its code.
    ExploracaoDes->setText(Mod_Data::DesignacaoDaExploracao(proprietario, exploracao));
}

void fListaFilhos::PreencherGrelha(const QString& auricular)
{
    // The sex is tested here against "F" case-sensitively, unlike sexoTexto. It decides the column
    // set and whether Ler looks for the tag as dam or as sire.
    const QString sexo = Mod_Data::SexoDoAnimal(auricular);
    PrepararGrelha(sexo);
    const QList<Descendencia::Filho> filhos = Descendencia::Ler(auricular, sexo == QStringLiteral("F"));
    FlexGrid& f = *Linhas();
    listagens::ColunasDaGrelha colunas(f);
    // PreencherDe calls the lambda once per index. Each row is built by chained LinhaNova calls,
    // each one taking a column key and a value.
    PreencherDe(int(filhos.size()), [&colunas, &filhos](int i) {
        const Descendencia::Filho& filho = filhos[i];
        listagens::LinhaNova linha(colunas);
        // An undated calf gets an empty cell instead of an invalid date. Breed and owner show as
        // name plus code in brackets, so a missing breed gives " [0]".
        linha("DtParto", filho.dtParto.isValid() ? QVariant(filho.dtParto) : QVariant())(
            "Intervalo", filho.intervalo)("Vitelo", filho.vitelo)("NumCasa", filho.numCasa)(
            "Sexo", sexoTexto(filho.sexo))("Raca", filho.racaDes + QStringLiteral(" [")
                                                     + QString::number(filho.raca) + u']')(
            "Sigla", filho.sigla)("Proprietario", filho.proprietarioNome + QStringLiteral(" [")
                                                      + QString::number(filho.proprietario) + u']')(
            "Exploracao", filho.exploracao)("Guia", filho.guia)("Conjuge", filho.conjuge);
    });
    // With fewer than two calves the label is left as it was, which on the first fill is the
    // initial "0 dias" text.
    if (filhos.size() >= 2)
        intervalo->setText(QStringLiteral("Intervalo médio entre partos: ")
                           + QString::number(Descendencia::IntervaloMedio(filhos)) + QStringLiteral(" dias "));
    // Hidden only for "M". An empty or unexpected sex leaves it visible.
    intervalo->setVisible(sexo != QStringLiteral("M"));
    listagens::AjustarAoConteudo(f);
}

void fListaFilhos::Colunas()
{
    // The dialog changes Linhas() directly, so ticks take effect in the grid at once and nothing
    // is copied back.
    fListaFilhosC escolha(this);
    escolha.Grelha = Linhas();
    escolha.exec();
}

void fListaFilhos::Listagem()
{
    // Only "M" counts as male. For anything else the print title is "Listagem de Partos" and the
    // interval line is added. Header lines are joined with CRLF.
    const bool macho = Mod_Data::SexoDoAnimal(Auricular->text()) == QStringLiteral("M");
    QString obs = QStringLiteral("Animal: ") + Auricular->text() + QStringLiteral("  Sexo: ") + Sexo->text()
                  + QStringLiteral("\r\nNum.Casa: ") + NumCasa->text() + QStringLiteral("  Sigla/Tatuagem: ")
                  + Sigla->text() + QStringLiteral("\r\nDt.Nascimento: ") + DtNascimento->text()
                  + QStringLiteral("\r\n");
    if (!macho)
        obs += intervalo->text() + QStringLiteral("\r\n");
    const QString titulo = macho ? QStringLiteral("Listagem de Descendência") : QStringLiteral("Listagem de Partos");
    Imprimir([this, &obs, &titulo] {
        clsImprimirFlexGrid cListagem(impressoraDaListagem());
        cListagem.setGrelha(Linhas());
        cListagem.setTitulo(titulo);
        cListagem.setObs1(obs);
        // Print progress is passed on through the window's Percentagem.
        connect(&cListagem, &clsImprimirFlexGrid::Percentagem, this, &fListaFilhos::Percentagem);
        cListagem.Executar(impressoraDaListagem().Orientation(), false);
    });
}

// "1" for a hidden column, "0" for a shown one, in the user's section.
void fListaFilhos::GravarColunas()
{
    const FlexGrid& f = *Linhas();
    // One key per column, "GrelhaDesc_" plus the column key, in the section named after the user.
    for (int c = 0; c < f.Cols(); ++c)
        GravarIni(Arranque::NomeUtilizador, QStringLiteral("GrelhaDesc_") + f.ColKey(c),
                  f.ColHidden(c) ? QStringLiteral("1") : QStringLiteral("0"));
}

void fListaFilhos::done(int resultado)
{
    // Closing is refused while the window is busy or a listing is printing. The columns are saved
    // only when the window really closes.
    if (Ocupada() || printouts::ListagemEmCurso())
        return;
    GravarColunas();
    JanelaListagem::done(resultado);
}

/*
 * Shows one animal's identification and every stored retention period for its ear tag across
 * owners, and prints that list. The constructor builds seven read-only boxes, two label and box
 * pairs per layout row, and a three-column grid. Preencher fills the boxes through separate
 * Mod_Data lookups of valAuricular, then loads AnimaisRetencoes with the newest year first, so
 * valAuricular must be set before it runs. Listagem prints whatever the grid holds.
 * setTeclaAuricular only ever hides the "Consultar Animal" button.
 */
#include "herd/retention/fAnimalRet.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "controls/printouts/Mod_Impressora.h"
#include "controls/printouts/clsImprimirFlexGrid.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Relogio.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Codigos.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "platform/msg/MsgBox.h"
#include "platform/db/Recordset.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

fAnimalRet::fAnimalRet(QWidget* parent, prn::Printer& impressora)
    : JanelaListagem(parent, "fAnimalRet", QStringLiteral("Consulta de Períodos de Retenção de Animais"),
                     QSize(7365, 3660), impressora)
{
    Frame1 = new QGroupBox(QStringLiteral("Dados do Animal:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* campos = new QGridLayout(Frame1);
    // caixas and destino are parallel arrays: entry i gives the object name, the label and the
    // member that receives box i, so the two must stay in the same order.
    const std::pair<const char*, const char*> caixas[] = {
        {"Auricular", "Auricular:"},          {"Raca", "Raça:"},           {"NumCasa", "Num.Casa:"},
        {"Sexo", "Sexo:"},                    {"DtNascimento", "Dt.Nascimento:"},
        {"Proprietario", "Prop. Actual:"}, {"Exploracao", "Exploração:"}};
    QLineEdit** destino[] = {&Auricular, &Raca, &NumCasa, &Sexo, &DtNascimento, &Proprietario, &Exploracao};
    for (int i = 0; i < 7; ++i) {
        auto* caixa = new QLineEdit(Frame1);
        caixa->setObjectName(QString::fromLatin1(caixas[i].first));
        caixa->setReadOnly(true);
        // Row i / 2, columns (i % 2) * 2 and the next one. For example, i = 3 (Sexo) sits in row
        // 1, columns 2 and 3, and i = 6 (Exploracao) sits alone in row 3, columns 0 and 1.
        campos->addWidget(new QLabel(QString::fromUtf8(caixas[i].second), Frame1), i / 2, (i % 2) * 2);
        campos->addWidget(caixa, i / 2, (i % 2) * 2 + 1);
        *destino[i] = caixa;
    }
    Corpo()->addWidget(Frame1);
    bAuricular = new QPushButton(QStringLiteral("Consultar Animal"), this);
    bAuricular->setObjectName(QStringLiteral("bAuricular"));
    bAuricular->setFlat(true);
    Corpo()->addWidget(bAuricular, 0, Qt::AlignLeft);
    Grelha = new GrelhaFlex;
    Grelha->setObjectName(QStringLiteral("Grelha"));
    Grelha->setModel(new FlexGrid(Grelha));
    Grelha->setOrdenarPeloCabecalho(true);
    Grelha->setColunasMoveis(true);
    Hospedar(Grelha, Grelha->flexGrid());
    bListagem = Botao("bListagem", QStringLiteral("Listagem"));
    connect(bListagem, &QPushButton::clicked, this, &fAnimalRet::Listagem);
    prepararGrelha();
}

void fAnimalRet::setTeclaAuricular(bool oferecer)
{
    // Only the stored flag changes back to true; the button stays hidden.
    tecla_ = oferecer;
    if (!oferecer)
        bAuricular->hide();
}

void fAnimalRet::prepararGrelha()
{
    FlexGrid* f = Linhas();
    f->setRedraw(false);
    // Resetting to one row leaves only the fixed header row.
    f->setRows(1);
    f->setCols(3);
    const char* const chaves[] = {"Ano", "DtRetencao", "Proprietario"};
    const char* const titulos[] = {"Ano", "Dt.Retenção", "Proprietário"};
    for (int c = 0; c < 3; ++c) {
        f->setColKey(c, QString::fromLatin1(chaves[c]));
        f->setTextMatrix(0, c, QString::fromUtf8(titulos[c]));
    }
    f->setColDataType(1, grid::TipoData);
    f->setFixedAlignment(grid::AlinhaCentro);
    f->AutoSize(0, 2);
    // Column 0 (Ano) gets the width of nine digits instead of its auto-sized width.
    f->setColWidth(0, f->LarguraTexto(QStringLiteral("123456789")));
    f->setRedraw(true);
}

void fAnimalRet::preencherCabecalho()
{
    const QString tag = valAuricular;
    Auricular->setText(tag);
    Raca->setText(Mod_Data::DesignacaoRaca(Mod_Data::RacaDoAnimal(tag)));
    NumCasa->setText(Mod_Data::NumCasaDoAnimal(tag));
    // Any stored sex other than "F" (in either case), including an empty one, is shown as "Macho".
    Sexo->setText(Mod_Data::SexoDoAnimal(tag).toUpper() == QLatin1String("F") ? QStringLiteral("Fêmea")
                                                                             : QStringLiteral("Macho"));
    DtNascimento->setText(DateText::shortDate(Mod_Data::DtNascimentoDoAnimal(tag)));
    const qint32 n = Mod_Data::ProprietarioDoAnimal(tag);
    // Shown as "[number] name".
    Proprietario->setText("[" + QString::number(n) + "] " + Mod_Data::NomeDoProprietario(n));
    Exploracao->setText(Mod_Data::ExploracaoDoAnimal(tag));
}

void fAnimalRet::Preencher()
{
    preencherCabecalho();
    // The query filters only by ear tag, so periods stored under any owner appear. The LEFT JOIN
    // gives an empty name for an owner number missing from Proprietarios, and the name is read
    // through the alias Proprietario1.
    db::Recordset sn = db::Recordset::openSnapshot(
        Arranque::DBase(),
        "SELECT AnimaisRetencoes.Ano, AnimaisRetencoes.DtRetencao, Proprietarios.Nome AS Proprietario1 "
        "FROM AnimaisRetencoes LEFT JOIN Proprietarios ON AnimaisRetencoes.Proprietario = Proprietarios.Numero "
        "WHERE AnimaisRetencoes.Auricular = ? ORDER BY AnimaisRetencoes.Ano DESC",
        {valAuricular});
    FlexGrid* f = Linhas();
    PreencherDe(sn, [f](const db::Recordset& r) {
        const QDate fim = Leitura::data(r.value("DtRetencao"));
        // An unreadable end date leaves the Dt.Retenção cell empty rather than holding an invalid
        // date.
        f->AddItem({Leitura::textoTestado(r.value("Ano")), fim.isValid() ? QVariant(fim) : QVariant(),
                    Leitura::textoTestado(r.value("Proprietario1"))});
    });
}

void fAnimalRet::Listagem()
{
    if (!Mod_Impressora::ExisteImpressora(false, impressoraDaListagem()))
        return;
    // A grid with only its header row has nothing to print, so the method beeps instead.
    if (Linhas()->Rows() <= Linhas()->FixedRows()) {
        msg::Beep();
        return;
    }
    clsImprimirFlexGrid cListagem(impressoraDaListagem());
    cListagem.setGrelha(Linhas());
    cListagem.setDataImpressao(Relogio::Hoje());
    cListagem.setObs1(QString());
    cListagem.setOrdenacao(QString());
    // The ear tag is upper-cased in the title only.
    cListagem.setTitulo("Listagem de Retenções do Animal " + valAuricular.toUpper());
    cListagem.Executar(impressoraDaListagem().Orientation(), false);
}

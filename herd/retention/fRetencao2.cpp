/*
 * Lists one owner's retention periods of every year. Preencher rebuilds the grid's header and
 * writes the owner's number, name and taxpayer number into the read-only boxes above it. It then
 * adds one row per stored period, joined with the animal's birth date, house number and situation
 * name. Listagem prints the grid as it stands, groups included, with the owner in the observation
 * line and the progress passed to Percentagem.
 */
#include "herd/retention/fRetencao2.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "controls/printouts/clsImprimirGrelhaGrupos.h"
#include "core/ProgramState.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Relogio.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "platform/db/Recordset.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A read-only, frameless header box on a light grey background, its text drawn in the palette's
// highlight colour so it reads as a value, not an input.
QLineEdit* caixaCabecalho(QWidget* pai, const char* nome, Qt::Alignment alinhamento)
{
    auto* c = new QLineEdit(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setReadOnly(true);
    c->setFrame(false);
    c->setAlignment(alinhamento);
    QPalette p = c->palette();
    p.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    p.setColor(QPalette::Text, p.color(QPalette::Highlight));
    c->setPalette(p);
    return c;
}

// A missing or unreadable date gives an empty cell instead of an invalid QDate.
QVariant dataRetencao(const QVariant& valor)
{
    const QDate dia = Leitura::data(valor);
    return dia.isValid() ? QVariant(dia) : QVariant();
}

}  // namespace

fRetencao2::fRetencao2(QWidget* parent, prn::Printer& impressora)
    : JanelaListagem(parent, "fRetencao2", QStringLiteral("Períodos de Retenção do Proprietário"), QSize(6000, 4000),
                     impressora)
{
    PropNumero = caixaCabecalho(this, "PropNumero", Qt::AlignRight);
    PropNome = caixaCabecalho(this, "PropNome", Qt::AlignLeft);
    PropContribuinte = caixaCabecalho(this, "PropContribuinte", Qt::AlignLeft);
    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(new QLabel(QStringLiteral("Proprietário:"), this));
    cabecalho->addWidget(PropNumero);
    cabecalho->addWidget(PropNome, 1);
    cabecalho->addWidget(PropContribuinte);
    Corpo()->addLayout(cabecalho);
    Corpo()->addWidget(new QLabel(QStringLiteral("Períodos de Retenção Registados:"), this));
    Grelha = new GrelhaGrupos;
    Grelha->setObjectName(QStringLiteral("Grelha"));
    Hospedar(Grelha);
    bListagem = Botao("bListagem", QStringLiteral("&Listagem"));
    connect(bListagem, &QPushButton::clicked, this, &fRetencao2::Listagem);
    prepararGrelha();
}

void fRetencao2::prepararGrelha()
{
    // Keys and titles are parallel: index c of each names the same column, so both must keep eight
    // entries in the same order.
    static const char* const chaves[] = {"Ano", "Auricular", "Sexo", "DtInicio", "DtFinal", "DtNascimento",
                                         "NumCasa", "Situacao"};
    static const char* const titulos[] = {"Ano",     "Auricular",     "Sexo",     "Dt.Início",
                                          "Dt.Final", "Dt.Nascimento", "Num.Casa", "Situação"};
    FlexGrid* f = Linhas();
    f->setRows(1);
    f->setCols(8);
    for (int c = 0; c < 8; ++c) {
        f->setColKey(c, QString::fromLatin1(chaves[c]));
        f->setTextMatrix(0, c, QString::fromUtf8(titulos[c]));
    }
    // The three date columns, DtInicio, DtFinal and DtNascimento, are typed as dates.
    for (int c = 3; c <= 5; ++c)
        f->setColDataType(c, grid::TipoData);
    f->setColAlignment(6, grid::AlinhaEsquerda);
    f->setFixedAlignment(grid::AlinhaCentro);
}

void fRetencao2::Preencher()
{
    // The header is rebuilt on each fill, which also drops the rows of an earlier fill; an owner
    // of 0 or less stops here with only the header.
    prepararGrelha();
    if (nProprietario <= 0)
        return;
    PropNumero->setText(QString::number(nProprietario));
    PropNome->setText(Mod_Data::NomeDoProprietario(nProprietario));
    PropContribuinte->setText(Mod_Data::ContribuinteDoProprietario(nProprietario));
    // The left joins keep a period whose animal or situation is not on record; its birth date,
    // house number and situation then come back null.
    db::Recordset sn = db::Recordset::openSnapshot(
        Arranque::DBase(),
        "SELECT AnimaisRetencoes.*, Animais.DtNascimento, Animais.NumCasa, Animais.Situacao, "
        "TbSituacoes.Designacao AS Situacao1 "
        "FROM AnimaisRetencoes LEFT JOIN Animais ON AnimaisRetencoes.Auricular = Animais.Auricular "
        "LEFT JOIN TbSituacoes ON Animais.Situacao = TbSituacoes.Codigo "
        "WHERE AnimaisRetencoes.Proprietario = ? ORDER BY Ano, Inicio, AnimaisRetencoes.Auricular",
        {nProprietario});
    FlexGrid* f = Linhas();
    PreencherDe(sn, [f](const db::Recordset& r) {
        // The year is padded to four digits, so 24 shows as 0024; Sexo "F" shows Fêmea and any
        // other value, empty included, Macho.
        f->AddItem({QStringLiteral("%1").arg(Leitura::numeroGuardado(r.value("Ano")), 4, 10, QChar(u'0')),
                    Leitura::textoTestado(r.value("Auricular")),
                    r.value("Sexo").toString() == QLatin1String("F") ? QStringLiteral("Fêmea") : QStringLiteral("Macho"),
                    dataRetencao(r.value("Inicio")), dataRetencao(r.value("DtRetencao")),
                    dataRetencao(r.value("DtNascimento")), Leitura::textoTestado(r.value("NumCasa")),
                    Leitura::textoTestado(r.value("Situacao1"))});
    });
}

void fRetencao2::Listagem()
{
    Imprimir([this] {
        // Printed inside Imprimir's callback from Grelha as it stands; for owner 12 the
        // observation line reads "Proprietário: [12]" then the name.
        clsImprimirGrelhaGrupos cListagem(impressoraDaListagem());
        cListagem.setGrelhaGrupos(Grelha);
        cListagem.setDataImpressao(Relogio::Hoje());
        cListagem.setTitulo(QStringLiteral("Animais com Perídos de Retenção"));
        cListagem.setObs("Proprietário: [" + PropNumero->text() + "] " + PropNome->text());
        connect(&cListagem, &clsImprimirGrelhaGrupos::Progresso, this,
                [this](double percentagem, long) { Percentagem(percentagem); });
        cListagem.Executar();
    });
}

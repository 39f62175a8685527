/*
 * Result window for the herd at a date. It fills a heading from the values the selection window
 * set, loads the temporary table in ear-tag order into the grouping grid, and opens an animal's
 * card for a chosen row. It hands the heading and table name to fEfectivoData2 for the livestock
 * units, and prints the grid with the heading as notes. Preencher reads the public fields, so they
 * must be set before the window fills.
 */
#include "listings/herd/fEfectivoData1.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "controls/listings/ColunasListagem.h"
#include "controls/listings/TabelaTemporaria.h"
#include "controls/printouts/clsImprimirGrelhaGrupos.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "listings/comum/FichasListagem.h"
#include "listings/herd/CabecalhoEfectivo.h"
#include "listings/herd/fEfectivoData2.h"
#include "platform/db/Recordset.h"
#include "platform/msg/MsgBox.h"
#include "ui/NamedControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

using listagens::Coluna;

// Keys are the grid's column names. PreencherGrelha maps the table fields onto them: DtEntrada
// from EntDataEntrada, DocEntrada from EntDocumento, DocSaida from SaiDocumento and Situacao from
// Situacao1.
const QList<Coluna> colunasEfectivo = {
    {"Auricular", "Auricular"},
    {"DtNascimento", "Dt.Nascimento", true},
    {"Sexo", "Sexo"},
    {"AuricularMae", QStringLiteral("Auricular Mãe")},
    {"DtEntrada", "Data Entrada", true},
    {"DocEntrada", "Guia Entrada"},
    {"NumCasa", "Num.Casa Actual"},
    {"DtSaida", QStringLiteral("Dt.Saída"), true},
    {"DocSaida", QStringLiteral("Doc.Saída")},
    {"Situacao", QStringLiteral("Situação")},
};

}  // namespace

fEfectivoData1::fEfectivoData1(QWidget* parent, prn::Printer& impressora)
    : JanelaListagem(parent, "fEfectivoData1", QStringLiteral("Listagem de Efectivos à Data"), QSize(6000, 6000),
                     impressora)
{
    auto* cabecalho = new QGridLayout;
    // The shared builder creates the boxes, and they are kept in this window's own members.
    // Listagem and Encabecamento read their text.
    const CabecalhoEfectivo::Caixas c = CabecalhoEfectivo::Criar(this, cabecalho);
    PropNumero = c.PropNumero;
    PropNome = c.PropNome;
    ExpMarca = c.ExpMarca;
    ExpDesignacao = c.ExpDesignacao;
    Sexo = c.Sexo;
    DtReferencia = c.DtReferencia;
    Corpo()->addLayout(cabecalho);
    lblTxt = ui::named<QLabel>(this, "lblTxt", QStringLiteral("Duplo-Click no Auricular para aceder à ficha"));
    lblTxt->setStyleSheet(QStringLiteral("color: #000080;"));
    Corpo()->addWidget(lblTxt, 0, Qt::AlignRight);

    Grelha = new GrelhaGrupos;
    Hospedar(Grelha);
    // The grid's choice signal also carries a value, which is ignored; only the row reaches
    // Escolheu.
    connect(Grelha, &GrelhaGrupos::Escolheu, this, [this](int nRow, const QVariant&) { Escolheu(nRow); });
    btnEncab = Botao("btnEncab", QStringLiteral("&Encabeçamento"));
    bListagem = Botao("bListagem", QStringLiteral("&Listagem"));
    connect(btnEncab, &QPushButton::clicked, this, &fEfectivoData1::Encabecamento);
    connect(bListagem, &QPushButton::clicked, this, &fEfectivoData1::Listagem);
}

void fEfectivoData1::Preencher()
{
    // The columns are set up again on every fill, before the heading.
    PrepararGrelha();
    PropNumero->setText(QString::number(nProprietario));
    PropNome->setText(Mod_Data::NomeDoProprietario(nProprietario));
    ExpMarca->setText(sExploracao);
    ExpDesignacao->setText(Mod_Data::DesignacaoDaExploracao(nProprietario, sExploracao));
    Sexo->setText(sSexo);
    DtReferencia->setText(DateText::shortDate(sDtReferencia));
    // Without a table name only the heading is filled, and the grid keeps its empty columns.
    if (!sTabela.isEmpty())
        PreencherGrelha();
}

void fEfectivoData1::PrepararGrelha()
{
    listagens::PrepararColunas(*Linhas(), colunasEfectivo, listagens::Larguras::Legenda, true);
}

void fEfectivoData1::PreencherGrelha()
{
    db::Connection& ligacao = Arranque::DBase().connection();
    // A missing table beeps and leaves the grid as prepared, rather than running a query on it.
    if (!listagens::TabelaTemporaria::Existe(ligacao, sTabela)) {
        msg::Beep();
        return;
    }
    // SqlDe turns the stored name into the table as written in SQL. ORDER BY gives rows in ear-tag
    // order.
    db::Recordset sn = db::Recordset::openSnapshot(
        Arranque::DBase(),
        QStringLiteral("SELECT * FROM ") + listagens::TabelaTemporaria::SqlDe(ligacao, sTabela)
            + QStringLiteral(" ORDER BY Auricular"));
    FlexGrid& f = *Linhas();
    listagens::ColunasDaGrelha colunas(f);
    const listagens::CamposDaLinha r(sn);
    // The callback adds one row per record. Fields are read through r, which is bound to sn, so
    // the Recordset argument goes unused.
    PreencherDe(sn, [&colunas, &r](const db::Recordset&) {
        using listagens::Texto;
        listagens::LinhaNova linha(colunas);
            // Only "F", in either case, shows "Fêmea". Any other value, including an empty one,
            // shows "Macho".
            linha("Auricular", Texto(r, "Auricular"))("DtNascimento", listagens::Data(r, "DtNascimento"))(
            "Sexo", Texto(r, "Sexo").compare(QStringLiteral("F"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Fêmea")
                                                                                         : QStringLiteral("Macho"))(
            "AuricularMae", Texto(r, "AuricularMae"))("DocEntrada", Texto(r, "EntDocumento"))(
            "NumCasa", Texto(r, "NumCasa"))("Situacao", Texto(r, "Situacao1"))("DocSaida", Texto(r, "SaiDocumento"))(
            "DtEntrada", listagens::Data(r, "EntDataEntrada"))("DtSaida", listagens::Data(r, "SaiDataSaida"));
    });
    // Column widths are fitted once, after all rows are in.
    listagens::AjustarAoConteudo(f);
}

void fEfectivoData1::Escolheu(int nRow)
{
    const FlexGrid& f = *Linhas();
    // The choice is ignored while the window is busy, on fixed header rows, past the last row, and
    // on subtotal rows.
    if (Ocupada() || nRow < f.FixedRows() || nRow >= f.Rows() || f.IsSubtotal(nRow))
        return;
    const QString auricular = listagens::Celula(f, nRow, QStringLiteral("Auricular"));
    FichasListagem::NoAnimal(FichasListagem::AbrirAnimal, auricular, this);
}

void fEfectivoData1::Encabecamento()
{
    // Only the heading's text is copied. fEfectivoData2 parses the owner number and reference date
    // back out of that text, so both depend on how Preencher wrote them.
    fEfectivoData2 janela(this);
    janela.PropNumero->setText(PropNumero->text());
    janela.PropNome->setText(PropNome->text());
    janela.ExpMarca->setText(ExpMarca->text());
    janela.ExpDesignacao->setText(ExpDesignacao->text());
    janela.Sexo->setText(Sexo->text());
    janela.DtReferencia->setText(DtReferencia->text());
    janela.sTabela = sTabela;
    janela.exec();
}

void fEfectivoData1::Listagem()
{
    // The print notes are three lines joined with CRLF: owner, holding, then sex with the
    // reference date.
    const QString obs = QStringLiteral("Proprietário: ") + PropNumero->text() + QStringLiteral("  -  ") + PropNome->text()
                        + QStringLiteral("\r\nExploração: ") + ExpMarca->text() + QStringLiteral("  -  ")
                        + ExpDesignacao->text() + QStringLiteral("\r\nSexo: ") + Sexo->text()
                        + QStringLiteral("    Data de Referência: ") + DtReferencia->text();
    Imprimir([this, &obs] {
        clsImprimirGrelhaGrupos cListagem(impressoraDaListagem());
        cListagem.setGrelhaGrupos(Grelha);
        cListagem.setTitulo(QStringLiteral("Listagem de Animais Presentes à Data"));
        cListagem.setObs(obs);
        cListagem.setObsFontSize(10);
        // Print progress goes to the window's percentage display. The second value is ignored.
        connect(&cListagem, &clsImprimirGrelhaGrupos::Progresso, this,
                [this](double percentagem, long) { Percentagem(percentagem); });
        cListagem.Executar();
    });
}

/*
 * Lists the occurrences of the saved query named by sQueryBase. CarregarGrelha joins that query to
 * owners, animals, breeds and occurrence codes and adds one row per occurrence, ordered by date.
 * Columns are keyed from colunasLista, so celula reads cells by key rather than by position. The
 * row menu's actions read the current row, ask for confirmation and delete through Mod_Data. Only
 * after a delete succeeds do they remove rows from the grid, and then depoisDeEliminar regroups
 * and recounts. Both done and the destructor call apagarConsulta to drop the saved query.
 */
#include "herd/occurrences/fOcorrenciasLista1.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "controls/printouts/clsImprimirGrelhaGrupos.h"
#include "core/DateText.h"
#include "core/Mod_DataGeral.h"
#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Relogio.h"
#include "data/lookups/Mod_Data_Codigos.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/posting/Mod_Data_Eliminacoes.h"
#include "herd/occurrences/ConsultaOcorrencias.h"
#include "masters/animals/clsFicAnimais.h"
#include "masters/owners/clsFicExploracao.h"
#include "masters/owners/clsFicProprietarios.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

// One column of the listing: the key that celula and ColIndex look up, the header text, and
// whether the grid treats the column as a date.
struct ColunaOcorrencias {
    const char* chave;
    const char* titulo;
    bool data;
};

// The order here must match the order of values in CarregarGrelha's AddItem, since the row is
// filled by position.
const ColunaOcorrencias colunasLista[] = {
    {"DtOcorrencia", "Dt.Ocorrência", true}, {"Ocorrencia", "Ocorrência", false},
    {"Proprietario", "Proprietário", false}, {"Exploracao", "Exploração", false},
    {"Auricular", "Animal", false},          {"Sexo", "Sexo", false},
    {"DtNascimento", "Dt.Nascimento", true}, {"Raca", "Raça", false},
    {"Documento", "Documento", false},       {"DtDocumento", "Dt.Documento", true},
};

// Any value that does not read as a valid date gives a null QVariant, so the cell stays blank.
QVariant dataListada(const QVariant& valor)
{
    const QDate dia = Leitura::data(valor);
    return dia.isValid() ? QVariant(dia) : QVariant();
}

}  // namespace

fOcorrenciasLista1::fOcorrenciasLista1(QWidget* parent, prn::Printer& impressora)
    : JanelaListagem(parent, "fOcorrenciasLista1", QStringLiteral("Listagem/Manutenção de Ocorrências"),
                     QSize(5100, 4020), impressora)
{
    auto* rotulos = new QHBoxLayout;
    rotulos->addWidget(new QLabel(QStringLiteral("Ocorrências Registadas:"), this));
    rotulos->addStretch(1);
    auto* dica = new QLabel(QStringLiteral("Click com a tecla direita para Menu"), this);
    QFont italico = dica->font();
    italico.setItalic(true);
    dica->setFont(italico);
    rotulos->addWidget(dica);
    Corpo()->addLayout(rotulos);
    Grelha = new GrelhaGrupos;
    Grelha->setObjectName(QStringLiteral("Grelha"));
    Hospedar(Grelha);
    bListagem = Botao("bListagem", QStringLiteral("&Listagem"));
    connect(bListagem, &QPushButton::clicked, this, &fOcorrenciasLista1::Listagem);
    // Each menu item's lambda acts on the grid's current row; PrepararMenu rewrites the item texts
    // for the row that was clicked.
    mnu_Eliminar = ItemMenu("mnu_Eliminar", QStringLiteral("Eliminar Ocorrência"), [this] { EliminarOcorrencia(); });
    mnu_EliminarDoc = ItemMenu("mnu_EliminarDoc", QStringLiteral("Eliminar Documento"), [this] { EliminarDocumento(); });
    mnu->addSeparator();
    mnu_FichaAnimal = ItemMenu("mnu_FichaAnimal", QStringLiteral("Ficha do Animal"), [this] { fichaAnimal(); });
    mnu_FichaProp = ItemMenu("mnu_FichaProp", QStringLiteral("Ficha do Proprietário"), [this] { fichaProprietario(); });
    mnu_FichaExp = ItemMenu("mnu_FichaExp", QStringLiteral("Ficha da Exploração"), [this] { fichaExploracao(); });
    // The header row is set up at construction, before any data is loaded.
    PrepararGrelha();
}

fOcorrenciasLista1::~fOcorrenciasLista1()
{
    apagarConsulta();
}

void fOcorrenciasLista1::PrepararGrelha()
{
    // Redraw is off while the columns are rebuilt and back on at the end, to avoid repainting
    // after every change.
    FlexGrid* f = Linhas();
    f->setRedraw(false);
    // Setting one row drops every data row and keeps only the header, so a refill starts empty.
    f->setRows(1);
    f->setCols(static_cast<int>(std::size(colunasLista)));
    for (int c = 0; c < f->Cols(); ++c) {
        f->setColKey(c, QString::fromLatin1(colunasLista[c].chave));
        f->setTextMatrix(0, c, QString::fromUtf8(colunasLista[c].titulo));
        if (colunasLista[c].data)
            f->setColDataType(c, grid::TipoData);
    }
    f->setFixedAlignment(grid::AlinhaCentro);
    f->AutoSize(0, f->Cols() - 1);
    f->setRedraw(true);
}

void fOcorrenciasLista1::Preencher()
{
    PrepararGrelha();
    CarregarGrelha();
}

void fOcorrenciasLista1::CarregarGrelha()
{
    // With no query name the user hears a beep and the grid keeps only its header.
    const QString q = sQueryBase.trimmed();
    if (q.isEmpty()) {
        msg::Beep();
        return;
    }
    // The query name is quoted, because every column below is qualified with it.
    const QString v = db::Database::quote(q);
    // LEFT JOINs keep an occurrence even when its owner, animal, breed or code has no match; those
    // names then come out empty. The aliases with a trailing 1 keep the names apart from the
    // query's own Proprietario and Ocorrencia columns, which hold codes.
    const QString sql = "SELECT " + v + ".*, Proprietarios.Nome AS Proprietario1, TbRacas.Designacao AS Raca1, "
                        "Animais.DtNascimento, TbOcorrencias.Designacao AS Ocorrencia1 FROM " + v
                        + " LEFT JOIN Proprietarios ON " + v + ".Proprietario = Proprietarios.Numero"
                          " LEFT JOIN Animais ON " + v + ".Auricular = Animais.Auricular"
                          " LEFT JOIN TbRacas ON Animais.Raca = TbRacas.Codigo"
                          " LEFT JOIN TbOcorrencias ON " + v + ".Ocorrencia = TbOcorrencias.Codigo"
                          " ORDER BY " + v + ".DtOcorrencia";
    FlexGrid* f = Linhas();
    try {
        db::Recordset sn = db::Recordset::openSnapshot(Arranque::DBase(), sql);
        // Occurrence and owner cells show "name [code]", and the code in brackets is what the menu
        // actions later pass through ExtrairCodigo. Any sex other than "F", including an empty
        // one, shows as "Macho". The Documento columns come from NumGuia and DtGuia.
        PreencherDe(sn, [f](const db::Recordset& r) {
            const QString sexo = Leitura::textoTestado(r.value("Sexo"));
            f->AddItem({dataListada(r.value("DtOcorrencia")),
                        Leitura::textoTestado(r.value("Ocorrencia1")) + " ["
                            + Leitura::textoTestado(r.value("Ocorrencia")) + "]",
                        Leitura::textoTestado(r.value("Proprietario1")) + " ["
                            + Leitura::textoTestado(r.value("Proprietario")) + "]",
                        Leitura::textoTestado(r.value("Exploracao")), Leitura::textoTestado(r.value("Auricular")),
                        sexo == QLatin1String("F") ? QStringLiteral("Fêmea") : QStringLiteral("Macho"),
                        dataListada(r.value("DtNascimento")), Leitura::textoTestado(r.value("Raca1")),
                        Leitura::textoTestado(r.value("NumGuia")), dataListada(r.value("DtGuia"))});
        });
    } catch (const db::Error& erro) {
        msg::MsgBox("Ocorreu o Erro: " + QString::number(erro.number()) + Mod_Geral::CrLf + erro.description(),
                    msg::OKOnly | msg::Exclamation, windowTitle());
    }
    // Widths from the first ten rows only: a long listing stays quick.
    for (int r = f->FixedRows(); r < f->Rows() && r <= 10; ++r) {
        for (int c = 0; c < f->Cols(); ++c) {
            const int largura = f->LarguraTexto(f->TextMatrix(r, c)) + 100;
            if (largura > f->ColWidth(c))
                f->setColWidth(c, largura);
        }
    }
    // No groups exist right after loading, so every non-fixed row is counted.
    registos->setText("Registos: " + QString::number(f->Rows() - f->FixedRows()) + " ");
}

qint32 fOcorrenciasLista1::ExtrairCodigo(const QString& texto)
{
    return ConsultaOcorrencias::ExtrairCodigo(texto);
}

QString fOcorrenciasLista1::celula(int linha, const char* chave) const
{
    // Reading by key keeps the lookup independent of column position.
    return Linhas()->TextMatrix(linha, Linhas()->ColIndex(QString::fromLatin1(chave)));
}

void fOcorrenciasLista1::PrepararMenu(int linha)
{
    const QString documento = celula(linha, "Documento").trimmed();
    // With no document the item keeps a generic text and is disabled. Otherwise it names the
    // document and its date.
    mnu_EliminarDoc->setText(documento.isEmpty() ? QStringLiteral("Eliminar Ocorrências do Documento")
                                                 : "Eliminar Ocorrências do Documento '" + documento + "' de '"
                                                       + celula(linha, "DtDocumento") + "'");
    mnu_EliminarDoc->setEnabled(!documento.isEmpty());
    mnu_FichaAnimal->setText("Ficha do Animal '" + celula(linha, "Auricular") + "'");
    // The owner's name is looked up from the bracketed code, not taken from the cell's text.
    mnu_FichaProp->setText("Ficha do Proprietário '"
                           + Mod_Data::NomeDoProprietario(ExtrairCodigo(celula(linha, "Proprietario"))) + "'");
    mnu_FichaExp->setText("Ficha da Exploração '" + celula(linha, "Exploracao") + "'");
}

void fOcorrenciasLista1::EliminarOcorrencia()
{
    const int linha = Linhas()->Row();
    // Header and subtotal rows carry no occurrence, so nothing happens on them.
    if (linha < Linhas()->FixedRows() || Linhas()->IsSubtotal(linha))
        return;
    const QString auricular = celula(linha, "Auricular").trimmed();
    const QDate dia = DateText::read(celula(linha, "DtOcorrencia"));
    const qint32 codigo = ExtrairCodigo(celula(linha, "Ocorrencia"));
    // A missing tag, a code of 0 or an unreadable date also returns silently, with no dialog
    // shown.
    if (auricular.isEmpty() || codigo == 0 || !dia.isValid())
        return;
    const QString texto = "Confirma a eliminação da Ocorrência?" + Mod_Geral::CrLf + Mod_Geral::CrLf + "Ocorrência: "
                          + Mod_Data::DesignacaoOcorrencia(codigo) + Mod_Geral::CrLf + "Animal: " + auricular + Mod_Geral::CrLf
                          + "Dt.Ocorrência: " + DateText::shortDate(dia) + Mod_Geral::CrLf;
    // The default button is No, so pressing Enter keeps the occurrence.
    if (msg::MsgBox(texto, msg::YesNo | msg::Question | msg::DefaultButton2, QStringLiteral("Eliminar Ocorrência"))
        != msg::Answer::Yes)
        return;
    // eliminou stays false when the call throws, so the row stays in the grid unless the database
    // reports the delete.
    bool eliminou = false;
    try {
        eliminou = Mod_Data::EliminarOcorrencia(auricular, codigo, dia);
    } catch (const db::Error& erro) {
        msg::MsgBox("Ocorreu o Erro: " + QString::number(erro.number()) + Mod_Geral::CrLf + erro.description(),
                    msg::OKOnly | msg::Exclamation, QStringLiteral("Eliminar Ocorrência"));
    }
    if (!eliminou)
        return;
    Linhas()->RemoveItem(linha);
    depoisDeEliminar();
}

void fOcorrenciasLista1::EliminarDocumento()
{
    const int linha = Linhas()->Row();
    if (linha < Linhas()->FixedRows() || Linhas()->IsSubtotal(linha))
        return;
    const QString documento = celula(linha, "Documento").trimmed();
    const QString textoData = celula(linha, "DtDocumento");
    const QDate dia = DateText::read(textoData);
    if (documento.isEmpty() || !dia.isValid())
        return;
    const QString texto = "Confirma a eliminação das Ocorrências do Documento?" + Mod_Geral::CrLf + Mod_Geral::CrLf + "Documento: "
                          + documento + Mod_Geral::CrLf + "Dt.Documento: " + DateText::shortDate(dia) + Mod_Geral::CrLf;
    if (msg::MsgBox(texto, msg::YesNo | msg::Question | msg::DefaultButton2,
                    QStringLiteral("Eliminar Documento de Ocorrências"))
        != msg::Answer::Yes)
        return;
    bool eliminou = false;
    try {
        eliminou = Mod_Data::EliminarOcorrenciasGuia(documento, dia);
    } catch (const db::Error& erro) {
        msg::MsgBox("Ocorreu o Erro: " + QString::number(erro.number()) + Mod_Geral::CrLf + erro.description(),
                    msg::OKOnly | msg::Exclamation, QStringLiteral("Eliminar Documento de Ocorrências"));
    }
    if (!eliminou)
        return;
    // Every row of that document went, not only the one clicked.
    for (int r = Linhas()->Rows() - 1; r >= Linhas()->FixedRows(); --r) {
        if (!Linhas()->IsSubtotal(r) && celula(r, "Documento").trimmed() == documento
            && DateText::read(celula(r, "DtDocumento")) == dia)
            Linhas()->RemoveItem(r);
    }
    depoisDeEliminar();
}

// The count, and the groups' rows, follow what is left.
void fOcorrenciasLista1::depoisDeEliminar()
{
    FlexGrid* f = Linhas();
    // The groups are rebuilt at the existing levels so subtotals and sums drop the removed rows.
    // The count skips subtotal rows, unlike the count taken at load.
    if (f->Niveis() > 0)
        f->Reagrupar(f->Niveis(), Grelha->ColSoma(), FlexGrid::Soma);
    int n = 0;
    for (int r = f->FixedRows(); r < f->Rows(); ++r) {
        if (!f->IsSubtotal(r))
            ++n;
    }
    registos->setText("Registos: " + QString::number(n) + " ");
}

// The busy cursor lasts for the whole print, which uses the grid's current grouping and today's
// date. The printer's progress is forwarded to the window's progress display.
void fOcorrenciasLista1::Listagem()
{
    const CursorOcupado ocupado;
    Imprimir([this] {
        clsImprimirGrelhaGrupos cListagem(impressoraDaListagem());
        cListagem.setGrelhaGrupos(Grelha);
        cListagem.setDataImpressao(Relogio::Hoje());
        cListagem.setImprimirLinhas(true);
        cListagem.setShellImpressora(false);
        cListagem.setTitulo(QStringLiteral("Listagem de Ocorrências"));
        connect(&cListagem, &clsImprimirGrelhaGrupos::Progresso, this,
                [this](double percentagem, long) { Percentagem(percentagem); });
        cListagem.Executar();
    });
}

void fOcorrenciasLista1::fichaAnimal()
{
    const QString auricular = celula(Linhas()->Row(), "Auricular").trimmed();
    // A row without a tag opens nothing.
    if (auricular.isEmpty())
        return;
    clsFicAnimais abridor;
    abridor.Metodo = 0;
    abridor.AnimaisValidos = false;
    abridor.BuscaAuricular = auricular;
    abridor.ModoNovo = false;
    abridor.Executar(true, this);
}

void fOcorrenciasLista1::fichaProprietario()
{
    const qint32 numero = ExtrairCodigo(celula(Linhas()->Row(), "Proprietario"));
    if (numero == 0)
        return;
    clsFicProprietarios abridor;
    abridor.BuscaProprietario = numero;
    abridor.Executar(true, this);
}

void fOcorrenciasLista1::fichaExploracao()
{
    const int linha = Linhas()->Row();
    const qint32 numero = ExtrairCodigo(celula(linha, "Proprietario"));
    const QString marca = celula(linha, "Exploracao").trimmed();
    // A holding's card needs both the owner's number and the holding's mark, so it opens only when
    // both are present.
    if (numero == 0 || marca.isEmpty())
        return;
    clsFicExploracao abridor;
    abridor.Proprietario = numero;
    abridor.BuscaExploracao = marca;
    abridor.Executar(true, this);
}

void fOcorrenciasLista1::apagarConsulta()
{
    // The saved query is dropped by its trimmed name, and only when there is a name.
    if (!sQueryBase.trimmed().isEmpty())
        Mod_DataGeral::EliminarConsulta(Arranque::DBase(), sQueryBase.trimmed());
}

void fOcorrenciasLista1::done(int resultado)
{
    // The saved query is dropped before the base class closes the window.
    apagarConsulta();
    JanelaListagem::done(resultado);
}

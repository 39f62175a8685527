/*
 * Shows the births that were found in a grouping grid, one row per birth, prints the grid as
 * grouped, and offers menu links from the current row to related cards. Preencher lays out the
 * columns from colunasPartos, then fills the rows from SN. Obs turns Seleccao into the printed
 * notes. The menu actions read the current row through LinhaActual, which rejects heading and
 * subtotal rows.
 */
#include "listings/births/fListaPartos1.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "controls/listings/ColunasListagem.h"
#include "controls/printouts/clsImprimirGrelhaGrupos.h"
#include "core/DateText.h"
#include "listings/comum/FichasListagem.h"
#include "masters/animals/JanelasAnimal.h"

#include <QPushButton>

namespace {

using listagens::Coluna;

// PreencherGrelha and the menu actions look cells up by these column keys. The second value is the
// heading, and left alignment applies only where it is listed.
const QList<Coluna> colunasPartos = {
    {"MarcaMae", QStringLiteral("SIA Mãe")},
    {"NumCasaMae", QStringLiteral("N.Casa Mãe"), false, grid::AlinhaEsquerda},
    {"DtNascimento", "Dt.Parto", true},
    {"MarcaVitelo", "SIA Vitelo"},
    {"NumCasaVitelo", "N.Casa Vitelo", false, grid::AlinhaEsquerda},
    {"SexoVitelo", "Sexo Vitelo", false, grid::AlinhaEsquerda},
    {"Proprietario", QStringLiteral("Proprietário")},
    {"Exploracao", QStringLiteral("Exploração"), false, grid::AlinhaEsquerda},
    {"Guia", "Guia Nasc."},
    {"MarcaPai", "SIA Pai"},
    {"Sigla", QStringLiteral("Sigla/Tatuagem (Mãe)"), false, grid::AlinhaEsquerda},
};

}  // namespace

fListaPartos1::fListaPartos1(QWidget* parent, prn::Printer& impressora)
    : JanelaListagem(parent, "fListaPartos1", QStringLiteral("Listagem de Partos (Mod.255 e Mod.255-B)"),
                     QSize(6915, 4095), impressora)
{
    Grelha = new GrelhaGrupos;
    Hospedar(Grelha);
    bListagem = Botao("bListagem", QStringLiteral("Listagem"));
    connect(bListagem, &QPushButton::clicked, this, &fListaPartos1::Listagem);

    // Opens the animal card for the ear tag in the given column of the current row.
    const auto animal = [this](const char* chave) {
        FichasListagem::NoAnimal(FichasListagem::AbrirAnimal, Celula(LinhaActual(), QString::fromLatin1(chave)), this);
    };
    ItemMenu("mnu_FichaMae", QStringLiteral("Ficha da Progenitora"), [animal] { animal("MarcaMae"); });
    ItemMenu("mnu_FichaVitelo", QStringLiteral("Ficha do Vitelo"), [animal] { animal("MarcaVitelo"); });
    // The owner's number is read from the data kept with the Proprietario cell, because the cell's
    // text is the name with the number in brackets.
    ItemMenu("mnu_FichaProprietario", QStringLiteral("Ficha de Proprietário"), [this] {
        const int row = LinhaActual();
        if (row > 0)
            JanelasAnimal::AbrirProprietario(
                listagens::DadoCelula(*Linhas(), row, QStringLiteral("Proprietario")).toInt(), this);
    });
    ItemMenu("mnu_FichaExploracao", QStringLiteral("Ficha de Exploração"), [this] {
        const int row = LinhaActual();
        if (row < 0)
            return;
        const qint32 numero = listagens::DadoCelula(*Linhas(), row, QStringLiteral("Proprietario")).toInt();
        // The holding card needs both the owner's number and the holding mark shown in the row.
        JanelasAnimal::AbrirExploracao(numero, Celula(row, QStringLiteral("Exploracao")), this);
    });
    ItemMenu("mnu_Guia", QStringLiteral("Guia de Nascimento"), [this] {
        const int row = LinhaActual();
        if (row > 0)
            JanelasAnimal::EditarGuia(255, Celula(row, QStringLiteral("Guia")), this);
    });
}

void fListaPartos1::Preencher()
{
    PrepararGrelha();
    PreencherGrelha();
}

void fListaPartos1::PrepararGrelha()
{
    listagens::PrepararColunas(*Linhas(), colunasPartos, listagens::Larguras::Conteudo, true);
}

void fListaPartos1::PreencherGrelha()
{
    FlexGrid& f = *Linhas();
    listagens::ColunasDaGrelha colunas(f);
    PreencherDe(int(SN.size()), [this, &colunas](int i) {
        const DadosPartos::LinhaParto& p = SN[i];
        // A calf counts as female when its sex, trimmed, is F in either case; any other value,
        // empty included, is shown as Macho.
        const bool femea = p.SexoVitelo.trimmed().compare(QStringLiteral("F"), Qt::CaseInsensitive) == 0;
        listagens::LinhaNova linha(colunas);
        linha("MarcaMae", p.AuricularMae)("NumCasaMae", p.NumCasaMae)("DtNascimento", p.DtNascimento)(
            "MarcaVitelo", p.Auricular)("NumCasaVitelo", p.NumCasaVitelo)(
            "SexoVitelo", femea ? QStringLiteral("Fêmea") : QStringLiteral("Macho"))(
            "Proprietario", p.Proprietario1 + QStringLiteral(" [") + QString::number(p.Proprietario) + u']',
            p.Proprietario)("Exploracao", p.Exploracao)("Guia", p.Guia)("MarcaPai", p.AuricularPai)(
            "Sigla", p.SiglaMae);
    });
    // Column widths are fitted once all the rows are in.
    listagens::AjustarAoConteudo(f);
}

QString fListaPartos1::Obs() const
{
    // Both dates use the short date format. The restriction line starts with CR LF, so it prints
    // on a line of its own.
    QString obs = QStringLiteral("Nascimentos entre ") + DateText::shortDate(Seleccao.DtNascInf) + QStringLiteral(" e ")
                  + DateText::shortDate(Seleccao.DtNascSup) + u'.';
    if (Seleccao.cProp)
        obs += QStringLiteral("\r\nOcorridos na exploração ") + Seleccao.Exploracao + QStringLiteral(" do proprietário ")
               + Seleccao.NomeProprietario + u'.';
    return obs;
}

void fListaPartos1::Listagem()
{
    const QString obs = Obs();
    // The notes are computed before printing. The printer walks the grouped grid without row rules
    // and passes its progress on to the window's percentage display.
    Imprimir([this, &obs] {
        clsImprimirGrelhaGrupos cListagem(impressoraDaListagem());
        cListagem.setGrelhaGrupos(Grelha);
        cListagem.setImprimirLinhas(false);
        cListagem.setTitulo(QStringLiteral("LISTAGEM DE PARTOS (Mod.255 e Mod.255-B)"));
        cListagem.setObs(obs);
        connect(&cListagem, &clsImprimirGrelhaGrupos::Progresso, this,
                [this](double percentagem, long) { Percentagem(percentagem); });
        cListagem.Executar();
    });
}

QString fListaPartos1::Celula(int row, const QString& chave) const
{
    return listagens::Celula(*Linhas(), row, chave);
}

int fListaPartos1::LinhaActual() const
{
    const FlexGrid& f = *Linhas();
    const int row = f.Row();
    // A valid row lies between the fixed rows and the last row and is not a subtotal; anything
    // else, including no selection, gives -1.
    return row >= f.FixedRows() && row < f.Rows() && !f.IsSubtotal(row) ? row : -1;
}

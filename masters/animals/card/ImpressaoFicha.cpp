/*
 * Prints the animal card. ImprimirFicha asks about the tree, captures the window as an image and
 * paints it into a box on the page. When asked, it draws the ancestor tree below the image before
 * ending the document. lerArvore reads the tree into a heap-ordered array, posicionar gives the
 * boxes coordinates from the great-grandparents' column leftwards, and desenharCaixa draws each
 * box with its joining lines. All distances are in the same units as topo.
 */
#include "masters/animals/card/ImpressaoFicha.h"

#include "core/DateText.h"
#include "ui/CursorOcupado.h"
#include "ui/Mod_Geral_Impressao.h"
#include "controls/capture/Mod_CapTurePrint.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/posting/Mod_Data_Auxiliares.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"

#include <QRectF>

#include <array>

namespace FichaAnimal {

namespace {

// A box is 30 wide and 15 high. Great-grandparents stand at x 155 with rows 17 apart. Each earlier
// generation is 50 further left, and the animal is only 25 left of its parents.
constexpr float larguraCaixa = 30;
constexpr float alturaCaixa = 15;
constexpr float colunaBisavos = 155;
constexpr float passoBisavos = alturaCaixa + 2;
constexpr float passoColuna = larguraCaixa + 20;
constexpr float passoAnimal = 10 + larguraCaixa / 2;
constexpr float ligacao = 10;
constexpr int espessuraLinhas = 2;
// The printer error the engine the printout was written for reported.
constexpr int erroImpressora = 482;

// The tree in the order of a heap: box 1 is the animal, box i has its sire
// in box 2i and its dam in box 2i + 1; boxes 8 to 15 are the
// great-grandparents.
using Arvore = std::array<DadosAscendente, 16>;

// Each box from 1 to 7 reads its two parents. The sire comes from the reproducer ancestors when
// that box is an insemination, otherwise from the register; the dam always comes from the
// register. A reproducer box has no parent tags, so the boxes above it are read from empty tags.
Arvore lerArvore(const QString& auricular)
{
    Arvore a;
    a[1] = LerAscendenteAnimal(auricular);
    for (int i = 1; i <= 7; ++i) {
        a[2 * i] = a[i].Inseminacao ? LerAscendenteReprodutor(a[i].AuricularPai) : LerAscendenteAnimal(a[i].AuricularPai);
        a[2 * i + 1] = LerAscendenteAnimal(a[i].AuricularMae);
    }
    return a;
}

void posicionar(Arvore& a, float topo)
{
    for (int k = 0; k < 8; ++k) {
        a[8 + k].X = colunaBisavos;
        a[8 + k].Y = topo + passoBisavos * k;
    }
    // Runs from 7 down to 1, so both children of a box are placed before the box itself.
    for (int i = 7; i >= 1; --i) {
        a[i].X = a[2 * i].X - (i == 1 ? passoAnimal : passoColuna);
        a[i].Y = (a[2 * i].Y + a[2 * i + 1].Y) / 2;
    }
    for (int i = 1; i <= 15; ++i)
        a[i].YMeio = a[i].Y + alturaCaixa / 2;
}

void linhaTexto(prn::Printer& p, const QString& texto, bool negrito, bool italico)
{
    p.setFontBold(negrito);
    p.setFontItalic(italico);
    p.setCurrentX(0);
    p.Print(texto);
}

void desenharCaixa(prn::Printer& p, const Arvore& a, int i)
{
    const DadosAscendente& d = a[i];
    const QColor preto(Qt::black);
    // The same rectangle is drawn twice: a grey fill first, then the black outline over it.
    p.Box(d.X, d.Y, d.X + larguraCaixa, d.Y + alturaCaixa, QColor(224, 224, 224), true);
    p.Box(d.X, d.Y, d.X + larguraCaixa, d.Y + alturaCaixa, preto);
    // Every box but the animal's gets a stub leftwards to its child's joining line.
    if (i > 1)
        p.Line(d.X, d.YMeio, d.X - ligacao, d.YMeio, preto);
    // Boxes 2 to 7 draw a stub to the right and a vertical line spanning their two parents'
    // middles. Great-grandparents draw neither.
    if (i >= 2 && i <= 7) {
        const float direita = d.X + larguraCaixa + ligacao;
        p.Line(d.X + larguraCaixa, d.YMeio, direita, d.YMeio, preto);
        p.Line(direita, a[2 * i].YMeio, direita, a[2 * i + 1].YMeio, preto);
    }
    // The animal's box draws one vertical from its top up to the sire's middle and another from
    // its bottom down to the dam's. Both run at x 45 in the example, where the parents' stubs end.
    if (i == 1) {
        const float meio = d.X + larguraCaixa / 2;
        p.Line(meio, d.Y, meio, a[2].YMeio, preto);
        p.Line(meio, d.Y + alturaCaixa, meio, a[3].YMeio, preto);
    }
    // Text starts 1 unit inside the box, and the origin goes back to 0 afterwards so later drawing
    // is not shifted.
    p.setOriginX(d.X + 1);
    p.setCurrentY(d.Y);
    // An even box is a sire and an odd box a dam, following the heap order.
    linhaTexto(p, i == 1 ? QStringLiteral("[Animal]") : i % 2 == 0 ? QStringLiteral("[Pai]") : QStringLiteral("[Mãe]"),
               false, true);
    linhaTexto(p, d.Auricular, true, false);
    linhaTexto(p, d.DtNascimento, false, false);
    linhaTexto(p, d.Nome, false, false);
    p.setOriginX(0);
}

}  // namespace

DadosAscendente LerAscendenteAnimal(const QString& auricular)
{
    DadosAscendente d;
    d.Auricular = auricular;
    d.DtNascimento = DateText::shortDate(Mod_Data::DtNascimentoDoAnimal(auricular));
    d.Sexo = Mod_Data::SexoDoAnimal(auricular);
    d.Nome = Mod_Data::NomeDoAnimal(auricular);
    d.NumCasa = Mod_Data::NumCasaDoAnimal(auricular);
    d.Exploracao = Mod_Data::ExploracaoDoAnimal(auricular);
    d.Inseminacao = Mod_Data::InseminacaoDoAnimal(auricular);
    d.AuricularPai = Mod_Data::AuricularPaiDoAnimal(auricular);
    d.AuricularMae = Mod_Data::AuricularMaeDoAnimal(auricular);
    return d;
}

DadosAscendente LerAscendenteReprodutor(const QString& auricular)
{
    const Mod_Data::DadosAscendente touro = Mod_Data::LerAscendente(auricular);
    DadosAscendente d;
    d.Auricular = auricular;
    d.DtNascimento = DateText::shortDate(touro.DtNascimento);
    d.Sexo = QStringLiteral("M");
    d.Nome = touro.Nome;
    d.NumCasa = touro.NumCasa;
    return d;
}

void ImprimirArvoreAnimal(prn::Printer& impressora, float topo, const QString& auricular)
{
    Arvore a = lerArvore(auricular);
    posicionar(a, topo);
    impressora.setDrawWidth(espessuraLinhas);
    // Drawn from the great-grandparents' column leftwards to the animal.
    for (int i : {8, 9, 10, 11, 12, 13, 14, 15, 4, 5, 6, 7, 2, 3, 1})
        desenharCaixa(impressora, a, i);
    impressora.setFontBold(false);
    impressora.setFontItalic(false);
}

void ImprimirFicha(QWidget* janela, const QString& auricular, prn::Printer& impressora)
{
    const msg::Answer resposta = msg::MsgBox("Pretende imprimir a ficha acompanhada da Árvore Genealógica?",
                                             msg::YesNoCancel | msg::Question, "Imprimir Ficha");
    if (resposta == msg::Answer::Cancel)
        return;
    // Yes adds the tree; No prints the card image alone.
    const bool comArvore = resposta == msg::Answer::Yes;
    CursorOcupado ocupado;
    int numero = 0;
    try {
        const QImage imagem = Mod_CapTurePrint::CapturarFormulario(janela);
        // Margins of 15 on every side. With the tree the image box runs from 15 to 120, and the
        // tree starts below it at 130; without the tree the image takes the whole page less the
        // margins.
        QRectF caixa(15, 15, impressora.ScaleWidth() - 30,
                     comArvore ? 120 - 15 : impressora.ScaleHeight() - 30);
        Mod_Geral::AjustarImagem(imagem, caixa, true);
        // The image is painted with the box as it stands after AjustarImagem.
        impressora.PaintPicture(imagem, caixa.left(), caixa.top(), caixa.width(), caixa.height());
        if (comArvore)
            ImprimirArvoreAnimal(impressora, 130, auricular.trimmed());
        // A finished printout returns here and never reaches the abandon step.
        impressora.EndDoc();
        return;
    } catch (const db::Error& erro) {
        // A database error reports its own number; any other std::exception reports
        // erroImpressora.
        numero = erro.number();
    } catch (const std::exception&) {
        numero = erroImpressora;
    }
    // An interrupted printout is abandoned, never half delivered.
    impressora.KillDoc();
    msg::MsgBox("<" + QString::number(numero) + "> O formulário não pode ser impresso...",
                msg::OKOnly | msg::Exclamation, "Impressão Exploração");
}

}  // namespace FichaAnimal

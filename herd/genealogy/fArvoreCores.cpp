/*
 * The colour dialog edits a CoresArvore working copy in four rows. Each row has a sunken sample
 * label and a tool button that asks EscolherCor for a colour, stores the answer as fixed and
 * repaints every sample. The copy is read from storage on the first show. Default's resets the
 * copy to a default-constructed CoresArvore, Confirmar stores it with GravarCores and accepts, and
 * Cancelar rejects without storing. The line samples are drawn over the background colour so they
 * look as they will on the tree.
 */
#include "herd/genealogy/fArvoreCores.h"

#include "controls/Bevel.h"
#include "masters/reference/TabelaCodigos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QColorDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {

// Six colour bars in place of a caption.
QIcon barrasDeCor()
{
    // The icon is 12 pixels split into six 2-pixel columns (6 × 2).
    QPixmap imagem(12, 12);
    QPainter p(&imagem);
    const QList<QColor> cores = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta};
    for (int i = 0; i < cores.size(); ++i)
        p.fillRect(i * 2, 0, 2, 12, cores[i]);
    return QIcon(imagem);
}

QPixmap amostra(const QSize& tamanho, const QColor& fundo, const std::optional<QColor>& linha)
{
    QPixmap imagem(tamanho);
    // Plain swatches need no painter. Otherwise a 2-pixel line crosses the vertical middle.
    imagem.fill(fundo);
    if (linha) {
        QPainter p(&imagem);
        p.setPen(QPen(*linha, 2));
        p.drawLine(QPointF(0, tamanho.height() / 2.0), QPointF(tamanho.width(), tamanho.height() / 2.0));
    }
    return imagem;
}

}  // namespace

fArvoreCores::Escolha fArvoreCores::EscolherCor = [](const QColor& actual, QWidget* dono) -> std::optional<QColor> {
    const QColor cor = QColorDialog::getColor(actual, dono);
    // QColorDialog::getColor returns an invalid colour when cancelled. It becomes nullopt so the
    // button leaves the copy untouched.
    if (!cor.isValid())
        return std::nullopt;
    return cor;
};

fArvoreCores::fArvoreCores(QWidget* parent) : QDialog(parent)
{
    setObjectName("fArvoreCores");
    setWindowTitle(QStringLiteral("Cores da Árvore"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Twips::px(4515), Twips::px(2445));
    // The rows start at 180 twips and are 375 apart: 180, 555, 930 and 1305.
    bCorFundo = linha(180, "Cor de Fundo:", pCorFundo, "pCorFundo", "bCorFundo", &CoresArvore::CorFundo);
    bCorLinhaAsc = linha(555, "Linha da Ascendência:", pCorLinhaAsc, "pCorLinhaAsc", "bCorLinhaAsc",
                         &CoresArvore::CorLinhaAscendencia);
    bCorLinhaDesc = linha(930, "Linha da Descendência:", pCorLinhaDesc, "pCorLinhaDesc", "bCorLinhaDesc",
                          &CoresArvore::CorLinhaDescendencia);
    bCorCentro = linha(1305, "Animal de Centro:", pCorCentro, "pCorCentro", "bCorCentro", &CoresArvore::CorAnimalBase);
    auto* regua = ui::placed<Bevel>(this, "Bevel1", Twips::rect(0, 1755, 4515, 30));
    regua->setTipo(Bevel::Linha);
    bDefault = ui::placed<QPushButton>(this, "bDefault", Twips::rect(180, 1890, 1365, 330), "Default's");
    bConfirmar = ui::placed<QPushButton>(this, "bConfirmar", Twips::rect(1575, 1890, 1365, 330), "Confirmar");
    bCancelar = ui::placed<QPushButton>(this, "bCancelar", Twips::rect(2970, 1890, 1365, 330), "Cancelar");
    // With autoDefault off, none of these buttons becomes the default when focused, so Enter does
    // not press one implicitly.
    for (QPushButton* b : {bDefault, bConfirmar, bCancelar})
        b->setAutoDefault(false);
    connect(bDefault, &QPushButton::clicked, this, [this] {
        // Default's changes only the working copy. Storage changes only on Confirmar.
        Cores = CoresArvore();
        MostrarCores();
    });
    connect(bConfirmar, &QPushButton::clicked, this, [this] {
        GravarCores(Cores);
        accept();
    });
    connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
    TabelaCodigos::RestaurarLugar(this);
}

QToolButton* fArvoreCores::linha(int topo, const char* rotulo, QLabel*& caixa, const char* nomeAmostra,
                                 const char* nomeBotao, CorGuardada CoresArvore::*cor)
{
    auto* r = new QLabel(QString::fromUtf8(rotulo), this);
    // The caption sits 45 twips below the row top so its 255-twip height lines up with the
    // 330-twip sample beside it.
    r->setGeometry(Twips::rect(180, topo + 45, 1800, 255));
    caixa = ui::placed<QLabel>(this, nomeAmostra, Twips::rect(2025, topo, 1995, 330));
    caixa->setFrameShape(QFrame::Panel);
    caixa->setFrameShadow(QFrame::Sunken);
    auto* botao = ui::placed<QToolButton>(this, nomeBotao, Twips::rect(4050, topo, 285, 330));
    botao->setIcon(barrasDeCor());
    botao->setToolTip(QStringLiteral("Seleccionar Cor"));
    // The member pointer cor picks which of the four colours the button edits, so the same code
    // serves every row. The picker opens on the current colour as resolved against the palette.
    connect(botao, &QToolButton::clicked, this, [this, cor] {
        const std::optional<QColor> escolhida = EscolherCor((Cores.*cor).cor(palette()), this);
        if (!escolhida)
            return;
        // Any change repaints all four samples, because the background colour also appears under
        // both line samples.
        Cores.*cor = CorGuardada::Fixa(*escolhida);
        MostrarCores();
    });
    return botao;
}

void fArvoreCores::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!primeiraActivacao_)
        return;
    // The flag is cleared before reading, so this runs only on the first show. Each sample is
    // sized from its box's contentsRect set in the constructor.
    primeiraActivacao_ = false;
    LerCores();
    MostrarCores();
}

void fArvoreCores::LerCores()
{
    Cores = LerCoresArvore();
}

void fArvoreCores::MostrarCores()
{
    // The background is resolved once and shared by the background swatch and both line samples.
    const QColor fundo = Cores.CorFundo.cor(palette());
    auto pintar = [](QLabel* caixa, const QColor& cor, const std::optional<QColor>& linha) {
        caixa->setPixmap(amostra(caixa->contentsRect().size(), cor, linha));
    };
    pintar(pCorFundo, fundo, std::nullopt);
    pintar(pCorLinhaAsc, fundo, Cores.CorLinhaAscendencia.cor(palette()));
    pintar(pCorLinhaDesc, fundo, Cores.CorLinhaDescendencia.cor(palette()));
    // The centre sample shows its own colour with no line over it.
    pintar(pCorCentro, Cores.CorAnimalBase.cor(palette()), std::nullopt);
}

void fArvoreCores::done(int resultado)
{
    // The window's place is saved on every exit: Confirmar, Cancelar and the close button.
    TabelaCodigos::GravarLugar(this);
    QDialog::done(resultado);
}

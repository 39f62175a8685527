/*
 * Builds the colour dialog, keeps a working copy of CoresLivro in cores_ and repaints the samples
 * from it after every change. The five rows of sample and "..." button come from one table, and
 * each button's lambda passes its own member of cores_ to escolher. Negrito sets the auricular
 * text's bold, and Default's replaces the copy with a default-built CoresLivro. Only Confirmar
 * calls Gravar before accepting; Cancelar and the close button leave the stored colours as they
 * were, although amostras() still returns the copy.
 */
#include "book/window/fLivro1Cores.h"

#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using ui::placed;

fLivro1Cores::fLivro1Cores(QWidget* parent) : QDialog(parent)
{
    setObjectName("fLivro1Cores");
    setWindowTitle(QStringLiteral("Definição de Cores"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::px(5430), Twips::px(2745));
    // Each entry holds the label text, the object names, the sample text and the addresses of the
    // member pointers, so that one loop builds and assigns all five rows.
    struct Linha {
        const char* rotulo;
        const char* amostra;
        const char* botao;
        const char* texto;
        QLabel** caixa;
        QPushButton** escolha;
    };
    const Linha linhas[] = {
        {"Texto da Marca Auricular: ", "Auricular", "bAuricular", "PT0123456789", &Auricular, &bAuricular},
        {"Fundo das Entradas:", "Entradas", "bEntrada", "2002-01-01", &Entradas, &bEntrada},
        {"Fundo das Saídas:", "Saidas", "bSaidas", "2002-01-01", &Saidas, &bSaidas},
        {"Fundo Linha Selecionada:", "Seleccao", "bSeleccao", "2002-01-01", &Seleccao, &bSeleccao},
        {"Texto do Histórico:", "Historico", "bHistorico", "2002-01-01", &Historico, &bHistorico},
    };
    // Rows start at 120 twips and step 360: 120, 480, 840, 1200 and 1560. The last row ends at
    // 1845, above the bevel at 1980.
    int y = 120;
    for (const Linha& l : linhas) {
        (new QLabel(QString::fromUtf8(l.rotulo), this))->move(Twips::px(120), Twips::px(y + 30));
        *l.caixa = placed<QLabel>(this, l.amostra, Twips::rect(2040, y, 1545, 285), QString::fromLatin1(l.texto));
        (*l.caixa)->setAutoFillBackground(true);
        (*l.caixa)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        (*l.caixa)->setAlignment(Qt::AlignCenter);
        *l.escolha = placed<QPushButton>(this, l.botao, Twips::rect(3630, y, 465, 285), QStringLiteral("..."));
        (*l.escolha)->setAutoDefault(false);
        y += 360;
    }
    // Negrito sits beside the first row, since bold applies only to the auricular sample.
    cBold = placed<QCheckBox>(this, "cBold", Twips::rect(4200, 150, 1100, 240), QStringLiteral("Negrito"));
    auto* bevel = placed<QFrame>(this, "Bevel1", Twips::rect(120, 1980, 5190, 60));
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bDefeitos = placed<QPushButton>(this, "bDefeitos", Twips::rect(300, 2205, 1455, 330), QStringLiteral("Default's"));
    bConfirmar = placed<QPushButton>(this, "bConfirmar", Twips::rect(1935, 2205, 1455, 330), QStringLiteral("&Confirmar"));
    bCancelar = placed<QPushButton>(this, "bCancelar", Twips::rect(3570, 2205, 1455, 330), QStringLiteral("Cancelar"));
    for (QPushButton* b : {bDefeitos, bConfirmar, bCancelar})
        b->setAutoDefault(false);

    connect(bAuricular, &QPushButton::clicked, this, [this] {
        escolher(cores_.CorAuricular, QStringLiteral("Escolha a Cor para as Letras do Auricular"));
    });
    connect(bEntrada, &QPushButton::clicked, this, [this] {
        escolher(cores_.CorEntradas, QStringLiteral("Escolha a Cor para o Fundo das Entradas"));
    });
    connect(bSaidas, &QPushButton::clicked, this, [this] {
        escolher(cores_.CorSaidas, QStringLiteral("Escolha a Cor para o Fundo das Saídas"));
    });
    connect(bSeleccao, &QPushButton::clicked, this, [this] {
        escolher(cores_.CorSeleccao, QStringLiteral("Escolha a Cor para o Fundo da Linha Seleccionada"));
    });
    connect(bHistorico, &QPushButton::clicked, this, [this] {
        escolher(cores_.CorHistorico, QStringLiteral("Escolha a Cor para o Tetxo dos registos em Histórico"));
    });
    connect(cBold, &QCheckBox::clicked, this, [this](bool negrito) {
        cores_.CorAuricularBold = negrito;
        mostrar();
    });
    connect(bDefeitos, &QPushButton::clicked, this, [this] {
        // Only the working copy is reset; nothing is written unless Confirmar follows.
        cores_ = CoresLivro();
        mostrar();
    });
    connect(bConfirmar, &QPushButton::clicked, this, [this] {
        // The colours are written before the dialog closes with accept.
        cores_.Gravar();
        accept();
    });
    connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
    LugarJanela::Restaurar(this);
    MostrarCores();
}

void fLivro1Cores::MostrarCores()
{
    // Ler loads the stored colours into the copy; the constructor calls it once.
    cores_ = CoresLivro::Ler();
    mostrar();
}

void fLivro1Cores::mostrar()
{
    // Each label gets its own palette. The Window role shows only because the constructor set
    // autoFillBackground.
    auto pintar = [](QLabel* amostra, QPalette::ColorRole papel, const QColor& cor) {
        QPalette p = amostra->palette();
        p.setColor(papel, cor);
        amostra->setPalette(p);
    };
    // Auricular and Historico change the text colour; Entradas, Saidas and Seleccao change the
    // background.
    pintar(Auricular, QPalette::WindowText, cores_.CorAuricular.cor());
    QFont f = Auricular->font();
    f.setBold(cores_.CorAuricularBold);
    Auricular->setFont(f);
    pintar(Entradas, QPalette::Window, cores_.CorEntradas.cor());
    pintar(Saidas, QPalette::Window, cores_.CorSaidas.cor());
    pintar(Seleccao, QPalette::Window, cores_.CorSeleccao.cor());
    pintar(Historico, QPalette::WindowText, cores_.CorHistorico.cor());
    // Keeps the box in step after Default's. setChecked does not emit clicked, so this does not
    // trigger the box's handler again.
    cBold->setChecked(cores_.CorAuricularBold);
}

void fLivro1Cores::escolher(CorGuardada& cor, const QString& titulo)
{
    const QColor escolhida = QColorDialog::getColor(cor.cor(), this, titulo);
    // A cancelled colour dialog returns an invalid QColor, and the stored colour stays unchanged.
    if (!escolhida.isValid())
        return;
    // The chosen colour replaces whatever this member held, by way of CorGuardada::Fixa.
    cor = CorGuardada::Fixa(escolhida);
    mostrar();
}

void fLivro1Cores::done(int resultado)
{
    // Saves the position for every way of closing, including Confirmar's accept.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

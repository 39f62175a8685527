/*
 * Builds the print-parameters dialog: a font list, a size box with a live sample, and the
 * vertical-lines check box. The three setters preload current values before the dialog is shown.
 * The confirm button first normalises the size through VerificarTamanho, then emits Confirmado
 * with the font name, the size read back from the box and the check state. The size is also
 * normalised whenever the box loses focus, through the event filter. A change of font, or a
 * normalised size, redraws the sample label.
 */
#include "listings/parametrised/fListaConstAniT.h"

#include "core/FormatoNumero.h"
#include "listings/parametrised/LimitesColuna.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ui::named;

fListaConstAniT::fListaConstAniT(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fListaConstAniT"));
    setWindowTitle(QStringLiteral("Parâmetros da Listagem"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
    NomeFonte = named<QComboBox>(this, "NomeFonte");
    Tamanho = named<QLineEdit>(this, "Tamanho", QStringLiteral("8"));
    Tamanho->setAlignment(Qt::AlignRight);
    // The filter catches FocusOut on this box, so the size is corrected when the user leaves the
    // box and not only on confirming.
    Tamanho->installEventFilter(this);
    lExemplo = named<QLabel>(this, "lExemplo", QStringLiteral("Abcd"));
    Linhas = named<QCheckBox>(this, "Linhas", QStringLiteral("Imprimir Linhas Verticais:"));
    // Right-to-left direction puts the check box after its caption.
    Linhas->setLayoutDirection(Qt::RightToLeft);
    Linhas->setChecked(true);
    auto* bevel = named<QFrame>(this, "Bevel1");
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bConfirmar = named<QPushButton>(this, "bConfirmar", QStringLiteral("&Confirmar"));
    bCancelar = named<QPushButton>(this, "bCancelar", QStringLiteral("Cancelar"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Tipo de Letra:"), this), 0, 0);
    g->addWidget(NomeFonte, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Tamanho da Letra:"), this), 1, 0);
    g->addWidget(Tamanho, 1, 1);
    g->addWidget(lExemplo, 1, 2, 1, 2);
    g->addWidget(Linhas, 2, 0, 1, 2, Qt::AlignLeft);
    g->addWidget(bevel, 3, 0, 1, 4);
    g->addWidget(bConfirmar, 4, 2);
    g->addWidget(bCancelar, 4, 3);
    connect(NomeFonte, &QComboBox::currentIndexChanged, this, &fListaConstAniT::MostrarExemplo);
    connect(bConfirmar, &QPushButton::clicked, this, [this] {
        VerificarTamanho();
        // The size is read after VerificarTamanho has rewritten the text, so the corrected value
        // is the one sent; value_or(0) is only the fallback for unreadable text.
        emit Confirmado(NomeFonte->currentText(), FormatoNumero::LerMostrado(Tamanho->text()).value_or(0), Linhas->isChecked());
        accept();
    });
    connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
    CarregarFontes();
    // CarregarFontes puts Arial in the list even when it is not installed, so it is normally found
    // here; index 0 is the fallback.
    const int arial = NomeFonte->findText(QStringLiteral("Arial"), Qt::MatchExactly);
    NomeFonte->setCurrentIndex(arial >= 0 ? arial : 0);
    LugarJanela::Restaurar(this);
}

void fListaConstAniT::done(int resultado)
{
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

void fListaConstAniT::CarregarFontes()
{
    QStringList fontes = QFontDatabase::families();
    // Arial is appended when the system lacks it; the sort then moves it to its alphabetical
    // place, ignoring case.
    if (!fontes.contains(QStringLiteral("Arial")))
        fontes << QStringLiteral("Arial");
    fontes.sort(Qt::CaseInsensitive);
    NomeFonte->clear();
    NomeFonte->addItems(fontes);
}

void fListaConstAniT::setLinhasX(bool linhas)
{
    Linhas->setChecked(linhas);
}

void fListaConstAniT::setTamanhoFonteX(double tamanho)
{
    Tamanho->setText(ListaParam::NumeroCurto(tamanho));
}

void fListaConstAniT::setNomeFonteX(const QString& nome)
{
    // An unknown name makes findText return -1, which leaves the combo with no current item and an
    // empty currentText.
    NomeFonte->setCurrentIndex(NomeFonte->findText(nome, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void fListaConstAniT::VerificarTamanho()
{
    // Text that is not a number reads as 0 and falls under 5. For example, "abc" becomes 8, "40"
    // becomes 14, and "12" is kept as NumeroCurto(12).
    const double v = FormatoNumero::LerMostrado(Tamanho->text()).value_or(0);
    if (v < 5)
        Tamanho->setText(QStringLiteral("8"));
    else if (v > 35)
        Tamanho->setText(QStringLiteral("14"));
    else
        Tamanho->setText(ListaParam::NumeroCurto(v));
    // The sample is redrawn here because edits to the size box alone are not connected to it.
    MostrarExemplo();
}

void fListaConstAniT::MostrarExemplo()
{
    QFont f(NomeFonte->currentText());
    // The point size is kept at 1 or more, because an empty or zero box would give QFont an
    // invalid size.
    f.setPointSizeF(std::max(1.0, FormatoNumero::LerMostrado(Tamanho->text()).value_or(0)));
    lExemplo->setFont(f);
    lExemplo->adjustSize();
}

bool fListaConstAniT::eventFilter(QObject* objecto, QEvent* evento)
{
    if (objecto == Tamanho && evento->type() == QEvent::FocusOut)
        VerificarTamanho();
    // The base result is returned, so the focus-out still reaches the box after the check.
    return QDialog::eventFilter(objecto, evento);
}

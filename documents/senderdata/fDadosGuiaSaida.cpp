/*
 * Edits the eight sender lines and the copies count kept in settings section DadosRemessa.
 * criarControlos lays the controls out in twips; Activar runs on the first show only and loads
 * each stored line through LerLinha and the copies through CopiasAoAbrir. Gravar/Sair normalises
 * the copies, writes all eight lines and the copies, and accepts. Sair rejects without writing
 * anything. done saves the window's place on every close.
 */
#include "documents/senderdata/fDadosGuiaSaida.h"

#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "core/Settings.h"

#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using ui::placed;

namespace {

const QString seccao = QStringLiteral("DadosRemessa");
// The longest a line may get, enforced on each textChanged.
constexpr int maximoLinha = 255;

QString chave(int i)
{
    // Keys run from Linha_0 to Linha_7, while the labels show 1 to 8.
    return QStringLiteral("Linha_%1").arg(i);
}

QFont fonte(const QString& nome, double tamanho, bool negrito, bool italico)
{
    QFont f(nome);
    f.setPointSizeF(tamanho);
    f.setBold(negrito);
    f.setItalic(italico);
    return f;
}

}  // namespace

fDadosGuiaSaida::fDadosGuiaSaida(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fDadosGuiaSaida"));
    setWindowTitle(QStringLiteral("Dados para a Guia de Saída"));
    criarControlos();
    connect(bGravar, &QPushButton::clicked, this, &fDadosGuiaSaida::bGravar_Click);
    // Sair goes through reject, so done still saves the place but no value is written.
    connect(bSair, &QPushButton::clicked, this, &fDadosGuiaSaida::reject);
    // Leaving the box rewrites it at once in normalised form, for example "3,5" in a comma locale
    // becomes "4".
    connect(Copias, &QLineEdit::editingFinished, this,
            [this] { Copias->setText(DadosRemessa::NormalizarCopias(Copias->text())); });
    LugarJanela::Restaurar(this);
}

void fDadosGuiaSaida::criarControlos()
{
    setFixedSize(Twips::px(7875), Twips::px(4605));
    auto* quadro = placed<QGroupBox>(this, "Cabecalho", Twips::rect(345, 270, 7170, 3435), QStringLiteral("Cabeçalho:"));
    lLogo = placed<QLabel>(quadro, "lLogo", Twips::rect(135, 270, 855, 330), QStringLiteral("LOGO"));
    lLogo->setFont(fonte(QStringLiteral("Arial"), 14.25, true, false));
    lLogo->adjustSize();
    lNome = placed<QLabel>(quadro, "lNome", Twips::rect(1125, 360, 2175, 240), QStringLiteral("Sociedade Agrícola ...."));
    lNome->setFont(fonte(QStringLiteral("Arial"), 9.75, true, false));
    lNome->adjustSize();
    for (int i = 0; i < DadosRemessa::Linhas; ++i) {
        // Rows are 330 twips apart: row 0 starts at 630, row 7 at 2940.
        const int topo = 630 + 330 * i;
        auto* numero = placed<QLabel>(quadro, qPrintable(QStringLiteral("Label1_%1").arg(i)),
                                      Twips::rect(180, topo + 45, 255, 195), QStringLiteral("%1.").arg(i + 1));
        numero->adjustSize();
        Linha[i] = placed<QPlainTextEdit>(quadro, qPrintable(QStringLiteral("Linha_%1").arg(i)),
                                          Twips::rect(450, topo, 5865, 285));
        Linha[i]->setFont(fonte(QStringLiteral("Arial"), 9.75, false, false));
        // No scroll bars gives a one-line look, and Tab moves focus instead of inserting a tab
        // character.
        Linha[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Linha[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Linha[i]->setTabChangesFocus(true);
        // The lambda captures the box itself. Cutting to 255 characters with setPlainText fires
        // textChanged once more, and that call passes the length test.
        connect(Linha[i], &QPlainTextEdit::textChanged, this, [caixa = Linha[i]] {
            if (caixa->toPlainText().size() > maximoLinha)
                caixa->setPlainText(caixa->toPlainText().left(maximoLinha));
        });
        bFonte[i] = placed<QPushButton>(quadro, qPrintable(QStringLiteral("bFonte_%1").arg(i)),
                                        Twips::rect(6345, topo, 600, 285), QStringLiteral("Fonte"));
        bFonte[i]->setAutoDefault(false);
        // i is captured by value, so each button edits the font of its own line.
        connect(bFonte[i], &QPushButton::clicked, this, [this, i] { bFonte_Click(i); });
    }
    placed<QLabel>(this, "Label2", Twips::rect(360, 3938, 1350, 195), QStringLiteral("Número de Cópias:"))->adjustSize();
    Copias = placed<QLineEdit>(this, "Copias", Twips::rect(1800, 3893, 690, 285), QStringLiteral("2"));
    Copias->setAlignment(Qt::AlignRight);
    bGravar = placed<QPushButton>(this, "bGravar", Twips::rect(4590, 3870, 1410, 330), QStringLiteral("&Gravar/Sair"));
    bSair = placed<QPushButton>(this, "bSair", Twips::rect(6105, 3870, 1410, 330), QStringLiteral("&Sair"));
    // Neither button becomes default on focus, so Enter does not save or close the window.
    bGravar->setAutoDefault(false);
    bSair->setAutoDefault(false);
}

void fDadosGuiaSaida::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Loading waits for the first show rather than the constructor; later shows keep whatever the
    // user changed.
    if (!activado_) {
        activado_ = true;
        Activar();
    }
}

void fDadosGuiaSaida::Activar()
{
    lLogo->adjustSize();
    lNome->adjustSize();
    // The name starts 50 twips after the logo's real width, measured after adjustSize.
    lNome->move(lLogo->x() + lLogo->width() + Twips::px(50), lNome->y());
    for (int i = 0; i < DadosRemessa::Linhas; ++i) {
        // An empty or missing key gives no line, so that box stays empty in the Arial 9.75 set by
        // criarControlos.
        if (const auto linha = DadosRemessa::LerLinha(LerIni(seccao, chave(i), QString())))
            MostrarLinha(i, *linha);
    }
    Copias->setText(DadosRemessa::CopiasAoAbrir(LerIni(seccao, QStringLiteral("Copias"), QStringLiteral("2"))));
}

DadosRemessa::Linha fDadosGuiaSaida::LinhaDe(int i) const
{
    const QFont f = Linha[i]->font();
    // Field order follows DadosRemessa::Linha: text, size, font name, bold, italic.
    return {Linha[i]->toPlainText(), f.pointSizeF(), f.family(), f.bold(), f.italic()};
}

void fDadosGuiaSaida::MostrarLinha(int i, const DadosRemessa::Linha& linha)
{
    Linha[i]->setPlainText(linha.texto);
    Linha[i]->setFont(fonte(linha.nome, linha.tamanho, linha.negrito, linha.italico));
}

void fDadosGuiaSaida::bFonte_Click(int i)
{
    bool ok = false;
    // Starts from the line's current font; on cancel, ok stays false and the font is left alone.
    const QFont escolhida = QFontDialog::getFont(&ok, Linha[i]->font(), this, QString(), QFontDialog::DontUseNativeDialog);
    if (!ok)
        return;
    // Rebuilt through fonte, so only family, size, bold and italic are kept; underline and
    // strikeout are dropped.
    Linha[i]->setFont(fonte(escolhida.family(), escolhida.pointSizeF(), escolhida.bold(), escolhida.italic()));
}

void fDadosGuiaSaida::bGravar_Click()
{
    // Normalised here as well, so the copies written match the box even if editingFinished has not
    // run.
    Copias->setText(DadosRemessa::NormalizarCopias(Copias->text()));
    for (int i = 0; i < DadosRemessa::Linhas; ++i)
        GravarIni(seccao, chave(i), DadosRemessa::EscreverLinha(LinhaDe(i)));
    GravarIni(seccao, QStringLiteral("Copias"), Copias->text());
    accept();
}

void fDadosGuiaSaida::done(int resultado)
{
    // Runs for accept and reject alike, saving the place before the dialog closes.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

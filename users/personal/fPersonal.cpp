/*
 * A dialog that edits the company details stored by clsPersonal, along with the logo choice kept
 * with LerIni/GravarIni in the "Personal" section. Carregar fills the boxes from clsPersonal::Ler
 * and the picture from the stored flag and file name, showing the program's own logo when that
 * file cannot be shown. Seleccionar and Limpar change only the picture and file name held by the
 * ImageView. Gravar writes the five fields first and, only if that succeeds, stores the logo flag
 * and file name and closes. The sender-data button opens fDadosGuiaSaida filled from the boxes as
 * typed.
 */
#include "users/personal/fPersonal.h"

#include "ui/LogotipoPrograma.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "controls/Bevel.h"
#include "controls/picture/ImageView.h"
#include "core/Numeros.h"
#include "core/Settings.h"
#include "core/basFile.h"
#include "documents/senderdata/fDadosGuiaSaida.h"
#include "platform/msg/MsgBox.h"
#include "users/RotuloCampo.h"
#include "users/personal/clsPersonal.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using ui::placed;

namespace {

const QString seccao = QStringLiteral("Personal");

// Creates a named, placed line edit that limits typing to the given maximum number of characters.
QLineEdit* caixa(QWidget* dono, const char* nome, const QRect& lugar, int maximo)
{
    auto* c = placed<QLineEdit>(dono, nome, lugar);
    c->setMaxLength(maximo);
    return c;
}

}  // namespace

fPersonal::fPersonal(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fPersonal"));
    setWindowTitle(QStringLiteral("Personalização"));
    criarControlos();
    connect(bSeleccionar, &QPushButton::clicked, this, &fPersonal::bSeleccionar_Click);
    connect(bLimpar, &QPushButton::clicked, this, &fPersonal::bLimpar_Click);
    connect(bDadosGuiaSaida, &QPushButton::clicked, this, &fPersonal::bDadosGuiaSaida_Click);
    connect(bGravar, &QPushButton::clicked, this, &fPersonal::bGravar_Click);
    connect(bSair, &QPushButton::clicked, this, &fPersonal::reject);
    // The tooltip is refreshed on each mouse move, so it always names the file currently loaded.
    // It is empty when no file is loaded.
    connect(logotipo, &ImageView::MouseMove, this, [this] { logotipo->setToolTip(logotipo->FileName()); });
    // The saved place is restored before Carregar runs; the contents do not depend on it.
    LugarJanela::Restaurar(this);
    Carregar();
}

void fPersonal::criarControlos()
{
    setFixedSize(Twips::px(6375), Twips::px(4230));
    // Each label sits 45 twips below the top of its box: Sigla's box starts at 315 and its label
    // at 360, and each following pair is 285 twips lower.
    const struct {
        const char* nome;
        const char* texto;
        int topo;
    } rotulos[] = {{"Label1_4", "Sigla:", 360},       {"Label1_0", "Designação:", 645}, {"Label1_1", "Morada:", 930},
                   {"Label1_2", "Localidade:", 1215}, {"Label1_3", "Cod.Postal:", 1500}};
    Sigla = caixa(this, "Sigla", Twips::rect(1316, 315, 1365, 285), 15);
    Designacao = caixa(this, "Designacao", Twips::rect(1316, 600, 4740, 285), 75);
    Morada = caixa(this, "Morada", Twips::rect(1316, 885, 4740, 285), 50);
    Localidade = caixa(this, "Localidade", Twips::rect(1316, 1170, 4740, 285), 50);
    CPO = caixa(this, "CPO", Twips::rect(1316, 1455, 4740, 285), 50);
    QList<QWidget*> legendas;
    for (const auto& r : rotulos)
        legendas << placed<QLabel>(this, r.nome, Twips::rect(326, r.topo, 990, 240), QString::fromUtf8(r.texto));
    // The labels and the boxes are passed in the same order, Sigla first, so each label is paired
    // with its own box.
    RotuloCampo::ajustar(legendas, {Sigla, Designacao, Morada, Localidade, CPO});
    cLogo = placed<QCheckBox>(this, "cLogo", Twips::rect(1354, 1890, 1545, 240), QStringLiteral("Utilizar Logotipo"));
    // The checkbox is resized to fit its text rather than keep the twip width.
    cLogo->adjustSize();
    placed<QLabel>(this, "Label1_6", Twips::rect(364, 2205, 900, 240), QStringLiteral("Logotipo:"));
    logotipo = placed<ImageView>(this, "logotipo", Twips::rect(1350, 2160, 1860, 1230));
    logotipo->setBorderStyle(1);
    bSeleccionar = placed<QPushButton>(this, "bSeleccionar", Twips::rect(3285, 2160, 1275, 285), QStringLiteral("Seleccionar"));
    bLimpar = placed<QPushButton>(this, "bLimpar", Twips::rect(3285, 2475, 1275, 285), QStringLiteral("Limpar"));
    for (QPushButton* b : {bSeleccionar, bLimpar}) {
        Mod_Geral::FormatarBotaoPlano(b);
        b->setCursor(Qt::PointingHandCursor);
    }
    bDadosGuiaSaida = placed<QPushButton>(this, "bDadosGuiaSaida", Twips::rect(4770, 2160, 1275, 600),
                                          QStringLiteral("Dados Doc. Guia Saída"));
    Bevel1 = placed<Bevel>(this, "Bevel1", Twips::rect(945, 3510, 5100, 60));
    Bevel1->setTipo(Bevel::Linha);
    bGravar = placed<QPushButton>(this, "bGravar", Twips::rect(3105, 3645, 1275, 330), QStringLiteral("&Gravar/Sair"));
    bSair = placed<QPushButton>(this, "bSair", Twips::rect(4774, 3645, 1275, 330), QStringLiteral("&Sair"));
    for (QPushButton* b : {bSeleccionar, bLimpar, bDadosGuiaSaida, bGravar, bSair})
        b->setAutoDefault(false);
    // Focus moves through the five fields, then Gravar and Sair, and only then to the logo
    // controls. Each widget is linked to the one before it.
    QWidget* ordem[] = {Sigla, Designacao, Morada, Localidade, CPO, bGravar, bSair, cLogo, bSeleccionar, bLimpar,
                        bDadosGuiaSaida, logotipo};
    for (std::size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

void fPersonal::Carregar()
{
    clsPersonal personal;
    personal.Ler();
    Sigla->setText(personal.Sigla);
    Designacao->setText(personal.Designacao);
    Morada->setText(personal.Morada);
    Localidade->setText(personal.Localidade);
    CPO->setText(personal.CodPostal);
    // UsaLogo is stored as text; only a value that reads as the number 1 ticks the box. A missing
    // entry defaults to "0".
    cLogo->setChecked(Numeros::LerNumero(LerIni(seccao, QStringLiteral("UsaLogo"), QStringLiteral("0"))) == 1);
    // The picture and file name are cleared first, so an unticked box always leaves the logo
    // empty.
    logotipo->setmPicture(QImage());
    logotipo->setFileName(QString());
    if (!cLogo->isChecked())
        return;
    const QString ficheiro = LerIni(seccao, QStringLiteral("Logotipo"), QString());
    // A missing, empty or unreadable file gives a null image. The program's logo is then shown
    // with no file name, so a later Gravar stores an empty Logotipo.
    const QImage imagem = ficheiro.isEmpty() || !basFile::ExisteFicheiro(ficheiro) ? QImage() : QImage(ficheiro);
    if (imagem.isNull()) {
        logotipo->setmPicture(ui::LogotipoPrograma());
        return;
    }
    logotipo->setmPicture(imagem);
    logotipo->setFileName(ficheiro);
}

bool fPersonal::CarregarLogotipo(const QString& ficheiro)
{
    // The reader's result alone decides. A file that yields no image shows a message and leaves
    // the current picture and file name as they were.
    QImageReader leitor(ficheiro);
    const QImage imagem = leitor.read();
    if (imagem.isNull()) {
        msg::MsgBox(QStringLiteral("O ficheiro escolhido não contém uma imagem que o programa consiga ler..."),
                    msg::OKOnly | msg::Exclamation, QStringLiteral("Logotipo"));
        return false;
    }
    logotipo->setmPicture(imagem);
    logotipo->setFileName(ficheiro);
    return true;
}

void fPersonal::bSeleccionar_Click()
{
    const QString ficheiro = QFileDialog::getOpenFileName(
        this, QString(), QString(),
        QStringLiteral("Ficheiros Bitmap (*.bmp);;Ficheiros Gif (*.gif);;Ficheiros Metafile (*.wmf);;"
                       "Ficheiros JPG (*.jpg);;Todos os Ficheiros (*.*)"));
    // getOpenFileName returns an empty string when the user cancels, and nothing changes then.
    if (!ficheiro.isEmpty())
        CarregarLogotipo(ficheiro);
}

// The file name goes with the picture, so that storing forgets the logo.
void fPersonal::bLimpar_Click()
{
    logotipo->setmPicture(QImage());
    logotipo->setFileName(QString());
}

void fPersonal::bDadosGuiaSaida_Click()
{
    // A modal child dialog filled from the unsaved text of the boxes. Nothing it returns is read
    // back here.
    fDadosGuiaSaida dados(this);
    dados.lLogo->setText(Sigla->text());
    dados.lNome->setText(Designacao->text());
    dados.Linha[0]->setPlainText(Morada->text());
    dados.Linha[1]->setPlainText(Localidade->text());
    dados.Linha[2]->setPlainText(CPO->text());
    dados.exec();
}

void fPersonal::bGravar_Click()
{
    clsPersonal personal;
    // QString::trimmed removes all surrounding whitespace, which is more than clsPersonal's own
    // blank-only trim.
    personal.Sigla = Sigla->text().trimmed();
    personal.Designacao = Designacao->text().trimmed();
    personal.Morada = Morada->text().trimmed();
    personal.Localidade = Localidade->text().trimmed();
    personal.CodPostal = CPO->text().trimmed();
    // When the file cannot be written, the logo settings are left untouched and the dialog stays
    // open.
    if (!personal.Gravar()) {
        msg::MsgBox(QStringLiteral("Não foi possível gravar a personalização..."), msg::OKOnly | msg::Exclamation,
                    QStringLiteral("Gravação de Personalização"));
        return;
    }
    GravarIni(seccao, QStringLiteral("UsaLogo"), cLogo->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // An empty file name is stored as it is, which clears the stored logo.
    GravarIni(seccao, QStringLiteral("Logotipo"), logotipo->FileName());
    accept();
}

void fPersonal::done(int resultado)
{
    // accept, reject, Escape and closing all pass through done, so the window's place is saved on
    // every way out.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

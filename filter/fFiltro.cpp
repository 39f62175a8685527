/*
 * Builds and runs the filter dialog over a SessaoFiltro it shares with its control. The
 * constructor makes six rows, each with a check box, a field list, an operator list and three
 * value editors (text, list, date) stacked in one place. It then fills the lists from the
 * session's fields and puts the window back where it was. The first show restores the rows from
 * the state file, and choosing a field decides which value editor is live and whether Like is
 * offered. Every exit runs through done, which saves or resets the rows and saves the window's
 * place once.
 */
#include "filter/fFiltro.h"

#include "filter/Crivador.h"
#include "filter/FicheiroEstado.h"

#include "ui/Mod_ComboBox.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "core/Numeros.h"
#include "platform/settings/WorkstationSettings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

using ui::named;

namespace Crivex1 {

namespace {

// Sizes in twips, turned into pixels by Twips::px: a fixed height, the least and starting width,
// and the gap between the three buttons.
constexpr int kAltura = 3375;      // twips, fixed
constexpr int kLarguraMinima = 6200;
constexpr int kEspacoBotoes = 35;
const QString kFormatoData = QStringLiteral("dd-MM-yyyy");

// One INI section per row: row 0 is "Campo0", row 5 "Campo5".
QString seccao(int i)
{
    return QStringLiteral("Campo%1").arg(i);
}

// A stored value taken as a number, as the dialog always read them: an
// empty text counts as 0.
int comoNumero(const QString& texto)
{
    const double valor = Numeros::LerNumero(texto);
    // Rounded and clamped to ±1e9 before the cast, so a huge stored number cannot overflow int;
    // "2.6" gives 3, "-0.4" gives 0.
    return static_cast<int>(std::clamp(std::round(valor), -1e9, 1e9));
}

int twips(int pixels)
{
    // Stored positions are in twips; this is the inverse of Twips::px for whole pixels.
    return pixels * Twips::porPixel;
}

settings::WorkstationSettings posicoes()
{
    return settings::WorkstationSettings(QStringLiteral("KVCrivador"));
}

// A disabled row shows the button-face colour where an enabled one shows
// the window background.
void pintarDesactivado(QWidget* controlo)
{
    QPalette paleta = controlo->palette();
    paleta.setColor(QPalette::Disabled, QPalette::Base, paleta.color(QPalette::Active, QPalette::Button));
    controlo->setPalette(paleta);
}

void seleccionar(QComboBox* lista, int posicao)
{
    // Positions from -1 (no selection) to count - 1 are applied; anything else, such as 7 on a
    // six-item list, leaves the list as it is.
    if (posicao >= -1 && posicao < lista->count())
        lista->setCurrentIndex(posicao);
}

}  // namespace

fFiltro::fFiltro(SessaoFiltro& sessao, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , sessao_(sessao)
{
    setObjectName(QStringLiteral("fFiltro"));
    // The layout was drawn for a small 8-point face.
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    const QRect ecra = screen()->geometry();
    // The width may range from the minimum to the screen's width, and the height never changes.
    setMinimumWidth(Twips::px(kLarguraMinima));
    setMaximumWidth(std::max(ecra.width(), Twips::px(kLarguraMinima)));
    setFixedHeight(Twips::px(kAltura));
    resize(Twips::px(kLarguraMinima), Twips::px(kAltura));
    // The controls must exist before the stored width is applied and the columns are laid out for
    // it; carregarListas comes last because mudarJuncao writes into every row's check box.
    criarControlos();
    restaurarPosicao();
    const bool busca = sessao_.tipo == fltTipoBusca;
    setWindowTitle(busca ? QStringLiteral("Busca de Registo") : QStringLiteral("Filtro de Registos"));
    bLimparFiltro->setText(busca ? QStringLiteral("Limpar Busca") : QStringLiteral("Limpar Filtro"));
    dispor();
    carregarListas();
}

void fFiltro::criarControlos()
{
    const QStringList titulos{QStringLiteral("Campo"), QStringLiteral("Operador"), QStringLiteral("Valor")};
    for (int c = 0; c < 3; ++c) {
        Label2[c] = named<QLabel>(this, QStringLiteral("Label2_%1").arg(c).toLatin1().constData(), titulos[c]);
        Label2[c]->adjustSize();
        // Header labels sit at 180 twips from the top; dispor centres them over the columns later.
        Label2[c]->move(0, Twips::px(180));
    }
    for (int i = 0; i < kLinhas; ++i)
        criarLinha(i);
    // Row 0 is always part of the condition: its box is checked, locked and hidden. Row 1's box is
    // enabled so it can be switched on, while rows 2 to 5 start locked in criarLinha.
    cOper[0]->setChecked(true);
    cOper[0]->setEnabled(false);
    cOper[0]->hide();
    cOper[1]->setEnabled(true);
    Label1 = ui::placed<QLabel>(this, "Label1", Twips::rect(195, 2535, 1000, 195), QStringLiteral("Combinação:"));
    Oper = ui::placed<QComboBox>(this, "Oper", Twips::rect(1215, 2475, 825, 315));
    bConfirmar = ui::placed<QPushButton>(this, "bConfirmar", Twips::rect(0, 2475, 1230, 330),
                                         QStringLiteral("&Confirmar"));
    bLimparFiltro = ui::placed<QPushButton>(this, "bLimparFiltro", Twips::rect(0, 2475, 1230, 330));
    bCancelar = ui::placed<QPushButton>(this, "bCancelar", Twips::rect(0, 2475, 1230, 330),
                                        QStringLiteral("Cancelar"));
    for (QPushButton* botao : {bConfirmar, bLimparFiltro, bCancelar}) {
        // No button is default or auto-default, so Enter in a row neither confirms nor closes the
        // dialog.
        botao->setAutoDefault(false);
        botao->setDefault(false);
    }
    connect(Oper, &QComboBox::currentIndexChanged, this, &fFiltro::mudarJuncao);
    connect(bConfirmar, &QPushButton::clicked, this, &fFiltro::bConfirmar_Click);
    // "Limpar" resets the stored rows (guardar false), while "Cancelar" keeps them for the next
    // use.
    connect(bLimparFiltro, &QPushButton::clicked, this, [this] { terminar(FltLimpo, false); });
    connect(bCancelar, &QPushButton::clicked, this, [this] { terminar(FltCancelado, true); });
}

void fFiltro::criarLinha(int i)
{
    // Object names such as "Campo_3".
    const auto nome = [i](const char* base) { return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(i).toLatin1(); };
    // Row i's top is 405 + 315·i twips, so row 2 starts at 1035. The 195-high check box sits 60
    // twips lower, centred in the 315-high row.
    const int topo = 405 + 315 * i;
    cOper[i] = ui::placed<QCheckBox>(this, nome("cOper").constData(), Twips::rect(202, 465 + 315 * i, 555, 195),
                                     QStringLiteral("ou"));
    Campo[i] = ui::placed<QComboBox>(this, nome("Campo").constData(), Twips::rect(832, topo, 2400, 315));
    Operador[i] = ui::placed<QComboBox>(this, nome("Operador").constData(), Twips::rect(3232, topo, 915, 315));
    QFont negrito = Operador[i]->font();
    negrito.setBold(true);
    Operador[i]->setFont(negrito);
    vTexto[i] = ui::placed<QLineEdit>(this, nome("vTexto").constData(), Twips::rect(4147, topo, 1995, 315));
    vLista[i] = named<QComboBox>(this, nome("vLista").constData());
    vData[i] = named<QDateEdit>(this, nome("vData").constData());
    vData[i]->setDisplayFormat(kFormatoData);
    vData[i]->setCalendarPopup(true);
    for (QWidget* controlo : std::initializer_list<QWidget*>{Campo[i], Operador[i], vTexto[i], vLista[i]})
        pintarDesactivado(controlo);
    // The value list and the picker lie exactly over the text box.
    vLista[i]->setGeometry(vTexto[i]->geometry());
    vData[i]->setGeometry(vTexto[i]->geometry());
    vLista[i]->hide();
    vData[i]->hide();
    // The text box's focus-out tidies a typed number; see eventFilter.
    vTexto[i]->installEventFilter(this);
    // Rows below row 0 start excluded, with their box and editors disabled.
    if (i > 0) {
        cOper[i]->setEnabled(false);
        activarLinha(i, false);
    }
    connect(Campo[i], &QComboBox::currentIndexChanged, this, [this, i] { escolherCampo(i); });
    // clicked fires only for the user, not for setChecked, so restaurarLinha calls aplicarInclusao
    // itself.
    connect(cOper[i], &QCheckBox::clicked, this, [this, i] { aplicarInclusao(i); });
}

void fFiltro::carregarListas()
{
    {
        // Adding items to an empty list selects item 0 and would fire mudarJuncao early; it runs
        // once below, after the saved join is selected.
        const QSignalBlocker semJuncao(Oper);
        Oper->addItems({QStringLiteral("e"), QStringLiteral("ou")});
        // fltJuncao_OU selects "ou" (index 1); any other join selects "e".
        Oper->setCurrentIndex(sessao_.juncao == fltJuncao_OU ? 1 : 0);
    }
    mudarJuncao();
    QStringList legendas;
    for (const FilterField& campo : sessao_.campos)
        legendas.append(campo.caption);
    for (int i = 0; i < kLinhas; ++i) {
        // Filling an empty field list selects field 0, which would run escolherCampo; with signals
        // blocked, each row starts with no field chosen.
        const QSignalBlocker semEscolha(Campo[i]);
        Operador[i]->addItems(operadores());
        Operador[i]->setCurrentIndex(-1);
        // An unset date starts at the library's today.
        vData[i]->setDate(Hoje());
        Campo[i]->addItems(legendas);
        Campo[i]->setCurrentIndex(-1);
        Mod_ComboBox::mComboAdjustWidth(Campo[i]);
    }
}

// The field and value columns share what the check box and the operator
// column leave of the width.
void fFiltro::dispor()
{
    // A resize can arrive before criarControlos has made the rows; nothing is laid out then.
    if (!cOper[0])
        return;
    const QRect caixa = cOper[0]->geometry();
    // The field and value columns share the width that is left. For example, a 400 px window with
    // a 37 px box at left 13 and a 61 px operator gives (400 - 37 - 61 - 26) / 2 = 138 px each.
    const int comum = (width() - caixa.width() - Operador[0]->width() - 2 * caixa.left()) / 2;
    for (int i = 0; i < kLinhas; ++i) {
        const int topo = Campo[i]->y();
        const int altura = Campo[i]->height();
        Campo[i]->setGeometry(caixa.right() + 1, topo, comum, altura);
        Operador[i]->move(Campo[i]->geometry().right() + 1, topo);
        vTexto[i]->setGeometry(Operador[i]->geometry().right() + 1, topo, comum, vTexto[i]->height());
        vLista[i]->setGeometry(vTexto[i]->x(), topo, comum, vLista[i]->height());
        vData[i]->setGeometry(vTexto[i]->x(), topo, comum, vData[i]->height());
    }
    const std::array<QWidget*, 3> colunas{Campo[0], Operador[0], vTexto[0]};
    for (int c = 0; c < 3; ++c)
        Label2[c]->move(colunas[c]->x() + (colunas[c]->width() - Label2[c]->width()) / 2, Label2[c]->y());
    const int espaco = Twips::px(kEspacoBotoes);
    // The buttons are right-aligned, Cancelar first, then each one to the left with the gap. The
    // right margin equals the check box's left margin.
    bCancelar->move(width() - caixa.left() - bCancelar->width(), bCancelar->y());
    bLimparFiltro->move(bCancelar->x() - espaco - bLimparFiltro->width(), bLimparFiltro->y());
    bConfirmar->move(bLimparFiltro->x() - espaco - bConfirmar->width(), bConfirmar->y());
}

void fFiltro::restaurarPosicao()
{
    const settings::WorkstationSettings guardadas = posicoes();
    const auto ler = [&guardadas](const char* chave, int actual) {
        // A missing key falls back to the current value, converted to twips.
        return comoNumero(guardadas.read(QStringLiteral("Posicoes"), QLatin1String(chave), QString::number(actual)));
    };
    int esquerda = ler("Left", twips(x()));
    int topo = ler("Top", twips(y()));
    const int largura = ler("Width", twips(width()));
    const QRect ecra = screen()->geometry();
    // A stored place at or below zero, or past the screen, is replaced by the centre: a stored
    // Left of 0 centres the window horizontally.
    if (esquerda <= 0 || esquerda >= twips(ecra.width()))
        esquerda = twips(ecra.width()) / 2 - twips(width()) / 2;
    if (topo <= 0 || topo >= twips(ecra.height()))
        topo = twips(ecra.height()) / 2 - twips(height()) / 2;
    move(Twips::px(esquerda), Twips::px(topo));
    // The stored width is bounded by the limits set in the constructor, and the height stays
    // fixed.
    resize(Twips::px(largura), height());
}

void fFiltro::gravarPosicao() const
{
    const settings::WorkstationSettings guardadas = posicoes();
    const QString seccaoPosicoes = QStringLiteral("Posicoes");
    guardadas.write(seccaoPosicoes, QStringLiteral("Left"), QString::number(twips(x())));
    guardadas.write(seccaoPosicoes, QStringLiteral("Top"), QString::number(twips(y())));
    guardadas.write(seccaoPosicoes, QStringLiteral("Width"), QString::number(twips(width())));
}

void fFiltro::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Rows are restored only on the first show, once the lists are filled.
    if (primeiraActivacao_) {
        primeiraActivacao_ = false;
        restaurarLinhas();
    }
}

void fFiltro::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    dispor();
}

// Closed other than by its buttons: the rows are reset and the control's
// answer stays as it was.
void fFiltro::closeEvent(QCloseEvent* event)
{
    event->accept();
    done(QDialog::Rejected);
}

void fFiltro::reject()
{
    // Esc goes through the Cancelar button, so it records FltCancelado and keeps the rows.
    bCancelar->click();
}

void fFiltro::done(int resultado)
{
    // done can be reached more than once, for example from closeEvent and again from a button. The
    // rows and the place are written only on the first call.
    if (!descarregado_) {
        descarregado_ = true;
        // guardar_ is set only by terminar, so a close through the title bar resets the rows.
        if (guardar_)
            gravarLinhas();
        else
            limparLinhas();
        gravarPosicao();
    }
    QDialog::done(resultado);
}

bool fFiltro::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // The row is the position of the text box that lost focus; other widgets are ignored.
        const auto caixa = std::find(vTexto.begin(), vTexto.end(), watched);
        if (caixa != vTexto.end())
            arrumarNumero(static_cast<int>(caixa - vTexto.begin()));
    }
    // The event is never consumed, so focus handling goes on as usual.
    return QDialog::eventFilter(watched, event);
}

void fFiltro::restaurarLinhas()
{
    for (int i = 0; i < kLinhas; ++i)
        restaurarLinha(i);
}

// Whatever cannot be applied (a position past a list's end, a text that is
// no date) is skipped.
void fFiltro::restaurarLinha(int i)
{
    const auto ler = [this, i](const char* chave) {
        return LerIniFicheiro(sessao_.ficTemp, seccao(i), QLatin1String(chave));
    };
    // Selecting the field fires escolherCampo, which sets tipoLinha_ and the visible editor before
    // the value below is read by that kind.
    seleccionar(Campo[i], comoNumero(ler("Campo")));
    seleccionar(Operador[i], comoNumero(ler("Operador")));
    const QString valor = ler("Valor");
    if (tipoLinha_[i] == RowKind::Date) {
        const QDate data = QDate::fromString(valor, kFormatoData);
        if (data.isValid())
            vData[i]->setDate(data);
    } else if (tipoLinha_[i] == RowKind::List) {
        // A list value is stored as the entry's position.
        seleccionar(vLista[i], comoNumero(valor));
    } else if (tipoLinha_[i] == RowKind::Text) {
        vTexto[i]->setText(valor);
    }
    if (i == 0) {
        cOper[0]->setChecked(true);
        return;
    }
    // setChecked does not emit clicked, so aplicarInclusao is called to enable, or to clear, the
    // row and the rows below it. Rows run in order, so row i - 1 has already set whether row i's
    // box is enabled.
    cOper[i]->setChecked(comoNumero(ler("Oper")) != 0);
    aplicarInclusao(i);
}

void fFiltro::gravarLinhas() const
{
    for (int i = 0; i < kLinhas; ++i) {
        const auto gravar = [this, i](const char* chave, const QString& valor) {
            GravarIniFicheiro(sessao_.ficTemp, seccao(i), QLatin1String(chave), valor);
        };
        // Positions are stored as numbers; -1 means nothing chosen.
        gravar("Campo", QString::number(Campo[i]->currentIndex()));
        gravar("Operador", QString::number(Operador[i]->currentIndex()));
        if (tipoLinha_[i] == RowKind::Date)
            gravar("Valor", vData[i]->date().toString(kFormatoData));
        else if (tipoLinha_[i] == RowKind::List)
            gravar("Valor", QString::number(vLista[i]->currentIndex()));
        else if (tipoLinha_[i] == RowKind::Text)
            gravar("Valor", vTexto[i]->text());
        // Row 0 is always stored as "1", since its hidden box stays checked.
        gravar("Oper", cOper[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

void fFiltro::limparLinhas() const
{
    for (int i = 0; i < kLinhas; ++i) {
        // The empty state: no field, no operator, no value, not included.
        GravarIniFicheiro(sessao_.ficTemp, seccao(i), QStringLiteral("Campo"), QStringLiteral("-1"));
        GravarIniFicheiro(sessao_.ficTemp, seccao(i), QStringLiteral("Operador"), QStringLiteral("-1"));
        GravarIniFicheiro(sessao_.ficTemp, seccao(i), QStringLiteral("Valor"), QString());
        GravarIniFicheiro(sessao_.ficTemp, seccao(i), QStringLiteral("Oper"), QStringLiteral("0"));
    }
}

QString fFiltro::tipoCampo(int i) const
{
    const int campo = Campo[i]->currentIndex();
    // The type is uppercased, so "n" and "N" both count as numeric; no field or an out-of-range
    // one gives the empty text.
    return campo >= 0 && campo < sessao_.campos.size() ? sessao_.campos.at(campo).type.toUpper() : QString();
}

// A number or a date cannot be "Like"; the typed text and the picked date
// stay as they were.
void fFiltro::escolherCampo(int i)
{
    const int campo = Campo[i]->currentIndex();
    // A reset to -1 leaves the editors as the last field chose them.
    if (campo < 0 || campo >= sessao_.campos.size())
        return;
    const QString tipo = tipoCampo(i);
    // Like stays for every type except N and D, including an empty type.
    acertarLike(i, tipo != u"N" && tipo != u"D");
    tipoLinha_[i] = tipo == u"D" ? RowKind::Date : RowKind::Text;
    vTexto[i]->setVisible(tipoLinha_[i] == RowKind::Text);
    vData[i]->setVisible(tipoLinha_[i] == RowKind::Date);
    vLista[i]->hide();
    const QStringList& itens = sessao_.campos.at(campo).list;
    // A field with a list of values always uses the list editor, whatever its type.
    if (itens.isEmpty())
        return;
    vTexto[i]->hide();
    vData[i]->hide();
    vLista[i]->show();
    tipoLinha_[i] = RowKind::List;
    vLista[i]->clear();
    for (const QString& item : itens)
        vLista[i]->addItem(listLabel(item));
    vLista[i]->setCurrentIndex(-1);
    Mod_ComboBox::mComboAdjustWidth(vLista[i]);
}

void fFiltro::acertarLike(int i, bool comLike)
{
    QComboBox* operadores = Operador[i];
    const int posicao = operadores->findText(kLike);
    // Like is appended at the end when missing. If it is removed while chosen, the operator
    // becomes unselected.
    if (comLike && posicao < 0) {
        operadores->addItem(kLike);
    } else if (!comLike && posicao >= 0) {
        const bool escolhido = operadores->currentIndex() == posicao;
        operadores->removeItem(posicao);
        if (escolhido)
            operadores->setCurrentIndex(-1);
    }
}

// Row i can be included only while row i - 1 is; clearing a row clears
// every row below it.
void fFiltro::aplicarInclusao(int i)
{
    const bool incluida = cOper[i]->isChecked();
    if (!incluida) {
        const QSignalBlocker semEscolha(Campo[i]);
        // With signals blocked, clearing the field does not run escolherCampo, so the value editor
        // keeps its kind.
        Campo[i]->setCurrentIndex(-1);
        Operador[i]->setCurrentIndex(-1);
        vTexto[i]->clear();
        vLista[i]->setCurrentIndex(-1);
        vData[i]->setDate(Hoje());
    }
    activarLinha(i, incluida);
    // The cascade runs through recursion: unchecking row 2 while rows 3 and 4 are checked clears
    // row 3, then row 4. Row 5 has no row below.
    if (i + 1 >= kLinhas)
        return;
    cOper[i + 1]->setEnabled(incluida);
    if (!incluida && cOper[i + 1]->isChecked()) {
        cOper[i + 1]->setChecked(false);
        aplicarInclusao(i + 1);
    }
}

void fFiltro::activarLinha(int i, bool activa)
{
    for (QWidget* controlo :
         std::initializer_list<QWidget*>{Campo[i], Operador[i], vTexto[i], vLista[i], vData[i]})
        controlo->setEnabled(activa);
}

void fFiltro::mudarJuncao()
{
    // Every box, including row 0's hidden one, shows the join word as its caption.
    for (QCheckBox* caixa : cOper)
        caixa->setText(Oper->currentText());
    // The join goes to the session at once, so it stays even when the dialog is cancelled.
    sessao_.juncao = Oper->currentIndex() == 1 ? fltJuncao_OU : fltJuncao_E;
}

// The box shows what the condition will read: the leading number, with the
// locale's decimal separator.
void fFiltro::arrumarNumero(int i)
{
    // Only numeric fields are rewritten; other text is left as typed.
    if (tipoCampo(i) == u"N")
        vTexto[i]->setText(numberBoxText(readNumberBox(vTexto[i]->text())));
}

FilterRow fFiltro::linha(int i) const
{
    FilterRow row;
    // Row 0 counts as included whatever its box says.
    row.included = i == 0 || cOper[i]->isChecked();
    row.field = Campo[i]->currentIndex();
    row.op = Operador[i]->currentText();
    row.kind = tipoLinha_[i];
    row.text = vTexto[i]->text();
    row.date = vData[i]->date();
    row.entry = vLista[i]->currentIndex();
    return row;
}

void fFiltro::bConfirmar_Click()
{
    // Only row 0 is checked before building. A missing field or list entry beeps and moves the
    // focus to what is missing.
    const Missing falta = missingInRow(sessao_.campos, linha(0));
    if (falta != Missing::Nothing) {
        Beep();
        (falta == Missing::ListEntry ? static_cast<QWidget*>(vLista[0]) : Campo[0])->setFocus();
        return;
    }
    QList<FilterRow> linhas;
    for (int i = 0; i < kLinhas; ++i)
        linhas.append(linha(i));
    // All six rows go in, excluded ones marked by their included flag.
    sessao_.filtro = CondicaoFiltro(sessao_.campos, linhas, sessao_.juncao);
    terminar(FltFiltro, true);
}

void fFiltro::terminar(modAccao accao, bool guardar)
{
    // Every answer other than FltFiltro leaves the condition empty.
    if (accao != FltFiltro)
        sessao_.filtro.clear();
    sessao_.accao = accao;
    guardar_ = guardar;
    done(accao == FltFiltro ? QDialog::Accepted : QDialog::Rejected);
}

}  // namespace Crivex1

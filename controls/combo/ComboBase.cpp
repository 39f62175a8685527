/*
 * Builds and lays out the shared half of the code-and-list boxes: a CaixaCodigo tamanhoCaixa twips
 * wide, with a ListaCodigos filling the rest, both 315 twips high. The list shows the model's
 * campoLista column, and the model is loaded on the list's AUsar signal only if it is not already
 * loaded. Subclasses move the list through mostrarLinha and limparLista, which raise emProcura_.
 * An activated signal arriving meanwhile is not passed to escolheu, which leaves escolheu to the
 * user's own picks.
 */
#include "controls/combo/ComboBase.h"

#include "ui/Twips.h"
#include "controls/combo/CaixaCodigo.h"
#include "controls/combo/ListaCodigos.h"
#include "controls/combo/ModeloCodigos.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace {

constexpr int alturaCaixa = 315;

int px(double twips)
{
    // Rounds to the nearest pixel; with 15 twips per pixel, the 315-twip height gives 21 pixels.
    return static_cast<int>(std::lround(twips / Twips::porPixel));
}

}  // namespace

ComboBase::ComboBase(const char* nomeCaixa, double tamanhoCaixa, QWidget* parent)
    : QWidget(parent), caixa_(new CaixaCodigo(this)), lista_(new ListaCodigos(this)), tamanhoCaixa_(tamanhoCaixa)
{
    caixa_->setObjectName(QString::fromLatin1(nomeCaixa));
    lista_->setObjectName(QStringLiteral("Designa"));
    backColor_ = palette().color(QPalette::Base);
    foreColor_ = palette().color(QPalette::Text);
    setFixedHeight(px(alturaCaixa));
    // Giving focus to the combo puts it in the code box.
    setFocusProxy(caixa_);
    connect(lista_, &QComboBox::activated, this, [this](int linha) {
        if (!emProcura_)
            escolheu(linha);
    });
    connect(lista_, &ListaCodigos::AUsar, this, &ComboBase::carregarLista);
    dispor();
}

// The code box loses the focus while it is destroyed: no lookup then.
ComboBase::~ComboBase()
{
    disconnect(caixa_, nullptr, this, nullptr);
    disconnect(lista_, nullptr, this, nullptr);
}

void ComboBase::setEnabled(bool enabled)
{
    enabled_ = enabled;
    caixa_->setEnabled(enabled);
    lista_->setEnabled(enabled);
    QWidget::setEnabled(enabled);
}

void ComboBase::setLocked(bool locked)
{
    locked_ = locked;
    aplicarLocked(locked);
}

void ComboBase::aplicarLocked(bool locked)
{
    caixa_->setReadOnly(locked);
    lista_->setLocked(locked);
}

void ComboBase::setmRecordSet(std::unique_ptr<ModeloCodigos> modelo)
{
    // The list is pointed at the new rows before the old model is destroyed by the move, so the
    // list never refers to freed rows.
    lista_->setModel(modelo.get());
    modelo_ = std::move(modelo);
    setmCampoLista(campoLista_);
    // A new set of rows starts with no row selected.
    lista_->setCurrentIndex(-1);
}

void ComboBase::setmCampoLista(const QString& campo)
{
    campoLista_ = campo;
    if (modelo_)
        lista_->setModelColumn(std::max(0, modelo_->coluna(campo)));
}

QVariant ComboBase::mValorLista() const
{
    // Reads the list itself, so a value given to setmValorLista is never returned.
    return lista_->currentText();
}

int ComboBase::colunaCodigo() const
{
    return modelo_ ? modelo_->coluna(campoCodigo_) : -1;
}

void ComboBase::mostrarLinha(int linha)
{
    emProcura_ = true;
    lista_->setCurrentIndex(linha);
    emProcura_ = false;
}

void ComboBase::mostrarTexto(const QString& designacao)
{
    emProcura_ = true;
    lista_->setCurrentIndex(-1);
    lista_->setEditText(designacao);
    emProcura_ = false;
}

QString ComboBase::designacao(const QVariantList& linha) const
{
    const int c = modelo_ ? modelo_->coluna(campoLista_) : -1;
    // An out-of-range or missing column gives an empty designation.
    return c >= 0 && c < linha.size() ? linha[c].toString() : QString();
}

void ComboBase::carregarLista()
{
    // Rows that are already loaded are not loaded again, so AUsar costs one load at most.
    if (!modelo_ || modelo_->Carregado())
        return;
    modelo_->Carregar();
    setmCampoLista(campoLista_);
    sincronizarLista();
}

void ComboBase::limparLista()
{
    emProcura_ = true;
    lista_->setCurrentIndex(-1);
    lista_->clearEditText();
    emProcura_ = false;
}

QVariant ComboBase::codigoDaLinha(int linha) const
{
    return modelo_ ? modelo_->valor(linha, colunaCodigo()) : QVariant();
}

void ComboBase::setTamanhoCaixa(double twips)
{
    tamanhoCaixa_ = twips;
    dispor();
}

void ComboBase::setBackColor(const QColor& cor)
{
    backColor_ = cor;
    aplicarCores();
}

void ComboBase::setForeColor(const QColor& cor)
{
    foreColor_ = cor;
    aplicarCores();
}

void ComboBase::aplicarCores()
{
    for (QWidget* parte : {static_cast<QWidget*>(caixa_), static_cast<QWidget*>(lista_)}) {
        QPalette p = parte->palette();
        p.setColor(QPalette::Base, backColor_);
        p.setColor(QPalette::Text, foreColor_);
        parte->setPalette(p);
    }
    // The list's editor is given the list's new palette as well.
    if (lista_->lineEdit())
        lista_->lineEdit()->setPalette(lista_->palette());
}

void ComboBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    dispor();
}

// A box narrower than its code box keeps the list where it was.
void ComboBase::dispor()
{
    // Example: 780 twips at 15 per pixel make a 52-pixel code box, and the list takes the width
    // minus 52.
    const int largura = px(tamanhoCaixa_);
    caixa_->setGeometry(0, 0, largura, px(alturaCaixa));
    if (width() - largura >= 0)
        lista_->setGeometry(largura, 0, width() - largura, px(alturaCaixa));
}

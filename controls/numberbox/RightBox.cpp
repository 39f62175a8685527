#include "controls/numberbox/RightBox.h"

#include "ui/Twips.h"
#include "controls/EventosRato.h"
#include "core/FormatoNumero.h"
#include "core/Numeros.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

constexpr int alturaMinima = 285;  // twips

bool aceite(int codigo)
{
    return codigo == u'.' || (codigo >= u'0' && codigo <= u'9');
}

}  // namespace

RightBox::RightBox(QWidget* parent) : ControloComEventos(parent), caixa_(new QLineEdit(this))
{
    caixa_->setObjectName(QStringLiteral("Caixa"));
    caixa_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caixa_->installEventFilter(this);
    setFocusProxy(caixa_);
    connect(caixa_, &QLineEdit::textChanged, this, &RightBox::textoMudou);
    connect(caixa_, &QLineEdit::textEdited, this, [this] { digitado_ = true; });
    resize(Twips::px(4800), Twips::px(3600));
    MostrarValor();
}

QColor RightBox::ForeColor() const
{
    return caixa_->palette().color(QPalette::Text);
}

void RightBox::setForeColor(const QColor& cor)
{
    QPalette p = caixa_->palette();
    p.setColor(QPalette::Text, cor);
    caixa_->setPalette(p);
}

QColor RightBox::BackColor() const
{
    return caixa_->palette().color(QPalette::Base);
}

void RightBox::setBackColor(const QColor& cor)
{
    QPalette p = caixa_->palette();
    p.setColor(QPalette::Base, cor);
    caixa_->setPalette(p);
}

bool RightBox::Enabled() const
{
    return caixa_->isEnabled();
}

void RightBox::setEnabled(bool enabled)
{
    caixa_->setEnabled(enabled);
    QWidget::setEnabled(enabled);
}

QFont RightBox::Font() const
{
    return caixa_->font();
}

void RightBox::setFont(const QFont& fonte)
{
    caixa_->setFont(fonte);
}

bool RightBox::Locked() const
{
    return caixa_->isReadOnly();
}

void RightBox::setLocked(bool locked)
{
    caixa_->setReadOnly(locked);
}

void RightBox::setMascara(const QString& mascara)
{
    mascara_ = mascara;
    MostrarValor();
}

void RightBox::setRadical(const QString& radical)
{
    radical_ = radical;
    MostrarValor();
}

void RightBox::setMostraZero(bool mostra)
{
    mostraZero_ = mostra;
    MostrarValor();
}

void RightBox::setValor(double valor)
{
    valor_ = valor;
    MostrarValor();
}

double RightBox::ValorMascara() const
{
    QString texto = caixa_->text();
    if (!radical_.isEmpty())
        texto.chop(std::min(radical_.size(), texto.size()));
    return Numeros::LerNumero(texto);
}

QString RightBox::Texto() const
{
    return caixa_->text();
}

// While the box is being edited it keeps the plain number: a formatted text
// there would be read back as the value when the focus leaves.
void RightBox::MostrarValor()
{
    if (editando_)
        caixa_->setText(QString::number(valor_, 'g', 15));
    else if (valor_ == 0 && !mostraZero_)
        caixa_->setText(QString());
    else
        caixa_->setText(FormatoNumero::Formatar(valor_, mascara_) + radical_);
}

// OldValue is the value itself: a handler that assigns to it changes Valor.
void RightBox::textoMudou()
{
    emit Change();
    double novo = Numeros::LerNumero(caixa_->text());
    if (novo != valor_)
        emit ValorAlterado(novo, valor_);
}

// Also when the box has the focus as its window opens or comes back: what
// the user was typing stays.
void RightBox::comecarEdicao()
{
    if (editando_)
        return;
    editando_ = true;
    digitado_ = false;
    MostrarValor();
    if (seleccionar_)
        caixa_->selectAll();
}

// Only a typed text becomes the value: the plain number shown may carry
// fewer digits than the value holds.
void RightBox::acabarEdicao()
{
    if (!editando_)
        return;
    if (digitado_)
        valor_ = Numeros::LerNumero(caixa_->text());
    editando_ = false;
    MostrarValor();
}

void RightBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (height() < Twips::px(alturaMinima)) {
        resize(width(), Twips::px(alturaMinima));
        return;
    }
    caixa_->setGeometry(rect());
}

// KeyPress goes first and may change the character; then only digits, "."
// and Backspace reach the box. Tab and Shift+Tab move the focus, as in any
// other box of a form.
bool RightBox::filtrarTecla(QKeyEvent* event)
{
    const QString texto = event->text();
    if (texto.isEmpty() || event->key() == Qt::Key_Delete || event->key() == Qt::Key_Tab
        || event->key() == Qt::Key_Backtab)
        return false;
    int codigo = texto.front().unicode();
    const int original = codigo;
    emit KeyPress(codigo);
    if (codigo == 8)
        return false;
    if (!aceite(codigo))
        return true;
    if (codigo == original)
        return false;
    caixa_->insert(QString(QChar(codigo)));
    digitado_ = true;
    return true;
}

bool RightBox::eventFilter(QObject* objecto, QEvent* event)
{
    if (objecto != caixa_)
        return QWidget::eventFilter(objecto, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(event);
        emit KeyDown(tecla->key(), EventosRato::teclas(tecla->modifiers()));
        return filtrarTecla(tecla);
    }
    case QEvent::KeyRelease: {
        auto* tecla = static_cast<QKeyEvent*>(event);
        emit KeyUp(tecla->key(), EventosRato::teclas(tecla->modifiers()));
        break;
    }
    case QEvent::FocusIn:
        comecarEdicao();
        break;
    case QEvent::FocusOut: {
        // Another window or a menu taking the focus for a while ends nothing.
        const auto razao = static_cast<QFocusEvent*>(event)->reason();
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason)
            acabarEdicao();
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        EventosRato::reencaminhar(this, caixa_, static_cast<QMouseEvent*>(event));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objecto, event);
}

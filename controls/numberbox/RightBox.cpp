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

void RightBox::MostrarValor()
{
    if (valor_ == 0 && !mostraZero_)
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
// and Backspace reach the box.
bool RightBox::filtrarTecla(QKeyEvent* event)
{
    const QString texto = event->text();
    if (texto.isEmpty() || event->key() == Qt::Key_Delete)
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
    case QEvent::FocusIn: {
        const auto razao = static_cast<QFocusEvent*>(event)->reason();
        if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason)
            break;
        caixa_->setText(QString::number(valor_, 'g', 15));
        if (seleccionar_)
            caixa_->selectAll();
        break;
    }
    case QEvent::FocusOut: {
        const auto razao = static_cast<QFocusEvent*>(event)->reason();
        if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason)
            break;
        valor_ = Numeros::LerNumero(caixa_->text());
        MostrarValor();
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

#include "documents/comum/NumeroGuia.h"

#include "core/Numeros.h"
#include "platform/msg/MsgBox.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

namespace NumeroGuia {

namespace {

// A number as the system reads one: sign, digits with an optional full
// stop, an optional exponent, blanks around it.
bool numerico(const QString& texto)
{
    static const QRegularExpression numero(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?\s*$)"));
    return numero.match(texto).hasMatch();
}

void recusar(QLineEdit* guia, const QString& texto, const QString& titulo)
{
    msg::Beep();
    msg::MsgBox(texto, msg::OKOnly | msg::Exclamation, titulo);
    // After the event that took the focus away is done.
    QTimer::singleShot(0, guia, [guia] { guia->setFocus(); });
    guia->setFocus();
}

}  // namespace

QString NormalizarNumeroGuia(const QString& texto)
{
    if (texto.isEmpty() || texto.at(0).isDigit())
        return {};
    const QString resto = texto.mid(1);
    if (!numerico(resto))
        return {};
    // A value past 32 bits counts as out of range like any other.
    const std::optional<qint32> n = Numeros::ArredondarLong(Numeros::LerNumero(resto.left(7)));
    if (!n || *n < 1 || *n > 9999999)
        return {};
    return texto.at(0).toUpper() + QString::number(*n).rightJustified(*n < 1000000 ? 6 : 7, QLatin1Char('0'));
}

bool VerificarNumeroGuia(QLineEdit* guia, const ExisteGuia& existe, const QString& modelo)
{
    const QString texto = guia->text();
    if (texto.trimmed().isEmpty())
        return true;
    const QString numero = NormalizarNumeroGuia(texto);
    if (numero.isEmpty()) {
        recusar(guia, "O número de Guia <" + texto + "> não é válido...", "Guia Inválida");
        return false;
    }
    if (existe(numero)) {
        recusar(guia, "Já existe uma Guia " + modelo + " com este número...", "Guia Já Existe");
        return false;
    }
    guia->setText(numero);
    return true;
}

}  // namespace NumeroGuia

#include "core/Mod_Geral_Cifra.h"

#include <stdexcept>

#include "core/Numeros.h"
#include "core/Settings.h"
#include "platform/ini/Cp1252.h"

namespace Mod_Geral {

namespace {

// The key's characters as their decimal codes, joined: "AB" gives "6566".
QByteArray keyDigits(const QString& chave)
{
    QByteArray digits;
    for (const char byte : ini::encodeCp1252(chave))
        digits += QByteArray::number(static_cast<unsigned char>(byte));
    return digits;
}

// Walks the key digits from the first, back to the first after the last.
class KeyStream {
public:
    explicit KeyStream(const QString& chave) : digits_(keyDigits(chave)) {}

    // An empty key has no digit to give: an error for the caller.
    unsigned char next()
    {
        if (digits_.isEmpty())
            throw std::invalid_argument("chave de cifra vazia");
        const auto code = static_cast<unsigned char>(digits_[position_]);
        position_ = (position_ + 1) % digits_.size();
        return code;
    }

private:
    QByteArray digits_;
    qsizetype position_ = 0;
};

}  // namespace

QString SenhaBaseDados()
{
    return LerSetting(QStringLiteral("Seguranca"), QStringLiteral("ChaveComum"), QStringLiteral("brisel"));
}

QString CifrarTexto(const QString& texto, const QString& chave)
{
    KeyStream key(chave);
    QString cifrado;
    for (const char byte : ini::encodeCp1252(texto)) {
        const int code = static_cast<unsigned char>(byte) ^ key.next();
        cifrado += QStringLiteral("%1").arg(code, 2, 16, QChar(u'0')).toUpper();
    }
    return cifrado;
}

QString DecifrarTexto(const QString& cifrado, const QString& chave)
{
    KeyStream key(chave);
    QByteArray bytes;
    for (qsizetype i = 0; i < cifrado.size(); i += 2) {
        const double pair = Numeros::LerNumero(QStringLiteral("&H") + cifrado.mid(i, 2));
        bytes.append(static_cast<char>(static_cast<int>(pair) ^ key.next()));
    }
    return ini::decodeCp1252(bytes);
}

}  // namespace Mod_Geral

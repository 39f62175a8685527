#include "ui/CorGuardada.h"

#include "core/Numeros.h"
#include "core/Settings.h"

#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>

#include <array>
#include <optional>

namespace {

struct CorDoSistema {
    QPalette::ColorGroup grupo;
    QPalette::ColorRole papel;
};

// The system colours by their index, as the palette holds them.
constexpr std::array<std::optional<CorDoSistema>, 31> kSistema = {{
    CorDoSistema{QPalette::Active, QPalette::Button},             // 0 scroll bar
    CorDoSistema{QPalette::Active, QPalette::Dark},               // 1 desktop
    CorDoSistema{QPalette::Active, QPalette::Highlight},          // 2 active title bar
    CorDoSistema{QPalette::Inactive, QPalette::Highlight},        // 3 inactive title bar
    CorDoSistema{QPalette::Active, QPalette::Window},             // 4 menu
    CorDoSistema{QPalette::Active, QPalette::Base},               // 5 window background
    CorDoSistema{QPalette::Active, QPalette::Shadow},             // 6 window frame
    CorDoSistema{QPalette::Active, QPalette::WindowText},         // 7 menu text
    CorDoSistema{QPalette::Active, QPalette::Text},               // 8 window text
    CorDoSistema{QPalette::Active, QPalette::HighlightedText},    // 9 title bar text
    CorDoSistema{QPalette::Active, QPalette::Button},             // 10 active border
    CorDoSistema{QPalette::Inactive, QPalette::Button},           // 11 inactive border
    CorDoSistema{QPalette::Active, QPalette::Mid},                // 12 application workspace
    CorDoSistema{QPalette::Active, QPalette::Highlight},          // 13 highlight
    CorDoSistema{QPalette::Active, QPalette::HighlightedText},    // 14 highlighted text
    CorDoSistema{QPalette::Active, QPalette::Button},             // 15 button face
    CorDoSistema{QPalette::Active, QPalette::Dark},               // 16 button shadow
    CorDoSistema{QPalette::Disabled, QPalette::Text},             // 17 grey text
    CorDoSistema{QPalette::Active, QPalette::ButtonText},         // 18 button text
    CorDoSistema{QPalette::Inactive, QPalette::HighlightedText},  // 19 inactive title bar text
    CorDoSistema{QPalette::Active, QPalette::Light},              // 20 button highlight
    CorDoSistema{QPalette::Active, QPalette::Shadow},             // 21 3-D dark shadow
    CorDoSistema{QPalette::Active, QPalette::Midlight},           // 22 3-D light
    CorDoSistema{QPalette::Active, QPalette::ToolTipText},        // 23 tooltip text
    CorDoSistema{QPalette::Active, QPalette::ToolTipBase},        // 24 tooltip background
    std::nullopt,                                                 // 25 none
    CorDoSistema{QPalette::Active, QPalette::Link},               // 26 hot-track
    CorDoSistema{QPalette::Active, QPalette::Highlight},          // 27 active title gradient
    CorDoSistema{QPalette::Inactive, QPalette::Highlight},        // 28 inactive title gradient
    CorDoSistema{QPalette::Active, QPalette::Highlight},          // 29 menu highlight
    CorDoSistema{QPalette::Active, QPalette::Window},             // 30 menu bar
}};

// A number as a whole, in the forms the number reading knows.
bool eNumero(const QString& texto)
{
    static const QRegularExpression numero(QStringLiteral(
        R"(^\s*(?:[+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eEdD][+-]?[0-9]+)?|&[hH][0-9A-Fa-f]+|&[oO][0-7]+)\s*$)"));
    return numero.match(texto).hasMatch();
}

}  // namespace

CorGuardada CorGuardada::Fixa(const QColor& cor)
{
    const QRgb rgb = cor.rgb();
    return CorGuardada(qint32(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16)));
}

QColor CorGuardada::cor(const QPalette& paleta) const
{
    if (!doSistema()) {
        const quint32 v = quint32(valor_);
        return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
    }
    const int indice = indiceSistema();
    if (indice >= int(kSistema.size()) || !kSistema[indice])
        return QColor(Qt::black);
    return paleta.color(kSistema[indice]->grupo, kSistema[indice]->papel);
}

QColor CorGuardada::cor() const
{
    return cor(QGuiApplication::palette());
}

CorGuardada CorGuardada::DoTexto(const QString& texto, CorGuardada omissao, Leitura leitura)
{
    if (leitura == Leitura::TextoInteiro && !eNumero(texto))
        return omissao;
    const std::optional<qint32> valor = Numeros::ArredondarLong(Numeros::LerNumero(texto));
    return valor ? CorGuardada(*valor) : omissao;
}

CorGuardada CorGuardada::Ler(const QString& seccao, const QString& chave, CorGuardada omissao, Leitura leitura)
{
    return DoTexto(LerIni(seccao, chave, omissao.texto()), omissao, leitura);
}

void CorGuardada::Gravar(const QString& seccao, const QString& chave) const
{
    GravarIni(seccao, chave, texto());
}

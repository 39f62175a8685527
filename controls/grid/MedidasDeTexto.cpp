#include "controls/grid/MedidasDeTexto.h"

namespace {

// Texts kept per font before its table starts again: a few listings' worth.
constexpr qsizetype textosGuardados = 200000;

QHash<QString, int>& tabelaDe(const QFont& fonte)
{
    static QHash<QString, QHash<QString, int>> porFonte;
    return porFonte[fonte.key()];
}

}  // namespace

MedidasDeTexto::MedidasDeTexto(const QFont& fonte) : medida_(fonte), larguras_(tabelaDe(fonte)) {}

int MedidasDeTexto::Pixeis(const QString& texto)
{
    auto it = larguras_.constFind(texto);
    if (it != larguras_.constEnd())
        return it.value();
    if (larguras_.size() >= textosGuardados)
        larguras_.clear();
    return larguras_.insert(texto, medida_.horizontalAdvance(texto)).value();
}

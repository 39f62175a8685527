#include "data/lookups/Relogio.h"

namespace Relogio {

namespace {
QDate fixado;
}

QDate Hoje()
{
    return fixado.isValid() ? fixado : QDate::currentDate();
}

void Fixar(const QDate& dia)
{
    fixado = dia;
}

}  // namespace Relogio

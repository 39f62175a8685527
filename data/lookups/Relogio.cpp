/*
 * Two set values override the system clock: a valid moment wins over a set day, and a set day
 * keeps the real time of day; an invalid value falls back to the next source.
 */
#include "data/lookups/Relogio.h"

namespace Relogio {

namespace {
QDate diaFixado;
QDateTime momentoFixado;
}  // namespace

QDate Hoje()
{
    if (momentoFixado.isValid())
        return momentoFixado.date();
    return diaFixado.isValid() ? diaFixado : QDate::currentDate();
}

QDateTime Agora()
{
    if (momentoFixado.isValid())
        return momentoFixado;
    const QDateTime agora = QDateTime::currentDateTime();
    return diaFixado.isValid() ? QDateTime(diaFixado, agora.time()) : agora;
}

void Fixar(const QDate& dia)
{
    diaFixado = dia;
}

void FixarMomento(const QDateTime& momento)
{
    momentoFixado = momento;
}

}  // namespace Relogio

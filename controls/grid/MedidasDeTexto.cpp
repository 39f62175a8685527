/*
 * Caches text widths in static tables shared by every MedidasDeTexto of the same font key. Day
 * widths go in tables keyed also by locale and date form. A table is emptied whole once it reaches
 * textosGuardados entries, so it never holds more than that.
 */
#include "controls/grid/MedidasDeTexto.h"

#include "core/DateText.h"

#include <QLocale>

namespace {

// Texts kept per font before its table starts again: a few listings' worth.
constexpr qsizetype textosGuardados = 200000;

QHash<QString, int>& tabelaDe(const QString& fonte)
{
    static QHash<QString, QHash<QString, int>> porFonte;
    // The first request for a font key creates its empty table.
    return porFonte[fonte];
}

// The short date's text changes with the locale and its form.
QHash<qint64, int>& diasDe(const QString& fonte)
{
    static QHash<QString, QHash<qint64, int>> porFonteEForma;
    const QLocale local;
    // The key joins the font key, the locale's BCP 47 name and the date form with '|'.
    return porFonteEForma[fonte + u'|' + local.bcp47Name() + u'|' + DateText::format(local)];
}

}  // namespace

MedidasDeTexto::MedidasDeTexto(const QFont& fonte)
    : medida_(fonte), fonte_(fonte.key()), larguras_(tabelaDe(fonte_))
{
}

int MedidasDeTexto::Pixeis(const QString& texto)
{
    auto it = larguras_.constFind(texto);
    if (it != larguras_.constEnd())
        return it.value();
    // Clearing before the insert leaves one entry: a full table of 200000 drops to 1.
    if (larguras_.size() >= textosGuardados)
        larguras_.clear();
    return larguras_.insert(texto, medida_.horizontalAdvance(texto)).value();
}

int MedidasDeTexto::PixeisDoDia(const QDate& dia)
{
    // The locale is read only at the first day, so this object keeps the table it found then.
    if (!dias_)
        dias_ = &diasDe(fonte_);
    auto it = dias_->constFind(dia.toJulianDay());
    if (it != dias_->constEnd())
        return it.value();
    if (dias_->size() >= textosGuardados)
        dias_->clear();
    // The date's text is measured through Pixeis, so it also lands in the text table.
    return dias_->insert(dia.toJulianDay(), Pixeis(DateText::shortDate(dia))).value();
}

/*
 * Text helpers for the listings: reading a cell as a number or a date, building a printer font
 * from its parts, and shortening a text to a printed width.
 */
#include "controls/printouts/TextoListagem.h"

#include "core/DateText.h"
#include "core/FormatoNumero.h"

#include <QLocale>

namespace printouts {

bool LeNumero(const QString& texto)
{
    return FormatoNumero::LerMostrado(texto).has_value();
}

std::optional<QDate> LeData(const QString& texto)
{
    const QString limpo = texto.trimmed();
    // The program's own date reader and the locale's long format are tried first, then three fixed
    // numeric formats; the first valid date wins.
    for (const QDate data : {DateText::read(limpo), QLocale().toDate(limpo, QLocale::LongFormat)}) {
        if (data.isValid())
            return data;
    }
    for (const char* formato : {"dd-MM-yyyy", "dd/MM/yyyy", "yyyy-MM-dd"}) {
        const QDate data = QDate::fromString(limpo, QString::fromLatin1(formato));
        if (data.isValid())
            return data;
    }
    return std::nullopt;
}

prn::Font Fonte(const QString& nome, double tamanho, bool negrito, bool italico)
{
    prn::Font fonte;
    fonte.name = nome;
    fonte.size = tamanho;
    fonte.bold = negrito;
    fonte.italic = italico;
    return fonte;
}

QString Encurtar(QString texto, double largura, const prn::Printer& impressora, Paragem paragem)
{
    // The whole text is measured again after each character dropped; empty text returns at once.
    while (!texto.isEmpty() && impressora.TextWidth(texto) > largura) {
        // With QuandoEmBranco a text left with only blanks is returned as is, even if still too
        // wide.
        if (paragem == Paragem::QuandoEmBranco && texto.trimmed().isEmpty())
            break;
        texto.chop(1);
    }
    return texto;
}

}  // namespace printouts

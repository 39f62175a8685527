#include "controls/printouts/TextoListagem.h"

#include <QLocale>

namespace printouts {

bool LeNumero(const QString& texto)
{
    bool ok = false;
    QLocale().toDouble(texto.trimmed(), &ok);
    return ok;
}

std::optional<QDate> LeData(const QString& texto)
{
    const QLocale locale;
    const QString limpo = texto.trimmed();
    for (const QLocale::FormatType formato : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QDate data = locale.toDate(limpo, formato);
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

QString Encurtar(QString texto, double largura, const prn::Printer& impressora, Paragem paragem)
{
    while (!texto.isEmpty() && impressora.TextWidth(texto) > largura) {
        if (paragem == Paragem::QuandoEmBranco && texto.trimmed().isEmpty())
            break;
        texto.chop(1);
    }
    return texto;
}

}  // namespace printouts

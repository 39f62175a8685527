#pragma once
// Pixels each text takes in one font, kept per font from one use to the
// next: shaping a text costs far more than finding it again, and the grids
// show the same ear tags, documents and dates each time they are filled.

#include <QDate>
#include <QFontMetrics>
#include <QHash>
#include <QString>

class MedidasDeTexto {
public:
    explicit MedidasDeTexto(const QFont& fonte);

    int Pixeis(const QString& texto);
    // A day as the short date shows it, kept by font and date form: a long
    // listing shows thousands of days, and writing one costs more than
    // finding its width again.
    int PixeisDoDia(const QDate& dia);

private:
    QFontMetrics medida_;
    QString fonte_;
    QHash<QString, int>& larguras_;
    QHash<qint64, int>* dias_ = nullptr;  // found at the first day
};

#pragma once
// Pixels each text takes in one font, kept per font from one use to the
// next: shaping a text costs far more than finding it again, and the grids
// show the same ear tags, documents and dates each time they are filled.

#include <QFontMetrics>
#include <QHash>
#include <QString>

class MedidasDeTexto {
public:
    explicit MedidasDeTexto(const QFont& fonte);

    int Pixeis(const QString& texto);

private:
    QFontMetrics medida_;
    QHash<QString, int>& larguras_;
};

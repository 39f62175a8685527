#pragma once
// The animals the picker lists: those of one holding (one pen, or every pen
// for 0) whose situation counts as present, optionally only the ear tags
// that match a mask (* any run of characters, ? any one). The query is read
// whole at once, estimated weights with it; each row's age is worked out as
// the row is taken, so the window can show progress and stop half-way. The
// mask never becomes part of the SQL.

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

struct AnimalSeleccao {
    QString Auricular;
    qint32 NumLinha = 0;  // the animal's last line in the holding's book, open or closed; 0 for none
    QString NumCasa;
    QString Sexo;         // "Fêmea" or "Macho"
    QDate DtNascimento;   // invalid when none
    qint32 Idade = 0;     // whole months to today, days ignored
    double Peso = 0;      // estimated current weight
    QString Raca;
    QString Sigla;
    QString Chip;
    QString Parque;
};

class LeituraAnimais {
public:
    // Runs the query; db::Error passes. An empty mask or "*" is no mask.
    LeituraAnimais(qint32 proprietario, const QString& exploracao, qint32 parque, const QString& mascara);

    int Total() const { return static_cast<int>(registos_.size()); }
    int Lidos() const { return lidos_; }
    bool Fim() const { return lidos_ >= Total(); }
    // The next animal with its lookups done; db::Error passes and the row
    // counts as not read.
    AnimalSeleccao Seguinte();

    static bool ComMascara(const QString& mascara);
    // "Fêmea" for f or F, "Macho" for anything else.
    static QString Sexo(const QVariant& sexo);

private:
    struct Registo {
        QString auricular;
        qint32 numLinha;
        QString numCasa;
        QString sexo;
        QVariant dtNascimento;
        QString raca;
        QString sigla;
        QString chip;
        QString parque;
        double peso;
    };

    QDate hoje_;  // ages to this day, read once
    std::vector<Registo> registos_;
    int lidos_ = 0;
};

#pragma once
// The animals the picker lists: those of one holding (one pen, or every pen
// for 0) whose situation counts as present, optionally only the ear tags
// that match a mask (* any run of characters, ? any one). The query is read
// whole at once, estimated weights and ages (to today) with it, so no read
// stays open while the window shows its progress. The mask never becomes
// part of the SQL.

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

    int Total() const { return static_cast<int>(animais_.size()); }
    int Lidos() const { return lidos_; }
    bool Fim() const { return lidos_ >= Total(); }
    // The next animal, in the order read.
    const AnimalSeleccao& Seguinte();
    // Hands every animal over at once, in the order read; the reading is
    // left with none.
    std::vector<AnimalSeleccao> Tomar();

    static bool ComMascara(const QString& mascara);
    // "Fêmea" for f or F, "Macho" for anything else.
    static QString Sexo(const QVariant& sexo);

private:
    std::vector<AnimalSeleccao> animais_;
    int lidos_ = 0;
};

#pragma once
// The rules of an entry guide's lines, on plain values: the checks of an
// ear tag, of the dam and of the sire as they are typed, the readmission of
// a sold animal, and whether a line is complete enough to be saved.

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace LinhasEntrada253 {

// The codes of the sex column.
enum Sexo : qint32 { SemSexo = 0, Macho = 1, Femea = 2 };

// What a readmitted animal's line takes from its record.
struct Readmissao {
    QDate dtNascimento;
    qint32 sexo = SemSexo;
    QString auricularMae;
    QString nomeMae;
    QString auricularPai;
    QString nomePai;
    bool inseminacao = false;
    qint32 raca = 0;
    qint32 aptidao = 0;
    QString passaporte;
};

enum class Resultado { Aceite, Recusado };

// The animal file holds the tag, whatever its situation; with avisar, an
// animal that is not sold is reported ("Animal Existe").
bool AnimalJaRegistado(const QString& auricular, bool avisar);

// The checks of a typed tag in order (check digit, repetition, the animal
// file with the readmission question); the tag comes back normalised. A
// readmission answered Yes fills `readmissao`, even when an earlier check
// refused the tag.
Resultado ValidarAuricular(QString& auricular, const QStringList& outras, std::optional<Readmissao>& readmissao);

// The dam's tag: normalised; one in the animal file is asked about, then
// must be present and female.
Resultado ValidarAuricularMae(QString& auricular);

// The sire: normalised unless it is an insemination bull; its name from
// the animal file or the bulls. An empty text changes nothing (nothing
// comes back).
std::optional<QString> NomeDoPai(QString& auricular, bool inseminacao);

// The fields a saved line needs.
struct Linha {
    QDate dtNascimento;
    qint32 sexo = SemSexo;
    qint32 raca = 0;
    QString auricularMae;
    qint32 aptidao = 0;
    qint32 parque = 0;
};
bool LinhaCompleta(const Linha& l);

// The house number proposed for a grid line: the holding's last book line
// plus the line number.
QString NumCasaProposto(qint32 proprietario, const QString& exploracao, int linha);

// Under the write lock, without a message: the tag is still free, or a
// sold animal's.
bool LinhaAindaLivre(const QString& auricular);

}  // namespace LinhasEntrada253

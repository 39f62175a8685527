#pragma once
// A data folder opened as at start-up with the administrator logged in, the
// user's locale set to Portugal's, and a helper that puts an animal in.

#include "tests/masters/partners/PartnerFixture.h"

#include <QDate>
#include <QLocale>

class AnimalFixture : public PartnerFixturePortugal {
protected:
    // Situation 1 is valid, 2 to 6 are not.
    static void animal(const QString& auricular, int situacao = 1, const QString& sexo = "M",
                       const QVariant& nascimento = QDate(2020, 1, 1))
    {
        run("INSERT INTO Animais (Auricular, Situacao, Sexo, DtNascimento, Proprietario, Exploracao, Raca) "
            "VALUES (?, ?, ?, ?, 1, 'E1', 1)",
            {auricular, situacao, sexo, nascimento.typeId() == QMetaType::QDate
                                            ? QVariant(nascimento.toDate().toString(Qt::ISODate))
                                            : nascimento});
    }
};

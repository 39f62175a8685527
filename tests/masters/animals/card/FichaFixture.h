#pragma once
// A data folder opened as at start-up, with helpers to put animals and
// their papers in and read them back, for the animal card's procedures.

#include "masters/animals/card/GrelhaFicha.h"
#include "platform/db/Statement.h"
#include "tests/masters/partners/PartnerFixture.h"

#include <QLocale>
#include <QMap>
#include <QStringList>
#include <QVariant>

class FichaFixture : public PartnerFixturePortugal {
protected:
    // A row of a table from field names and values.
    static void insert(const QString& tabela, const QMap<QString, QVariant>& campos)
    {
        QStringList marcas(campos.size(), QStringLiteral("?"));
        run("INSERT INTO " + tabela + " (" + campos.keys().join(", ") + ") VALUES (" + marcas.join(", ") + ")",
            campos.values());
    }

    // An animal with its tag; other fields as given.
    static void animal(const QString& auricular, QMap<QString, QVariant> campos = {})
    {
        campos.insert("Auricular", auricular);
        insert("Animais", campos);
    }

    // Every field of the rows joined by "|", to see that nothing changed.
    static QString linhas(const QString& tabela, const QString& condicao = "1")
    {
        db::Statement consulta(Arranque::Dados().connection(),
                               "SELECT * FROM " + tabela + " WHERE " + condicao + " ORDER BY rowid");
        QStringList texto;
        while (consulta.step()) {
            for (int c = 0; c < consulta.columnCount(); ++c)
                texto << (consulta.isNull(c) ? QStringLiteral("<null>") : consulta.value(c).toString());
            texto << QStringLiteral("\n");
        }
        return texto.join(u'|');
    }

    // Each data row of a grid as its cells joined by "|", in grid order.
    static QStringList linhasGrelha(const GrelhaFicha& g)
    {
        QStringList linhas;
        for (int r = 1; r < g.Rows(); ++r) {
            QStringList celulas;
            for (int c = 0; c < g.Cols(); ++c)
                celulas << g.TextMatrix(r, c);
            linhas << celulas.join(u'|');
        }
        return linhas;
    }
};

// The checks of a typed occurrence tag: the retention notice, which never
// refuses, and the recent ear-tag loss of a saved declaration.
#include "documents/guias255/LinhasOcorrencia255.h"

#include "tests/documents/guias253/Guias253Fixture.h"

namespace {

class Ocorrencia255 : public Guias253Fixture {};

TEST_F(Ocorrencia255, RetentionIsToldInsideTheOwnersPeriodAndNeverRefuses)
{
    // The owner's name and the tag both contain a single quote, which the lookup and the message
    // must carry intact.
    pasta.exec("UPDATE Proprietarios SET Nome = 'Ana d''Ávila' WHERE Numero = 7");
    pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao) VALUES ('PT''1', 7, 'ORI', 1)");
    // AN03's period belongs to owner 8 and AN04's is recorded under 2025. Neither may warn about
    // owner 7 in 2026.
    pasta.exec("INSERT INTO AnimaisRetencoes (Proprietario, Auricular, Ano, Inicio, DtRetencao) VALUES"
               " (7, 'PT''1', 2026, '2026-03-01', '2026-05-31'), (7, 'AN02', 2026, NULL, '2026-02-10'),"
               " (8, 'AN03', 2026, '2026-01-01', '2026-12-31'), (7, 'AN04', 2025, '2026-01-01', '2026-12-31')");
    struct Caso {
        const char* auricular;
        QDate dia;
        bool avisa;
    };
    // Both ends of PT'1's period warn, and the days just outside them do not. AN02 has no start,
    // so its period runs from 1 January to 10 February.
    const QList<Caso> casos = {
        {"PT'1", QDate(2026, 3, 1), true},    {"PT'1", QDate(2026, 5, 31), true},
        {"PT'1", QDate(2026, 6, 1), false},   {"PT'1", QDate(2026, 2, 28), false},
        {"AN02", QDate(2026, 1, 1), true},    // no start: 1 January of the end's year
        {"AN03", QDate(2026, 6, 1), false},   // another owner's period
        {"AN04", QDate(2026, 6, 1), false},   // recorded under another year
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString("%1 %2").arg(c.auricular, c.dia.toString(Qt::ISODate)).toStdString());
        ScriptedMessages m;
        if (c.avisa)
            m.expect(QString("O animal < %1 > encontra-se em período de retenção \r\ndeste ").arg(c.auricular))
                .withTitle("Período de Retenção").withStyle(msg::OKOnly | msg::Information | msg::DefaultButton2);
        // The call returns true in every case and with either flag. It only informs and never
        // refuses.
        EXPECT_TRUE(LinhasOcorrencia255::AvisarPeriodoRetencao(7, c.auricular, c.dia, true));
        EXPECT_TRUE(LinhasOcorrencia255::AvisarPeriodoRetencao(7, c.auricular, c.dia, false));
        EXPECT_EQ(m.shown().size(), c.avisa ? 1 : 0);
        if (c.avisa)
            EXPECT_TRUE(m.shown().front().text.endsWith(" pelo proprietário:\r\nAna d'Ávila"));
    }
}

TEST_F(Ocorrencia255, ALostEarTagIsRecentForFifteenDays)
{
    // A000002 has no emission date, so its loss line can never count as recent.
    pasta.exec("INSERT INTO Guias255 (Numero, DtEmissao) VALUES ('A000001', '2026-06-01'), ('A000002', NULL)");
    pasta.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular, Ocorrencia) VALUES"
               " ('A000001', 1, 1, 'Q''1', 0), ('A000001', 1, 2, 'Q2', 1), ('A000001', 1, 3, 'MORTO', 2),"
               " ('A000001', 1, 4, 'SUMIU', 3), ('A000001', 0, 5, 'NASC', NULL), ('A000002', 1, 1, 'SEMDATA', 0)");
    struct Caso {
        const char* auricular;
        QDate dia;
        bool recente;
    };
    // Losses of either tag count. A first-tag loss dated 2026-06-01 is recent on 06-15, 14 days
    // later, but not on 06-16, 15 days later. A day before the declaration also counts. Deaths,
    // disappearances and births never do.
    const QList<Caso> casos = {
        {"Q'1", QDate(2026, 6, 15), true},  {"Q'1", QDate(2026, 6, 16), false}, {"Q2", QDate(2026, 6, 1), true},
        {"Q2", QDate(2026, 5, 1), true},    {"MORTO", QDate(2026, 6, 2), false}, {"SUMIU", QDate(2026, 6, 2), false},
        {"NASC", QDate(2026, 6, 2), false}, {"SEMDATA", QDate(2026, 6, 2), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString("%1 %2").arg(c.auricular, c.dia.toString(Qt::ISODate)).toStdString());
        EXPECT_EQ(LinhasOcorrencia255::QuedaBrincoRecente(c.auricular, c.dia), c.recente);
    }
}

}  // namespace

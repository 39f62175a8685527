/*
 * Checks RacaoDiaria::LerParques, which lists each pen with its owner's name, its holding's
 * designation, its ration price and its count of animals in a valid situation. Each count is
 * cross-checked against Mod_Data::ContarAnimaisValidos.
 */
#include "costs/feed/ParquesRacaoDiaria.h"

#include "data/posting/Mod_Data_Auxiliares.h"
#include "tests/support/PastaDadosTeste.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Two holdings of one owner and a second owner; the head counts agree with
// the per-pen count of the movements, pen by pen.
TEST(RacaoDiariaParques, PensInOrderWithTheValidHeadCount)
{
    PastaDadosTeste pasta;
    pasta.exec("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (90, 'Presente', 1), (91, 'Saiu', 0)");
    pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (2, 'Outro'), (1, 'Dono')");
    // 'A''X' is the SQL escape for the mark A'X. Holding Z's owner 3 has no Proprietarios row.
    pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES "
               "(1, 'B', 'Monte'), (1, 'A''X', 'Herdade'), (2, 'A''X', 'Quinta'), (3, 'Z', 'Sem dono')");
    // Pen 1 of Z has no owner row and pen 1 of C has no holding row, and neither is listed. B's
    // pen 1 has a NULL price.
    pasta.exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao, PrecoRacao) VALUES "
               "(1, 'B', 1, 'Norte', NULL), (1, 'A''X', 2, 'Sul', 0.5), (1, 'A''X', 1, 'Este', 0.25), "
               "(2, 'A''X', 1, 'Oeste', 1), (3, 'Z', 1, 'Orfão', 1), (1, 'C', 1, 'Sem exploração', 1)");
    // PT3 has left (91), PT7's code 77 is not in TbSituacoes, and PT6 names a pen 2 of B that does
    // not exist, so none of them is counted.
    const struct {
        const char* auricular;
        int proprietario;
        const char* exploracao;
        int parque;
        int situacao;
    } animais[] = {
        {"PT1", 1, "A'X", 1, 90}, {"PT2", 1, "A'X", 1, 90}, {"PT3", 1, "A'X", 1, 91}, {"PT4", 1, "A'X", 2, 90},
        {"PT5", 2, "A'X", 1, 90}, {"PT6", 1, "B", 2, 90},   {"PT7", 1, "B", 1, 77},
    };
    for (const auto& a : animais)
        pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Parque, Situacao) VALUES (?, ?, ?, ?, ?)",
                   {a.auricular, a.proprietario, a.exploracao, a.parque, a.situacao});

    QStringList obtido;
    for (const auto& p : RacaoDiaria::LerParques()) {
        obtido << QStringList{QString::number(p.nProp), p.dProp,           p.mExplora,
                              p.dExplora,              QString::number(p.nParque), p.dParque,
                              p.PrecoRacao.isNull() ? "null" : p.PrecoRacao.toString(), QString::number(p.Efectivo)}
                      .join(u'|');
        EXPECT_EQ(p.Efectivo, Mod_Data::ContarAnimaisValidos(p.nProp, p.mExplora, p.nParque)) << p.dParque.toStdString();
    }
    // The list is ordered by owner, holding and pen. The NULL price comes back null rather than 0,
    // and B's pen 1 counts 0.
    EXPECT_EQ(obtido, (QStringList{"1|Dono|A'X|Herdade|1|Este|0.25|2", "1|Dono|A'X|Herdade|2|Sul|0.5|1",
                                   "1|Dono|B|Monte|1|Norte|null|0", "2|Outro|A'X|Quinta|1|Oeste|1|1"}));
}

}  // namespace

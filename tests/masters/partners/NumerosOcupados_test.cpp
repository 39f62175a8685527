#include "masters/partners/NumerosOcupados.h"

#include <gtest/gtest.h>

#include <QList>

#include <random>
#include <set>

namespace {

TEST(NumerosOcupados, TheFirstFreeNumberAtOrAboveAnother)
{
    struct Caso {
        QList<qint32> ocupados;
        qint32 pedido;
        qint32 livre;
    };
    const QList<Caso> casos = {
        {{}, 5, 5},
        {{1, 2, 3}, 1, 4},
        {{1, 2, 3}, 3, 4},
        {{1, 2, 3}, 0, 0},
        {{1, 2, 3, 5, 6}, 2, 4},
        {{1, 2, 3, 5, 6}, 5, 7},
        {{3, 1, 2, 2, 4}, 2, 5},  // any order, repeated
        {{10, 12, 11}, 10, 13},   // a run joined from both sides
        {{10, 12}, 11, 11},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.pedido);
        EXPECT_EQ(NumerosOcupados(c.ocupados).Livre(c.pedido), c.livre);
    }
}

// Numbers taken one by one in random order, each answer checked against a
// plain walk over a set.
TEST(NumerosOcupados, RandomTakingsAnswerAsAWalkOverTheNumbers)
{
    std::mt19937 aleatorio(29);
    std::set<qint32> usados;
    NumerosOcupados ocupados(QList<qint32>{});
    for (int i = 0; i < 3000; ++i) {
        const qint32 pedido = qint32(aleatorio() % 400);
        qint32 esperado = pedido;
        while (usados.count(esperado))
            ++esperado;
        ASSERT_EQ(ocupados.Livre(pedido), esperado) << pedido;
        const qint32 tomar = aleatorio() % 2 ? esperado : qint32(aleatorio() % 400);
        usados.insert(tomar);
        ocupados.Ocupar(tomar);
    }
}

}  // namespace

/*
 * Table-driven tests for grelha::Largar, which turns a Largada into a Movimento. A Largada
 * describes where a dragged heading or level button was released. In every case de is 3 for a
 * heading, the dragged column, and is the button number minus 1 for a bar button. para is the
 * target place and niveis the level count afterwards. Each Caso builds its Largada with barra(),
 * and the Caso's description becomes the test name.
 */
#include "controls/grid/Largada.h"

#include <gtest/gtest.h>

namespace {

using grelha::Largada;
using grelha::Movimento;

// A bar of buttons 10 high in a staircase from 5, each 10 lower; the grid
// starts at 100.
Largada barra(int niveis, bool daGrelha, int botao, int meio, int colunaSobRato = -1, int colunas = 5)
{
    Largada l;
    l.daGrelha = daGrelha;
    l.botao = botao;
    // The dragged column is always 3, which is why every heading case expects de to be 3.
    l.colunaArrastada = 3;
    l.niveis = niveis;
    l.colunas = colunas;
    l.meio = meio;
    l.topoGrelha = 100;
    l.colunaSobRato = colunaSobRato;
    for (int i = 1; i <= niveis; ++i)
        l.botoes.push_back({5 + (i - 1) * 10, 15 + (i - 1) * 10, 5 + (i - 1) * 10});
    if (daGrelha)
        l.botoes.push_back({100, 110, meio - 5});
    return l;
}

struct Caso {
    const char* nome;
    Largada largada;
    Movimento esperado;
};

class LargadaTest : public ::testing::TestWithParam<Caso> {};

TEST_P(LargadaTest, WhereTheButtonLands)
{
    const Movimento m = grelha::Largar(GetParam().largada);
    EXPECT_EQ(m.de, GetParam().esperado.de) << GetParam().nome;
    EXPECT_EQ(m.para, GetParam().esperado.para) << GetParam().nome;
    EXPECT_EQ(m.niveis, GetParam().esperado.niveis) << GetParam().nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LargadaTest,
    ::testing::Values(
        // a heading dropped on the bar
        Caso{"appended below every button", barra(2, true, 3, 60), {3, 2, 3}},
        Caso{"on the empty bar", barra(0, true, 1, 40), {3, 0, 1}},
        Caso{"on button 1", barra(2, true, 3, 10), {3, 0, 3}},
        Caso{"on button 2", barra(2, true, 3, 20), {3, 1, 3}},
        Caso{"above every button", barra(2, true, 3, 2), {3, 2, 3}},
        Caso{"all but one column levels", barra(4, true, 5, 90), {3, 4, 4}},
        // a heading dropped on the grid
        Caso{"heading on heading", barra(1, true, 2, 105, 4), {3, 4, 1}},
        Caso{"heading past the last column", barra(1, true, 2, 105), {3, 1, 1}},
        // a bar button dropped on the bar
        Caso{"button 3 onto button 1", barra(3, false, 3, 10), {2, 0, 3}},
        Caso{"button 1 below the last", barra(3, false, 1, 60), {0, 2, 3}},
        Caso{"button 2 on its own place", barra(3, false, 2, 20), {1, 1, 3}},
        Caso{"button 2 above the first", barra(3, false, 2, 2), {1, 0, 3}},
        // a bar button dropped on the grid
        Caso{"button 1 before column 3", barra(2, false, 1, 120, 3), {0, 2, 1}},
        Caso{"button 2 past the last column", barra(2, false, 2, 120), {1, 1, 1}}),
    [](const auto& info) {
        // Every character that is not alphanumeric becomes an underscore, because gtest accepts
        // only letters, digits and underscores in parameter names.
        std::string s;
        for (const char* c = info.param.nome; *c; ++c)
            s += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return s;
    });

}  // namespace

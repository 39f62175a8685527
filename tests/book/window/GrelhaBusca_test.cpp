// The search of a value in a grid column: whole or beginning of the text,
// case counting only when asked, downward from the start row, never in the
// heading rows.
#include "book/window/GrelhaBusca.h"

#include <gtest/gtest.h>

namespace {

class GrelhaTeste : public GrelhaBusca {
public:
    explicit GrelhaTeste(QStringList t) : textos_(std::move(t)) {}
    int Linhas() const override { return textos_.size(); }
    int LinhasFixas() const override { return 1; }
    QString Texto(int row, int) const override { return textos_[row]; }
    void TornarActual(int, int) override {}

private:
    QStringList textos_;
};

TEST(GrelhaBusca, MatchesWholeOrBeginningWithCaseWhenAsked)
{
    const GrelhaTeste g({"PT1", "XPT1", "pt123", "PT123", "PT1"});
    struct Caso {
        QString valor;
        int inicio;
        bool caso;
        bool exacto;
        int linha;
    };
    const Caso casos[] = {
        {"PT1", 1, false, true, 4},     // the heading row holds PT1 but is never searched
        {"PT1", 1, false, false, 2},    // pt123 begins with it; XPT1 does not
        {"PT1", 1, true, false, 3},
        {"PT123", 1, false, true, 2},
        {"PT123", 1, true, true, 3},
        {"PT123", 4, false, true, -1},  // nothing below the start row
        {"PT1", 0, false, true, 4},
        {"ZZ", 1, false, false, -1},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ProcurarLinha(g, c.valor, c.inicio, 0, c.caso, c.exacto), c.linha)
            << c.valor.toStdString() << " " << c.inicio << c.caso << c.exacto;
}

}  // namespace

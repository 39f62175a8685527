#include "documents/consulta/ModeloGuias.h"

#include "core/ProgramState.h"
#include "documents/consulta/clsGuias253Entradas.h"
#include "documents/consulta/clsGuias253Saidas.h"
#include "documents/consulta/clsGuias255Entradas.h"
#include "documents/consulta/clsGuias376.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "tests/support/PastaGerada.h"

#include <QAbstractItemModelTester>
#include <QLocale>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A row as the grid shows it: every column's text.
QString linhaDoModelo(const ModeloGuias& m, int linha)
{
    QStringList textos;
    for (int c = 0; c < m.columns(); ++c)
        textos << m.text(linha + 1, c);
    return textos.join(u'|');
}

// The browser as it was first written: every number of the query in the
// grid's order read at the load, then each row's fields by its number.
class Referencia {
public:
    Referencia(const ModeloGuias::Definicao& d, const QString& condicao, const QString& ordem) : d_(d)
    {
        const QString numero = d.tabela + "." + d.campos.first();
        QString sql = "SELECT " + numero + " FROM (" + d.consulta + ") AS " + d.tabela;
        if (!condicao.trimmed().isEmpty())
            sql += " WHERE (" + condicao + ")";
        sql += " ORDER BY " + (ordem.isEmpty() ? numero : ordem + ", " + numero);
        db::Statement st(Arranque::DBase().connection(), sql);
        while (st.step())
            numeros << st.value(0).toString();
    }

    QString linha(int i) const
    {
        QStringList colunas;
        for (const QString& c : d_.campos)
            colunas << d_.tabela + "." + c;
        db::Statement st(Arranque::DBase().connection(), "SELECT " + colunas.join(", ") + " FROM (" + d_.consulta +
                                                             ") AS " + d_.tabela + " WHERE " + colunas.first() +
                                                             " = ?");
        st.bind(1, numeros[i]);
        ModeloGuias::Campos campos;
        if (st.step()) {
            for (int c = 0; c < d_.campos.size(); ++c)
                campos << st.value(c);
        }
        QStringList textos;
        for (const ModeloGuias::Coluna& c : d_.colunas)
            textos << c.texto(campos);
        return textos.join(u'|');
    }

    QStringList numeros;

private:
    const ModeloGuias::Definicao& d_;
};

// The rows a user meets first: the top, then a jump to the end, then the
// middle; every row of a short grid.
QList<int> linhasVistas(int total)
{
    QList<int> vistas;
    if (total <= 400) {
        for (int i = 0; i < total; ++i)
            vistas << i;
        return vistas;
    }
    for (const int inicio : {0, total - 100, total / 2}) {
        for (int i = inicio; i < inicio + 100; ++i)
            vistas << i;
    }
    return vistas;
}

struct Caso {
    const char* nome;
    std::function<ModeloGuias*()> criar;
    QString condicao;
    int coluna;  // the header clicked, -1 for none
    Qt::SortOrder ordem;
};

const Caso casos[] = {
    {"exits", [] { return new clsGuias253Saidas; }, {}, -1, Qt::AscendingOrder},
    {"exits filtered", [] { return new clsGuias253Saidas; }, "Guias253.SaiPara = 1 or Guias253.Pais = 2", -1,
     Qt::AscendingOrder},
    {"exits by destination owner, descending", [] { return new clsGuias253Saidas; }, {}, 7, Qt::DescendingOrder},
    {"exits filtered by certificate", [] { return new clsGuias253Saidas; }, "Guias253.DtSaida >= '2025-01-01'", 3,
     Qt::AscendingOrder},
    {"entries by origin owner", [] { return new clsGuias253Entradas; }, {}, 3, Qt::AscendingOrder},
    {"declarations", [] { return new clsGuias255Entradas; }, {}, -1, Qt::AscendingOrder},
    {"declarations by issue date, descending", [] { return new clsGuias255Entradas; }, {}, 1, Qt::DescendingOrder},
    {"declarations of owners from M, by model", [] { return new clsGuias255Entradas; },
     "Guias255.Proprietario1 >= 'M'", 6, Qt::AscendingOrder},
    {"deaths by owner", [] { return new clsGuias376; }, {}, 1, Qt::AscendingOrder},
};

// Each browser grid against the reference on generated folders: the count,
// the number and every text of the rows a user meets, loaded, filtered
// and sorted.
class GuiasGeradas : public ::testing::TestWithParam<gerador::Predefinicao> {
protected:
    PastaGerada pasta{pedidoDeComparacao(GetParam())};

    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(GuiasGeradas, ShowTheRowsTheWholeReadShowed)
{
    int longas = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::unique_ptr<ModeloGuias> m(caso.criar());
        QAbstractItemModelTester tester(m.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        m->Carregar(caso.condicao);
        QString ordem;
        if (caso.coluna >= 0) {
            m->sort(caso.coluna, caso.ordem);
            ordem = m->definicao().colunas[caso.coluna].ordem +
                    (caso.ordem == Qt::DescendingOrder ? " DESC" : " ASC");
        }
        const Referencia ref(m->definicao(), caso.condicao, ordem);
        ASSERT_EQ(m->NumRegistos(), ref.numeros.size());
        for (int i : linhasVistas(m->NumRegistos())) {
            ASSERT_EQ(m->numero(i), ref.numeros[i]) << i;
            ASSERT_EQ(linhaDoModelo(*m, i), ref.linha(i)) << i;
        }
        longas += m->NumRegistos() > 64 ? 1 : 0;
    }
    EXPECT_GE(longas, 4);
}

INSTANTIATE_TEST_SUITE_P(Pastas, GuiasGeradas,
                         ::testing::Values(gerador::Predefinicao::Pequena, gerador::Predefinicao::Escritorio),
                         [](const auto& info) {
                             return info.param == gerador::Predefinicao::Pequena ? "Pequena" : "Escritorio";
                         });

// Colleagues save while the grid is shown: it keeps the count it was given,
// the rows past the first page are those stored when first shown, and rows
// the count has no more show empty; the next load counts again.
TEST(ModeloGuias, KeepsItsCountWhenColleaguesSaveBeforeTheRestIsRead)
{
    PastaGerada pasta;
    pasta.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150)"
               " INSERT INTO Guias253 (Numero, Sentido, DestinoExp) SELECT printf('E%06d', i), 0, 'D' || i FROM n");
    clsGuias253Entradas m;
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    m.Carregar({});
    ASSERT_EQ(m.NumRegistos(), 150);
    EXPECT_EQ(m.text(64, 7), "D64");

    pasta.exec("DELETE FROM Guias253 WHERE Numero BETWEEN 'E000100' AND 'E000119'");
    pasta.exec("INSERT INTO Guias253 (Numero, Sentido, DestinoExp) VALUES ('E000200', 0, 'NOVA')");
    EXPECT_EQ(m.NumRegistos(), 150);
    EXPECT_EQ(m.numero(98), "E000099");
    EXPECT_EQ(m.numero(99), "E000120");
    EXPECT_EQ(m.numero(130), "E000200");
    EXPECT_EQ(m.text(131, 7), "NOVA");
    for (int i : {131, 149}) {
        EXPECT_EQ(m.numero(i), "");
        EXPECT_EQ(linhaDoModelo(m, i), QString(m.columns() - 1, u'|'));
    }
    EXPECT_EQ(m.text(64, 7), "D64");  // the first page as loaded

    m.Carregar({});
    EXPECT_EQ(m.NumRegistos(), 131);
}

}  // namespace

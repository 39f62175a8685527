/*
 * Tests the occurrence query builder against four rows seeded on top of the shared fixture. For
 * each set of criteria it compares the SQL condition text and the tags that the saved query
 * returns. It also checks that a view already stored under the query's name is replaced, and how
 * the code in square brackets is read from a label.
 */
#include "herd/occurrences/ConsultaOcorrencias.h"

#include "core/Mod_DataGeral.h"
#include "core/ProgramState.h"
#include "tests/herd/occurrences/OcorrenciasFixture.h"

namespace {

using ConsultaOcorrencias::Criterios;

class ConsultaOcorrenciasTest : public OcorrenciasFixture {
protected:
    void SetUp() override
    {
        OcorrenciasFixture::SetUp();
        // OC01 to OC03 are type 4 for owner 7 and OUT1 is type 2 for owner 8. Only OC02 is male
        // and in holding D'OR. Its 2005-01-31 date and OC03's 2005-02-01 sit on either side of the
        // January upper bound.
        pasta.exec("INSERT INTO AnimaisOcorrencias (Auricular, DtOcorrencia, Ocorrencia, Proprietario, Exploracao)"
                   " VALUES ('OC01', '2005-01-10', 4, 7, 'ORI'), ('OC02', '2005-01-31', 4, 7, 'D''OR'),"
                   " ('OC03', '2005-02-01', 4, 7, 'ORI'), ('OUT1', '2005-01-15', 2, 8, 'DES')");
    }
    // Creates the saved query and reads its tags sorted, so each expectation does not depend on
    // the order the query itself returns.
    QStringList listadas(const Criterios& c)
    {
        const QString nome = ConsultaOcorrencias::CriarConsulta(c);
        return pasta.linhas("SELECT Auricular FROM \"" + nome + "\" ORDER BY Auricular");
    }
};

TEST_F(ConsultaOcorrenciasTest, EachCriterionNarrowsTheQuery)
{
    struct Caso {
        const char* nome;
        Criterios c;
        QString condicao;
        QStringList esperadas;
    };
    Criterios tipo;
    tipo.ocorrencia = 4;
    Criterios datas;
    // Both bounds are inclusive: OC02 on the 31st is listed, while OC03 on February 1st is not.
    datas.datas = std::make_pair(QDate(2005, 1, 1), QDate(2005, 1, 31));
    Criterios sexo;
    sexo.sexo = u'M';
    Criterios dono;
    dono.proprietario = 7;
    // Copied from the owner criteria, because a holding only counts together with its owner, as
    // the "soExploracao" case shows with an empty condition.
    Criterios exploracao = dono;
    exploracao.exploracao = "D'OR";
    Criterios soExploracao;
    soExploracao.exploracao = "ORI";
    Criterios exemplo = tipo;
    exemplo.datas = datas.datas;
    const QList<Caso> casos = {
        {"none", {}, "", {"OC01", "OC02", "OC03", "OUT1"}},
        {"type", tipo, "(AnimaisOcorrencias.Ocorrencia=4)", {"OC01", "OC02", "OC03"}},
        {"dates", datas,
         "(AnimaisOcorrencias.DtOcorrencia BETWEEN '2005-01-01' AND '2005-01-31')", {"OC01", "OC02", "OUT1"}},
        {"sex", sexo, "(Animais.Sexo='M')", {"OC02"}},
        {"owner", dono, "(AnimaisOcorrencias.Proprietario=7)", {"OC01", "OC02", "OC03"}},
        {"holding with an apostrophe", exploracao,
         "(AnimaisOcorrencias.Proprietario=7) and (AnimaisOcorrencias.Exploracao='D''OR')", {"OC02"}},
        {"a holding without its owner is no criterion", soExploracao, "", {"OC01", "OC02", "OC03", "OUT1"}},
        {"type and January 2005", exemplo,
         "(AnimaisOcorrencias.Ocorrencia=4) and (AnimaisOcorrencias.DtOcorrencia BETWEEN '2005-01-01' AND "
         "'2005-01-31')",
         {"OC01", "OC02"}},
    };
    // Each case checks both the condition text and the rows of the created query, so a condition
    // that is right but never applied would still fail.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(ConsultaOcorrencias::Condicao(caso.c), caso.condicao);
        EXPECT_EQ(listadas(caso.c), caso.esperadas);
    }
}

TEST_F(ConsultaOcorrenciasTest, AStaleQueryOfThisWorkstationIsReplaced)
{
    const QString nome = ConsultaOcorrencias::NomeConsulta();
    EXPECT_TRUE(nome.startsWith("_TMP_Q_ListaOcorre_"));
    // Creates a one-column view under the same name first; the listing must still give OC02, which
    // shows that CriarConsulta replaced it.
    pasta.exec("CREATE VIEW \"" + nome + "\" AS SELECT 1 AS x");
    Criterios sexo;
    sexo.sexo = u'M';
    EXPECT_EQ(listadas(sexo), QStringList{"OC02"});
}

TEST(ExtrairCodigo, TakesTheNumberInTheLastBrackets)
{
    const QList<std::pair<QString, qint32>> casos = {
        {"Morte [4]", 4},          {"Ana [Lda] [12]", 12}, {"Sem código", 0}, {"Nome [abc]", 0},
        {" [-3]", -3},             {"[]", 0},              {"", 0},           {"Ana [7", 0},
    };
    // The last bracketed group wins, and a minus sign is kept. A non-numeric, empty or unclosed
    // bracket gives 0.
    for (const auto& [texto, codigo] : casos)
        EXPECT_EQ(ConsultaOcorrencias::ExtrairCodigo(texto), codigo) << texto.toStdString();
}

}  // namespace

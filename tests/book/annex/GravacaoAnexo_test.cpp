// The annex save on a real work file: records made for lines without one,
// today's control date, history lines left alone, the years a user did
// not type kept as another workstation stored them (0 where empty), all
// or nothing when a row fails, and the reading of a typed year.
#include "book/annex/GravacaoAnexo.h"

#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "tests/book/window/LivroFixture.h"

namespace {

class GravacaoAnexo_ : public LivroFixture {
protected:
    static GravacaoAnexo::Linha linhaGrelha(qint32 numero, std::map<int, QString> anos = {}, bool historico = false)
    {
        GravacaoAnexo::Linha l;
        l.linha = numero;
        l.historico = historico;
        for (const auto& [i, texto] : anos) {
            l.anos[std::size_t(i)] = texto;
            l.editados[std::size_t(i)] = true;
        }
        return l;
    }

    void gravar(const std::vector<GravacaoAnexo::Linha>& linhas)
    {
        GravacaoAnexo::Gravar(Arranque::DBase().connection(), dono, marca(), linhas, QDate(2024, 6, 30));
    }

    QStringList registos()
    {
        return pasta.linhas("SELECT Linha, PremiosMachos1, PremiosVacas1, PremiosVacas2, IndemComp10, DtControlo "
                            "FROM LivrosAnexo ORDER BY Linha");
    }
};

TEST_F(GravacaoAnexo_, MissingRecordsAreMadeAndHistoryLinesLeftAlone)
{
    pasta.exec("INSERT INTO LivrosAnexo (Proprietario, Exploracao, Linha, PremiosVacas1, DtControlo) VALUES "
               "(?, ?, 2, 1999, '2001-01-01'), (?, ?, 3, 1998, '2001-01-01')",
               {dono, marca(), dono, marca()});
    gravar({linhaGrelha(1), linhaGrelha(2, {{0, "2001"}}), linhaGrelha(3, {{2, "2002"}}, true),
            linhaGrelha(4, {{21, "2010abc"}, {3, ""}})});
    EXPECT_EQ(registos(), QStringList({"1|0|0|0|0|2024-06-30", "2|2001|1999|0|0|2024-06-30",
                                       "3|<null>|1998|<null>|<null>|2001-01-01", "4|0|0|0|2010|2024-06-30"}));
}

TEST_F(GravacaoAnexo_, AColleaguesSaveSinceTheLoadSurvives)
{
    pasta.exec("INSERT INTO LivrosAnexo (Proprietario, Exploracao, Linha, PremiosVacas1, PremiosVacas2) VALUES "
               "(?, ?, 1, 2001, 2002)",
               {dono, marca()});
    // Shown as 2001 and 2002; another workstation then stores 2011 in the
    // second year and makes line 2's record.
    pasta.exec("UPDATE LivrosAnexo SET PremiosVacas2 = 2011");
    pasta.exec("INSERT INTO LivrosAnexo (Proprietario, Exploracao, Linha, IndemComp10) VALUES (?, ?, 2, 2012)",
               {dono, marca()});
    GravacaoAnexo::Linha um = linhaGrelha(1, {{2, "2005"}});
    um.anos[3] = "2002";
    gravar({um, linhaGrelha(2)});
    // The years nobody typed, empty in the record, are written as 0.
    EXPECT_EQ(registos(), QStringList({"1|0|2005|2011|0|2024-06-30", "2|0|0|0|2012|2024-06-30"}));
}

TEST_F(GravacaoAnexo_, AFailingRowChangesNothing)
{
    pasta.exec("INSERT INTO LivrosAnexo (Proprietario, Exploracao, Linha, PremiosVacas1) VALUES (?, ?, 1, 2001)",
               {dono, marca()});
    pasta.exec("CREATE TRIGGER recusarAnexo BEFORE INSERT ON LivrosAnexo WHEN NEW.Linha = 3 "
               "BEGIN SELECT RAISE(ABORT, 'linha recusada'); END");
    const QStringList antes = registos();
    EXPECT_THROW(gravar({linhaGrelha(1, {{2, "2009"}}), linhaGrelha(2, {{0, "2003"}}), linhaGrelha(3)}), db::Error);
    EXPECT_EQ(registos(), antes);
    EXPECT_FALSE(Arranque::DBase().connection().inTransaction());
}

TEST_F(GravacaoAnexo_, NothingToWriteIsASuccess)
{
    EXPECT_NO_THROW(gravar({}));
    EXPECT_NO_THROW(gravar({linhaGrelha(1, {{0, "2001"}}, true)}));
    EXPECT_TRUE(registos().isEmpty());
}

TEST_F(GravacaoAnexo_, ATypedYearReadsByItsLeadingNumber)
{
    const std::pair<const char*, qint16> casos[] = {{"", 0},         {"abc", 0},       {"2001", 2001},   {" 2001", 2001},
                                                     {"2001abc", 2001}, {"2001.5", 2002}, {"2002.5", 2002}, {"99999", 0}};
    for (const auto& [texto, ano] : casos)
        EXPECT_EQ(GravacaoAnexo::Ano(QString::fromUtf8(texto)), ano) << texto;
}

}  // namespace

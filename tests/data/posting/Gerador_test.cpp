/*
 * Checks the test-data generator. Gerada builds a data folder from a seed with gerador::gerar and
 * opens its HXR.db, and the tests query that database directly. The rows of the tables listed in
 * anteriores are read in a fixed order and hashed by digestoAnterior, which pins a seed's earlier
 * rows to one recorded digest and lets the small and enlarged runs be compared. The other tests
 * assert that a seed always gives the same dump, that the preset holds each kind of row and
 * pedigree listed, and that gerador::verificar reports each deliberately broken row with a message
 * starting with a known prefix.
 */
#include "tests/support/Gerador.h"

#include "core/Mod_Geral_Auricular.h"
#include "data/schema/DataFolderSetup.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each instance owns its temporary folder, so the folder and its database last as long as the
// object. Passing ampliado false asks for the run without the later tables, which the tests on
// earlier rows compare against.
struct Gerada {
    QTemporaryDir dir;
    gerador::Resumo resumo;
    db::Connection ligacao;

    explicit Gerada(quint64 semente, bool ampliado = true)
    {
        gerador::Pedido p;
        p.semente = semente;
        p.ampliado = ampliado;
        resumo = gerador::gerar(dir.path(), p);
        ligacao.open(datafolder::dataFolder(dir.path()) + "/HXR.db");
    }
    // Reads the first column of the first row as a 64-bit count.
    qint64 contar(const QString& sql) { return ligacao.scalar(sql).toLongLong(); }
};

// The tables and columns the generator filled before it filled the tables
// of the herd's management, genealogy and annex: their rows must stay as
// they were for a seed, so that benchmark figures stay comparable.
struct Anterior {
    const char* tabela;
    // Comma-separated column list pasted into the SELECT as it stands; its comma count also gives
    // the number of columns.
    const char* colunas;
};

// Every listed column must stay identical for a seed. Adding a column here changes the digest even
// when no row changes.
const Anterior anteriores[] = {
    {"TbRacas", "Codigo, Designacao"},
    {"Proprietarios", "Numero, Nome, Morada, Localidade"},
    {"Exploracoes", "Proprietario, Exploracao, CustoDiario, Designacao, Localidade"},
    {"Parques", "Proprietario, Exploracao, Numero, Designacao"},
    {"TbProcessar", "Proprietario, Exploracao, Processar"},
    {"Fornecedores", "Numero, Nome, Marca, Localidade"},
    {"Clientes", "Numero, Nome, Marca, Localidade"},
    {"Matadouros", "Codigo, Nome, Localidade"},
    {"Transportadores", "Numero, Nome, Matricula"},
    {"Animais", "Auricular, DtNascimento, NumCasa, Sexo, Raca, Proprietario, Exploracao, Parque, Situacao,"
                " DtSituacao, UltimaGuia, DtUltimaGuia, UltimaGuiaTipo, DtEntrada, DtEntradaParque, PesoEntrada,"
                " PrecoCompra, GanhoDiario, Nome, Obs"},
    {"Livros", "Proprietario, Exploracao, Linha, Auricular, DtNascimento, Sexo, Raca, EntDocumento,"
               " EntDocumentoData, EntDataEntrada, EntDocumentoTipo, EntFornecedor, EntExploracao, SaiDocumento,"
               " SaiDocumentoData, SaiDataSaida, SaiDocumentoTipo, SaiCliente, SaiInterno, SaiExploracao,"
               " SaiMatadouro, MorteData, Desaparecido, MortoExploracao, DtControlo, LinhaEliminada,"
               " LinhaEliminadaMotivo, LinhaEliminadaUser, LinhaEliminadaDt"},
    {"LivrosHST", "Proprietario, Exploracao, Linha, Auricular, DtNascimento, Sexo, Raca, EntDocumento,"
                  " EntDocumentoData, EntDataEntrada, EntDocumentoTipo, EntFornecedor, EntExploracao, SaiDocumento,"
                  " SaiDocumentoData, SaiDataSaida, SaiDocumentoTipo, SaiCliente, SaiInterno, SaiExploracao,"
                  " SaiMatadouro, MorteData, Desaparecido, MortoExploracao, DtControlo, LinhaEliminada,"
                  " LinhaEliminadaMotivo, LinhaEliminadaUser, LinhaEliminadaDt"},
    {"LivrosAlt", "ID, Proprietario, Exploracao, Linha, Campo, DtAlteracao, ValorAnt, ValorPos, Utilizador, Obs"},
    {"Guias253", "Numero, Sentido, Pais, SaiPara, OrigemProp, OrigemExp, DtSaida, DestinoProp, DestinoExp,"
                 " DestinoMatadouro, DtEntrada, TranspNumero, Impressa"},
    {"Guias253L", "Numero, Linha, Auricular, DtMorte, PesoVivo, PrecoKg, ParqueSaida"},
    {"Guias255", "Numero, DtEmissao, Proprietario, Exploracao, DtPeriodoInf, DtPeriodoSup, Impressa, TipoB"},
    {"Guias255L", "Numero, TipoMovimento, Linha, Auricular, DtNascimento, Sexo, Raca, Aptidao, Peso, DtOcorrencia,"
                  " Ocorrencia"},
    {"GuiasIniciais", "Proprietario, Exploracao, Linha, Auricular, DtNascimento, Sexo, Raca, GuiaEntrada,"
                      " DtEntrada, ExpOrigem, Parque, PrecoCompra"},
    {"Guias376", "Numero, Proprietario, Exploracao, DtComunicacao, HrComunicacao, CodINGA, DtMorte, HrMorte,"
                 " Auricular, LocalCarga, IdAlternativo, NumAlternativo, Passaporte, Motivo, DtCarga, HrCarga,"
                 " Matricula, DestinoCarga, Obs"},
    {"AnimaisOcorrencias", "Auricular, DtOcorrencia, Ocorrencia, NumGuia, DtGuia, Proprietario, Exploracao, Obs"},
    {"AnimaisCalculosAutomaticos", "Proprietario, Exploracao, DtCalculo, Auricular, Parque, Peso, CustoAdmin"},
    {"AnimaisLancamentosDiarios", "Proprietario, Exploracao, Parque, DtLancamento, Auricular, CustoExtras,"
                                  " CustoAlimentacao, PrecoTotal"},
};

// One of those tables' rows, in those columns, in a fixed order.
QStringList linhasAnteriores(db::Connection& c, const Anterior& a)
{
    const QString colunas = QString::fromUtf8(a.colunas);
    // Columns are counted as commas plus one, so "Codigo, Designacao" gives 2.
    const int n = static_cast<int>(colunas.count(u',')) + 1;
    QStringList ordem;
    for (int i = 1; i <= n; ++i)
        ordem << QString::number(i);
    QStringList r;
    db::Statement st(c, "SELECT " + colunas + " FROM " + a.tabela + " ORDER BY " + ordem.join(", "));
    while (st.step()) {
        QStringList v;
        for (int i = 0; i < n; ++i)
            v << (st.isNull(i) ? QStringLiteral("<null>") : st.value(i).toString());
        r << v.join(u'|');
    }
    return r;
}

// All of them as one digest.
QString digestoAnterior(db::Connection& c)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const Anterior& a : anteriores) {
        // Each table's rows are preceded by its name, so the same row appearing under another
        // table changes the digest.
        h.addData(QByteArray("== ") + a.tabela + '\n');
        for (const QString& l : linhasAnteriores(c, a))
            h.addData(l.toUtf8() + '\n');
    }
    // Lower-case hex of the SHA-256, 64 characters, compared as text with the recorded value.
    return QString::fromLatin1(h.result().toHex());
}

// Recorded from the small preset, seed 1, before the tables of the herd's
// management were filled; a change here changes every benchmark's data.
const char* const digestoSemente1 = "7ba30a6630ee9d8852aab0a793bd63f97e592c75b011249031bd2ef2d8e67825";

TEST(Gerador, TheHerdAloneStaysAsItWasForTheSameSeed)
{
    // Seed 1 without the later tables, the run the digest was recorded from.
    Gerada g(1, false);
    EXPECT_EQ(digestoAnterior(g.ligacao).toStdString(), digestoSemente1)
        << "the generator changed the rows it makes for seed 1";
}

// The days of daily rows asked instead of the preset's five.
TEST(Gerador, TheDaysOfDailyRowsCanBeAsked)
{
    QTemporaryDir dir;
    gerador::Pedido p;
    p.ampliado = false;
    // Asks for twelve days instead of the preset's five. The earliest DtCalculo is then the
    // reference date minus 11 days, because the range counts both of its ends.
    p.diasDiarios = 12;
    gerador::gerar(dir.path(), p);
    db::Connection c;
    c.open(datafolder::dataFolder(dir.path()) + "/HXR.db");
    EXPECT_EQ(c.scalar("SELECT COUNT(DISTINCT DtCalculo) FROM AnimaisCalculosAutomaticos").toInt(), 12);
    EXPECT_EQ(c.scalar("SELECT MIN(DtCalculo) FROM AnimaisCalculosAutomaticos").toString(),
              db::dateToText(p.referencia.addDays(-11)));
    EXPECT_TRUE(gerador::verificar(c).isEmpty());
}

// What the later tables add changes no row of the earlier ones: a dam or a
// carcass weight fills a column they did not write, a birth adds rows.
TEST(Gerador, TheLaterTablesLeaveEveryEarlierRowAsItWas)
{
    // The same seed with and without the later tables: every earlier row of the run without them
    // must appear unchanged in the full run.
    Gerada so(1, false), toda(1);
    for (const Anterior& a : anteriores) {
        const QStringList antes = linhasAnteriores(so.ligacao, a);
        const QStringList depois = linhasAnteriores(toda.ligacao, a);
        // Rows are compared as whole pipe-joined texts, so a row with a single changed column
        // counts as lost.
        const QSet<QString> existentes(depois.begin(), depois.end());
        int perdidas = 0;
        for (const QString& l : antes)
            perdidas += existentes.contains(l) ? 0 : 1;
        EXPECT_EQ(perdidas, 0) << a.tabela;
        // The full run may only add rows, as a later-born calf does.
        EXPECT_GE(depois.size(), antes.size()) << a.tabela;
    }
}


TEST(Gerador, TheSameSeedMakesTheSameFilesAndAnotherSeedOthers)
{
    // Two runs of seed 7 must give the same dump and seed 8 a different one; a dump that ignored
    // the seed would fail only the last check.
    Gerada a(7), b(7), c(8);
    const QString despejo = gerador::despejar(a.ligacao);
    EXPECT_EQ(despejo, gerador::despejar(b.ligacao));
    EXPECT_NE(despejo, gerador::despejar(c.ligacao));
}

TEST(Gerador, TheSmallPresetIsCoherentAndHoldsEveryKindOfRow)
{
    Gerada g(1);
    // An empty list is how verificar signals a coherent folder.
    EXPECT_EQ(gerador::verificar(g.ligacao), QStringList());
    // The thousand of the preset and the calves born after them.
    EXPECT_GT(g.resumo.animais, 1000);
    EXPECT_EQ(g.contar("SELECT COUNT(*) FROM Animais"), g.resumo.animais);
    // Rows with Situacao 1 must number as many as the summary's presentes.
    EXPECT_EQ(g.contar("SELECT COUNT(*) FROM Animais WHERE Situacao = 1"), g.resumo.presentes);
    // Open, closed and deleted lines, in the book and in its history.
    for (const QString& livro : {QString("Livros"), QString("LivrosHST")}) {
        // A non-zero exit document type marks a closed line and a non-zero LinhaEliminada a
        // deleted one; both kinds must occur in the book and in its history.
        EXPECT_GT(g.contar("SELECT COUNT(*) FROM " + livro + " WHERE SaiDocumentoTipo <> 0"), 0) << livro.toStdString();
        EXPECT_GT(g.contar("SELECT COUNT(*) FROM " + livro + " WHERE LinhaEliminada <> 0"), 0) << livro.toStdString();
    }
    // Open lines are those neither closed nor deleted.
    EXPECT_GT(g.contar("SELECT COUNT(*) FROM Livros WHERE SaiDocumentoTipo = 0 AND LinhaEliminada = 0"), 0);
    for (const QString tabela :
         {"Guias253", "Guias253L", "Guias255", "Guias255L", "Guias376", "AnimaisOcorrencias", "GuiasIniciais",
          "LivrosAlt", "AnimaisCalculosAutomaticos", "AnimaisLancamentosDiarios", "Parques"})
        EXPECT_GT(g.contar("SELECT COUNT(*) FROM " + tabela), 0) << tabela.toStdString();
    db::Statement tags(g.ligacao, "SELECT Auricular FROM Animais");
    // Every tag must pass Mod_Geral::ValidarCDAuricular; the first tag that fails stops the loop
    // and is named in the failure.
    while (tags.step())
        ASSERT_TRUE(Mod_Geral::ValidarCDAuricular(tags.value(0).toString())) << tags.value(0).toString().toStdString();
    // Accents and apostrophes in names and marks.
    EXPECT_GT(g.contar("SELECT COUNT(*) FROM Exploracoes WHERE Exploracao LIKE '%''%'"), 0);
    EXPECT_GT(g.contar("SELECT COUNT(*) FROM Proprietarios WHERE Nome LIKE '%ç%' OR Nome LIKE '%ã%'"), 0);
}

// What the windows of the herd's management, genealogy, annex and change
// listings read, in every kind they tell apart.
TEST(Gerador, TheSmallPresetFillsTheLaterTables)
{
    Gerada g(1);
    // The tables filled by the later pass; an empty one fails the test under its own name.
    for (const QString tabela :
         {"TbTouros", "TbAscendentes", "TbDadorasEmbrioes", "AnimaisPesagens", "AnimaisRetencoes", "DiarioParque",
          "AnimaisAcumLanc", "AnimaisAcumAuto", "LivrosAnexo", "LivrosAltHST", "ExploracoesAlt"})
        EXPECT_GT(g.contar("SELECT COUNT(*) FROM " + tabela), 0) << tabela.toStdString();
    // Each query must count at least one row of a case the windows tell apart. Examples are a
    // Mod.255-B birth (TipoB = 1, TipoMovimento 0) naming its dam in both the declaration and its
    // book line, or an inseminated animal whose sire is in TbTouros.
    for (const QString& sql : {
             // Mod.255-B births naming their dams, and their book lines.
             QString("SELECT COUNT(*) FROM Guias255 g JOIN Guias255L l ON l.Numero = g.Numero"
                     " WHERE g.TipoB = 1 AND l.TipoMovimento = 0 AND l.AuricularMae <> ''"),
             QString("SELECT COUNT(*) FROM Livros l JOIN Guias255 g ON g.Numero = l.EntDocumento"
                     " WHERE g.TipoB = 1 AND l.AuricularMae <> ''"),
             // Dams of the register and of the ancestors, AI bulls, grandparents.
             QString("SELECT COUNT(*) FROM Animais a JOIN Animais m ON m.Auricular = a.AuricularMae"),
             QString("SELECT COUNT(*) FROM Animais a JOIN TbAscendentes t ON t.SIA = a.AuricularMae"),
             QString("SELECT COUNT(*) FROM Animais a JOIN Animais p ON p.Auricular = a.AuricularPai"),
             QString("SELECT COUNT(*) FROM Animais a JOIN TbTouros t ON t.SIA = a.AuricularPai WHERE a.Inseminacao = 1"),
             QString("SELECT COUNT(*) FROM TbAscendentes WHERE Mae <> '' AND Pai <> ''"),
             // Embryo transfers, their donors in the ancestors table with parents.
             QString("SELECT COUNT(*) FROM Animais a JOIN TbAscendentes t ON t.SIA = a.Dadora"
                     " WHERE a.Transferencia = 1 AND t.Sexo = 'F' AND t.Mae <> '' AND t.Pai <> ''"),
             // Occurrences of the user's types, exit and carcass data.
             QString("SELECT COUNT(*) FROM AnimaisOcorrencias o JOIN TbOcorrencias t ON t.Codigo = o.Ocorrencia"
                     " WHERE o.Ocorrencia > 4"),
             QString("SELECT COUNT(*) FROM Animais WHERE Situacao = 2 AND PesoSaida > 0"),
             QString("SELECT COUNT(*) FROM Animais WHERE Situacao = 3 AND ValorKilo > 0 AND PesoCarcaca > 0"
                     " AND ClassCarcaca <> ''"),
             // Pen prices, book parameters, both kinds of annex premium.
             QString("SELECT COUNT(*) FROM Parques WHERE PrecoRacao > 0"),
             QString("SELECT COUNT(*) FROM Exploracoes WHERE LivroNumero <> '' AND LivroDtAbertura IS NOT NULL"),
             QString("SELECT COUNT(*) FROM LivrosAnexo WHERE PremiosMachos1 <> 0"),
             QString("SELECT COUNT(*) FROM LivrosAnexo WHERE PremiosVacas1 <> 0 AND IndemComp1 <> 0")})
        EXPECT_GT(g.contar(sql), 0) << sql.toStdString();
    // A pen's day adds up its animals' shares at the pen's price.
    EXPECT_EQ(g.contar("SELECT COUNT(*) FROM DiarioParque d WHERE abs(d.ValorRacao - (SELECT SUM(CustoAlimentacao)"
                       " FROM AnimaisLancamentosDiarios l WHERE l.Proprietario = d.Proprietario"
                       " AND l.Exploracao = d.Exploracao AND l.Parque = d.Parque AND l.DtLancamento = d.Dia))"
                       " > d.PrecoRacao * 0.05 + 0.01"),
              0);
    // The last logged value of a holding's book number is the one it holds.
    EXPECT_EQ(g.contar("SELECT COUNT(*) FROM ExploracoesAlt a JOIN Exploracoes e ON e.Proprietario = a.Proprietario"
                       " AND e.Exploracao = a.Exploracao WHERE a.Campo = 'Número do Livro' AND a.ValorPos <> e.LivroNumero"
                       " AND a.ID = (SELECT MAX(b.ID) FROM ExploracoesAlt b WHERE b.Proprietario = a.Proprietario"
                       " AND b.Exploracao = a.Exploracao AND b.Campo = a.Campo)"),
              0);
}

// A calf's dam stood on the holding on the birth day, two years old or
// more, with no other calf of hers within the calving interval.
TEST(Gerador, EveryDamWasAnAdultFemaleOfTheHoldingOnTheBirthDay)
{
    Gerada g(1);
    // Births (TipoMovimento 0) whose dam is an animal on file, joined to the declaration header
    // for its owner and holding.
    const QString nascimentos = "SELECT COUNT(*) FROM Guias255L l JOIN Guias255 g ON g.Numero = l.Numero"
                                " JOIN Animais m ON m.Auricular = l.AuricularMae WHERE l.TipoMovimento = 0";
    // More than 50 such births, so the check below cannot pass on an empty join.
    EXPECT_GT(g.contar(nascimentos), 50);
    // A birth is counted if its dam is not female, or was born after the date two years before the
    // calf, or has no undeleted line in Livros or LivrosHST of the declaration's holding open on
    // the birth day. A missing exit date reads as '9999', which sorts after any date text.
    EXPECT_EQ(g.contar(nascimentos
                       + " AND (m.Sexo <> 'F' OR m.DtNascimento > date(l.DtNascimento, '-2 years')"
                         " OR NOT EXISTS (SELECT 1 FROM (SELECT Proprietario, Exploracao, Auricular, EntDataEntrada,"
                         " SaiDataSaida, LinhaEliminada FROM Livros UNION ALL SELECT Proprietario, Exploracao,"
                         " Auricular, EntDataEntrada, SaiDataSaida, LinhaEliminada FROM LivrosHST) b"
                         " WHERE b.Auricular = m.Auricular AND b.Proprietario = g.Proprietario"
                         " AND b.Exploracao = g.Exploracao AND b.LinhaEliminada = 0"
                         " AND b.EntDataEntrada <= l.DtNascimento AND COALESCE(b.SaiDataSaida, '9999') >= l.DtNascimento))"),
              0);
    // Pairs of animals with the same dam on file born less than 280 days apart. The condition
    // b.Auricular > a.Auricular counts each pair once and keeps an animal from pairing with
    // itself.
    EXPECT_EQ(g.contar("SELECT COUNT(*) FROM Animais a JOIN Animais b ON b.AuricularMae = a.AuricularMae"
                       " AND b.Auricular > a.Auricular WHERE a.AuricularMae IN (SELECT Auricular FROM Animais)"
                       " AND abs(julianday(a.DtNascimento) - julianday(b.DtNascimento)) < 280"),
              0);
}

// Each fault is found on an otherwise coherent copy of the small preset.
TEST(Gerador, TheCheckFindsABrokenPedigreeOrAnnexRow)
{
    // One deliberate break: a name for the trace, one statement that must change exactly one row,
    // and the start of the message verificar must give for it.
    struct Rotura {
        const char* caso;
        const char* sql;
        const char* falha;
    };
    // Each statement picks its row with MIN, MAX or an ordered LIMIT 1, or inserts a single row,
    // so it touches one row of the seed-1 folder.
    const Rotura roturas[] = {
        {"a male as dam",
         "UPDATE Animais SET AuricularMae = (SELECT MIN(Auricular) FROM Animais WHERE Sexo = 'M')"
         " WHERE Auricular = (SELECT MIN(Auricular) FROM Animais WHERE AuricularMae IN (SELECT Auricular FROM Animais))",
         "dam not an older female: "},
        {"a dam younger than her calf",
         "UPDATE Animais SET AuricularMae = (SELECT Auricular FROM Animais WHERE Sexo = 'F' ORDER BY DtNascimento DESC"
         " LIMIT 1) WHERE Auricular = (SELECT Auricular FROM Animais WHERE Sexo = 'M' ORDER BY DtNascimento LIMIT 1)",
         "dam not an older female: "},
        {"a dam nobody knows",
         "UPDATE Animais SET AuricularMae = 'PT0000000001' WHERE Auricular = (SELECT MIN(Auricular) FROM Animais)",
         "dam neither an animal nor an older ancestor: "},
        {"a female as sire",
         "UPDATE Animais SET AuricularPai = (SELECT MIN(Auricular) FROM Animais WHERE Sexo = 'F'), Inseminacao = 0"
         " WHERE Auricular = (SELECT MAX(Auricular) FROM Animais)",
         "sire not an older male: "},
        {"an insemination without its bull",
         "UPDATE Animais SET Inseminacao = 1, AuricularPai = 'FR0000000000'"
         " WHERE Auricular = (SELECT MIN(Auricular) FROM Animais)",
         "inseminated without a bull of the AI table: "},
        {"a declaration naming another dam",
         "UPDATE Guias255L SET AuricularMae = 'PT0000000001' WHERE rowid = (SELECT MIN(rowid) FROM Guias255L"
         " WHERE TipoMovimento = 0 AND AuricularMae <> '')",
         "birth declaration and animal name other dams: "},
        {"an annex row without its line",
         "INSERT INTO LivrosAnexo (Proprietario, Exploracao, Linha, PremiosMachos1) VALUES (1, 'NENHUMA', 1, 2020)",
         "annex row without its book line: "},
        {"a male's premium on a cow's line",
         "UPDATE LivrosAnexo SET PremiosMachos1 = PremiosVacas1"
         " WHERE rowid = (SELECT MIN(rowid) FROM LivrosAnexo WHERE PremiosVacas1 <> 0)",
         "annex premium of the other sex: "},
        {"an annex year before the entry",
         "UPDATE LivrosAnexo SET PremiosVacas2 = 1950"
         " WHERE rowid = (SELECT MIN(rowid) FROM LivrosAnexo WHERE PremiosVacas1 <> 0)",
         "annex year outside the line's stay: "},
        {"a retention period ending before it starts",
         "UPDATE AnimaisRetencoes SET DtRetencao = date(Inicio, '-1 day')"
         " WHERE rowid = (SELECT MIN(rowid) FROM AnimaisRetencoes)",
         "retention period ending before it starts: "},
        {"a weighing of no animal",
         "INSERT INTO AnimaisPesagens (Detentor, Exploracao, Auricular, DtPesagem, Peso)"
         " VALUES (1, 'NENHUMA', 'PT0', '2026-01-01', 300)",
         "weighing of no animal: "},
    };
    // Generated once; each case works on its own copy of this database, so one break never sees
    // another.
    Gerada modelo(1);
    ASSERT_EQ(gerador::verificar(modelo.ligacao), QStringList());
    // Closed so that the copies are taken from a file no connection holds open.
    modelo.ligacao.close();
    const QString original = datafolder::dataFolder(modelo.dir.path()) + "/HXR.db";
    for (const Rotura& r : roturas) {
        // Failures below are labelled with the case's name.
        SCOPED_TRACE(r.caso);
        QTemporaryDir dir;
        ASSERT_TRUE(QFile::copy(original, dir.filePath("HXR.db")));
        db::Connection c;
        c.open(dir.filePath("HXR.db"));
        // Exactly one row is changed or inserted, so the case breaks what it names and nothing
        // else.
        EXPECT_EQ(c.execute(QString::fromUtf8(r.sql)), 1);
        const QStringList falhas = gerador::verificar(c);
        // Other failures may be reported too; only one starting with the case's prefix is
        // required, and the full list is printed if it is missing.
        EXPECT_TRUE(std::any_of(falhas.begin(), falhas.end(),
                                [&](const QString& f) { return f.startsWith(QString::fromUtf8(r.falha)); }))
            << falhas.join('\n').toStdString();
    }
}

// Accented keys of each kind the program folds, so that key checks and
// benchmarks meet them.
TEST(Gerador, KeysCarryAccents)
{
    Gerada g(1);
    // GLOB is case-sensitive and [..] matches one character from the set, so each pattern needs
    // one of the listed accented letters exactly as written.
    for (const QString& sql :
         {QString("SELECT COUNT(*) FROM Exploracoes WHERE Exploracao GLOB '*[ÁÇ]*'"),
          QString("SELECT COUNT(*) FROM Exploracoes WHERE Exploracao GLOB '*ã*'"),
          QString("SELECT COUNT(*) FROM Matadouros WHERE Codigo GLOB '*[ÁÉç]*'"),
          QString("SELECT COUNT(*) FROM Livros WHERE SaiMatadouro GLOB '*[ÁÉç]*'"),
          QString("SELECT COUNT(*) FROM LivrosAlt WHERE Utilizador GLOB '*[ãçÁê]*'")})
        EXPECT_GT(g.contar(sql), 0) << sql.toStdString();
    db::Connection users;
    // User names are stored in Users.db of the same data folder, not in HXR.db.
    users.open(datafolder::dataFolder(g.dir.path()) + "/Users.db");
    // All three accented names must be present.
    EXPECT_EQ(users.scalar("SELECT COUNT(*) FROM Utilizadores WHERE Nome IN ('Conceição', 'João Ção', 'ÁGUEDA')")
                  .toInt(),
              3);
}

TEST(Gerador, TheCheckFindsABrokenFile)
{
    Gerada g(1);
    // Marks the open line of one present animal as closed by a Mod.253, leaving that animal
    // without an open line.
    g.ligacao.execute("UPDATE Livros SET SaiDocumentoTipo = 253 WHERE rowid = (SELECT MIN(l.rowid) FROM Livros l"
                      " JOIN Animais a ON a.Auricular = l.Auricular WHERE a.Situacao = 1"
                      " AND l.SaiDocumentoTipo = 0 AND l.LinhaEliminada = 0)");
    // A line under a number that has no row in Guias253.
    g.ligacao.execute("INSERT INTO Guias253L (Numero, Linha, Auricular) VALUES ('Z999999', 1, 'PT0')");
    const QStringList falhas = gerador::verificar(g.ligacao);
    // Exactly these two breaks and no others, reported in this order.
    ASSERT_EQ(falhas.size(), 2) << falhas.join('\n').toStdString();
    EXPECT_TRUE(falhas[0].startsWith("present animal without exactly one open line"));
    EXPECT_TRUE(falhas[1].startsWith("Mod.253 line without header"));
}

}  // namespace

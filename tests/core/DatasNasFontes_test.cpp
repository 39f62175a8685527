// Two habits the compiler cannot check, read from the sources: a date turns
// into text only through core/DateText (so that every window, paper and log
// row writes it alike), and "today" or "now" comes only from the program's
// clock (so that a day set there holds everywhere).

#include "tests/support/TestFiles.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QStringList kPastasDoPrograma = {"core",    "data",      "ui",    "controls", "filter", "masters", "documents",
                                       "users",   "book",      "costs", "herd",     "listings", "app"};

// A date picture in a literal: two of the same date or time letter.
const QRegularExpression kDataEmTexto(QStringLiteral(
    R"(toString\(\s*Qt::(ISODate|ISODateWithMs|TextDate|RFC2822Date)\b)"
    R"(|toString\([^;]*QLocale::(ShortFormat|LongFormat|NarrowFormat)\b)"
    R"(|toString\([^;]*\b(FormatoDataCurta|DateText::format|DateText::longTimeFormat)\s*\()"
    R"(|toString\(\s*(QStringLiteral\(|QLatin1String\(|u)?"[^"]*(yy|dd|MM|HH|hh|mm|ss))"
    R"(|\.(dateFormat|timeFormat|dateTimeFormat)\s*\()"));

const QRegularExpression kRelogioDirecto(QStringLiteral(
    R"(\bQDate::currentDate\b|\bQDateTime::current(DateTime|DateTimeUtc|MSecsSinceEpoch|SecsSinceEpoch)\b)"
    R"(|\bQTime::currentTime\b)"));

// The line without its comment; quotes are followed so that "//" in a text stays.
QString semComentario(const QString& linha)
{
    bool aspas = false;
    for (qsizetype i = 0; i + 1 < linha.size(); ++i) {
        if (linha[i] == u'\\' && aspas)
            ++i;
        else if (linha[i] == u'"')
            aspas = !aspas;
        else if (!aspas && linha[i] == u'/' && linha[i + 1] == u'/')
            return linha.left(i);
    }
    return linha;
}

// Every line of the program's sources in those folders (and main.cpp) that
// the pattern finds, as "path:line: text", skipping the files allowed.
QStringList achados(const QStringList& pastas, const QRegularExpression& padrao, const QStringList& permitidos)
{
    const QString raiz = testfiles::sourceFile(QString());
    QStringList ficheiros = {QStringLiteral("main.cpp")};
    for (const QString& pasta : pastas) {
        QDirIterator it(raiz + u'/' + pasta, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            ficheiros.append(it.next().mid(raiz.size() + 1));
    }
    QStringList encontrados;
    for (const QString& relativo : ficheiros) {
        const bool permitido = std::any_of(permitidos.begin(), permitidos.end(),
                                           [&](const QString& p) { return relativo.startsWith(p); });
        if (permitido)
            continue;
        const QStringList linhas = QString::fromUtf8(testfiles::readFile(raiz + u'/' + relativo)).split(u'\n');
        for (qsizetype n = 0; n < linhas.size(); ++n) {
            if (padrao.match(semComentario(linhas[n])).hasMatch())
                encontrados.append(QStringLiteral("%1:%2: %3").arg(relativo).arg(n + 1).arg(linhas[n].trimmed()));
        }
    }
    return encontrados;
}

TEST(DatasNasFontes, UmaDataSoViraTextoPeloDateText)
{
    const QStringList encontrados = achados(kPastasDoPrograma, kDataEmTexto, {"core/DateText."});
    EXPECT_TRUE(encontrados.isEmpty()) << "write dates through core/DateText:\n"
                                       << encontrados.join(u'\n').toStdString();
}

// The filter library links nothing of the program: its clock is a hook that
// the program sets to its own (main.cpp), the system's date without one.
TEST(DatasNasFontes, HojeEAgoraSoVemDoRelogio)
{
    const QStringList encontrados = achados(kPastasDoPrograma + QStringList{"platform"}, kRelogioDirecto,
                                            {"data/lookups/Relogio.cpp", "filter/Crivador.cpp"});
    EXPECT_TRUE(encontrados.isEmpty()) << "take today and now from Relogio:\n"
                                       << encontrados.join(u'\n').toStdString();
}

struct CasoLinha {
    const char* linha;
    bool data;     // a date turned into text
    bool relogio;  // a direct reading of the system clock
};

class DatasNasFontesLinha : public ::testing::TestWithParam<CasoLinha> {};

// What the two patterns take and leave, so that a loosened pattern cannot
// let the whole tree pass.
TEST_P(DatasNasFontesLinha, OsPadroesApanhamSoOQueDevem)
{
    const QString linha = semComentario(QString::fromUtf8(GetParam().linha));
    EXPECT_EQ(kDataEmTexto.match(linha).hasMatch(), GetParam().data) << GetParam().linha;
    EXPECT_EQ(kRelogioDirecto.match(linha).hasMatch(), GetParam().relogio) << GetParam().linha;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DatasNasFontesLinha,
    ::testing::Values(
        CasoLinha{R"(x = QLocale().toString(d, QLocale::ShortFormat);)", true, false},
        CasoLinha{R"(x = QLocale().toString(d, basFile::FormatoDataCurta());)", true, false},
        CasoLinha{R"(x = d.toString(DateText::format());)", true, false},
        CasoLinha{R"(x = d.toString(QStringLiteral("dd-MM-yyyy"));)", true, false},
        CasoLinha{R"(x = d.toString("yyyyMMdd");)", true, false},
        CasoLinha{R"(x = t.toString(u"HH:mm:ss");)", true, false},
        CasoLinha{R"(x = d.toString(Qt::ISODate);)", true, false},
        CasoLinha{R"(const QString f = QLocale().dateFormat(QLocale::ShortFormat);)", true, false},
        CasoLinha{R"(x = DateText::shortDate(d);)", false, false},
        CasoLinha{R"(x = v.toString();)", false, false},
        CasoLinha{R"(x = QLocale().toString(valor, 'f', 2);)", false, false},
        CasoLinha{R"(d = QDate::fromString(t, Qt::ISODate);)", false, false},
        CasoLinha{R"(x = "http://x"; // d.toString("dd-MM-yyyy"))", false, false},
        CasoLinha{R"(const QDate hoje = QDate::currentDate();)", false, true},
        CasoLinha{R"(const QDateTime agora = QDateTime::currentDateTime();)", false, true},
        CasoLinha{R"(const QTime t = QTime::currentTime();)", false, true},
        CasoLinha{R"(const QDate hoje = Relogio::Hoje();)", false, false},
        CasoLinha{R"(// QDate::currentDate() would ignore the program's day)", false, false}));

}  // namespace

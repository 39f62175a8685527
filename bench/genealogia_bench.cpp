// The genealogy tree and the dam picker over the office work file (100,000
// animals): the tree of the dam with the most calves, topped up to 23, and
// of the busiest sire of the register; the dam picker on the largest
// holding. Each beside raw SQLite reading the same rows in the same run.
// Both the tree and the raw side read each animal's row once.
#include "bench/support/EscritorioGerado.h"
#include "bench/support/LerLinhas.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "herd/genealogy/FamiliaArvore.h"
#include "herd/genealogy/fArvore1.h"
#include "herd/parentpickers/LeituraProgenitores.h"
#include "herd/parentpickers/fListaProgenitores.h"
#include "controls/grid/FlexGrid.h"
#include "data/lookups/Relogio.h"
#include "platform/db/Statement.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// ligacao returns the connection of the data opened for the generated office. Every read below
// goes through it.
db::Connection& ligacao()
{
    return Arranque::Dados().connection();
}

struct Dados {
    // pasta is declared first, so the generated office exists before the constructor body queries
    // it.
    EscritorioGerado pasta;
    QString mae;
    QString pai;
    qint32 proprietario = 0;
    QString exploracao;
    int femeas = 0;

    Dados()
    {
        db::Connection& c = ligacao();
        // The dam is the tag with the most calves among dams that have their own row. Empty dam
        // tags are left out.
        mae = c.scalar("SELECT AuricularMae FROM Animais WHERE AuricularMae <> '' AND AuricularMae IN"
                       " (SELECT Auricular FROM Animais) GROUP BY AuricularMae ORDER BY COUNT(*) DESC LIMIT 1")
                  .toString();
        const int crias = c.scalar("SELECT COUNT(*) FROM Animais WHERE AuricularMae = ?", {mae}).toInt();
        // The dam is topped up to 23 calves. If she has 18, the loop inserts ZZCRIA18 to ZZCRIA22,
        // five rows; if she already has 23 or more, it inserts none.
        for (int i = crias; i < 23; ++i)
            c.execute("INSERT INTO Animais (Auricular, Sexo, DtNascimento, Proprietario, Exploracao, Situacao,"
                      " AuricularMae) VALUES (?, 'F', '2023-01-01', 1, 'X', 1, ?)",
                      {QStringLiteral("ZZCRIA%1").arg(i), mae});
        // The sire is counted only over rows with Inseminacao = 0, and he must have his own row.
        pai = c.scalar("SELECT AuricularPai FROM Animais WHERE Inseminacao = 0 AND AuricularPai <> ''"
                       " AND AuricularPai IN (SELECT Auricular FROM Animais)"
                       " GROUP BY AuricularPai ORDER BY COUNT(*) DESC LIMIT 1")
                  .toString();
        // The holding chosen is the one with the most females; ORDER BY 3 sorts on the count.
        db::Statement maior(c, "SELECT Proprietario, Exploracao, COUNT(*) FROM Animais WHERE Sexo = 'F'"
                               " GROUP BY Proprietario, Exploracao ORDER BY 3 DESC LIMIT 1");
        maior.step();
        proprietario = maior.value(0).toInt();
        exploracao = maior.value(1).toString();
        // The chosen dam, sire and holding, with their calf counts, are printed once to stderr, so
        // runs on other data can be told apart.
        std::fprintf(stderr, "dam %s (%d calves before the top-up), sire %s (%lld calves), holding %d/%s\n",
                     qPrintable(mae), crias, qPrintable(pai),
                     c.scalar("SELECT COUNT(*) FROM Animais WHERE AuricularPai = ?", {pai}).toLongLong(),
                     proprietario, qPrintable(exploracao));
    }
};

Dados& dados()
{
    // The choices and the top-up are made once, on first use, before any timed loop.
    static Dados d;
    return d;
}

// The fifteen animals and the offspring, each row read once by its key;
// `cada` gets each row found (an offspring's with its tag first).
template <typename Cada>
int arvoreCrua(const QString& centro, bool daMae, Cada cada)
{
    // One prepared statement is bound, stepped and reset for each ancestor slot.
    db::Statement animal(ligacao(), "SELECT Sexo, DtNascimento, Nome, Exploracao, NumCasa, AuricularMae, AuricularPai,"
                                    " Inseminacao, Transferencia, Dadora FROM Animais WHERE Auricular = ?");
    // The tree is read level by level for four generations of 1, 2, 4 and 8 slots, 15 in all. Each
    // found row adds its dam then its sire, so the parents of slot k sit at 2k and 2k + 1 of the
    // next level.
    QStringList nivel = {centro};
    int lidos = 0;
    for (int geracao = 0; geracao < 4; ++geracao) {
        QStringList acima;
        for (const QString& tag : nivel) {
            animal.bind(1, tag);
            if (animal.step()) {
                ++lidos;
                cada(animal, 0);
                acima << animal.value(5).toString() << animal.value(6).toString();
            } else {
                // A slot with no row still adds two empty parents, so the positions of the later
                // slots stay aligned.
                acima << QString() << QString();
            }
            animal.reset();
        }
        nivel = acima;
    }
    // The offspring, at most 23 and oldest first, are read through the dam or sire column,
    // whichever daMae selects.
    db::Statement filhos(ligacao(), QStringLiteral("SELECT Auricular, Sexo, DtNascimento, Nome, Exploracao, NumCasa"
                                                   " FROM Animais WHERE %1 = ? ORDER BY DtNascimento, Auricular"
                                                   " LIMIT 23")
                                        .arg(daMae ? "AuricularMae" : "AuricularPai"));
    filhos.bind(1, centro);
    while (filhos.step()) {
        ++lidos;
        // An offspring row is passed with 1 because its tag sits before Sexo, which shifts every
        // other column by one.
        cada(filhos, 1);
    }
    // The result is the number of rows found, at most 15 + 23 = 38.
    return lidos;
}

int arvoreCrua(const QString& centro, bool daMae)
{
    // The empty callback makes this overload time only the reads.
    return arvoreCrua(centro, daMae, [](const db::Statement&, int) {});
}

void BM_ArvoreLeitura(benchmark::State& state, bool daMae)
{
    const QString centro = daMae ? dados().mae : dados().pai;
    for (auto _ : state)
        benchmark::DoNotOptimize(FamiliaArvore::Ler(centro));
}
BENCHMARK_CAPTURE(BM_ArvoreLeitura, mae, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ArvoreLeitura, pai, false)->Unit(benchmark::kMillisecond);

void BM_ArvoreJanela(benchmark::State& state, bool daMae)
{
    const QString centro = daMae ? dados().mae : dados().pai;
    for (auto _ : state) {
        fArvore1 w;
        w.AnimalBase = centro;
        w.show();
        // Only the dam's tree is checked for 23 offspring, because the top-up guarantees them only
        // for her.
        if (daMae && w.NumFilhos != 23)
            state.SkipWithError("the tree shows no 23 offspring");
        w.hide();
    }
}
BENCHMARK_CAPTURE(BM_ArvoreJanela, mae, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ArvoreJanela, pai, false)->Unit(benchmark::kMillisecond);

void BM_ArvoreCrua(benchmark::State& state, bool daMae)
{
    const QString centro = daMae ? dados().mae : dados().pai;
    for (auto _ : state)
        benchmark::DoNotOptimize(arvoreCrua(centro, daMae));
}
BENCHMARK_CAPTURE(BM_ArvoreCrua, mae, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ArvoreCrua, pai, false)->Unit(benchmark::kMillisecond);

// Plain Qt doing what the tree's window does with the same rows: a toolbar
// of seven pictured buttons, a ground with thirty-nine panels (the texts of
// each row read, a hidden ball on each), a status bar, the panels placed
// and shown, unpainted as the window's show leaves them. The pictures are
// made once, as the program keeps them.
void BM_ArvoreQtCru(benchmark::State& state, bool daMae)
{
    const QString centro = daMae ? dados().mae : dados().pai;
    // The seven icons and the ball are made before the loop, so only building and filling the
    // window is timed.
    QList<QIcon> icones;
    for (QStyle::StandardPixmap figura : {QStyle::SP_ArrowUp, QStyle::SP_FileIcon, QStyle::SP_DirHomeIcon,
                                          QStyle::SP_DirIcon, QStyle::SP_DesktopIcon,
                                          QStyle::SP_MessageBoxInformation, QStyle::SP_DialogCloseButton})
        icones << QApplication::style()->standardIcon(figura);
    QPixmap bola(11, 10);
    bola.fill(Qt::red);
    for (auto _ : state) {
        QDialog janela;
        auto* raiz = new QVBoxLayout(&janela);
        auto* barra = new QToolBar(&janela);
        barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        for (const QIcon& icone : icones)
            barra->addAction(icone, QStringLiteral("Botão"));
        auto* base = new QWidget(&janela);
        raiz->addWidget(barra);
        raiz->addWidget(base, 1);
        raiz->addWidget(new QStatusBar(&janela));
        QList<QLabel*> paineis;
        // One panel is made per ancestor place and per possible offspring, plus one more. All
        // start hidden.
        for (int i = 0; i < FamiliaArvore::NumLugares + FamiliaArvore::MaximoFilhos + 1; ++i) {
            auto* painel = new QLabel(base);
            painel->setFrameStyle(QFrame::Panel | QFrame::Raised);
            auto* marca = new QLabel(painel);
            marca->setPixmap(bola);
            marca->hide();
            painel->hide();
            paineis << painel;
        }
        int n = 0;
        // primeira is 0 for an ancestor and 1 for an offspring, so primeira, +1, +2, +3 and +4 are
        // sex, birth date, name, holding and NumCasa in both row shapes.
        arvoreCrua(centro, daMae, [&paineis, &n](const db::Statement& st, int primeira) {
            const QString data = DateText::shortDate(db::textToDateTime(st.value(primeira + 1).toString()).date());
            const QString casa = st.value(primeira + 4).toString();
            // A panel shows the tag (empty for ancestors), the date with [sex], the name, and the
            // holding followed by [NumCasa] when NumCasa is not empty.
            const QStringList linhas = {primeira ? st.value(0).toString() : QString(),
                                        data + " [" + st.value(primeira).toString() + "]",
                                        st.value(primeira + 2).toString(),
                                        st.value(primeira + 3).toString() + ' '
                                            + (casa.isEmpty() ? QString() : '[' + casa + ']')};
            // n counts the panels filled, in the order the rows arrive.
            paineis[n++]->setText(linhas.join(u'\n'));
        });
        janela.resize(663, 498);
        janela.show();
        for (int i = 0; i < paineis.size(); ++i) {
            // The panels sit on a grid of 80-pixel cells, 8 to a row: i = 9 lands at x 90, y 90.
            paineis[i]->setGeometry(10 + (i % 8) * 80, 10 + (i / 8) * 80, 76, 70);
            // Only the filled panels are shown; the rest stay hidden, as an empty place would be.
            paineis[i]->setVisible(i < n);
        }
        janela.hide();
    }
}
BENCHMARK_CAPTURE(BM_ArvoreQtCru, mae, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ArvoreQtCru, pai, false)->Unit(benchmark::kMillisecond);

void BM_FemeasLeitura(benchmark::State& state)
{
    const Dados& d = dados();
    for (auto _ : state) {
        const auto linhas =
            LeituraProgenitores::Ler(LeituraProgenitores::Lista::Femeas, d.proprietario, d.exploracao);
        // The row count is reported with the timing, so the two female benchmarks can be checked
        // against each other.
        state.counters["linhas"] = double(linhas.size());
    }
}
BENCHMARK(BM_FemeasLeitura)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FemeasJanela(benchmark::State& state)
{
    const Dados& d = dados();
    for (auto _ : state) {
        fListaProgenitores w(fListaProgenitores::Femeas());
        w.Proprietario = d.proprietario;
        w.Exploracao = d.exploracao;
        w.show();
        // The grid's row count minus one is reported, leaving out the grid's first row.
        state.counters["linhas"] = double(w.Dados().Rows() - 1);
        w.hide();
    }
}
BENCHMARK(BM_FemeasJanela)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each value read and made the text its cell shows, as the window must to
// fit its columns: the dates in their short form, the age in months.
void BM_FemeasCrua(benchmark::State& state)
{
    const Dados& d = dados();
    // Today's date is taken once, so every age is computed against the same day.
    const QDate hoje = Relogio::Hoje();
    int linhas = 0;
    for (auto _ : state) {
        // Column 4 is the birth date and column 5 the latest birth among the female's calves. Only
        // females of the holding whose situation has Valido = 1 are read.
        db::Statement s(ligacao(),
                        "SELECT a.Auricular, a.NumCasa, a.Sigla, a.Nome, a.DtNascimento, (SELECT MAX(c.DtNascimento)"
                        " FROM Animais c WHERE c.AuricularMae = a.Auricular), a.AuricularMae, a.AuricularPai,"
                        " r.Designacao, p.Designacao FROM Animais a"
                        " LEFT JOIN Parques p ON a.Parque = p.Numero AND a.Exploracao = p.Exploracao"
                        " AND a.Proprietario = p.Proprietario"
                        " LEFT JOIN TbSituacoes s ON a.Situacao = s.Codigo LEFT JOIN TbRacas r ON r.Codigo = a.Raca"
                        " WHERE a.Proprietario = ? AND a.Exploracao = ? AND a.Sexo = 'F' AND s.Valido = 1"
                        " ORDER BY a.Auricular");
        s.bindAll({d.proprietario, d.exploracao});
        for (linhas = 0; s.step(); ++linhas) {
            for (int c = 0; c < s.columnCount(); ++c) {
                const QString texto = s.value(c).toString();
                // Columns other than 4 and 5 are only turned into text.
                if (c != 4 && c != 5) {
                    benchmark::DoNotOptimize(texto);
                    continue;
                }
                const QDate data = db::textToDate(texto);
                benchmark::DoNotOptimize(DateText::shortDate(data));
                if (c == 4 && data.isValid())
                    benchmark::DoNotOptimize(
                        QString::number(12 * (hoje.year() - data.year()) + hoje.month() - data.month()));
            }
        }
    }
    // The counter keeps the row count of the last iteration.
    state.counters["linhas"] = linhas;
}
BENCHMARK(BM_FemeasCrua)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

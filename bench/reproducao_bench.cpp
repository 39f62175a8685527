// The reproduction listings on the office work file (100,000 animals, dams
// for the calves born on the holdings): the calving map of the holding with
// the most animals over the last eleven years and its printout to PDF, the
// female listing of that holding (dams that calved more than once), and the
// offspring of the cow of the register with the most calves; beside each, raw SQLite
// reading the same rows in the same run.
#include "bench/support/LerLinhas.h"
#include "bench/support/MaiorExploracao.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/grid/FlexGrid.h"
#include "controls/listings/TabelaTemporaria.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "listings/calving/ImprimirMapaPartos.h"
#include "listings/calving/MapaPartos.h"
#include "listings/calving/fPartosAno.h"
#include "listings/calving/fPartosAno1.h"
#include "listings/females/ListaFemeas.h"
#include "listings/females/fFemeas.h"
#include "listings/females/fFemeas1.h"
#include "listings/offspring/fListaFilhos.h"
#include "platform/db/Statement.h"
#include "platform/print/Printer.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

db::Connection& ligacao()
{
    return Arranque::DBase().connection();
}

struct Dados : MaiorExploracao {
    QString vaca;
    int anoS = 0;
    QTemporaryDir pdf;

    Dados()
        : MaiorExploracao("SELECT Proprietario, Exploracao FROM Animais WHERE Exploracao IS NOT NULL"
                          " GROUP BY Proprietario, Exploracao ORDER BY COUNT(*) DESC LIMIT 1")
    {
        vaca = ligacao()
                   .scalar("SELECT F.AuricularMae FROM Animais AS F JOIN Animais AS M ON M.Auricular = F.AuricularMae"
                           " GROUP BY F.AuricularMae ORDER BY COUNT(*) DESC LIMIT 1")
                   .toString();
        anoS = Relogio::Hoje().year();
        std::fprintf(stderr, "largest holding %d %s, cow with most calves %s\n", proprietario, qPrintable(exploracao),
                     qPrintable(vaca));
    }
};

Dados& dados()
{
    static Dados d;
    return d;
}

const QDate sempre(1900, 1, 1);

// --- The calving map ---------------------------------------------------------

MapaPartos::Seleccao seleccaoMapa()
{
    Dados& d = dados();
    return {sempre, Relogio::Hoje(), d.anoS - 10, d.anoS, d.proprietario, d.exploracao};
}

std::unique_ptr<fPartosAno> comandosMapa()
{
    Dados& d = dados();
    auto w = std::make_unique<fPartosAno>();
    w->DtInf->setDate(sempre);
    w->DtSup->setDate(Relogio::Hoje());
    w->Proprietario->setmValorNumero(d.proprietario);
    w->Exploracao->setmValorCodigo(d.exploracao);
    return w;
}

// The map built and shown from the choices of its command window.
struct Mapa {
    MapaPartos::Tabelas tabelas;
    fPartosAno1 janela;

    Mapa(fPartosAno& comandos, const MapaPartos::Seleccao& seleccao)
        : tabelas(MapaPartos::Construir(ligacao(), seleccao))
    {
        janela.fComandos = &comandos;
        janela.sTabela = tabelas.partos->Nome();
        janela.sTabela1 = tabelas.maes->Nome();
        janela.nAnoI = dados().anoS - 10;
        janela.nAnoS = dados().anoS;
        janela.show();
        QApplication::processEvents();
    }
};

void Mapa_Listagem(benchmark::State& state)
{
    // The folder and the command window are made before the clock starts.
    const std::unique_ptr<fPartosAno> comandos = comandosMapa();
    const MapaPartos::Seleccao seleccao = seleccaoMapa();
    int linhas = 0;
    for (auto _ : state) {
        Mapa m(*comandos, seleccao);
        linhas = m.janela.Linhas()->Rows() - m.janela.Linhas()->FixedRows() - 1;
    }
    state.counters["maes"] = linhas;
}

// The dams of the holding with a calving in the years, their names joined,
// and every distinct calving date of theirs.
void Mapa_Raw(benchmark::State& state)
{
    const MapaPartos::Seleccao s = seleccaoMapa();
    lerEmCadaVolta(state, "linhas",
                   "SELECT M.Auricular, M.DtNascimento, M.NumCasa, M.Sigla, R.Designacao, M.Nome, S.Designacao,"
                   " F.DtNascimento"
                   " FROM Animais AS M JOIN (SELECT DISTINCT AuricularMae, DtNascimento FROM Animais"
                   " WHERE AuricularMae IS NOT NULL) AS F ON F.AuricularMae = M.Auricular"
                   " LEFT JOIN TbRacas AS R ON M.Raca = R.Codigo LEFT JOIN TbSituacoes AS S ON M.Situacao = S.Codigo"
                   " WHERE M.Proprietario = ? AND M.Exploracao = ? AND M.DtNascimento >= ? AND M.Auricular IN"
                   " (SELECT AuricularMae FROM Animais WHERE CAST(strftime('%Y', DtNascimento) AS INTEGER)"
                   " BETWEEN ? AND ?)"
                   " ORDER BY M.Auricular, F.DtNascimento",
                   {s.proprietario, s.exploracao, db::dateToText(s.nascidasDe), s.anoI, s.anoS});
}

void Mapa_Impressao(benchmark::State& state)
{
    const std::unique_ptr<fPartosAno> comandos = comandosMapa();
    Mapa m(*comandos, seleccaoMapa());
    prn::Printer impressora;
    impressora.setOutput(prn::Output::PdfFile, dados().pdf.filePath(QStringLiteral("mapa.pdf")));
    for (auto _ : state)
        MapaPartos::ImprimirMapaPartos(impressora, *m.janela.Linhas(), {});
    state.counters["maes"] = m.janela.Linhas()->Rows() - m.janela.Linhas()->FixedRows() - 1;
}

// --- The female listing ------------------------------------------------------

void Femeas_Listagem(benchmark::State& state)
{
    // The folder and the selection window are made before the clock starts.
    Dados& d = dados();
    fFemeas comandos;
    comandos.DtInf->setDate(sempre);
    comandos.DtSup->setDate(Relogio::Hoje());
    comandos.TipoParto->setCurrentIndex(ListaFemeas::MaisQueUmaVez);
    comandos.Proprietario->setmValorNumero(d.proprietario);
    comandos.Exploracao->setmValorCodigo(d.exploracao);
    int linhas = 0;
    for (auto _ : state) {
        const ListaFemeas::Tabelas t = ListaFemeas::Construir(
            ligacao(), {sempre, Relogio::Hoje(), ListaFemeas::MaisQueUmaVez, d.proprietario, d.exploracao});
        fFemeas1 janela;
        janela.fComandos = &comandos;
        janela.sTabela = t.femeas->Nome();
        janela.show();
        QApplication::processEvents();
        linhas = janela.Linhas()->Rows() - janela.Linhas()->FixedRows();
    }
    state.counters["femeas"] = linhas;
}

// The valid females of the holding with their names joined and their
// offspring counted in one grouped read through the dams' index (the
// holding's animals only), those with two or more kept.
void Femeas_Raw(benchmark::State& state)
{
    Dados& d = dados();
    lerEmCadaVolta(state, "femeas",
                   "SELECT A.*, C.Designacao, R.Designacao, Ap.Designacao, P.Nome, Pq.Designacao, X.Ult, X.N"
                   " FROM Animais AS A LEFT JOIN TbCores AS C ON A.Cor = C.Codigo"
                   " LEFT JOIN TbRacas AS R ON A.Raca = R.Codigo LEFT JOIN TbAptidao AS Ap ON A.Aptidao = Ap.Codigo"
                   " LEFT JOIN Proprietarios AS P ON A.Proprietario = P.Numero"
                   " LEFT JOIN TbSituacoes AS S ON A.Situacao = S.Codigo"
                   " LEFT JOIN Parques AS Pq ON A.Parque = Pq.Numero AND A.Exploracao = Pq.Exploracao"
                   " AND A.Proprietario = Pq.Proprietario"
                   " JOIN (SELECT AuricularMae, MAX(DtNascimento) AS Ult, COUNT(*) AS N FROM Animais"
                   " WHERE AuricularMae IN (SELECT Auricular FROM Animais WHERE Proprietario = ? AND Exploracao = ?)"
                   " GROUP BY AuricularMae) AS X ON X.AuricularMae = A.Auricular"
                   " WHERE S.Valido = 1 AND UPPER(A.Sexo) = 'F' AND A.Proprietario = ? AND A.Exploracao = ?"
                   " AND X.N >= 2 ORDER BY A.Auricular",
                   {d.proprietario, d.exploracao, d.proprietario, d.exploracao});
}

// --- The offspring of the cow with most calves -------------------------------

void Filhos_Listagem(benchmark::State& state)
{
    // The folder is made before the clock starts.
    const QString vaca = dados().vaca;
    int linhas = 0;
    for (auto _ : state) {
        fListaFilhos janela;
        janela.Auricular->setText(vaca);
        janela.show();
        QApplication::processEvents();
        linhas = janela.Linhas()->Rows() - janela.Linhas()->FixedRows();
    }
    state.counters["crias"] = linhas;
}

// What the window reads: the parent's boxes with its owner's and holding's
// names, then its calves with their breed and owner names, birth
// declaration and other parent; each row's values as `linha` takes them.
template <typename Cabecalho, typename Linha>
void lerFilhos(const QString& vaca, Cabecalho cabecalho, Linha linha)
{
    db::Statement pai(ligacao(), "SELECT A.NumCasa, A.Sexo, A.DtNascimento, A.Sigla, A.Proprietario, P.Nome,"
                                 " A.Exploracao, E.Designacao FROM Animais AS A"
                                 " LEFT JOIN Proprietarios AS P ON P.Numero = A.Proprietario"
                                 " LEFT JOIN Exploracoes AS E ON E.Proprietario = A.Proprietario"
                                 " AND E.Exploracao = A.Exploracao WHERE A.Auricular = ?");
    pai.bind(1, vaca);
    if (pai.step())
        cabecalho(pai);
    db::Statement filhos(ligacao(), "SELECT F.DtNascimento, F.Auricular, F.NumCasa, F.Sexo, F.Raca, R.Designacao,"
                                    " F.Sigla, F.Proprietario, P.Nome, F.Exploracao,"
                                    " (SELECT MIN(L.Numero) FROM Guias255L AS L WHERE L.Auricular = F.Auricular"
                                    " AND L.TipoMovimento = 0), F.AuricularPai"
                                    " FROM Animais AS F JOIN Animais AS M ON F.AuricularMae = M.Auricular"
                                    " LEFT JOIN TbRacas AS R ON F.Raca = R.Codigo"
                                    " LEFT JOIN Proprietarios AS P ON F.Proprietario = P.Numero"
                                    " WHERE F.AuricularMae = ? ORDER BY F.DtNascimento");
    filhos.bind(1, vaca);
    while (filhos.step())
        linha(filhos);
}

// Every value of the parent's row and of the calves' rows read.
void Filhos_Raw(benchmark::State& state)
{
    const QString vaca = dados().vaca;
    int linhas = 0;
    auto todos = [](const db::Statement& st) {
        for (int c = 0; c < st.columnCount(); ++c)
            benchmark::DoNotOptimize(st.value(c));
    };
    for (auto _ : state) {
        linhas = 0;
        lerFilhos(vaca, todos, [&linhas, &todos](const db::Statement& st) {
            todos(st);
            ++linhas;
        });
    }
    state.counters["crias"] = linhas;
}

// Plain Qt showing the same texts: a dialog with the parent's boxes over a
// table of the calves (the days between calvings too), its columns fitted
// to their texts, shown and painted. What any window showing these rows
// costs, beside the program's.
void Filhos_QtCru(benchmark::State& state)
{
    const QStringList titulos = {"Data de Parto", "Intervalo", "Cria", "N.Casa", "Sexo", QStringLiteral("Raça"),
                                 "Sigla/Tatuagem", QStringLiteral("Proprietário Actual"),
                                 QStringLiteral("Exploração Actual"), "Guia Nasc.", "SIA Pai"};
    auto sexo = [](const QVariant& v) {
        return v.toString().toUpper() == u"F" ? QStringLiteral("Fêmea") : QStringLiteral("Macho");
    };
    const QString vaca = dados().vaca;
    int linhas = 0;
    for (auto _ : state) {
        QDialog janela;
        auto* raiz = new QVBoxLayout(&janela);
        auto* caixas = new QGridLayout;
        raiz->addLayout(caixas);
        auto* tabela = new QTableWidget(0, int(titulos.size()), &janela);
        tabela->setHorizontalHeaderLabels(titulos);
        raiz->addWidget(tabela);
        QDate anterior;
        lerFilhos(
            vaca,
            [&](const db::Statement& st) {
                const QStringList textos = {
                    vaca,         st.value(0).toString(), sexo(st.value(1)),
                    DateText::shortDate(db::textToDateTime(st.value(2).toString()).date()),
                    st.value(3).toString(), st.value(4).toString(), st.value(5).toString(),
                    st.value(6).toString(), st.value(7).toString()};
                for (int i = 0; i < textos.size(); ++i)
                    caixas->addWidget(new QLineEdit(textos[i], &janela), i / 3, i % 3);
            },
            [&](const db::Statement& st) {
                const QDate parto = db::textToDateTime(st.value(0).toString()).date();
                const QStringList textos = {
                    DateText::shortDate(parto),
                    anterior.isValid() && parto.isValid() ? QString::number(anterior.daysTo(parto)) : QString(),
                    st.value(1).toString(), st.value(2).toString(), sexo(st.value(3)),
                    st.value(5).toString() + QStringLiteral(" [") + st.value(4).toString() + u']',
                    st.value(6).toString(),
                    st.value(8).toString() + QStringLiteral(" [") + st.value(7).toString() + u']',
                    st.value(9).toString(), st.value(10).toString(), st.value(11).toString()};
                anterior = parto;
                const int r = tabela->rowCount();
                tabela->insertRow(r);
                for (int c = 0; c < textos.size(); ++c)
                    tabela->setItem(r, c, new QTableWidgetItem(textos[c]));
            });
        tabela->resizeColumnsToContents();
        janela.show();
        QApplication::processEvents();
        linhas = tabela->rowCount();
    }
    state.counters["crias"] = linhas;
}

}  // namespace

BENCHMARK(Mapa_Listagem)->Unit(benchmark::kMillisecond);
BENCHMARK(Mapa_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(Mapa_Impressao)->Unit(benchmark::kMillisecond);
BENCHMARK(Femeas_Listagem)->Unit(benchmark::kMillisecond);
BENCHMARK(Femeas_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(Filhos_Listagem)->Unit(benchmark::kMillisecond);
BENCHMARK(Filhos_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(Filhos_QtCru)->Unit(benchmark::kMillisecond);

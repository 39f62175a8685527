#include "costs/calculos/clsVerificarAcumulados.h"

#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"

#include <QStringList>

#include <vector>

// What differs between the two totals: their tables, the group's key and
// the three values summed.
struct clsVerificarAcumulados::Acumulador {
    QString titulo;
    QString diario;
    QString total;
    QStringList chave;      // in the daily table's grouping order
    QString colunaParque;   // empty when the group has no pen
    QString dataDiaria;
    QStringList somasDiarias;
    QStringList colunasTotal;  // the date, then the two sums
};

namespace {

struct Grupo {
    qint32 proprietario = 0;
    QString exploracao;
    qint32 parque = 0;
    QString auricular;
    QVariantList valores;  // the latest date and the two sums
};

}  // namespace

bool clsVerificarAcumulados::ExecutarAuto(bool todos)
{
    static const Acumulador auto_{QStringLiteral("Cálculo de Acumulados (Auto)"),
                                  QStringLiteral("AnimaisCalculosAutomaticos"),
                                  QStringLiteral("AnimaisAcumAuto"),
                                  {QStringLiteral("Proprietario"), QStringLiteral("Exploracao"),
                                   QStringLiteral("Auricular")},
                                  QString(),
                                  QStringLiteral("DtCalculo"),
                                  {QStringLiteral("Peso"), QStringLiteral("CustoAdmin")},
                                  {QStringLiteral("DtCalculo"), QStringLiteral("PesoEstimado"),
                                   QStringLiteral("CustoAdmin")}};
    return executar(auto_, todos);
}

bool clsVerificarAcumulados::ExecutarLanc(bool todos)
{
    static const Acumulador lanc{QStringLiteral("Cálculo de Acumulados (Lanc.)"),
                                 QStringLiteral("AnimaisLancamentosDiarios"),
                                 QStringLiteral("AnimaisAcumLanc"),
                                 {QStringLiteral("Proprietario"), QStringLiteral("Exploracao"),
                                  QStringLiteral("Parque"), QStringLiteral("Auricular")},
                                 QStringLiteral("Parque"),
                                 QStringLiteral("DtLancamento"),
                                 {QStringLiteral("CustoExtras"), QStringLiteral("CustoAlimentacao")},
                                 {QStringLiteral("DtCalculo"), QStringLiteral("CustoExtras"),
                                  QStringLiteral("CustoAlimentacao")}};
    return executar(lanc, todos);
}

bool clsVerificarAcumulados::executar(const Acumulador& a, bool todos)
{
    falha_.reset();
    try {
        db::Connection& ligacao = Arranque::DBase().connection();
        const bool comParque = !a.colunaParque.isEmpty();

        // The group's key always reads owner, holding, pen (or 0), ear tag.
        const QString parque = comParque ? a.colunaParque : QStringLiteral("0");
        QString sql = QStringLiteral("SELECT Proprietario, Exploracao, %1, Auricular, Max(%2), Sum(%3), Sum(%4) FROM %5")
                          .arg(parque, a.dataDiaria, a.somasDiarias[0], a.somasDiarias[1], a.diario);
        QVariantList filtro;
        if (!todos) {
            QStringList condicoes;
            for (const QString& coluna : a.chave)
                condicoes << coluna + QStringLiteral(" = ?");
            sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
            for (const QString& coluna : a.chave) {
                if (coluna == QStringLiteral("Proprietario"))
                    filtro << Proprietario;
                else if (coluna == QStringLiteral("Exploracao"))
                    filtro << Exploracao;
                else if (coluna == QStringLiteral("Parque"))
                    filtro << Parque;
                else
                    filtro << Auricular;
            }
        }
        sql += QStringLiteral(" GROUP BY ") + a.chave.join(QStringLiteral(", "));

        // The groups are read whole first, so that the share done is a true
        // share of them.
        std::vector<Grupo> grupos;
        {
            db::Statement ler(ligacao, sql);
            ler.bindAll(filtro);
            while (ler.step())
                grupos.push_back({ler.value(0).toInt(), ler.value(1).toString(), ler.value(2).toInt(),
                                  ler.value(3).toString(), {ler.value(4), ler.value(5), ler.value(6)}});
        }

        QStringList colunas = {QStringLiteral("Auricular"), QStringLiteral("Proprietario"), QStringLiteral("Exploracao")};
        if (comParque)
            colunas << a.colunaParque;
        QStringList iguais;
        QStringList diferentes;
        for (const QString& c : a.colunasTotal) {
            iguais << c + QStringLiteral(" = excluded.") + c;
            diferentes << c + QStringLiteral(" IS NOT excluded.") + c;
        }
        // A total that already holds the fresh values is not written again.
        db::Statement escrever(
            ligacao, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO UPDATE SET %5 WHERE %6")
                         .arg(a.total, (colunas + a.colunasTotal).join(QStringLiteral(", ")),
                              QStringList(colunas.size() + a.colunasTotal.size(), QStringLiteral("?"))
                                  .join(QStringLiteral(", ")),
                              colunas.join(QStringLiteral(", ")), iguais.join(QStringLiteral(", ")),
                              diferentes.join(QStringLiteral(" OR "))));
        const double total = static_cast<double>(grupos.size());
        for (std::size_t i = 0; i < grupos.size(); ++i) {
            const Grupo& g = grupos[i];
            QVariantList valores = {g.auricular, g.proprietario, g.exploracao};
            if (comParque)
                valores << g.parque;
            escrever.reset();
            escrever.bindAll(valores + g.valores);
            escrever.execute();
            if (Percentagem)
                Percentagem(static_cast<double>(i + 1) * 100.0 / total, g.proprietario, g.exploracao, g.parque,
                            g.auricular);
        }
        return true;
    } catch (const db::Error& erro) {
        falha_ = msg::Message{QStringLiteral("Ocorreu o Erro: ") + QString::number(erro.number()) + QStringLiteral("\r\n")
                                  + erro.description(),
                              a.titulo, msg::OKOnly | msg::Exclamation};
        return false;
    }
}

/*
 * Reads the animals still to be calculated from a list table and posts one daily row for each
 * missing day; it also posts reviewed values together with the holdings' daily costs. Both
 * postings run in one db::Transaction that reaches its commit only when no db::Error is thrown.
 * Any such error becomes the cancellation message and sets the row count back to 0. GravacaoDias
 * prepares its insert once and reuses it for every day, and Cadencia limits how often the progress
 * callback runs. In EfectuarCalculosEmFalta the totals are rebuilt inside the outer transaction
 * after all days are written and before it commits.
 */
#include "costs/calculos/EfectuarCalculosEmFalta.h"

#include "core/ProgramState.h"
#include "costs/calculos/Cadencia.h"
#include "costs/calculos/clsVerificarAcumulados.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/posting/Mod_Data_Auxiliares.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"


namespace CalculosDiarios {

namespace {

db::Connection& ligacao()
{
    return Arranque::DBase().connection();
}

// A null column gives an invalid QDate, which the day loops treat as no date. Otherwise the stored
// text is parsed as a date and time, and only its date part is kept.
QDate dia(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    return db::textToDateTime(valor.toString()).date();
}

// Example: ("Quinta", "12") gives "Quinta [12]".
QString comNumero(const QString& nome, const QString& numero)
{
    return nome + QStringLiteral(" [") + numero + QStringLiteral("]");
}

// The days of one animal, each added unless it has a row already (this
// workstation's or another's, stored since the list was made).
class GravacaoDias {
public:
    GravacaoDias()
        : inserir_(ligacao(), QStringLiteral("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, "
                                             "DtCalculo, Auricular, Parque, Peso, CustoAdmin) "
                                             "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"))
    {
    }

    // Rows added for one day.
    int gravar(qint32 proprietario, const QString& exploracao, const QDate& dia, const QString& auricular,
               qint32 parque, const QVariant& peso, double custo)
    {
        // Resets before each binding so the one prepared statement can run again for the next day.
        inserir_.reset();
        inserir_.bindAll({proprietario, exploracao, dia, auricular, parque, peso, custo});
        // Returns 1 when the day was added and 0 when ON CONFLICT skipped a day that already had a
        // row, so the caller's sum counts only new rows.
        return inserir_.execute();
    }

private:
    db::Statement inserir_;
};

// Rebuilds the totals in a savepoint of the posting: a failure leaves them
// whole as they were and the posting is committed all the same.
std::optional<msg::Message> recalcularAcumulados(const Avanco& avanco)
{
    clsVerificarAcumulados cAcumul;
    Cadencia cadencia;
    // Without a callback, no Percentagem handler is set. Inside the handler, a 100% report always
    // goes through even within the 100 ms window, so the window always sees the end.
    if (avanco) {
        cAcumul.Percentagem = [&](double percentagem, qint32 proprietario, const QString& exploracao, qint32,
                                  const QString& auricular) {
            if (!cadencia.agora() && percentagem < 100)
                return;
            // Reports the plain names, an invalid day and emAcumulados set; the pen argument is
            // ignored.
            avanco({Mod_Data::NomeDoProprietario(proprietario),
                    Mod_Data::DesignacaoDaExploracao(proprietario, exploracao), auricular, QDate(), true,
                    percentagem});
        };
    }
    db::Transaction pontoSalvaguarda(ligacao());
    // When ExecutarAuto returns false, only this inner transaction is rolled back and cAcumul's
    // failure message is returned. The outer transaction can then still commit.
    if (cAcumul.ExecutarAuto(true)) {
        pontoSalvaguarda.commit();
        return std::nullopt;
    }
    pontoSalvaguarda.rollback();
    return cAcumul.falha();
}

}  // namespace

QString TituloCalculos()
{
    return QStringLiteral("Cálculos Diários");
}

msg::Message FalhaDaGravacao(const db::Error& erro)
{
    return {QStringLiteral("Ocorreu o Erro: ") + QString::number(erro.number()) + QStringLiteral("\r\n")
                + erro.description() + QStringLiteral("\r\n\r\nOperação cancelada!..."),
            TituloCalculos(), msg::OKOnly | msg::Exclamation};
}

std::vector<AnimalEmFalta> LerAnimaisEmFalta(const QString& tabela)
{
    db::Statement ler(ligacao(),
                      QStringLiteral("SELECT Proprietario, Exploracao, Parque, Auricular, NumCasa, Sexo, DtNascimento, "
                                     "DtEntrada, UltDtCalculo, GanhoDiario FROM %1 "
                                     "ORDER BY Proprietario, Exploracao, Parque, Auricular")
                          .arg(db::Database::quote(tabela)));
    std::vector<AnimalEmFalta> animais;
    while (ler.step()) {
        AnimalEmFalta a;
        a.Proprietario = ler.value(0).toInt();
        a.Exploracao = ler.value(1).toString();
        a.Parque = ler.value(2).toInt();
        a.Auricular = ler.value(3).toString();
        a.NumCasa = ler.value(4).toString();
        a.Sexo = ler.value(5).toString();
        a.DtNascimento = dia(ler.value(6));
        a.DtEntrada = dia(ler.value(7));
        a.UltDtCalculo = dia(ler.value(8));
        a.GanhoDiario = ler.value(9);
        animais.push_back(std::move(a));
    }
    return animais;
}

QDate PrimeiroDiaEmFalta(const QDate& ultDtCalculo, const QDate& dtEntrada)
{
    // A last calculation on day D gives D+1. With no last calculation it gives the entry day; if
    // that is also invalid, the loops post nothing.
    return ultDtCalculo.isValid() ? ultDtCalculo.addDays(1) : dtEntrada;
}

Resultado EfectuarCalculosEmFalta(const std::vector<AnimalEmFalta>& animais, const Hoje& hoje, const Avanco& avanco)
{
    Resultado r;
    try {
        db::Transaction transaccao(ligacao());
        GravacaoDias dias;
        Cadencia cadencia;
        Progresso progresso;
        bool primeiro = true;
        qint32 proprietario = 0;
        QString exploracao;
        qint32 parque = 0;
        double custo = 0;
        for (std::size_t i = 0; i < animais.size(); ++i) {
            const AnimalEmFalta& a = animais[i];
            // A new group starts at the first animal and whenever the owner, the pen or the
            // holding (trimmed, case ignored) differs from the previous animal's. Only then are
            // the daily cost and names looked up and the cadence forced, so the next day is
            // reported at once.
            if (primeiro || a.Proprietario != proprietario || a.Parque != parque
                || a.Exploracao.trimmed().compare(exploracao.trimmed(), Qt::CaseInsensitive) != 0) {
                primeiro = false;
                custo = Mod_Data::CustoDiarioPorAnimal(a.Proprietario, a.Exploracao);
                progresso.proprietario =
                    comNumero(Mod_Data::NomeDoProprietario(a.Proprietario), QString::number(a.Proprietario));
                progresso.exploracao =
                    comNumero(Mod_Data::DesignacaoDaExploracao(a.Proprietario, a.Exploracao), a.Exploracao);
                cadencia.forcar();
            }
            // These are updated for every animal, so the comparison is always with the animal just
            // before.
            proprietario = a.Proprietario;
            exploracao = a.Exploracao;
            parque = a.Parque;
            // The throw cancels the whole posting: the outer transaction is never committed, and
            // the catch turns the error into the returned message.
            if (a.GanhoDiario.isNull())
                throw db::Error(db::ErrNullNotAllowed,
                                db::describe(db::ErrNullNotAllowed, QStringLiteral("GanhoDiario")) + QStringLiteral(" (")
                                    + a.Auricular + u')');
            progresso.auricular = a.Auricular;
            // If the date changes during a long posting, the animals after that point are posted
            // up to the new day.
            const QDate ultimo = hoje();
            // An invalid start day, or one after today, posts nothing for this animal.
            for (QDate d = PrimeiroDiaEmFalta(a.UltDtCalculo, a.DtEntrada); d.isValid() && d <= ultimo;
                 d = d.addDays(1)) {
                r.linhas += dias.gravar(a.Proprietario, a.Exploracao, d, a.Auricular, a.Parque, a.GanhoDiario, custo);
                if (avanco && cadencia.agora()) {
                    progresso.dia = d;
                    // The percentage counts the animals finished before this one. With 200
                    // animals, the 50th (i = 49) shows 24.5.
                    progresso.percentagem = static_cast<double>(i) * 100.0 / static_cast<double>(animais.size());
                    avanco(progresso);
                }
            }
        }
        // The totals are rebuilt only after every day is written and inside the same outer
        // transaction. A failure there is kept separately and does not stop the commit.
        r.erroAcumulados = recalcularAcumulados(avanco);
        transaccao.commit();
    } catch (const db::Error& erro) {
        r.erro = FalhaDaGravacao(erro);
        // On a posting error, the totals' message is dropped because their work was rolled back
        // along with everything else.
        r.erroAcumulados.reset();
        r.linhas = 0;
    }
    return r;
}

Resultado GravarCalculosRevistos(const std::vector<CalculoRevisto>& animais, const std::vector<CustoExploracao>& custos,
                                 const Hoje& hoje, const std::function<void(double)>& avanco)
{
    Resultado r;
    try {
        db::Transaction transaccao(ligacao());
        GravacaoDias dias;
        Cadencia cadencia;
        for (std::size_t i = 0; i < animais.size(); ++i) {
            const CalculoRevisto& a = animais[i];
            const QDate ultimo = hoje();
            for (QDate d = a.PrimeiroDia; d.isValid() && d <= ultimo; d = d.addDays(1))
                r.linhas += dias.gravar(a.Proprietario, a.Exploracao, d, a.Auricular, a.Parque, a.Peso, a.CustoAdmin);
            if (avanco && cadencia.agora())
                avanco(static_cast<double>(i + 1) * 100.0 / static_cast<double>(animais.size()));
        }
        if (!custos.empty()) {
            // Prepared once and rebound for each holding. A pair of owner and holding that matches
            // no row changes nothing and raises no error.
            db::Statement gravar(ligacao(), QStringLiteral("UPDATE Exploracoes SET CustoDiario = ? "
                                                           "WHERE Proprietario = ? AND Exploracao = ?"));
            for (const CustoExploracao& c : custos) {
                gravar.reset();
                gravar.bindAll({c.CustoDiario, c.Proprietario, c.Exploracao});
                gravar.execute();
            }
        }
        // Days and costs are committed together, or not at all if any statement threw.
        transaccao.commit();
    } catch (const db::Error& erro) {
        r.erro = FalhaDaGravacao(erro);
        r.linhas = 0;
    }
    return r;
}

}  // namespace CalculosDiarios

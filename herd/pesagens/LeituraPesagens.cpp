#include "herd/pesagens/LeituraPesagens.h"

#include "core/Mod_Geral_Datas.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace LeituraPesagens {

namespace {

// A pen below 1 means every pen, which is why the pen is bound twice. The left joins keep animals
// that have no weighing or no breed, giving nulls or a growth of 0.
const QString kAnimais = QStringLiteral(
    "SELECT a.Auricular, a.NumCasa, a.Sexo, a.DtNascimento, p.DtPesagem, p.Peso, p.Crescimento, "
    "Coalesce(r.Crescimento, 0) "
    "FROM Animais a JOIN TbSituacoes s ON s.Codigo = a.Situacao "
    "LEFT JOIN TbRacas r ON r.Codigo = a.Raca "
    "LEFT JOIN AnimaisPesagens p ON p.Detentor = a.Proprietario AND p.Exploracao = a.Exploracao "
    "AND p.Auricular = a.Auricular AND p.DtPesagem = %1 "
    "WHERE a.Proprietario = ? AND a.Exploracao = ? AND (? < 1 OR a.Parque = ?) AND s.Valido = 1");

// A date alone: a date and time would pay for the time zone on every row.
QDate data(const db::Statement& st, int coluna)
{
    return st.isNull(coluna) ? QDate() : db::textToDate(st.value(coluna).toString());
}

void ler(const QString& dia, qint32 proprietario, const QString& exploracao, qint32 parque, QVariantList valores,
         const Cada& cada)
{
    db::Statement st(Arranque::DBase().connection(), kAnimais.arg(dia));
    // The day is the first parameter when %1 is "?", because it comes first in the SQL, ahead of
    // owner, holding and the two pens.
    valores << proprietario << exploracao << parque << parque;
    st.bindAll(valores);
    const QDate hoje = Relogio::Hoje();
    // The sexes and the ages' texts kept once: thousands of rows share a
    // few of each.
    QStringList sexos;
    QHash<qint32, QString> idades;
    Animal a;
    while (st.step()) {
        a.auricular = st.value(0).toString();
        a.numCasa = st.value(1).toString();
        const QString sexo = st.value(2).toString();
        auto s = std::find(sexos.cbegin(), sexos.cend(), sexo);
        // Each sex's text is shared between rows that have the same value.
        a.sexo = s != sexos.cend() ? *s : sexos.emplace_back(sexo);
        a.dtNascimento = data(st, 3);
        // The age is in whole months up to today; an animal with no birth date gets 0.
        a.idade = a.dtNascimento.isValid() ? Mod_Geral::PeriodosDecorridos(a.dtNascimento, hoje, QStringLiteral("m")) : 0;
        auto i = idades.constFind(a.idade);
        if (i == idades.cend())
            i = idades.insert(a.idade, QString::number(a.idade));
        a.textoIdade = i.value();
        a.dtPesagem = data(st, 4);
        // Weight and growth stay QVariants, so a missing weighing stays null instead of becoming
        // 0.
        a.peso = st.value(5);
        a.crescimento = st.value(6);
        a.crescimentoRaca = st.value(7).toDouble();
        cada(a);
    }
}

std::vector<Animal> todos(const std::function<void(const Cada&)>& lerCada)
{
    std::vector<Animal> animais;
    lerCada([&](const Animal& a) { animais.push_back(a); });
    return animais;
}

}  // namespace

void DoDia(qint32 proprietario, const QString& exploracao, qint32 parque, const QDate& dia, const Cada& cada)
{
    // The bound day is matched by the join's placeholder.
    ler(QStringLiteral("?"), proprietario, exploracao, parque, {dia}, cada);
}

std::vector<Animal> DoDia(qint32 proprietario, const QString& exploracao, qint32 parque, const QDate& dia)
{
    return todos([&](const Cada& cada) { DoDia(proprietario, exploracao, parque, dia, cada); });
}

// The last date through the weighings' key, animal by animal: one pass of
// the index instead of grouping every weighing of the file.
std::vector<Animal> ComUltimaPesagem(qint32 proprietario, const QString& exploracao, qint32 parque)
{
    return todos([&](const Cada& cada) {
        ler(QStringLiteral("(SELECT Max(u.DtPesagem) FROM AnimaisPesagens u WHERE u.Detentor = a.Proprietario "
                           "AND u.Exploracao = a.Exploracao AND u.Auricular = a.Auricular)"),
            proprietario, exploracao, parque, {}, cada);
    });
}

}  // namespace LeituraPesagens

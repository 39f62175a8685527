/*
 * Reads and writes the AnimaisRetencoes periods of one owner, using plain values rather than
 * widgets. LerAnimais, LerPeriodos and Anos each run one parameterised query on the main
 * connection and turn stored start and end values into (start, end) pairs through the shared
 * periodo helper. GravarRetencoes and EliminarRetencoes each open one db::Transaction on
 * posting::ligacao() and commit only after every row has gone through. Any db::Error thrown inside
 * the try block leaves the transaction uncommitted, and it is reported by avisarErro once the try
 * block has been left.
 */
#include "herd/retention/Retencoes.h"

#include "core/DateText.h"
#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "data/lookups/LeituraCampos.h"
#include "data/posting/Escrita.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/msg/MsgBox.h"

namespace Retencoes {

namespace {

// Builds a message from the error number and description, then a blank line and the closing text
// `fim`. It is called from catch blocks, so the Transaction of the failed write has already gone
// out of scope when the box shows.
void avisarErro(const db::Error& erro, const QString& fim, const QString& titulo)
{
    msg::MsgBox("Ocorreu o Erro: " + QString::number(erro.number()) + Mod_Geral::CrLf + erro.description() + Mod_Geral::CrLf + Mod_Geral::CrLf + fim,
                msg::OKOnly | msg::Exclamation, titulo);
}

// A period has an end; stored without a start, it starts on 1 January of
// its end's year.
std::optional<std::pair<QDate, QDate>> periodo(const QVariant& inicioGuardado, const QVariant& fimGuardado)
{
    const QDate fim = Leitura::data(fimGuardado);
    if (!fim.isValid())
        return std::nullopt;
    const QDate inicio = Leitura::data(inicioGuardado);
    // For example, an end in June of year Y with no stored start gives (1 January Y, that end). A
    // stored start is kept even if it falls in another year.
    return std::pair{inicio.isValid() ? inicio : QDate(fim.year(), 1, 1), fim};
}

}  // namespace

qint32 IdadeEmMeses(const QDate& nascimento, const QDate& hoje)
{
    if (!nascimento.isValid())
        return 0;
    // Counts calendar month boundaries and ignores the day. Born 31 January and today 1 February
    // gives 1. Born 15 March of Y and today 10 March of Y+1 gives 12. A birth after `hoje` gives a
    // negative count.
    return 12 * (hoje.year() - nascimento.year()) + (hoje.month() - nascimento.month());
}

std::vector<Animal> LerAnimais(qint32 proprietario, std::optional<QChar> sexo, const QDate& hoje, int ano)
{
    // The LEFT JOIN to Parques keeps animals without a park, whose Designacao is then null. The
    // inner join to TbSituacoes drops animals whose situation is not Valido = 1. Ano is part of
    // the AnimaisRetencoes join condition rather than the WHERE clause, so animals with no period
    // in that year still come back, with null dates.
    QString sql = QStringLiteral(
        "SELECT Animais.Auricular, Animais.Sexo, Animais.DtNascimento, Animais.NumCasa, Animais.Exploracao, "
        "Parques.Designacao, AnimaisRetencoes.Inicio, AnimaisRetencoes.DtRetencao FROM Animais "
        "LEFT JOIN Parques ON Animais.Proprietario = Parques.Proprietario "
        "AND Animais.Exploracao = Parques.Exploracao AND Animais.Parque = Parques.Numero "
        "JOIN TbSituacoes ON Animais.Situacao = TbSituacoes.Codigo "
        "LEFT JOIN AnimaisRetencoes ON AnimaisRetencoes.Proprietario = Animais.Proprietario "
        "AND AnimaisRetencoes.Auricular = Animais.Auricular AND AnimaisRetencoes.Ano = ? "
        "WHERE Animais.Proprietario = ? AND TbSituacoes.Valido = 1");
    // The values follow the placeholder order. The first `?` is the Ano inside the join, the
    // second is Proprietario, and the optional sex is appended as the third.
    QVariantList valores{ano == 0 ? hoje.year() : ano, proprietario};
    if (sexo) {
        sql += QStringLiteral(" AND Animais.Sexo = ?");
        valores << QString(*sexo);
    }
    sql += QStringLiteral(" ORDER BY Animais.Auricular");
    db::Statement st(Arranque::DBase().connection(), sql);
    st.bindAll(valores);
    std::vector<Animal> animais;
    while (st.step()) {
        Animal a;
        a.auricular = st.value(0).toString();
        a.sexo = st.value(1).toString();
        a.dtNascimento = Leitura::data(st.value(2));
        // Age is measured against `hoje`, not against the year whose periods are read.
        a.idade = IdadeEmMeses(a.dtNascimento, hoje);
        a.numCasa = Leitura::textoTestado(st.value(3));
        a.exploracao = st.value(4).toString();
        a.parque = Leitura::textoTestado(st.value(5));
        // Stays empty when the stored end is missing or unreadable, even if a start is stored.
        a.periodo = periodo(st.value(6), st.value(7));
        animais.push_back(std::move(a));
    }
    return animais;
}

QHash<QString, std::pair<QDate, QDate>> LerPeriodos(qint32 proprietario, int ano)
{
    db::Statement st(Arranque::DBase().connection(),
                     "SELECT Auricular, Inicio, DtRetencao FROM AnimaisRetencoes WHERE Proprietario = ? AND Ano = ?");
    st.bindAll({proprietario, ano});
    QHash<QString, std::pair<QDate, QDate>> periodos;
    // Rows without a readable end are left out of the hash, so their animals look unretained.
    while (st.step()) {
        // Keys ignore case, as the table's do.
        if (const auto p = periodo(st.value(1), st.value(2)))
            periodos.insert(st.value(0).toString().toUpper(), *p);
    }
    return periodos;
}

QList<int> Anos(qint32 proprietario, int anoCorrente)
{
    // The current year always comes first, even when nothing is stored for it. GROUP BY gives each
    // stored year once, and the test below skips the current one so it is not listed twice. For
    // example, stored years A < B with current year B gives B, A.
    QList<int> anos{anoCorrente};
    db::Statement st(Arranque::DBase().connection(),
                     "SELECT Ano FROM AnimaisRetencoes WHERE Proprietario = ? GROUP BY Ano ORDER BY Ano");
    st.bind(1, proprietario);
    while (st.step()) {
        if (st.value(0).toInt() != anoCorrente)
            anos << st.value(0).toInt();
    }
    return anos;
}

bool GravarRetencoes(qint32 proprietario, const QList<Marcado>& linhas)
{
    // Checked before the write lock is taken: the message then holds none.
    for (const Marcado& m : linhas) {
        // A missing or unreadable start triggers the same message as a missing end.
        if (!DateText::read(m.inicio).isValid() || !DateText::read(m.fim).isValid()) {
            msg::MsgBox("Existem Animais sem data de fim do período de retenção!..." + Mod_Geral::CrLf + Mod_Geral::CrLf
                            + "Gravação Cancelada !...",
                        msg::OKOnly | msg::Exclamation, QStringLiteral("Período de retenção"));
            return false;
        }
    }
    try {
        db::Transaction t(posting::ligacao());
        // Rows are keyed by Proprietario, Auricular and Ano. The values passed to gravar must
        // follow the order of the second column list.
        posting::Gravacao gravacao(
            QStringLiteral("AnimaisRetencoes"),
            {QStringLiteral("Proprietario"), QStringLiteral("Auricular"), QStringLiteral("Ano")},
            {QStringLiteral("Proprietario"), QStringLiteral("Auricular"), QStringLiteral("Ano"),
             QStringLiteral("Sexo"), QStringLiteral("DtRetencao"), QStringLiteral("Inicio")});
        for (const Marcado& m : linhas) {
            const QDate inicio = DateText::read(m.inicio);
            const QDate fim = DateText::read(m.fim);
            // Any text other than "Fêmea" is stored as "M".
            const QString sexo = m.sexo == QStringLiteral("Fêmea") ? QStringLiteral("F") : QStringLiteral("M");
            // Ano is taken from the start date, not from the year the grid shows, so a row whose
            // start falls in another year is written under that year.
            gravacao.gravar({proprietario, m.auricular, inicio.year(), sexo, fim, inicio});
        }
        t.commit();
        return true;
    } catch (const db::Error& erro) {
        avisarErro(erro, QStringLiteral("Gravação Cancelada !..."), QStringLiteral("Período de retenção"));
        return false;
    }
}

// An empty list still opens and commits the transaction, deletes nothing and returns true.
bool EliminarRetencoes(qint32 proprietario, int ano, const QStringList& auriculares)
{
    try {
        db::Transaction t(posting::ligacao());
        posting::Repetida apagar(
            QStringLiteral("DELETE FROM AnimaisRetencoes WHERE Proprietario = ? AND Auricular = ? AND Ano = ?"));
        for (const QString& auricular : auriculares)
            apagar.executar({proprietario, auricular, ano});
        t.commit();
        return true;
    } catch (const db::Error& erro) {
        avisarErro(erro, QStringLiteral("Eliminação sem efeito!..."), QStringLiteral("Eliminar Retenções"));
        return false;
    }
}

}  // namespace Retencoes

/*
 * Brings the animal cards' birth date, sex, breed and dam into the book lines that carry the same
 * ear tag. Sincronizar first reads the list of animals, either those of one book or all of them.
 * It compares each animal's lines with its card and does nothing more when no chosen field
 * differs. An animal that differs goes to escreverAnimal, which reads its lines again inside one
 * outer transaction and writes each differing field with its log row in a nested transaction of
 * its own. Failures never stop the run: the first error text is kept in Resultado, and the written
 * changes go to the callbacks only after the animal's commit.
 */
#include "book/window/SincronizacaoLivros.h"

#include "book/window/LinhasLivro.h"
#include "core/ProgramState.h"
#include "data/lookups/Consulta.h"
#include "data/posting/Escrita.h"
#include "data/posting/Mod_Data_Eliminacoes.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "data/lookups/Relogio.h"

#include <QDateTime>

#include <optional>

namespace SincronizacaoLivros {

namespace {

// One card as animais reads it. The breed here is the TbRacas designation, not the code, and that
// designation is what gets compared with and written into a line's Raca field.
struct Animal {
    QString Auricular;
    QVariant DtNascimento;
    QString Sexo;
    QString RacaDes;
    QString AuricularMae;
};

// One Livros row of the animal. It is keyed by Proprietario, Exploracao and Linha, and index c of
// valores means the same field as campos[c], escolhido(o, c) and novoValor(c, ...).
struct LinhaAnimal {
    qint32 Proprietario = 0;
    QString Exploracao;
    qint32 Linha = 0;
    QVariant valores[4];  // DtNascimento, Sexo, Raca, AuricularMae
    bool eliminada = false;
};

// These are the Livros column names, in valores order. They serve as the UPDATE's column, as the
// field name in the log and as Mudanca::Campo.
const char* const campos[4] = {"DtNascimento", "Sexo", "Raca", "AuricularMae"};

// A null column reads as an empty string, so comparisons treat null and "" alike.
QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

QDateTime momento(const QVariant& v)
{
    return v.isNull() ? QDateTime() : db::textToDateTime(v.toString());
}

// A date as the log keeps it: the short date, with the time when it has one.
QVariant dataDoLog(const QVariant& v)
{
    // A null or unreadable date is logged as an empty string. A midnight time is logged as the
    // date alone, and any other time keeps the full date and time.
    const QDateTime m = momento(v);
    if (!m.isValid())
        return QString("");
    return m.time() == QTime(0, 0) ? QVariant(m.date()) : QVariant(m);
}

// The value the card gives a field of a line, or nothing when the field
// is passed over or does not differ.
std::optional<QVariant> novoValor(int campo, const Animal& a, const QVariant& naLinha)
{
    switch (campo) {
    // Birth date: a card without a valid date is passed over. Only the day is compared, so a line
    // that differs from the card only in the time of day is left alone. The card's raw value is
    // what gets written.
    case 0: {
        const QDateTime cartao = momento(a.DtNascimento);
        if (!cartao.isValid())
            return std::nullopt;
        const QDateTime linha = momento(naLinha);
        if (linha.isValid() && linha.date() == cartao.date())
            return std::nullopt;
        return a.DtNascimento;
    }
    case 1:
    case 2:
    case 3: {
        // Sex, breed and dam: an empty card value is passed over. The comparison ignores case, so
        // a line holding "m" against a card holding "M" is not rewritten, but a value that is
        // written keeps the card's case.
        const QString& cartao = campo == 1 ? a.Sexo : campo == 2 ? a.RacaDes : a.AuricularMae;
        if (cartao.toUpper().isEmpty() || cartao.toUpper() == texto(naLinha).toUpper())
            return std::nullopt;
        return cartao;
    }
    default:
        return std::nullopt;
    }
}

// The text the book grid shows for a written value: the date through DataAnoMesDia, the sex in
// upper case, and breed and dam as they are.
QString mostrado(int campo, const QVariant& valor)
{
    if (campo == 0)
        return LinhasLivro::DataAnoMesDia(valor);
    return campo == 1 ? texto(valor).toUpper() : texto(valor);
}

std::vector<Animal> animais(const Opcoes& o)
{
    QString sql = "SELECT Animais.Auricular, Animais.DtNascimento, Animais.Sexo, TbRacas.Designacao, "
                  "Animais.AuricularMae FROM Animais INNER JOIN TbRacas ON Animais.Raca = TbRacas.Codigo "
                  "WHERE Animais.Auricular IN (SELECT Auricular FROM Livros";
    QVariantList valores;
    if (!o.Todos) {
        sql += " WHERE Proprietario = ? AND Exploracao = ?";
        valores = {o.Proprietario, o.Exploracao};
    }
    sql += ")";
    std::vector<Animal> lista;
    Consulta::cadaLinha(sql, valores, [&](const db::Statement& s) {
        lista.push_back({texto(s.value(0)), s.value(1), texto(s.value(2)), texto(s.value(3)), texto(s.value(4))});
        return true;
    });
    return lista;
}

std::vector<LinhaAnimal> linhasDoAnimal(const QString& auricular)
{
    std::vector<LinhaAnimal> linhas;
    Consulta::cadaLinha("SELECT Proprietario, Exploracao, Linha, DtNascimento, Sexo, Raca, AuricularMae, "
                        "LinhaEliminada FROM Livros WHERE Auricular = ?",
                        {auricular}, [&](const db::Statement& s) {
                            LinhaAnimal l;
                            l.Proprietario = s.value(0).toInt();
                            l.Exploracao = texto(s.value(1));
                            l.Linha = s.value(2).toInt();
                            for (int i = 0; i < 4; ++i)
                                l.valores[i] = s.value(3 + i);
                            l.eliminada = s.value(7).toInt() == 1;
                            linhas.push_back(l);
                            return true;
                        });
    return linhas;
}

bool escolhido(const Opcoes& o, int campo)
{
    // The order matches campos and valores.
    const bool escolhidos[4] = {o.DtNascimento, o.Sexo, o.Raca, o.AuricularMae};
    return escolhidos[campo];
}

// Whether any chosen field of the animal's lines differs from its card.
bool difere(const Opcoes& o, const Animal& a, const std::vector<LinhaAnimal>& linhas)
{
    // Stops at the first chosen field that would change. Deleted lines count only when Eliminadas
    // is set.
    for (const LinhaAnimal& l : linhas) {
        if (l.eliminada && !o.Eliminadas)
            continue;
        for (int c = 0; c < 4; ++c) {
            if (escolhido(o, c) && novoValor(c, a, l.valores[c]))
                return true;
        }
    }
    return false;
}

QString textoErro(const db::Error& e)
{
    return "Ocorreu o Erro: " + QString::number(e.number()) + "\r\n" + e.description();
}

// The animal's lines read again under the write lock, each differing field
// written with its log row; a field that fails is undone alone.
std::vector<Mudanca> escreverAnimal(const Opcoes& o, const Animal& a, Resultado& r)
{
    // The lines are read again here rather than taken from the difere check, so the values
    // compared and logged are the ones seen inside the outer transaction.
    std::vector<Mudanca> mudancas;
    db::Connection& ligacao = Arranque::DBase().connection();
    db::Transaction t(ligacao);
    // One timestamp is shared by all log rows of the animal.
    const QDateTime agora = Relogio::Agora();
    for (const LinhaAnimal& l : linhasDoAnimal(a.Auricular)) {
        if (l.eliminada && !o.Eliminadas)
            continue;
        for (int c = 0; c < 4; ++c) {
            if (!escolhido(o, c))
                continue;
            const std::optional<QVariant> novo = novoValor(c, a, l.valores[c]);
            if (!novo)
                continue;
            const QString campo = QString::fromLatin1(campos[c]);
            try {
                // Nested per field: when the UPDATE or its log row throws, campoSo goes out of
                // scope uncommitted and only this field is undone, while the outer transaction
                // carries on with the next field.
                db::Transaction campoSo(ligacao);
                // The column name comes from campos and is placed in the SQL text; the values are
                // bound.
                ligacao.execute(QStringLiteral("UPDATE Livros SET %1 = ? WHERE Proprietario = ? AND Exploracao = ? "
                                               "AND Linha = ?")
                                    .arg(campo),
                                {*novo, l.Proprietario, l.Exploracao, l.Linha});
                if (o.Registar) {
                    // The log's before and after values: dates pass through dataDoLog, and the
                    // other fields are text, so a null previous value is logged as "".
                    const QVariant antes = c == 0 ? dataDoLog(l.valores[c]) : QVariant(texto(l.valores[c]));
                    const QVariant depois = c == 0 ? dataDoLog(*novo) : *novo;
                    Mod_Data::GravarAlteracaoLivro(l.Proprietario, l.Exploracao, l.Linha, campo, agora, antes, depois,
                                                   o.Utilizador, observacao());
                }
                campoSo.commit();
                // The change is recorded only after its field committed, with the value in the
                // grid's display form.
                mudancas.push_back({l.Proprietario, l.Exploracao, l.Linha, campo, mostrado(c, *novo), a.Auricular});
            } catch (const db::Error& e) {
                // Only the first failure of the run is kept. The field is skipped and the loop
                // goes on.
                if (r.erro.isEmpty())
                    r.erro = textoErro(e);
            } catch (const posting::Falha& f) {
                if (r.erro.isEmpty())
                    r.erro = f.aviso.text;
            }
        }
    }
    // A db::Error from this commit, or from reading the lines, leaves the function, so none of the
    // animal's changes are returned.
    t.commit();
    return mudancas;
}

}  // namespace

Resultado Sincronizar(const Opcoes& o, const std::function<void(const QString&, int)>& progresso,
                      const std::function<void(const Mudanca&)>& alterada)
{
    Resultado r;
    std::vector<Animal> lista;
    try {
        // When the animal list cannot be read, the run ends at once with the error and no writes.
        lista = animais(o);
    } catch (const db::Error& e) {
        r.erro = textoErro(e);
        return r;
    }
    for (size_t i = 0; i < lista.size(); ++i) {
        const Animal& a = lista[i];
        if (progresso)
            progresso(a.Auricular, static_cast<int>(i * 100 / lista.size()));
        try {
            // Most animals match their lines: only those that differ take the lock.
            if (!difere(o, a, linhasDoAnimal(a.Auricular)))
                continue;
            // The changes reach alterada only after escreverAnimal has committed them.
            const std::vector<Mudanca> mudancas = escreverAnimal(o, a, r);
            r.escritas += static_cast<int>(mudancas.size());
            for (const Mudanca& m : mudancas) {
                if (alterada)
                    alterada(m);
            }
        } catch (const db::Error& e) {
            // The failed animal is recorded only when it is the first error, and the loop moves to
            // the next animal.
            if (r.erro.isEmpty())
                r.erro = textoErro(e);
        }
    }
    return r;
}

}  // namespace SincronizacaoLivros

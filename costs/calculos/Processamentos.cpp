/*
 * Reads and stores the holdings' processing flags and the check interval. Ler builds the owner
 * list first and indexes it by number, then fills each owner's holdings from one grouped query
 * over the animals in a valid situation. Gravar upserts the flags inside one transaction and turns
 * a database error into a message. The interval functions round and clamp the text read from the
 * settings file, and store the number given.
 */
#include "costs/calculos/Processamentos.h"

#include "core/Numeros.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "data/lookups/Mod_Data_Territorio.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Processamentos {

namespace {

// Every statement in this file runs on the program's one database connection.
db::Connection& ligacao()
{
    return Arranque::DBase().connection();
}

}  // namespace

std::vector<Proprietario> Ler()
{
    std::vector<Proprietario> donos;
    // Maps an owner number to its index in donos. An index stays valid when push_back reallocates
    // the vector; a pointer would not.
    std::map<qint32, std::size_t> porNumero;
    {
        // The braces end this statement before the grouped read reuses the name st.
        db::Statement st(ligacao(), QStringLiteral("SELECT Numero, Nome FROM Proprietarios ORDER BY Nome"));
        while (st.step()) {
            // emplace keeps the first index if a number repeats, so that owner's holdings all go
            // to its first entry.
            porNumero.emplace(st.value(0).toInt(), donos.size());
            donos.push_back({st.value(0).toInt(), st.value(1).toString(), {}});
        }
    }
    // One grouped read for every owner, not one per owner.
    db::Statement st(ligacao(),
                     QStringLiteral("SELECT a.Proprietario, a.Exploracao, e.Designacao, e.LocProducao, e.TipoProducao, "
                                    "e.LivroNumero, Count(a.Auricular), p.Processar "
                                    "FROM Animais AS a LEFT JOIN TbSituacoes AS s ON a.Situacao = s.Codigo "
                                    "LEFT JOIN Exploracoes AS e ON a.Exploracao = e.Exploracao "
                                    "AND a.Proprietario = e.Proprietario "
                                    "LEFT JOIN TbProcessar AS p ON a.Exploracao = p.Exploracao "
                                    "AND a.Proprietario = p.Proprietario "
                                    "WHERE s.Valido = 1 "
                                    "GROUP BY a.Proprietario, a.Exploracao ORDER BY a.Proprietario, a.Exploracao"));
    // Rows come ordered by owner, then holding, so each owner's holdings are appended in code
    // order. The LEFT JOIN to Exploracoes still yields a holding that has no row there, with empty
    // designation, book and place.
    while (st.step()) {
        const auto dono = porNumero.find(st.value(0).toInt());
        // A number with no row in Proprietarios has no entry in porNumero, so its holdings are
        // skipped.
        if (dono == porNumero.end())
            continue;
        const qint16 tipo = static_cast<qint16>(Numeros::LerNumero(st.value(4).toString()));
        // A missing TbProcessar row gives NULL in column 7 and reads as not processed, just like
        // any stored value other than 1.
        donos[dono->second].Exploracoes.push_back(
            {st.value(1).toString(), st.value(2).toString(), st.value(6).toInt(), st.value(5).toString(),
             QString::number(tipo) + QStringLiteral(" - ") + Mod_Data::DesignacaoTipoProducao(tipo),
             st.value(3).toString(), !st.isNull(7) && st.value(7).toInt() == 1});
    }
    return donos;
}

std::optional<msg::Message> Gravar(const std::vector<Marca>& marcas)
{
    // A db::Error from any row leaves the try block before commit. The transaction is destroyed
    // uncommitted before the handler builds the message.
    try {
        db::Transaction t(ligacao());
        db::Statement gravar(ligacao(), QStringLiteral("INSERT INTO TbProcessar (Proprietario, Exploracao, Processar) "
                                                       "VALUES (?, ?, ?) ON CONFLICT (Proprietario, Exploracao) "
                                                       "DO UPDATE SET Processar = excluded.Processar"));
        for (const Marca& m : marcas) {
            // Resetting before each bind lets the one prepared upsert run again for the next mark.
            gravar.reset();
            // The flag is stored as 1 or 0, the value Ler tests for.
            gravar.bindAll({m.Proprietario, m.Exploracao, m.Processar ? 1 : 0});
            gravar.execute();
        }
        t.commit();
        return std::nullopt;
    } catch (const db::Error& erro) {
        return msg::Message{QStringLiteral("Ocorreu o Erro: ") + QString::number(erro.number()) + QStringLiteral("\r\n")
                                + erro.description() + QStringLiteral("\r\n\r\nOperação Cancelada!..."),
                            QStringLiteral("Erro de Gravação"), msg::OKOnly | msg::Exclamation};
    }
}

int IntervaloValido(const QString& texto)
{
    const double v = Numeros::LerNumero(texto);
    // The negated test also sends NaN to 1. The clamps run before rounding: "0.6" gives 1, "75"
    // gives 60, "2.5" rounds to 2 and "3.5" to 4.
    if (!(v >= 1))
        return 1;
    if (v > 60)
        return 60;
    return static_cast<int>(Numeros::ArredondarPar(v));
}

int LerIntervalo()
{
    // The default "5" passes through the same clamp as any stored text.
    return IntervaloValido(LerIni(QStringLiteral("Configuracao"), QStringLiteral("Intervalo"), QStringLiteral("5")));
}

void GravarIntervalo(int segundos)
{
    // The number is written as given; LerIntervalo clamps it when it is read back.
    GravarIni(QStringLiteral("Configuracao"), QStringLiteral("Intervalo"), QString::number(segundos));
}

}  // namespace Processamentos

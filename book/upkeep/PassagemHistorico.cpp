#include "book/upkeep/PassagemHistorico.h"

#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "data/posting/Escrita.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QStringList>

namespace PassagemHistorico {

namespace {

using Mod_Geral::CrLf;

const QString titulo = QStringLiteral("Passagem Para Histórico");

posting::Falha falha(const QString& texto)
{
    return {{texto + CrLf + CrLf + "A operação foi cancelada!...", titulo, msg::OKOnly | msg::Exclamation}};
}

QStringList campos(db::Connection& c, const QString& tabela)
{
    QStringList nomes;
    db::Statement s(c, "SELECT name FROM pragma_table_info(?)");
    s.bind(1, tabela);
    while (s.step())
        nomes << s.value(0).toString();
    return nomes;
}

// The fields both tables have, named: the two order them differently.
QString camposComuns(db::Connection& c)
{
    const QStringList historico = campos(c, QStringLiteral("LivrosHST"));
    QStringList comuns;
    for (const QString& campo : campos(c, QStringLiteral("Livros"))) {
        if (historico.contains(campo, Qt::CaseInsensitive))
            comuns << '"' + campo + '"';
    }
    return comuns.join(", ");
}

bool passar(db::Connection& c, const QString& nomes, qint32 proprietario, const QString& exploracao, qint32 linha)
{
    const QVariantList chave{proprietario, exploracao, linha};
    try {
        const QVariant auricular =
            c.scalar("SELECT Auricular FROM Livros WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?", chave);
        if (auricular.isNull())
            return true;
        const QVariant noHistorico =
            c.scalar("SELECT COALESCE(Auricular, '') FROM LivrosHST WHERE Proprietario = ? AND Exploracao = ?"
                     " AND Linha = ?",
                     chave);
        if (!noHistorico.isNull()) {
            // Only the same animal's earlier pass is replaced: another's
            // line would be lost.
            if (noHistorico.toString().compare(auricular.toString(), Qt::CaseInsensitive) != 0)
                throw falha("A linha " + QString::number(linha) + " já existe no Histórico deste Livro com o animal '"
                            + noHistorico.toString() + "'.");
            c.execute("DELETE FROM LivrosHST WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?", chave);
        }
        c.execute("INSERT INTO LivrosHST (" + nomes + ") SELECT " + nomes
                      + " FROM Livros WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?",
                  chave);
        c.execute("DELETE FROM Livros WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?", chave);
        return true;
    } catch (const db::Error& e) {
        throw falha("Ocorreu o Erro: " + QString::number(e.number()) + CrLf + e.description());
    }
}

}  // namespace

std::vector<LinhaLivro> SeleccionarLinhas(qint32 proprietario, const QString& exploracao, const QDate& ate)
{
    db::Statement s(Arranque::DBase().connection(),
                    "SELECT Linha, Auricular, DtNascimento, Sexo, AuricularMae, SaiDataSaida, MorteData,"
                    " Desaparecido, MortoExploracao, SaiMatadouro, SaiExploracao, SaiDocumento, SaiDocumentoTipo"
                    " FROM Livros WHERE Proprietario = ? AND Exploracao = ? AND SaiDataSaida IS NOT NULL"
                    " AND date(SaiDataSaida) <= date(?) ORDER BY Linha");
    s.bindAll({proprietario, exploracao, ate});
    std::vector<LinhaLivro> linhas;
    while (s.step()) {
        linhas.push_back({s.value(0).toInt(), s.value(1).toString(), s.value(2).toDate(), s.value(3).toString(),
                          s.value(4).toString(), s.value(5).toDate(), s.value(6).toDate(), s.value(7).toInt(),
                          s.value(8).toInt(), s.value(9).toString(), s.value(10).toString(), s.value(11).toString(),
                          s.value(12).toInt()});
    }
    return linhas;
}

bool PassarLinhaHistorico(qint32 proprietario, const QString& exploracao, qint32 linha)
{
    db::Connection& c = posting::ligacao();
    return passar(c, camposComuns(c), proprietario, exploracao, linha);
}

bool PassarHistorico(qint32 proprietario, const QString& exploracao, const QList<qint32>& linhas,
                     const std::function<void(int)>& progresso)
{
    try {
        try {
            db::Connection& c = posting::ligacao();
            db::Transaction t(c);
            const QString nomes = camposComuns(c);
            int feitas = 0;
            for (const qint32 linha : linhas) {
                passar(c, nomes, proprietario, exploracao, linha);
                if (progresso)
                    progresso(++feitas);
            }
            t.commit();
            return true;
        } catch (const db::Error& e) {
            // The write lock not obtained, or the commit refused.
            throw falha("Ocorreu o Erro: " + QString::number(e.number()) + CrLf + e.description());
        }
    } catch (const posting::Falha& f) {
        // Rolled back by now: the lock is free while it shows.
        f.mostrar();
        return false;
    }
}

}  // namespace PassagemHistorico

/*
 * Reads an animal's first initial entry and corrects its entry document, date and holding of
 * origin. The correction is made both in GuiasIniciais and in the first book line of type 999 for
 * the same tag. Gravar updates the entry first, and only when a row changed does corrigir rewrite
 * the book line; both then commit together. LinhaLivro compares each stored cell with its new
 * value, logs the differing ones when Registar is set, and gathers the cells to set into one
 * UPDATE. Any message is kept and shown only once the transaction object is gone.
 */
#include "book/upkeep/DadosEntrada.h"

#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "data/posting/Escrita.h"
#include "data/posting/Mod_Data_Eliminacoes.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/msg/MsgBox.h"

namespace DadosEntrada {

namespace {

using Mod_Geral::CrLf;

const QString titulo = QStringLiteral("Alterar Dados de Entrada");
const QString observacao = QStringLiteral("Alteração de Lançamentos Iniciais");

// A NULL cell becomes an invalid date, the same "no date" that the Alteracao fields use.
QDate dia(const QVariant& v)
{
    return v.isNull() ? QDate() : v.toDate();
}

// The book line's entry cells, changed as the initial entry was; each
// change logged when asked.
class LinhaLivro {
public:
    LinhaLivro(const Alteracao& a, qint32 linha) : a_(a), linha_(linha) {}

    void texto(const QString& campo, const QVariant& guardado, const QString& novo)
    {
        // Text is compared without regard to case: a stored "ab1" and a new "AB1" are equal, so
        // the cell is neither logged nor rewritten.
        if (guardado.toString().toUpper() == novo.toUpper())
            return;
        registar(campo, guardado.toString(), novo);
        mudar(campo, novo);
    }

    void data(const QString& campo, const QDate& guardada, const QDate& nova)
    {
        // When both dates are empty there is nothing to do. Otherwise the cell is always
        // rewritten, but it is logged only when the dates differ; an invalid date is logged as a
        // null value.
        if (!guardada.isValid() && !nova.isValid())
            return;
        if (guardada != nova)
            registar(campo, guardada.isValid() ? QVariant(guardada) : QVariant(), nova.isValid() ? QVariant(nova) : QVariant());
        mudar(campo, posting::data(nova));
    }

    void gravar()
    {
        // DtControlo is always set to today, so the UPDATE stays valid even when no cell changed.
        QString sql = "UPDATE Livros SET DtControlo = ?";
        QVariantList valores{Relogio::Hoje()};
        for (const auto& [campo, valor] : mudancas_) {
            // The column names come only from the literals that corrigir passes; every value is
            // bound as a parameter.
            sql += ", " + campo + " = ?";
            valores << valor;
        }
        sql += " WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?";
        valores << a_.Proprietario << a_.Exploracao << linha_;
        posting::ligacao().execute(sql, valores);
    }

private:
    void registar(const QString& campo, const QVariant& antes, const QVariant& depois)
    {
        if (a_.Registar)
            Mod_Data::GravarAlteracaoLivro(a_.Proprietario, a_.Exploracao, linha_, campo, Relogio::Hoje(), antes,
                                           depois, Arranque::NomeUtilizador, observacao);
    }
    void mudar(const QString& campo, const QVariant& valor) { mudancas_.append({campo, valor}); }

    // a_ is a reference, so a LinhaLivro must not outlive its Alteracao.
    const Alteracao& a_;
    qint32 linha_;
    QList<QPair<QString, QVariant>> mudancas_;
};

void corrigir(const Alteracao& a)
{
    db::Connection& c = posting::ligacao();
    // Only the lowest-numbered type 999 line of this tag is corrected. If there is none the book
    // is left alone, and Gravar still commits the entry update.
    db::Statement livro(c, "SELECT Linha, EntDocumento, EntDocumentoData, EntDataEntrada, EntExploracao FROM Livros"
                           " WHERE Proprietario = ? AND Exploracao = ? AND Auricular = ? AND EntDocumentoTipo = 999"
                           " ORDER BY Linha LIMIT 1");
    livro.bindAll({a.Proprietario, a.Exploracao, a.Auricular});
    if (!livro.step())
        return;
    LinhaLivro l(a, livro.value(0).toInt());
    l.texto(QStringLiteral("EntDocumento"), livro.value(1), a.GuiaEntrada);
    // The document date and the entry date both take the same DtEntrada.
    l.data(QStringLiteral("EntDocumentoData"), dia(livro.value(2)), a.DtEntrada);
    l.data(QStringLiteral("EntDataEntrada"), dia(livro.value(3)), a.DtEntrada);
    l.texto(QStringLiteral("EntExploracao"), livro.value(4), a.ExpOrigem);
    // The select is reset so it is no longer active when the UPDATE runs on the same connection.
    livro.reset();
    l.gravar();
}

}  // namespace

std::optional<Entrada> Ler(const QString& auricular)
{
    db::Statement s(Arranque::DBase().connection(),
                    "SELECT GuiaEntrada, DtEntrada, ExpOrigem, Proprietario, Exploracao FROM GuiasIniciais"
                    " WHERE Auricular = ? ORDER BY Proprietario, Exploracao, Linha LIMIT 1");
    s.bind(1, auricular);
    if (!s.step())
        return std::nullopt;
    return Entrada{s.value(3).toInt(), s.value(4).toString(), s.value(0).toString(), dia(s.value(1)),
                   s.value(2).toString()};
}

Resultado Gravar(const Alteracao& a)
{
    std::optional<msg::Message> aviso;
    // Stays Falhou after an exception. Every path that reaches the message has set aviso.
    Resultado resultado = Resultado::Falhou;
    try {
        db::Transaction t(posting::ligacao());
        // The subquery picks the rowid of the lowest line for this tag in this holding, so at most
        // one row changes; 0 means there is no initial entry there.
        const int mudadas = posting::ligacao().execute(
            "UPDATE GuiasIniciais SET DtEntrada = ?, ExpOrigem = ?, GuiaEntrada = ? WHERE rowid = (SELECT rowid FROM"
            " GuiasIniciais WHERE Proprietario = ? AND Exploracao = ? AND Auricular = ? ORDER BY Linha LIMIT 1)",
            {posting::data(a.DtEntrada), a.ExpOrigem, a.GuiaEntrada, a.Proprietario, a.Exploracao, a.Auricular});
        if (mudadas == 0) {
            // Without a commit, the transaction rolls back when t leaves the try block.
            resultado = Resultado::SemLancamento;
            aviso = msg::Message{"Este animal não consta de Lançamentos Iniciais" + CrLf
                                     + "neste Proprietário/Exploração!...",
                                 titulo, msg::OKOnly | msg::Exclamation};
        } else {
            corrigir(a);
            t.commit();
            return Resultado::Gravado;
        }
    } catch (const posting::Falha& f) {
        // posting::Falha carries its own ready-made message.
        aviso = f.aviso;
    } catch (const db::Error& e) {
        aviso = msg::Message{"Ocorreu o Erro: " + QString::number(e.number()) + CrLf + e.description() + CrLf + CrLf
                                 + "Alteração Cancelada!..." + CrLf,
                             titulo, msg::OKOnly | msg::Exclamation};
    }
    // Rolled back by now: the lock is free while it shows.
    msg::MsgBox(aviso->text, aviso->style, aviso->title);
    return resultado;
}

}  // namespace DadosEntrada

/*
 * Turns grid rows into typed occurrences and writes them to AnimaisOcorrencias, each write inside
 * a db::Transaction on posting::ligacao(). Ler and PrimeiraSemTipo work on plain values and touch
 * no database. GravarOcorrencias hands every row to one posting::Gravacao keyed on ear tag, date
 * and type, while Inserir and Corrigir each run a single INSERT or UPDATE. Database errors are
 * caught outside the Transaction's scope, so their messages appear only after the transaction
 * object is gone, and the call answers false or Resultado::Erro.
 */
#include "herd/occurrences/GravacaoOcorrencias.h"

#include "core/DateText.h"
#include "core/Mod_Geral_Texto.h"
#include "data/posting/Escrita.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/msg/MsgBox.h"

namespace GravacaoOcorrencias {

namespace {

// An invalid QDate, meaning no document date, becomes a null QVariant, so DtGuia is stored as NULL
// rather than as an invalid date.
QVariant dataOuNull(const QDate& dia)
{
    return dia.isValid() ? QVariant(dia) : QVariant();
}

// Builds the shared error box: the error number, its description and the caller's closing text,
// each on its own line, under the caller's title.
void mostrarErro(const db::Error& erro, const QString& fim, const QString& titulo)
{
    msg::MsgBox("Ocorreu o Erro: " + QString::number(erro.number()) + Mod_Geral::CrLf + erro.description() + Mod_Geral::CrLf + fim,
                msg::OKOnly | msg::Exclamation, titulo);
}

}  // namespace

// A date cell that does not parse (empty, blank or malformed) falls back to hoje. The document
// date is read only when a document number is present, so a date typed without a number stays an
// invalid QDate and is later written as NULL.
Ocorrencia Ler(const Linha& linha, const QDate& hoje)
{
    Ocorrencia o;
    o.auricular = linha.auricular;
    o.ocorrencia = linha.ocorrencia;
    o.dtOcorrencia = DateText::read(linha.dtOcorrencia.trimmed());
    if (!o.dtOcorrencia.isValid())
        o.dtOcorrencia = hoje;
    o.numGuia = linha.guia;
    if (!o.numGuia.isEmpty())
        o.dtGuia = DateText::read(linha.dtGuia.trimmed());
    o.obs = linha.obs;
    return o;
}

// Linear scan over filled rows only. The index points into linhas, not into the grid, so a caller
// must map it back to a grid row itself.
int PrimeiraSemTipo(const QList<Linha>& linhas)
{
    for (int i = 0; i < linhas.size(); ++i) {
        if (linhas[i].ocorrencia == 0)
            return i;
    }
    return -1;
}

// The Gravacao gets the table, the three key columns and the eight value columns. Each gravar call
// passes its values in that same order. avancar receives the 1-based count of rows written, so
// three rows give 1, 2, 3, matching a progress range of 0 to size.
bool GravarOcorrencias(qint32 proprietario, const QString& exploracao, const QList<Ocorrencia>& linhas,
                       const std::function<void(int)>& avancar)
{
    try {
        db::Transaction t(posting::ligacao());
        posting::Gravacao gravacao(QStringLiteral("AnimaisOcorrencias"),
                                   {QStringLiteral("Auricular"), QStringLiteral("DtOcorrencia"),
                                    QStringLiteral("Ocorrencia")},
                                   {QStringLiteral("Auricular"), QStringLiteral("DtOcorrencia"),
                                    QStringLiteral("Ocorrencia"), QStringLiteral("Proprietario"),
                                    QStringLiteral("Exploracao"),
                                    QStringLiteral("NumGuia"), QStringLiteral("DtGuia"), QStringLiteral("Obs")});
        for (int i = 0; i < linhas.size(); ++i) {
            const Ocorrencia& o = linhas[i];
            gravacao.gravar({o.auricular, o.dtOcorrencia, o.ocorrencia, proprietario, exploracao, o.numGuia,
                             dataOuNull(o.dtGuia), o.obs});
            if (avancar)
                avancar(i + 1);
        }
        // Reached only after the last row. A throw from any gravar skips the commit, and the
        // header's all-or-nothing rule holds.
        t.commit();
        return true;
    } catch (const db::Error& erro) {
        // The transaction is undone by now: the message holds no lock.
        mostrarErro(erro, Mod_Geral::CrLf + QStringLiteral("Gravação Cancelada !..."), QStringLiteral("Gravar Ocorrências"));
        return false;
    }
}

// inseridos stays 0 when the INSERT throws a duplicate-key error or affects no row. Both cases
// fall through to the "Registo Já Existe" message and JaExiste. Text values are trimmed before
// binding.
Resultado Inserir(const Registo& r)
{
    int inseridos = 0;
    try {
        db::Transaction t(posting::ligacao());
        inseridos = posting::ligacao().execute(
            "INSERT INTO AnimaisOcorrencias (Auricular, DtOcorrencia, Ocorrencia, Proprietario, Exploracao, "
            "NumGuia, DtGuia, Obs) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {r.auricular.trimmed(), r.dtOcorrencia, r.ocorrencia, r.proprietario, r.exploracao,
             r.documento.trimmed(), dataOuNull(r.dtDocumento), r.obs.trimmed()});
        t.commit();
    } catch (const db::Error& erro) {
        // Only a duplicate key counts as an existing record. Any other error shows its message and
        // ends the call with Erro.
        if (erro.number() != db::ErrDuplicateKey) {
            mostrarErro(erro, Mod_Geral::CrLf + QStringLiteral("Registo não inserido!..."), QStringLiteral("Inserir Ocorrência"));
            return Resultado::Erro;
        }
    }
    if (inseridos > 0)
        return Resultado::Gravado;
    msg::MsgBox("Esta ocorrência já existe nesta data para este Animal!..." + Mod_Geral::CrLf + Mod_Geral::CrLf + "Registo não inserido!",
                msg::OKOnly | msg::Exclamation, QStringLiteral("Registo Já Existe"));
    return Resultado::JaExiste;
}

// Rewrites the five non-key columns of the row whose ear tag, date and type match, binding the key
// values as given. Zero affected rows means no stored row has that key, and the call answers
// NaoExiste without any message. The commit runs even when nothing changed.
Resultado Corrigir(const Registo& r)
{
    try {
        db::Transaction t(posting::ligacao());
        // The observation is kept as typed, spaces and all.
        const int alterados = posting::ligacao().execute(
            "UPDATE AnimaisOcorrencias SET Proprietario = ?, Exploracao = ?, NumGuia = ?, DtGuia = ?, Obs = ? "
            "WHERE Auricular = ? AND DtOcorrencia = ? AND Ocorrencia = ?",
            {r.proprietario, r.exploracao, r.documento.trimmed(), dataOuNull(r.dtDocumento), r.obs, r.auricular,
             r.dtOcorrencia, r.ocorrencia});
        t.commit();
        return alterados > 0 ? Resultado::Gravado : Resultado::NaoExiste;
    } catch (const db::Error& erro) {
        mostrarErro(erro, QString(), QStringLiteral("Editar Ocorrência"));
        return Resultado::Erro;
    }
}

}  // namespace GravacaoOcorrencias

/*
 * Re-tags an animal inside one write transaction. Gravar opens the transaction and calls
 * reidentificar, which tests both tags again and renames the animal's record, then every table in
 * tabelasDoAnimal. It may also rename the offspring's dam or sire references, and it changes the
 * register-book lines one at a time with change-log rows, then appends the note to the
 * observations and writes the occurrence. A refusal travels as a Recusa exception so that Gravar
 * can roll back and hand its result to the caller. Verificar runs the same tag tests outside any
 * transaction, and Nota gives the text that the log and the observations share.
 */
#include "masters/animals/Reidentificacao.h"

#include "core/DateText.h"
#include "core/Mod_Geral_Texto.h"
#include "core/Partilhados.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Relogio.h"
#include "data/posting/Escrita.h"
#include "data/posting/Mod_Data_Auxiliares.h"
#include "data/posting/Mod_Data_Eliminacoes.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/msg/MsgBox.h"

#include <QDateTime>

namespace Reidentificacao {

namespace {

using Mod_Geral::CrLf;
// The title of both failure messages that Gravar shows.
const QString titulo = QStringLiteral("Reidentificação");

// Tables whose rows of the animal carry its tag, in the order they change.
const char* const tabelasDoAnimal[] = {
    "AnimaisAcumAuto", "AnimaisAcumLanc",  "AnimaisCalculosAutomaticos", "AnimaisLancamentosDiarios",
    "AnimaisOcorrencias", "Guias253L",     "Guias255L",                  "Guias376",
    "GuiasIniciais",    "AnimaisPesagens", "AnimaisRetencoes",
};
// Tables that name an animal as dam or sire.
const char* const tabelasDosPais[] = {"Animais", "Guias255L", "GuiasIniciais"};

// A tag found changed by another workstation once the lock was held.
struct Recusa {
    // Thrown out of reidentificar; Gravar rolls back and returns this value as it is.
    Resultado resultado;
};

// Runs one statement on the posting connection. Callers read the returned value as the number of
// changed rows.
int executar(const QString& sql, const QVariantList& valores)
{
    return posting::ligacao().execute(sql, valores);
}

// The parent field this animal is named in, by its sex; empty for a sex
// that is neither.
QString campoDosPais(const QString& sexo)
{
    // Example: "M" gives "AuricularPai". Any other value, including empty, gives empty, and then
    // no parent table is touched.
    if (sexo == "F")
        return "AuricularMae";
    if (sexo == "M")
        return "AuricularPai";
    return QString();
}

// One pass over a register-book table: which tag column is matched against the old tag, and
// whether each changed line is logged.
struct Passagem {
    const char* tabela;
    const char* campo;
    bool registada;  // each changed line gets a change-log row
};

// One book line at a time, by its key, each logged where the pass says.
void passarLivro(const Passagem& p, const Dados& d, const QString& utilizador, const QString& nota)
{
    const QString tabela = p.tabela;
    const QString campo = p.campo;
    // Every key is read and the cursor is reset before any update, so the query is no longer
    // stepping over the table while its rows change.
    db::Statement linhas(posting::ligacao(), "SELECT Proprietario, Exploracao, Linha FROM " + tabela
                                                 + " WHERE " + campo + " = ? ORDER BY _rowid_");
    linhas.bind(1, d.MarcaAnterior);
    struct Linha {
        qint32 proprietario;
        QString exploracao;
        qint32 linha;
    };
    QList<Linha> todas;
    while (linhas.step())
        todas.append({linhas.value(0).toInt(), linhas.value(1).toString(), linhas.value(2).toInt()});
    linhas.reset();
    posting::Repetida actualizar("UPDATE " + tabela + " SET " + campo + " = ?, DtControlo = ?"
                                 " WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?");
    // Read once, so every line of the pass gets the same control date.
    const QVariant hoje = posting::data(Relogio::Hoje());
    for (const Linha& l : todas) {
        const int mudou = actualizar.executar({d.MarcaNova, hoje, l.proprietario, l.exploracao, l.linha});
        // A line is logged only when its update changed a row and the pass asks for it. Example:
        // LivrosHST.Auricular lines change with no log row.
        if (mudou > 0 && p.registada)
            Mod_Data::GravarAlteracaoLivro(l.proprietario, l.exploracao, l.linha, campo, Relogio::Agora(),
                                           d.MarcaAnterior, d.MarcaNova, utilizador, nota);
    }
}

void acrescentarObs(const Dados& d, const QString& nota)
{
    // The block is "REIDENTIFICAÇÃO: <note>", then the user's Obs, then a dashed line. It goes
    // after any existing Obs, separated by CrLf, or stands alone when Obs is empty.
    const QString bloco = "REIDENTIFICAÇÃO: " + nota + CrLf + d.Obs + CrLf + "-------";
    // Read by the new tag, so this must run after the Animais record has been renamed.
    const QVariant obs = posting::ligacao().scalar("SELECT Obs FROM Animais WHERE Auricular = ?", {d.MarcaNova});
    const QString texto = obs.toString().isEmpty() ? bloco : obs.toString() + CrLf + bloco;
    executar("UPDATE Animais SET Obs = ?, DtControlo = ? WHERE Auricular = ?",
             {texto, posting::data(Relogio::Hoje()), d.MarcaNova});
}

// The type-2 occurrence of the new tag on that date, overwritten when one is
// there (such as one carried over from the old tag).
void gravarOcorrencia(const Dados& d)
{
    const QVariant dia = posting::data(d.DtIdentificacao);
    int mudou = 0;
    try {
        mudou = executar("UPDATE AnimaisOcorrencias SET Proprietario = ?, Exploracao = ?, NumGuia = '',"
                         " DtGuia = NULL, Obs = ? WHERE Auricular = ? AND DtOcorrencia = ? AND Ocorrencia = 2",
                         {d.Proprietario, d.Exploracao, d.Obs, d.MarcaNova, dia});
    } catch (const db::Error&) {
        // A row it cannot change is passed over; the insert below decides.
        posting::ligacao().checkTransactionAlive();
    }
    // Zero means no type-2 row for the new tag on that day, or an update error that was passed
    // over. Either way a new row is inserted.
    if (mudou == 0)
        executar("INSERT INTO AnimaisOcorrencias (Auricular, DtOcorrencia, Ocorrencia, Proprietario, Exploracao,"
                 " NumGuia, DtGuia, Obs) VALUES (?, ?, 2, ?, ?, '', NULL, ?)",
                 {d.MarcaNova, dia, d.Proprietario, d.Exploracao, d.Obs});
}

void reidentificar(const Dados& d, const QString& utilizador)
{
    // Tested again here inside the transaction. Verificar ran before the question and held no
    // lock.
    if (!Mod_Data::ExisteAnimal(d.MarcaAnterior, false))
        throw Recusa{Resultado::AnteriorNaoExiste};
    if (Mod_Data::ExisteAnimal(d.MarcaNova, false))
        throw Recusa{Resultado::NovaJaExiste};
    // The sex is read from the old tag before the record is renamed, because afterwards that tag
    // names no animal.
    const QString pais = d.AlterarPais ? campoDosPais(Mod_Data::SexoDoAnimal(d.MarcaAnterior)) : QString();
    const QString nota = Nota(d);
    const QVariantList marcas = {d.MarcaNova, d.MarcaAnterior};

    // Exactly one renamed record is required; any other count is refused as the old tag missing.
    if (executar("UPDATE Animais SET Auricular = ? WHERE Auricular = ?", marcas) != 1)
        throw Recusa{Resultado::AnteriorNaoExiste};
    // These tables carry no count check, so an animal with no rows in them passes through
    // unchanged.
    for (const char* tabela : tabelasDoAnimal)
        executar(QString("UPDATE %1 SET Auricular = ? WHERE Auricular = ?").arg(tabela), marcas);
    if (!pais.isEmpty()) {
        for (const char* tabela : tabelasDosPais)
            executar(QString("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(tabela, pais), marcas);
    }

    // The book passes on AuricularMae run only for a female whose dam references are being
    // changed. A male's sire references have no book pass.
    const bool mae = d.AlterarPais && pais == "AuricularMae";
    const Passagem passagens[] = {
        {"Livros", "Auricular", true},
        {"Livros", "AuricularMae", true},
        {"LivrosHST", "Auricular", false},
        {"LivrosHST", "AuricularMae", true},
    };
    // Example: for a male, or with AlterarPais off, only Livros.Auricular (logged) and
    // LivrosHST.Auricular (not logged) run.
    for (const Passagem& p : passagens) {
        if (QString(p.campo) == "AuricularMae" && !mae)
            continue;
        passarLivro(p, d, utilizador, nota);
    }
    // Both steps address the animal by its new tag, so they come last.
    acrescentarObs(d, nota);
    gravarOcorrencia(d);
}

}  // namespace

// The tests run in order and the first failure wins. Example: with both tags empty the answer is
// FaltaAnterior.
Verificacao Verificar(const Dados& d)
{
    if (d.MarcaAnterior.isEmpty())
        return Verificacao::FaltaAnterior;
    if (d.MarcaNova.isEmpty())
        return Verificacao::FaltaNova;
    if (!Mod_Data::ExisteAnimal(d.MarcaAnterior, false))
        return Verificacao::AnteriorNaoExiste;
    if (Mod_Data::ExisteAnimal(d.MarcaNova, false))
        return Verificacao::NovaJaExiste;
    return Verificacao::Valida;
}

QString MensagemNaoExiste(const QString& marca)
{
    // Two paragraphs separated by an empty line, with the tag passed through DuplicarPlicas.
    return "O animal com a marca < " + Mod_Geral::DuplicarPlicas(marca) + " > não existe..." + CrLf + CrLf
           + "Operação cancelada!...";
}

QString MensagemJaExiste(const QString& marca)
{
    return "Já existe um animal com a marca < " + Mod_Geral::DuplicarPlicas(marca) + " >." + CrLf + CrLf
           + "Operação cancelada!...";
}

QString Nota(const Dados& d)
{
    // The tags go in as typed, unlike the messages, and the date is in DateText's short form.
    return "Animal rebrincado de <" + d.MarcaAnterior + "> para <" + d.MarcaNova + "> em "
           + DateText::shortDate(d.DtIdentificacao) + " pela DRA/DIV de " + d.Entidade + ".";
}

Resultado Gravar(const Dados& d, const QString& utilizador)
{
    try {
        db::Transaction transaccao(posting::ligacao());
        try {
            reidentificar(d, utilizador);
        } catch (const Recusa& r) {
            // An explicit rollback, so a refusal found under the lock leaves the data as it was.
            transaccao.rollback();
            return r.resultado;
        } catch (const posting::Falha& falha) {
            // A change-log row that failed: told once the lock is released.
            transaccao.rollback();
            falha.mostrar();
            // Shown after Falha's own message, as the general refusal.
            msg::MsgBox("Não foi possível proceder à reidentificação!...", msg::OKOnly | msg::Exclamation, titulo);
            return Resultado::Falhou;
        }
        // Reached only when reidentificar returned without throwing.
        transaccao.commit();
        return Resultado::Efectuada;
    } catch (const db::Error& e) {
        // The transaction is rolled back before the message shows.
        msg::MsgBox("Ocorreu o erro: " + QString::number(e.number()) + CrLf + e.description() + CrLf + CrLf
                        + "Não foi possível proceder à reidentificação!...",
                    msg::OKOnly | msg::Exclamation, titulo);
        return Resultado::Falhou;
    }
}

}  // namespace Reidentificacao

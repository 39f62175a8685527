/*
 * Implements the shared data work of the record cards: helpers that compare values as the database
 * stores them, key tests and next numbers read by SELECT queries, the save and delete sequences,
 * and the navigator's moves. Gravar opens a write transaction and refuses a taken or gone key. For
 * a change, it then reads the stored row through a clone of DN, compares it with modo.lidos and
 * chooses which fields to write. escrever adds or edits DN, commits and makes the written record
 * current. Every early return leaves the transaction uncommitted.
 */
#include "masters/partners/GravacaoFicha.h"

#include "core/Numeros.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/msg/MsgBox.h"

#include <QStringList>

#include <cstdlib>

namespace GravacaoFicha {

namespace {

// " WHERE a = ? AND b = ?" over the fields, with their values in `valores`.
QString condicao(const Campos& campos, QVariantList& valores)
{
    QStringList partes;
    for (const auto& [campo, valor] : campos) {
        partes << db::Database::quote(campo) + " = ?";
        valores << valor;
    }
    // An empty field list gives an empty string, so the query covers every row. The values are
    // appended in the same order as their placeholders.
    return partes.isEmpty() ? QString() : " WHERE " + partes.join(" AND ");
}

// Null as stored: Qt's "no date" is written as Null.
bool nulo(const QVariant& v)
{
    // An invalid QDate or QDateTime counts as Null, so an empty date box equals a stored Null.
    if (v.typeId() == QMetaType::QDate)
        return !v.toDate().isValid();
    if (v.typeId() == QMetaType::QDateTime)
        return !v.toDateTime().isValid();
    return v.isNull();
}

bool numerico(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool eData(const QVariant& v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

// A number as stored; True is written as -1.
double numero(const QVariant& v)
{
    // Because True counts as -1, MesmoValor(true, -1) holds but MesmoValor(true, 1) does not;
    // False is 0.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1 : 0;
    return v.toDouble();
}

QDateTime data(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    // Any other type is read as text and converted by db::textToDateTime.
    return db::textToDateTime(v.toString());
}

// Nothing there: Null, "", 0, no date. A card shows Null as an empty box.
bool vazio(const QVariant& v)
{
    // The tests run in order: Null first, then any number equal to 0 (False included). A valid
    // date is never empty, and text is empty only as "".
    if (nulo(v))
        return true;
    if (numerico(v))
        return numero(v) == 0;
    return !eData(v) && v.toString().isEmpty();
}

// The value the card writes is the one it showed, as the user left it.
bool deixado(const QVariant& escrito, const QVariant& lido)
{
    // Example: the card showed Null and writes "", which MesmoValor calls different, but both are
    // empty, so the field counts as left as shown.
    return MesmoValor(escrito, lido) || (vazio(escrito) && vazio(lido));
}

// The row as stored now: a clone of DN reads its current record afresh.
Campos lerGuardados(const db::Recordset& DN, const Campos& campos)
{
    // This can raise ErrRecordDeleted when DN's row is gone; Gravar catches it.
    const db::Recordset actual = DN.clone();
    Campos lista;
    for (const auto& [campo, valor] : campos)
        lista.append({campo, actual.value(campo)});
    return lista;
}

bool alterado(const Campos& guardados, const Campos& lidos)
{
    // Only the fields about to be written are compared, and a field missing from lidos is compared
    // with Null.
    for (const auto& [campo, valor] : guardados) {
        if (!MesmoValor(valor, Valor(lidos, campo)))
            return true;
    }
    return false;
}

// Every field but those the user left as shown where the stored value
// changed since: those keep what the other workstation saved.
Campos aEscrever(const Campos& campos, const Campos& lidos, const Campos& guardados)
{
    Campos lista;
    for (const auto& [campo, valor] : campos) {
        const QVariant lido = Valor(lidos, campo);
        // A field is written when the user changed it, or when the stored value still equals what
        // was shown. Example: shown "A", typed "A", stored now "B": skipped, so "B" stays. Had the
        // user typed "C", "C" would be written.
        if (!deixado(valor, lido) || MesmoValor(Valor(guardados, campo), lido))
            lista.append({campo, valor});
    }
    return lista;
}

// The key test of a save: taken (adding) or gone (changing).
std::optional<Resultado> chaveRecusada(const db::Database& DBase, const QString& tabela, const Campos& chave,
                                       bool novo)
{
    // The test runs inside the caller's transaction, before anything is written.
    const bool existe = ExisteRegisto(DBase, tabela, chave);
    if (novo && existe)
        return Resultado::JaExiste;
    if (!novo && !existe)
        return Resultado::NaoExiste;
    return std::nullopt;
}

Resultado escrever(db::Transaction& transaccao, db::Recordset& DN, bool novo,
                   const std::function<void(db::Recordset&)>& campos)
{
    // The commit sits inside the try, so an error raised by the commit is also handled here.
    try {
        if (novo)
            DN.addNew();
        else
            DN.edit();
        campos(DN);
        DN.update();
        transaccao.commit();
    } catch (const db::Error& erro) {
        // This takes DN out of a pending addNew or edit, so a failed save leaves no half-filled
        // record.
        if (DN.editMode() != db::Recordset::EditMode::None)
            DN.cancelUpdate();
        // A duplicate key reported by the engine is answered like the key test; every other
        // db::Error is rethrown.
        if (erro.number() == db::ErrDuplicateKey)
            return Resultado::JaExiste;
        throw;
    }
    // After the commit, the record just written becomes DN's current one.
    DN.setBookmark(DN.lastModified());
    return Resultado::Gravado;
}

void mostrar(const Aviso& aviso)
{
    msg::MsgBox(aviso.texto, msg::Exclamation, aviso.titulo);
}

}  // namespace

qint32 NumeroInicial(const QString& texto)
{
    return Numeros::ArredondarLong(Numeros::LerNumero(texto)).value_or(0);
}

QString Aparar(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    // Only U+0020 is removed, unlike QString::trimmed: "  ab \t " gives "ab \t", because the tab
    // stops the right-hand scan.
    while (inicio < fim && texto.at(inicio) == u' ')
        ++inicio;
    while (fim > inicio && texto.at(fim - 1) == u' ')
        --fim;
    return texto.mid(inicio, fim - inicio);
}

qint32 ProximoNumero(const db::Database& DBase, const QString& tabela, const Campos& filtro)
{
    QVariantList valores;
    const QString sql = "SELECT max(Numero) FROM " + DBase.qualify(tabela) + condicao(filtro, valores);
    const QVariant maximo = DBase.connection().scalar(sql, valores);
    // SQL max over no rows is Null, so this gives 1; a maximum of 41 gives 42.
    return maximo.isNull() ? 1 : maximo.toInt() + 1;
}

bool ExisteRegisto(const db::Database& DBase, const QString& tabela, const Campos& chave)
{
    QVariantList valores;
    // LIMIT 1 stops at the first match. With an empty key, this tests whether the table holds any
    // row.
    const QString sql = "SELECT 1 FROM " + DBase.qualify(tabela) + condicao(chave, valores) + " LIMIT 1";
    return !DBase.connection().scalar(sql, valores).isNull();
}

Modo Novo()
{
    return {};
}

Modo Alterar(const db::Recordset& DN)
{
    // Every field of DN is captured, not only the ones a card writes, so alterado and aEscrever
    // find each written field.
    Modo modo;
    modo.novo = false;
    for (const QString& campo : DN.fieldNames())
        modo.lidos.append({campo, DN.value(campo)});
    return modo;
}

QVariant Valor(const Campos& campos, const QString& campo)
{
    for (const auto& [nome, valor] : campos) {
        // The first entry whose name matches wins.
        if (nome.compare(campo, Qt::CaseInsensitive) == 0)
            return valor;
    }
    return QVariant();
}

bool MesmoValor(const QVariant& a, const QVariant& b)
{
    // Null equals only Null, and a date that is not valid counts as Null.
    if (nulo(a) || nulo(b))
        return nulo(a) && nulo(b);
    if (eData(a) || eData(b))
        return data(a).isValid() && data(a) == data(b);
    if (numerico(a) && numerico(b))
        return numero(a) == numero(b);
    if (numerico(a) || numerico(b)) {
        // A number in a text field is stored as its text.
        bool ok = false;
        const double texto = (numerico(a) ? b : a).toString().toDouble(&ok);
        return ok && texto == numero(numerico(a) ? a : b);
    }
    // Otherwise the texts are compared exactly, case included.
    return a.toString() == b.toString();
}

Resultado Gravar(db::Recordset& DN, const db::Database& DBase, const QString& tabela, const Campos& chave,
                 const Campos& campos, const Modo& modo, const AntesDeEscrever& antesDeEscrever)
{
    // The transaction spans the key test, the read of the stored row and the write; only escrever
    // commits it.
    db::Transaction transaccao(DBase.connection());
    if (const auto recusa = chaveRecusada(DBase, tabela, chave, modo.novo))
        return *recusa;
    Campos escritos = campos;
    if (!modo.novo) {
        Campos agora;
        try {
            agora = lerGuardados(DN, campos);
        } catch (const db::Error& erro) {
            // The key is there again, but not the row the card showed.
            if (erro.number() == db::ErrRecordDeleted)
                return Resultado::NaoExiste;
            throw;
        }
        // substituir skips only this refusal; aEscrever below still keeps another workstation's
        // values in the fields the user left as shown.
        if (!modo.substituir && alterado(agora, modo.lidos))
            return Resultado::AlteradoNoutroPosto;
        escritos = aEscrever(campos, modo.lidos, agora);
        if (antesDeEscrever) {
            Campos substituidos;
            // The names come from escritos and the values from the stored row, so the callback
            // sees exactly what is about to be replaced.
            for (const auto& [campo, valor] : escritos)
                substituidos.append({campo, Valor(agora, campo)});
            antesDeEscrever(substituidos);
        }
    }
    // The lambda captures escritos by reference, which holds because escrever calls it before this
    // function returns.
    return escrever(transaccao, DN, modo.novo, [&escritos](db::Recordset& rs) {
        for (const auto& [campo, valor] : escritos)
            rs.setValue(campo, valor);
    });
}

Resultado Gravar(db::Recordset& DN, const db::Database& DBase, const QString& tabela, const Campos& chave,
                 bool novo, const std::function<void(db::Recordset&)>& campos)
{
    db::Transaction transaccao(DBase.connection());
    if (const auto recusa = chaveRecusada(DBase, tabela, chave, novo))
        return *recusa;
    return escrever(transaccao, DN, novo, campos);
}

bool EliminarComPergunta(const db::Database& DBase, const Impedimento& impedimento, const Aviso& pergunta,
                         const std::function<void()>& eliminar)
{
    // This first test runs outside any transaction, so a refusal asks nothing and locks nothing.
    if (const auto aviso = impedimento()) {
        mostrar(*aviso);
        return false;
    }
    // Any answer but Yes returns false before a transaction is opened.
    if (msg::MsgBox(pergunta.texto, msg::YesNo | msg::Question | msg::DefaultButton2, pergunta.titulo)
        != msg::Answer::Yes)
        return false;
    std::optional<Aviso> recusa;
    {
        // A colleague may have added a reason while the question was up.
        db::Transaction transaccao(DBase.connection());
        recusa = impedimento();
        if (!recusa) {
            // eliminar runs in the same transaction as the second test. If it throws, the block is
            // left without the commit.
            eliminar();
            transaccao.commit();
        }
    }
    // The refusal is shown after the block has closed, so the transaction is over before the modal
    // box waits for the user.
    if (recusa) {
        mostrar(*recusa);
        return false;
    }
    return true;
}

bool Mover(db::Recordset& DN, int codigo, int n)
{
    switch (codigo) {
    case -3:
        DN.moveFirst();
        return true;
    case 3:
        DN.moveLast();
        return true;
    case 1:
    case -1:
    case 2:
    case -2: {
        // Codes ±1 take one step and ±2 take |n| steps: code -2 with n 5 moves 5 back.
        const int passos = std::abs(codigo) == 1 ? 1 : std::abs(n);
        DN.move(codigo > 0 ? passos : -passos);
        if (DN.eof()) {
            DN.moveLast();
            return false;
        }
        if (DN.bof()) {
            DN.moveFirst();
            return false;
        }
        return true;
    }
    // Code 0, and any code not listed, leaves DN where it is and answers true.
    default:
        return true;
    }
}

}  // namespace GravacaoFicha

/*
 * Turns a holding save into rows of the book-parameter change log. LerGuardados picks the stored
 * values out of the fields the save is about to overwrite. Alteracoes compares them with the new
 * values and yields one entry per changed parameter. RegistarAlteracoesLivro inserts each entry
 * into ExploracoesAlt under the next ID of that owner and holding. Letter case is ignored, and a
 * parameter without a stored value is skipped, so filling in a blank field for the first time is
 * never logged.
 */
#include "masters/owners/AlteracoesLivro.h"

#include "core/Numeros.h"
#include "data/posting/Mod_Data_Eliminacoes.h"
#include "platform/db/Statement.h"

namespace AlteracoesLivro {

namespace {

// A null stored value becomes the empty string, which texto then treats as having no stored value.
QString comoTexto(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toString();
}

bool difere(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) != 0;
}

// Filled in and changed, case aside.
void texto(QList<Alteracao>& lista, const QString& campo, const QVariant& antes, const QString& depois)
{
    const QString s = comoTexto(antes);
    // A blank or whitespace-only stored text logs nothing. Otherwise, stored "abc" against new
    // "ABC" logs nothing, while stored "abc" against new "abd" logs one row.
    if (!s.trimmed().isEmpty() && difere(s, depois))
        lista.append({campo, s, depois});
}

// The same, for a text that must begin with a number other than 0.
void numerado(QList<Alteracao>& lista, const QString& campo, const QVariant& antes, const QString& depois)
{
    // When LerNumero reads 0 from the stored text, nothing is logged, whatever the new value.
    if (Numeros::LerNumero(comoTexto(antes)) != 0)
        texto(lista, campo, antes, depois);
}

// As the book's own change log writes it.
QString data(const QDate& dia)
{
    return Mod_Data::TextoDoValor(dia);
}

}  // namespace

Guardados LerGuardados(const GravacaoFicha::Campos& guardados)
{
    const auto valor = [&guardados](const char* campo) { return GravacaoFicha::Valor(guardados, campo); };
    const QVariant abertura = valor("LivroDtAbertura");
    // A null stored opening date gives an invalid QDate, which Alteracoes treats as having no
    // date. Otherwise the stored text is parsed by db::textToDateTime and only its date is kept.
    return {valor("LivroNumero"),
            valor("LivroAnexo"),
            abertura.isNull() ? QDate() : db::textToDateTime(abertura.toString()).date(),
            valor("LivroAutorizacao"),
            valor("LivroDRA"),
            valor("LivroEmissor"),
            valor("LivroObs")};
}

QList<Alteracao> Alteracoes(const Guardados& antes, const Novos& depois)
{
    QList<Alteracao> lista;
    numerado(lista, "Número do Livro", antes.numero, depois.numero);
    numerado(lista, "Número do Livro Anexo", antes.anexo, depois.anexo);
    // Both dates must be valid, so no row is written when there is no stored date or when the new
    // box is unticked.
    if (antes.dtAbertura.isValid() && depois.dtAbertura.isValid() && antes.dtAbertura != depois.dtAbertura)
        lista.append({"Data de Abertura do Livro", data(antes.dtAbertura), data(depois.dtAbertura)});
    numerado(lista, "Número de Autorização de Informatização", antes.autorizacao, depois.autorizacao);
    // The region is compared as a number: the stored text read by LerNumero against the chosen
    // code. A stored region that reads as 0 logs nothing; the old value is logged as the stored
    // text and the new one as the code's digits.
    const double dra = Numeros::LerNumero(comoTexto(antes.dra));
    if (dra != 0 && dra != depois.dra)
        lista.append({"Direcção Regional de Agricultura", comoTexto(antes.dra), QString::number(depois.dra)});
    texto(lista, "Emissor da Autorização de Informatização", antes.emissor, depois.emissor);
    texto(lista, "Observações do Livro", antes.obs, depois.obs);
    return lista;
}

qint32 UltimoIDAlteracao(const db::Database& DBase, qint32 proprietario, const QString& exploracao)
{
    // max(ID) gives Null when the holding has no rows yet, which becomes 0.
    const QVariant maximo = DBase.connection().scalar(
        "SELECT max(ID) FROM " + DBase.qualify("ExploracoesAlt") + " WHERE Proprietario = ? AND Exploracao = ?",
        {proprietario, exploracao});
    return maximo.isNull() ? 0 : maximo.toInt();
}

void RegistarAlteracoesLivro(const db::Database& DBase, qint32 proprietario, const QString& exploracao,
                             const Guardados& antes, const Novos& depois, const QString& utilizador,
                             const QDateTime& momento)
{
    const QString sql = "INSERT INTO " + DBase.qualify("ExploracoesAlt")
                        + " (Proprietario, Exploracao, ID, DtAlteracao, Utilizador, Campo, ValorAnt, ValorPos)"
                          " VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
    for (const Alteracao& a : Alteracoes(antes, depois)) {
        // The ID is read again before each insert, so the row just written counts. Three changes
        // on a holding whose highest ID is 5 get IDs 6, 7 and 8.
        const qint32 id = UltimoIDAlteracao(DBase, proprietario, exploracao) + 1;
        // Every row of one save shares the same momento and utilizador.
        DBase.connection().execute(sql, {proprietario, exploracao, id, momento, utilizador, a.campo, a.valorAnt,
                                         a.valorPos});
    }
}

}  // namespace AlteracoesLivro

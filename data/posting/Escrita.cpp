/*
 * Shared pieces of every posting: the connection taken from the program state, dates and times
 * stored as Null when invalid, failure messages built from a database error, and two
 * prepared-statement wrappers. Each wrapper prepares its statement once in its constructor, then
 * resets, rebinds and runs it for each row.
 */
#include "data/posting/Escrita.h"

#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"

#include <QDateTime>

namespace posting {

db::Connection& ligacao()
{
    return Arranque::DBase().connection();
}

QVariant data(const QDate& dia)
{
    return dia.isValid() ? QVariant(dia) : QVariant();
}

QVariant hora(const QTime& h)
{
    return h.isValid() ? QVariant(QDateTime(QDate(1899, 12, 30), h)) : QVariant();
}

void Falha::mostrar() const
{
    msg::MsgBox(aviso.text, aviso.style, aviso.title);
}

Falha falhaDeEscrita(const QString& primeiraLinha, const QString& titulo, const db::Error& erro)
{
    return {{primeiraLinha + "\r\n\r\nErro: " + QString::number(erro.number()) + "\r\n" + erro.description(), titulo,
             msg::OKOnly | msg::Exclamation}};
}

QString sqlInsercao(const QString& tabela, const QStringList& colunas)
{
    return "INSERT INTO " + tabela + " (" + colunas.join(", ") + ") VALUES ("
           + QStringList(colunas.size(), QStringLiteral("?")).join(", ") + ")";
}

Gravacao::Gravacao(const QString& tabela, const QStringList& chave, const QStringList& colunas,
                   const QStringList& soAoAdicionar)
{
    QStringList sets;
    for (const QString& c : colunas)
        sets << c + " = excluded." + c;
    // Only colunas appear in the DO UPDATE list, so soAoAdicionar columns are written on a new row
    // and left alone on a conflict; e.g. colunas {A,B} with soAoAdicionar {C} inserts A,B,C but on
    // a key match updates only A and B.
    st_ = std::make_unique<db::Statement>(ligacao(), sqlInsercao(tabela, colunas + soAoAdicionar) + " ON CONFLICT ("
                                                         + chave.join(", ") + ") DO UPDATE SET " + sets.join(", "));
}

Gravacao::~Gravacao() = default;

void Gravacao::gravar(const QVariantList& valores, const QVariantList& valoresAoAdicionar)
{
    // Reset before binding so the statement run for the previous row can take new values; values
    // bind in the INSERT's order, with the add-only ones last.
    st_->reset();
    st_->bindAll(valores + valoresAoAdicionar);
    st_->execute();
}

Repetida::Repetida(const QString& sql) : st_(std::make_unique<db::Statement>(ligacao(), sql)) {}

Repetida::~Repetida() = default;

int Repetida::executar(const QVariantList& valores)
{
    st_->reset();
    st_->bindAll(valores);
    return st_->execute();
}

}  // namespace posting

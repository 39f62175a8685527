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

void avisarFalha(const QString& primeiraLinha, const QString& titulo, const db::Error& erro)
{
    msg::MsgBox(primeiraLinha + "\r\n\r\nErro: " + QString::number(erro.number()) + "\r\n" + erro.description(),
                msg::OKOnly | msg::Exclamation, titulo);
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
        sets << c + " = ?";
    QStringList onde;
    for (const QString& k : chave) {
        onde << k + " = ?";
        posicaoChave_ << static_cast<int>(colunas.indexOf(k));
    }
    actualizar_ = std::make_unique<db::Statement>(
        ligacao(), "UPDATE " + tabela + " SET " + sets.join(", ") + " WHERE " + onde.join(" AND "));
    inserir_ = std::make_unique<db::Statement>(ligacao(), sqlInsercao(tabela, colunas + soAoAdicionar));
}

Gravacao::~Gravacao() = default;

bool Gravacao::gravar(const QVariantList& valores, const QVariantList& valoresAoAdicionar)
{
    QVariantList comChave = valores;
    for (int p : posicaoChave_)
        comChave << valores[p];
    actualizar_->reset();
    actualizar_->bindAll(comChave);
    if (actualizar_->execute() > 0)
        return false;
    inserir_->reset();
    inserir_->bindAll(valores + valoresAoAdicionar);
    inserir_->execute();
    return true;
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

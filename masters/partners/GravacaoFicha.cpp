#include "masters/partners/GravacaoFicha.h"

#include "core/Numeros.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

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
    return partes.isEmpty() ? QString() : " WHERE " + partes.join(" AND ");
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
    return maximo.isNull() ? 1 : maximo.toInt() + 1;
}

bool ExisteRegisto(const db::Database& DBase, const QString& tabela, const Campos& chave)
{
    QVariantList valores;
    const QString sql = "SELECT 1 FROM " + DBase.qualify(tabela) + condicao(chave, valores) + " LIMIT 1";
    return !DBase.connection().scalar(sql, valores).isNull();
}

Resultado Gravar(db::Recordset& DN, const db::Database& DBase, const QString& tabela, const Campos& chave,
                 const Campos& campos, bool novo)
{
    return Gravar(DN, DBase, tabela, chave, novo, [&campos](db::Recordset& rs) {
        for (const auto& [campo, valor] : campos)
            rs.setValue(campo, valor);
    });
}

Resultado Gravar(db::Recordset& DN, const db::Database& DBase, const QString& tabela, const Campos& chave,
                 bool novo, const std::function<void(db::Recordset&)>& escrever)
{
    db::Transaction transaccao(DBase.connection());
    const bool existe = ExisteRegisto(DBase, tabela, chave);
    if (novo && existe)
        return Resultado::JaExiste;
    if (!novo && !existe)
        return Resultado::NaoExiste;
    try {
        if (novo)
            DN.addNew();
        else
            DN.edit();
        escrever(DN);
        DN.update();
        transaccao.commit();
    } catch (const db::Error& erro) {
        if (DN.editMode() != db::Recordset::EditMode::None)
            DN.cancelUpdate();
        if (erro.number() == db::ErrDuplicateKey)
            return Resultado::JaExiste;
        throw;
    }
    DN.setBookmark(DN.lastModified());
    return Resultado::Gravado;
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
    default:
        return true;
    }
}

}  // namespace GravacaoFicha

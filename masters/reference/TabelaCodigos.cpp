/*
 * Implements the shared code-table helpers as free functions over plain values and the database
 * connection. Codes are read and proposed within the 16-bit range, and saves go through
 * GravacaoFicha with the code as the only key. Deletions move the cursor on, and postal codes are
 * validated and shown as prefix-suffix.
 */
#include "masters/reference/TabelaCodigos.h"

#include "masters/partners/GravacaoFicha.h"

#include "ui/LugarJanela.h"
#include "core/FormatoNumero.h"
#include "core/Numeros.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/msg/MsgBox.h"

#include <QLocale>

#include <cmath>

namespace TabelaCodigos {

std::optional<qint16> LerCodigo(const QString& texto)
{
    const double valor = Numeros::LerNumero(texto);
    // 0 is refused like a fraction; the bounds are those of qint16, so 32767 passes and 32768 does
    // not.
    if (valor == 0 || std::floor(valor) != valor || valor > 32767 || valor < -32768)
        return std::nullopt;
    return static_cast<qint16>(valor);
}

qint16 ProximoCodigo(const db::Database& DBase, const QString& tabela, qint16 piso)
{
    const QString t = DBase.qualify(tabela);
    const QVariant maximo = DBase.connection().scalar("SELECT max(Codigo) FROM " + t);
    // With a highest code of 41 and floor 100 the proposal is 100; with 150 it is 151. An empty
    // table gives the floor, or 1 when the floor is below 1.
    const qint64 seguinte = std::max<qint64>(maximo.isNull() ? 1 : maximo.toLongLong() + 1, piso);
    if (seguinte <= 32767)
        return static_cast<qint16>(seguinte);
    // The candidates are the floor itself and every existing code plus one above the floor; the
    // smallest one that is not taken and not above 32767 is the lowest gap. Codes 1, 2 and 4 with
    // floor 1 give candidates 1, 2, 3 and 5, of which 3 is the first free.
    const QVariant livre = DBase.connection().scalar(
        "SELECT min(c) FROM (SELECT ? AS c UNION ALL SELECT Codigo + 1 FROM " + t
            + " WHERE Codigo + 1 > ?) WHERE c <= 32767 AND c NOT IN (SELECT Codigo FROM " + t + ")",
        {piso, piso});
    // A null minimum means no free code up to 32767, reported as 0.
    return livre.isNull() ? 0 : static_cast<qint16>(livre.toInt());
}

bool CodigoExiste(const db::Database& DBase, const QString& tabela, const QString& chave, const QVariant& valor)
{
    // Any matching row gives 1; no row gives a null scalar, hence false.
    return !DBase.connection()
                .scalar("SELECT 1 FROM " + DBase.qualify(tabela) + " WHERE " + db::Database::quote(chave)
                            + " = ? LIMIT 1",
                        {valor})
                .isNull();
}

Gravacao Gravar(db::Recordset& DN, const db::Database& DBase, const QString& tabela, const QString& chave,
                const QVariant& valor, bool novo, const std::function<void(db::Recordset&)>& campos)
{
    // GravacaoFicha's results map one to one, except that a record changed at another workstation
    // still counts as saved.
    switch (GravacaoFicha::Gravar(DN, DBase, tabela, {{chave, valor}}, novo, campos)) {
    case GravacaoFicha::Resultado::JaExiste:
        return Gravacao::Existe;
    case GravacaoFicha::Resultado::NaoExiste:
        return Gravacao::NaoExiste;
    case GravacaoFicha::Resultado::Gravado:
    case GravacaoFicha::Resultado::AlteradoNoutroPosto:  // a code table's save does not compare
        break;
    }
    return Gravacao::Gravado;
}

void Eliminar(db::Recordset& rs)
{
    try {
        rs.deleteRecord();
    } catch (const db::Error& erro) {
        // Another workstation deleted it first: it is gone all the same.
        if (erro.number() != db::ErrRecordDeleted)
            throw;
    }
    // After the last record is deleted there is nothing to move to.
    if (rs.recordCount() == 0)
        return;
    // Moving on from the last record reaches eof, so the new last record becomes current instead.
    rs.moveNext();
    if (rs.eof())
        rs.moveLast();
}

void MostrarErro(const db::Error& erro)
{
    msg::MsgBox(QString("Ocorreu o erro %1:\r\n%2").arg(erro.number()).arg(erro.description()), msg::Critical,
                "E R R O");
}

ParteCodPostal ValidarCodPostal(double prefixo, double sufixo)
{
    // Prefix 999.5 fails the whole-number test and 10000 the range; 1000 passes.
    if (prefixo < 1000 || prefixo > 9999 || std::floor(prefixo) != prefixo)
        return ParteCodPostal::Prefixo;
    if (sufixo < 0 || sufixo > 999 || std::floor(sufixo) != sufixo)
        return ParteCodPostal::Sufixo;
    return ParteCodPostal::Nenhuma;
}

void RestaurarLugar(QWidget* janela)
{
    try {
        LugarJanela::Restaurar(janela);
    } catch (const db::Error& erro) {
        MostrarErro(erro);
    }
}

void GravarLugar(QWidget* janela)
{
    LugarJanela::Gravar(janela);
}

QString FormatarCodPostal(const QVariant& codigo)
{
    if (codigo.isNull())
        return QString();
    // The number is printed without padding: 1234567 gives "1234-567", while a value of three
    // digits or fewer gets only a leading hyphen, so 45 gives "-45".
    const QString digitos = QString::number(codigo.toLongLong());
    if (digitos.size() <= 3)
        return "-" + digitos;
    return digitos.left(digitos.size() - 3) + "-" + digitos.right(3);
}

QString FormatarDecimal(double valor)
{
    QLocale local;
    // Group separators are left out so the text reads back through LerDecimal: 1234.5 shows as
    // "1234.500" in a locale using a point, "1234,500" in one using a comma.
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local.toString(valor, 'f', 3);
}

double LerDecimal(const QString& texto)
{
    const auto valor = FormatoNumero::LerMostrado(texto);
    // Text that does not read as a locale number falls back to LerNumero.
    return valor ? *valor : Numeros::LerNumero(texto);
}

}  // namespace TabelaCodigos

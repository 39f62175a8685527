/*
 * Re-checks a document's lines against the Animais table and answers the first refusal as a
 * warning message that is not shown here. Each check reads the tag's owner, holding and situation
 * through registo. It then requires the tag to be absent (new calves, initial entries) or present
 * in the declaring holding (declaration exits, carcass records). Lines added to a saved
 * declaration are first checked for numbers already stored in Guias255L.
 */
#include "data/posting/LinhasDocumento.h"

#include "data/lookups/Mod_Data_Codigos.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/lookups/Mod_Data_Situacoes.h"
#include "data/posting/Escrita.h"
#include "platform/db/Statement.h"

#include <QSet>

namespace Mod_Data {

namespace {

const QString crlf = QStringLiteral("\r\n");

struct Registo {
    qint32 proprietario = 0;
    QString exploracao;
    qint16 situacao = 0;
};

// Runs a new statement on each call and reads only the first matching row; an empty optional means
// no record holds the tag, which callers take as the animal not existing.
std::optional<Registo> registo(const QString& auricular)
{
    db::Statement s(posting::ligacao(), "SELECT Proprietario, Exploracao, Situacao FROM Animais WHERE Auricular = ?");
    s.bind(1, auricular);
    if (!s.step())
        return std::nullopt;
    return Registo{s.value(0).toInt(), s.value(1).toString(), qint16(s.value(2).toInt())};
}

msg::Message aviso(const QString& texto, const QString& titulo)
{
    return {texto, titulo, msg::OKOnly | msg::Exclamation};
}

// The animal is in that holding and in a valid situation.
Recusa presente(const QString& auricular, qint32 proprietario, const QString& exploracao)
{
    if (Recusa fora = AvisoForaDaExploracao(auricular, proprietario, exploracao))
        return fora;
    return AvisoAnimalInvalido(auricular);
}

Recusa gravadaEntretanto(const QString& sql, const QVariantList& chave, qint32 linha, const QString& numero,
                         const QString& tipo)
{
    // An invalid value from scalar is taken as no stored row, so the line is still free and
    // nothing refuses.
    if (!posting::ligacao().scalar(sql, chave).isValid())
        return std::nullopt;
    return aviso("A linha <" + QString::number(linha) + ">" + tipo + " da Guia <" + numero + ">" + crlf
                     + "já foi gravada entretanto..." + crlf + crlf + "Volte a abrir a Guia para a ver.",
                 "Linha Já Gravada");
}

}  // namespace

Recusa LinhasGravadasEntretanto255(const DadosGuia255& d)
{
    const QString sql = QStringLiteral("SELECT 1 FROM Guias255L WHERE Numero = ? AND TipoMovimento = ? AND Linha = ?");
    // Births are looked up as TipoMovimento 0 and occurrences as 1; a line with an empty tag is
    // skipped, and the first line already stored refuses the whole save.
    for (const DadosGuia255Nascimento& n : d.Nascimentos) {
        if (n.Auricular.isEmpty())
            continue;
        if (Recusa r = gravadaEntretanto(sql, {d.Numero, 0, n.Linha}, n.Linha, d.Numero, " de nascimentos"))
            return r;
    }
    for (const DadosGuia255Saida& o : d.Saidas) {
        if (o.Auricular.isEmpty())
            continue;
        if (Recusa r = gravadaEntretanto(sql, {d.Numero, 1, o.Linha}, o.Linha, d.Numero, " de ocorrências"))
            return r;
    }
    return std::nullopt;
}

Recusa AvisoAnimalExiste(const QString& auricular)
{
    const std::optional<Registo> r = registo(auricular);
    if (!r)
        return std::nullopt;
    return aviso("Já existe registado um animal com a marca '" + auricular + "'" + crlf + "na Exploração '"
                     + r->exploracao + "' do proprietário nº " + QString::number(r->proprietario) + crlf + "'"
                     + NomeDoProprietario(r->proprietario) + "'" + crlf + crlf
                     + "Situação do Animal: " + DesignacaoSituacao(r->situacao),
                 "Animal Existe");
}

Recusa AvisoForaDaExploracao(const QString& auricular, qint32 proprietario, const QString& exploracao)
{
    const std::optional<Registo> r = registo(auricular);
    if (!r)
        return aviso("Não existe um animal com a marca '" + auricular + "'...", "Animal Não Existe");
    // The owner must match exactly, while the holding is compared ignoring case, e.g. 'abc'
    // matches a stored 'ABC'; the situation is not judged here, and presente checks it afterwards
    // through AvisoAnimalInvalido.
    if (r->proprietario == proprietario && r->exploracao.compare(exploracao, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return aviso("Existe um animal '" + auricular + "' mas está registado" + crlf + "no Proprietário: "
                     + NomeDoProprietario(r->proprietario) + " [" + QString::number(r->proprietario) + "]" + crlf
                     + "na Exploração: " + DesignacaoDaExploracao(r->proprietario, r->exploracao) + " ["
                     + r->exploracao + "]" + crlf + crlf + "Situação do Animal: " + DesignacaoSituacao(r->situacao)
                     + crlf,
                 "Fora de Efectivo");
}

Recusa RecusaLinhas255(const DadosGuia255& d)
{
    QSet<QString> nascidos;
    for (const DadosGuia255Nascimento& n : d.Nascimentos) {
        if (n.Auricular.isEmpty())
            continue;
        // Tags are compared upper-cased, so 'pt1' and 'PT1' count as a repeat; the second
        // occurrence refuses before the animal file is searched for it.
        if (nascidos.contains(n.Auricular.toUpper()))
            return aviso("A marca auricular '" + n.Auricular + "' já foi utilizada nesta guia...",
                         "Auricular Repetido");
        nascidos.insert(n.Auricular.toUpper());
        if (Recusa existe = AvisoAnimalExiste(n.Auricular))
            return existe;
    }
    // Exit lines with an empty tag are skipped; any other exit whose tag is not a calf of this
    // declaration must pass presente for the declaring owner and holding.
    for (const DadosGuia255Saida& s : d.Saidas) {
        // A calf of this declaration is present once its birth is posted.
        if (s.Auricular.isEmpty() || nascidos.contains(s.Auricular.toUpper()))
            continue;
        if (Recusa ausente = presente(s.Auricular, d.Proprietario, d.Exploracao))
            return ausente;
    }
    return std::nullopt;
}

Recusa RecusaLinha376(const DadosGuia376& d)
{
    // A record with no tag is not checked and passes.
    if (d.Auricular.isEmpty())
        return std::nullopt;
    return presente(d.Auricular, d.Proprietario, d.Exploracao);
}

Recusa RecusaLinhaInicial(const DadosGuiaInicial& d)
{
    // An empty tag passes unchecked; otherwise any record of the tag refuses the entry, whatever
    // its holding or situation.
    return d.Auricular.isEmpty() ? std::nullopt : AvisoAnimalExiste(d.Auricular);
}

}  // namespace Mod_Data

/*
 * Reads a saved Mod.253 guide for editing. LerCabecalho turns the Guias253 row into a Cabecalho,
 * looking up origin, destination and transporter details by their numbers. LerLinhas joins each
 * guide line to its animal and code tables and marks lines whose animal has a later exit.
 * TextoGuiaPosterior and DocumentoPosterior split that mark, "documento|tipo", for display or for
 * opening.
 */
#include "documents/editarguia/EdicaoGuia253.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Guias.h"
#include "data/lookups/Mod_Data_Parceiros.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "platform/db/Statement.h"

namespace EdicaoGuia253 {

namespace {

QString numeroTexto(qint32 n)
{
    return QString::number(n);
}

// The origin number is always filled. Which lookups fill name, tax number and mark depends on
// c.sentido, so it must be set first.
void preencherOrigem(Cabecalho& c, qint32 prop, const QString& exp)
{
    c.origemDetNum = numeroTexto(prop);
    // For an entry, exp is ignored and origemExpDesigna stays empty.
    if (c.sentido == 0) {
        // An entry's origin is a supplier: its own mark, no holding name.
        c.origemDetNome = Mod_Data::NomeDoFornecedor(prop);
        c.origemDetCont = Mod_Data::ContribuinteDoFornecedor(prop);
        c.origemExpMarca = Mod_Data::MarcaDoFornecedor(prop);
    } else {
        c.origemDetNome = Mod_Data::NomeDoProprietario(prop);
        c.origemDetCont = Mod_Data::ContribuinteDoProprietario(prop);
        c.origemExpMarca = exp;
        c.origemExpDesigna = Mod_Data::DesignacaoDaExploracao(prop, exp);
    }
}

void preencherDestino(Cabecalho& c, qint32 prop, const QString& exp, const QString& matadouro, const QDate& entrada)
{
    // The destination is a holding for every entry and for an exit with SaiPara 2; only then is
    // dtEntrada filled. SaiPara 1 is a client and SaiPara 0 a slaughterhouse known by its code.
    // Any other value fills nothing.
    const bool exploracao = c.sentido == 0 || c.saiPara == 2;
    if (exploracao) {
        c.destinoDetNum = numeroTexto(prop);
        c.destinoDetNome = Mod_Data::NomeDoProprietario(prop);
        c.destinoDetCont = Mod_Data::ContribuinteDoProprietario(prop);
        c.destinoExpMarca = exp;
        c.destinoExpDesigna = Mod_Data::DesignacaoDaExploracao(prop, exp);
        c.dtEntrada = entrada;
    } else if (c.saiPara == 1) {
        c.destinoDetNum = numeroTexto(prop);
        c.destinoDetNome = Mod_Data::NomeDoCliente(prop);
        c.destinoDetCont = Mod_Data::ContribuinteDoCliente(prop);
        c.destinoExpMarca = exp;
    } else if (c.saiPara == 0) {
        c.matCodigo = matadouro;
        c.matDesigna = Mod_Data::NomeDoMatadouro(matadouro);
        c.matCont = Mod_Data::ContribuinteDoMatadouro(matadouro);
    }
}

}  // namespace

std::optional<Cabecalho> LerCabecalho(const QString& numero)
{
    // The field order fixes the indexes below: v[0] is Sentido, v[5] and v[6] the origin, v[8] to
    // v[11] the destination, v[12] the transporter.
    const auto r = Consulta::procurar(
        QStringLiteral("Guias253"), {QStringLiteral("Numero")}, {numero},
        {"Sentido", "Pais", "SaiPara", "Certificado", "DtCertificado", "OrigemProp", "OrigemExp", "DtSaida",
         "DestinoProp", "DestinoExp", "DestinoMatadouro", "DtEntrada", "TranspNumero"});
    if (!r)
        return std::nullopt;
    const QVariantList& v = *r;
    Cabecalho c;
    c.sentido = Leitura::longPorTexto(v[0]);
    c.pais = Leitura::longPorTexto(v[1]);
    c.saiPara = Leitura::longPorTexto(v[2]);
    c.certificado = Leitura::textoFormatado(v[3]);
    // The certificate date is read only when there is a certificate number; otherwise
    // dtCertificado keeps its default.
    if (!c.certificado.isEmpty())
        c.dtCertificado = Leitura::data(v[4]);
    c.dtSaida = Leitura::data(v[7]);
    // A Sentido other than 0 or 1 leaves origin and destination empty. The transporter is filled
    // in every case.
    if (c.sentido == 0 || c.sentido == 1) {
        preencherOrigem(c, Leitura::longPorTexto(v[5]), Leitura::textoFormatado(v[6]));
        preencherDestino(c, Leitura::longPorTexto(v[8]), Leitura::textoFormatado(v[9]),
                         Leitura::textoFormatado(v[10]), Leitura::data(v[11]));
    }
    const qint32 transp = Leitura::longPorTexto(v[12]);
    c.transpNum = numeroTexto(transp);
    c.transpDesigna = Mod_Data::NomeDoTransportador(transp);
    c.transpCont = Mod_Data::ContribuinteDoTransportador(transp);
    c.transpMatricula = Mod_Data::MatriculaDoTransportador(transp);
    c.transpAprova = Mod_Data::AprovacaoDoTransportador(transp);
    return c;
}

std::vector<Linha> LerLinhas(const QString& numero)
{
    std::vector<Linha> r;
    // The LEFT JOINs keep a guide line even when its animal or a code row is missing; those fields
    // then read as empty.
    Consulta::cadaLinha(
        QStringLiteral("SELECT L.Linha, L.Auricular, A.DtNascimento, A.Sexo, A.NumCasa, Ap.Designacao,"
                       " R.Designacao, A.Passaporte, S.Designacao, A.AuricularMae"
                       " FROM Guias253L L LEFT JOIN Animais A ON L.Auricular = A.Auricular"
                       " LEFT JOIN TbRacas R ON A.Raca = R.Codigo LEFT JOIN TbAptidao Ap ON A.Aptidao = Ap.Codigo"
                       " LEFT JOIN TbSituacoes S ON A.Situacao = S.Codigo WHERE L.Numero = ? ORDER BY L.Linha"),
        {numero}, [&](const db::Statement& s) {
            Linha l;
            l.linha = Leitura::longPorTexto(s.value(0));
            l.auricular = Leitura::textoFormatado(s.value(1));
            l.dtNascimento = Leitura::data(s.value(2));
            // Anything but "F", case ignored, reads as Macho. That includes an empty value from a
            // missing animal.
            l.sexo = Leitura::textoFormatado(s.value(3)).toUpper() == "F" ? QStringLiteral("Fêmea")
                                                                          : QStringLiteral("Macho");
            l.numCasa = Leitura::textoFormatado(s.value(4));
            l.aptidao = Leitura::textoFormatado(s.value(5));
            l.raca = Leitura::textoFormatado(s.value(6));
            l.passaporte = Leitura::textoFormatado(s.value(7));
            l.situacao = Leitura::textoFormatado(s.value(8));
            l.marcaMae = Leitura::textoFormatado(s.value(9));
            r.push_back(l);
            return true;
        });
    // At most 24 lines: one later-movement lookup each.
    for (Linha& l : r) {
        QString documento;
        qint16 tipo = 0;
        // A match is packed as "documento|tipo", for example documento 1234 and tipo 255 give
        // "1234|255". Lines without a later exit keep posterior empty.
        if (Mod_Data::SaidaPosteriorGuia253(numero, l.auricular, documento, tipo))
            l.posterior = documento + "|" + QString::number(tipo);
    }
    return r;
}

QString TextoGuiaPosterior(const QString& valor)
{
    // Splits at the first bar, so "1234|255" becomes "1234 Mod.255". Text with no bar, empty
    // included, comes back unchanged.
    const int barra = valor.indexOf('|');
    if (barra < 0)
        return valor;
    return valor.left(barra) + " Mod." + valor.mid(barra + 1);
}

Documento DocumentoPosterior(const QString& valor)
{
    // No bar gives an empty Documento. Otherwise the part after the bar is trimmed and parsed, so
    // "1234|255" gives "1234" and 255; a non-numeric type parses to 0.
    const int barra = valor.indexOf('|');
    if (barra < 0)
        return {};
    return {valor.left(barra), valor.mid(barra + 1).trimmed().toInt()};
}

}  // namespace EdicaoGuia253

/*
 * Reads single fields of the Animais row whose Auricular equals the given tag, all through one
 * lookup helper. Small typed wrappers turn the found value into text, a 16- or 32-bit integer or a
 * measure, and give empty text or 0 when the lookup returns nothing. Each public getter names a
 * field and picks a wrapper; sex, birth date, insemination and holding convert by hand instead.
 * The mother, father and daily-gain getters each have a second name that gives the same result.
 * Every getter calls the lookup again, so reading several fields of one animal costs one lookup
 * each.
 */
#include "data/lookups/Mod_Data_Animais.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Relogio.h"

#include <optional>

namespace Mod_Data {

namespace {

// Table and key column are fixed here; only the tag and the field name vary. An empty optional is
// what becomes each getter's default.
std::optional<QVariant> campo(const QString& auricular, const QString& nome)
{
    return Consulta::procurarCampo(QStringLiteral("Animais"), {QStringLiteral("Auricular")}, {auricular}, nome);
}

QString texto(const QString& auricular, const QString& nome)
{
    const auto valor = campo(auricular, nome);
    return valor ? Leitura::textoTestado(*valor) : QString();
}

qint16 integer(const QString& auricular, const QString& nome)
{
    const auto valor = campo(auricular, nome);
    return valor ? Leitura::integerPorTexto(*valor) : 0;
}

qint32 longo(const QString& auricular, const QString& nome)
{
    const auto valor = campo(auricular, nome);
    return valor ? Leitura::longPorTexto(*valor) : 0;
}

double medida(const QString& auricular, const QString& nome)
{
    const auto valor = campo(auricular, nome);
    return valor ? Leitura::medida(*valor) : 0;
}

}  // namespace

QString NomeDoAnimal(const QString& auricular)
{
    return texto(auricular, QStringLiteral("Nome"));
}

QString SiglaDoAnimal(const QString& auricular)
{
    return texto(auricular, QStringLiteral("Sigla"));
}

QString NumCasaDoAnimal(const QString& auricular)
{
    return texto(auricular, QStringLiteral("NumCasa"));
}

QString PassaporteDoAnimal(const QString& auricular)
{
    return texto(auricular, QStringLiteral("Passaporte"));
}

QString SexoDoAnimal(const QString& auricular)
{
    const auto valor = campo(auricular, QStringLiteral("Sexo"));
    // A found row goes through SexoDoValor, so an empty sex text becomes "M". Only an empty lookup
    // gives empty text.
    return valor ? SexoDoValor(*valor) : QString();
}

QString SexoDoValor(const QVariant& valor)
{
    // Upper-casing lets callers compare against "M" and "F" without caring how the value was
    // typed.
    const QString sexo = Leitura::textoFormatado(valor).toUpper();
    return sexo.isEmpty() ? QStringLiteral("M") : sexo;
}

QDate DtNascimentoDoAnimal(const QString& auricular)
{
    const auto valor = campo(auricular, QStringLiteral("DtNascimento"));
    return valor ? Leitura::data(*valor) : QDate();
}

qint32 IdadeDoAnimal(const QString& auricular, const QString& intervalo)
{
    const QDate nascimento = DtNascimentoDoAnimal(auricular);
    // A missing birth date gives 0 instead of an age measured from a null date.
    if (!nascimento.isValid())
        return 0;
    const QDate hoje = Relogio::Hoje();
    // Only years and months count, not the day. Born 31 January and today 1 March of the same year
    // gives 12*0 + (3-1) = 2. Born November 2020 and today February 2022 gives 12*2 + (2-11) = 15.
    if (intervalo.toUpper() == u"M")
        return 12 * (hoje.year() - nascimento.year()) + (hoje.month() - nascimento.month());
    // daysTo is negative when the birth date lies after today.
    return static_cast<qint32>(nascimento.daysTo(hoje));
}

qint16 RacaDoAnimal(const QString& auricular)
{
    return integer(auricular, QStringLiteral("Raca"));
}

qint16 AptidaoDoAnimal(const QString& auricular)
{
    return integer(auricular, QStringLiteral("Aptidao"));
}

QString AuricularMaeDoAnimal(const QString& auricular)
{
    return texto(auricular, QStringLiteral("AuricularMae"));
}

QString AuricularDaMae(const QString& auricular)
{
    // The same lookup as AuricularMaeDoAnimal; the consanguinity check calls it by this name.
    return AuricularMaeDoAnimal(auricular);
}

QString AuricularPaiDoAnimal(const QString& auricular)
{
    return texto(auricular, QStringLiteral("AuricularPai"));
}

QString AuricularDoPai(const QString& auricular)
{
    return AuricularPaiDoAnimal(auricular);
}

QString NomeMaeDoAnimal(const QString& auricular)
{
    return texto(auricular, QStringLiteral("NomeMae"));
}

QString NomePaiDoAnimal(const QString& auricular)
{
    return texto(auricular, QStringLiteral("NomePai"));
}

bool InseminacaoDoAnimal(const QString& auricular)
{
    const auto valor = campo(auricular, QStringLiteral("Inseminacao"));
    // No row gives false without converting anything.
    return valor && Leitura::marca(*valor);
}

qint16 TransferenciaDoAnimal(const QString& auricular)
{
    return integer(auricular, QStringLiteral("Transferencia"));
}

QString DadoraDoAnimal(const QString& auricular)
{
    return texto(auricular, QStringLiteral("Dadora"));
}

qint32 ProprietarioDoAnimal(const QString& auricular)
{
    return longo(auricular, QStringLiteral("Proprietario"));
}

QString ExploracaoDoAnimal(const QString& auricular)
{
    const auto valor = campo(auricular, QStringLiteral("Exploracao"));
    // Read with textoGuardado, the same reading the consanguinity check applies to a holding
    // before comparing it.
    return valor ? Leitura::textoGuardado(*valor) : QString();
}

qint32 ParqueDoAnimal(const QString& auricular)
{
    return longo(auricular, QStringLiteral("Parque"));
}

qint16 SituacaoDoAnimal(const QString& auricular)
{
    return integer(auricular, QStringLiteral("Situacao"));
}

double PesoEntradaDoAnimal(const QString& auricular)
{
    // This is the only getter that tests the tag before it queries.
    if (auricular.isEmpty())
        return 0;
    return medida(auricular, QStringLiteral("PesoEntrada"));
}

double GanhoDiarioDoAnimal(const QString& auricular)
{
    return medida(auricular, QStringLiteral("GanhoDiario"));
}

double GanhoDiarioRegistado(const QString& auricular)
{
    // The same value as GanhoDiarioDoAnimal under a second name.
    return GanhoDiarioDoAnimal(auricular);
}

double PrecoCompraDoAnimal(const QString& auricular)
{
    return medida(auricular, QStringLiteral("PrecoCompra"));
}

}  // namespace Mod_Data

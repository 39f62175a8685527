/*
 * Reads the configuration keys with their defaults and turns each text into the dialog's form.
 * Check states are clamped to 0–2, list positions are checked against their item lists, and
 * numbers are reshaped without a decimal part. ChavesConfigura turns the values back into key
 * texts. GravarConfigura opens the chosen location's databases before it switches the work drive
 * and writes those texts. The item lists are built once and shared, so reading and writing use the
 * same positions.
 */
#include "app/maintenance/ConfiguraValores.h"

#include "core/FormatoNumero.h"
#include "core/Numeros.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "core/basFile.h"
#include "app/maintenance/Locations.h"
#include "app/start/Arranque_BasesDados.h"
#include "platform/msg/MsgBox.h"

#include <QLocale>

#include <optional>

#include <cmath>

namespace ConfiguraValores {

namespace {

const QString seccao = QStringLiteral("Configuracao");

QString ler(const char* chave, const char* omissao)
{
    return LerIni(seccao, QString::fromLatin1(chave), QString::fromLatin1(omissao));
}

// The lenient reading rounded to a whole number; nothing when it has none.
std::optional<qint32> inteiro(const QString& texto)
{
    // The result is empty when the lenient reading cannot be rounded into a 32-bit whole number.
    return Numeros::ArredondarLong(Numeros::LerNumero(texto));
}

// A number as the boxes show it: whole numbers without a decimal part.
QString textoNumero(double valor)
{
    // Whole finite values below 10^15 print as integers, so 280.0 gives "280"; the bound keeps the
    // qint64 cast exact.
    if (std::isfinite(valor) && valor == std::trunc(valor) && std::abs(valor) < 1e15)
        return QString::number(qint64(valor));
    // Other values print in the C locale with up to 15 significant digits, so the decimal mark is
    // always a full stop.
    return QLocale::c().toString(valor, 'g', 15);
}

// A stored switch beyond 0, 1 and 2 shows unticked, which is what the
// readers of these keys make of it.
int estadoMarca(const QString& texto)
{
    const qint32 estado = inteiro(texto).value_or(0);
    // For example, "3" or "-1" shows unticked, and unreadable text reads as 0.
    return estado >= 0 && estado <= 2 ? estado : 0;
}

int posicaoLista(const QString& texto, const QStringList& itens)
{
    // Unreadable text, or a position outside the list, gives -1 and selects nothing.
    const qint32 posicao = inteiro(texto).value_or(-1);
    return posicao >= 0 && posicao < itens.size() ? posicao : -1;
}

// The number written with at least two digits selects the first item that
// begins with the same two characters (so 100 selects "10 mm").
int posicaoMargem(const QString& texto)
{
    const double valor = Numeros::ArredondarPar(Numeros::LerNumero(texto));
    // Zero-padded to two characters, so 5 gives "05" and selects "05 mm". A negative value keeps
    // its "-" in front, so its first two characters match no item.
    const QString duasCasas = valor < 0 ? QStringLiteral("-%1").arg(textoNumero(-valor), 2, QLatin1Char('0'))
                                        : QStringLiteral("%1").arg(textoNumero(valor), 2, QLatin1Char('0'));
    for (int i = 0; i < itensMargem().size(); ++i) {
        if (itensMargem()[i].left(2) == duasCasas.left(2))
            return i;
    }
    // Nothing shares the first two characters; for example, 7 becomes "07" and selects nothing.
    return -1;
}

// The whole text read as a number, with the full stop or the user's own
// decimal separator.
std::optional<double> numeroCompleto(const QString& texto)
{
    bool ok = false;
    // The whole text is first read strictly in the C locale; the user's own format is tried only
    // if that fails.
    const double valor = QLocale::c().toDouble(texto.trimmed(), &ok);
    return ok ? std::optional<double>(valor) : FormatoNumero::LerMostrado(texto);
}

int posicaoLocalSangue(const QString& texto)
{
    const std::optional<double> valor = numeroCompleto(texto);
    // Unreadable text, or any value below the last position, selects the first item; for example,
    // 0.7 gives "Parques" rather than rounding up.
    if (!valor || *valor < itensLocalSangue().size() - 1)
        return 0;
    const qint32 posicao = Numeros::ArredondarLong(*valor).value_or(0);
    // A value that rounds past the list also falls back to the first item; for example, 1.6 rounds
    // to 2 and gives "Parques", while 1.4 gives "Explorações".
    return posicao < itensLocalSangue().size() ? posicao : 0;
}

QString marca(int estado)
{
    // The check state is written back as its number, 0, 1 or 2.
    return QString::number(estado);
}

QString margem(int posicao)
{
    // The item's text is read back through LerNumero; no selection writes 0.
    const double valor = posicao >= 0 ? Numeros::LerNumero(itensMargem().value(posicao)) : 0;
    return textoNumero(valor);
}

}  // namespace

const QStringList& itensColDesaparecidos()
{
    // LivrosColDesap stores a position in this list, so the items must keep their order.
    static const QStringList itens = {QStringLiteral("Data de Saída"), QStringLiteral("Data de Morte"),
                                      QStringLiteral("Data de Saída e Data de Morte")};
    return itens;
}

const QStringList& itensMargem()
{
    // posicaoMargem matches on each item's first two characters, so every item starts with two
    // digits.
    static const QStringList itens = {QStringLiteral("00 mm"), QStringLiteral("05 mm"), QStringLiteral("10 mm"),
                                      QStringLiteral("15 mm"), QStringLiteral("20 mm"), QStringLiteral("25 mm")};
    return itens;
}

const QStringList& itensLocalSangue()
{
    // VerSangueL stores a position in this list.
    static const QStringList itens = {QStringLiteral("Parques"), QStringLiteral("Explorações")};
    return itens;
}

QString LocalizacaoMostrada(const QString& drive)
{
    // Here every separator counts for the initial capitals, unlike shownLocation's default.
    return maintenance::shownLocation(basFile::AcrescentarBarra(drive), true);
}

ValoresConfigura LerConfigura()
{
    ValoresConfigura v;
    // The location comes from program state, not from the settings file.
    v.LocDados = LocalizacaoMostrada(Arranque::DriveTrabalhoActual);
    v.cValidarCD = estadoMarca(ler("ValidarCD", "1"));
    v.ColDesaparecidos = posicaoLista(ler("LivrosColDesap", "1"), itensColDesaparecidos());
    v.MargemEsq = posicaoMargem(ler("MargemEsq", "00"));
    v.MargemTop = posicaoMargem(ler("MargemTop", "00"));
    v.cModelo = estadoMarca(ler("Modelo", "0"));
    v.cModeloINGA = estadoMarca(ler("ModeloINGA", "0"));
    v.cLivroPaginas = estadoMarca(ler("TotalPaginas", "1"));
    v.cPartosInvalidos = estadoMarca(ler("PartosInvalidos", "1"));
    // The text is read leniently and reshown without a decimal part, so "280,0" would come back as
    // "280" if LerNumero reads it so.
    v.IntPartos = textoNumero(Numeros::LerNumero(ler("IntervaloPartos", "280")));
    v.cControloProducao = estadoMarca(ler("ControloProducao", "0"));
    v.IdadeParir = textoNumero(Numeros::LerNumero(ler("IdadeParir", "15")));
    v.cManterNumCasa = estadoMarca(ler("ManterNumCasa", "0"));
    v.cVerSangue = estadoMarca(ler("VerSangue", "0"));
    v.NivelSangue = textoNumero(Numeros::LerNumero(ler("VerSangueN", "4")));
    // This key is read strictly, unlike the other numbers.
    v.LocalSangue = posicaoLocalSangue(ler("VerSangueL", "0"));
    v.cPremios = estadoMarca(ler("Premios", "1"));
    return v;
}

QList<std::pair<QString, QString>> ChavesConfigura(const ValoresConfigura& v)
{
    // The values go back in writing order; margins are stored as millimetre numbers, not list
    // positions.
    return {
        {QStringLiteral("ValidarCD"), marca(v.cValidarCD)},
        {QStringLiteral("LivrosColDesap"), QString::number(v.ColDesaparecidos)},
        {QStringLiteral("PartosInvalidos"), marca(v.cPartosInvalidos)},
        {QStringLiteral("IntervaloPartos"), textoNumero(Numeros::LerNumero(v.IntPartos))},
        {QStringLiteral("IdadeParir"), textoNumero(Numeros::LerNumero(v.IdadeParir))},
        {QStringLiteral("MargemEsq"), margem(v.MargemEsq)},
        {QStringLiteral("MargemTop"), margem(v.MargemTop)},
        {QStringLiteral("Modelo"), marca(v.cModelo)},
        {QStringLiteral("ModeloINGA"), marca(v.cModeloINGA)},
        {QStringLiteral("TotalPaginas"), marca(v.cLivroPaginas)},
        {QStringLiteral("ControloProducao"), marca(v.cControloProducao)},
        {QStringLiteral("ManterNumCasa"), marca(v.cManterNumCasa)},
        {QStringLiteral("VerSangue"), marca(v.cVerSangue)},
        {QStringLiteral("VerSangueN"), v.NivelSangue},
        {QStringLiteral("VerSangueL"), QString::number(v.LocalSangue)},
        {QStringLiteral("Premios"), marca(v.cPremios)},
    };
}

bool GravarConfigura(const ValoresConfigura& valores)
{
    // The databases are opened first, so a failure leaves the work drive and every setting
    // untouched.
    if (!Arranque::AbrirBasesDados(valores.LocDados)) {
        msg::MsgBox(QStringLiteral("Não foi possível abrir as bases de dados\r\nem: ")
                        + LocalizacaoMostrada(valores.LocDados),
                    msg::Critical, QStringLiteral("Abertura de Dados"));
        return false;
    }
    // The work drive is switched before the keys are written, so they go into the new location's
    // settings file.
    Arranque::DriveTrabalhoActual = valores.LocDados;
    // This is the per-workstation setting, kept apart from the shared keys.
    GravarSetting(QStringLiteral("ConfiguracaoLocal"), QStringLiteral("DriveTrabalho"), valores.LocDados);
    // Each pair is written separately; a key written earlier stays if a later one fails.
    for (const auto& [chave, valor] : ChavesConfigura(valores))
        GravarIni(seccao, chave, valor);
    return true;
}

bool TemFicheiroDados(const QString& raiz)
{
    // A location counts as data only when the work file exists in its data folder.
    return basFile::ExisteFicheiro(Arranque::PastaDados(raiz) + QStringLiteral("HXR.db"));
}

QString SairIdadeParir(const QString& texto)
{
    const double valor = Numeros::LerNumero(texto);
    // A zero reading falls back to the default of 15.
    return valor != 0 ? textoNumero(valor) : QStringLiteral("15");
}

QString SairIntPartos(const QString& texto)
{
    // The value is only reshaped; zero is kept.
    return textoNumero(Numeros::LerNumero(texto));
}

QString SairNivelSangue(const QString& texto)
{
    const std::optional<double> valor = numeroCompleto(texto);
    // A value that is unreadable, or that gives no 16-bit whole number when rounded, shows the
    // default 4.
    const std::optional<qint16> nivel = valor ? Numeros::ArredondarInteger(*valor) : std::nullopt;
    return nivel ? QString::number(*nivel) : QStringLiteral("4");
}

}  // namespace ConfiguraValores

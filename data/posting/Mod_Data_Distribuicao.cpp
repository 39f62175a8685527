#include "data/posting/Mod_Data_Distribuicao.h"

#include "core/DateText.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Producao.h"
#include "data/posting/Escrita.h"
#include "platform/db/Connection.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <vector>

namespace Mod_Data {

namespace {

enum class Fim { Seguir, Parar };

// The answer to one warning; a question left waiting stops this round.
Fim perguntar(const QString& texto, PerguntasDistribuicao& perguntas)
{
    const std::optional<bool> r = perguntas.responder(texto);
    return r && *r ? Fim::Seguir : Fim::Parar;
}

QString aviso(const QString& primeira, const QDate& dia)
{
    return primeira + "\r\nnão foram efectuados para o dia " + DateText::dashed(dia)
           + " neste\r\nProprietário/Exploração/Parque...\r\n\r\nPretende continuar com a gravação da Guia?";
}

// A cost after the shares of one save, applied in the order of the animals:
// the old value plus each share, rounded each time; a Null old value takes
// the first share as it is. The statements below call it as SomarPartes.
std::optional<double> somarPartes(const std::vector<std::optional<double>>& valores)
{
    if (valores.empty())
        return std::nullopt;
    std::optional<double> valor = valores.front();
    for (size_t i = 1; i < valores.size(); ++i) {
        const double parte = valores[i].value_or(0);
        valor = valor ? ArredondarCentimos(*valor + parte) : parte;
    }
    return valor;
}

// The rows of one pen and day that take the shares: those of every animal
// but the ones leaving in the same document (a share parked on a departing
// animal's rows would leave with it). So the rows, their count and the
// departing animals' values stay as they were while the save spreads, and
// each table of a pen and day is written once, whatever the animals.
class Destino {
public:
    Destino(qint32 proprietario, const QString& exploracao, qint32 parque, const QDate& dia, const QStringList& saem)
        : parque(parque), dia(dia), chave_{proprietario, exploracao, parque, dia}
    {
        for (const QString& a : saem)
            chave_ << a;
        onde_ = " WHERE Proprietario = ? AND Exploracao = ? AND Parque = ? AND %1 = ? AND Auricular NOT IN ("
                + QStringList(saem.size(), QStringLiteral("?")).join(", ") + ")";
    }

    qint64 calculos() { return contar(calculos_, "AnimaisCalculosAutomaticos", "DtCalculo"); }
    qint64 lancamentos() { return contar(lancamentos_, "AnimaisLancamentosDiarios", "DtLancamento"); }

    void juntar(double administrativo, double alimentacao, double extras, bool comCalculos, bool comLancamentos)
    {
        if (comCalculos)
            administrativo_ << administrativo / static_cast<double>(calculos());
        if (comLancamentos) {
            alimentacao_ << alimentacao / static_cast<double>(lancamentos());
            extras_ << extras / static_cast<double>(lancamentos());
        }
    }

    void gravar()
    {
        if (!administrativo_.isEmpty())
            posting::ligacao().execute("UPDATE AnimaisCalculosAutomaticos SET CustoAdmin = "
                                           + somar("CustoAdmin", administrativo_, 1) + onde_.arg("DtCalculo"),
                                       administrativo_ + chave_);
        if (alimentacao_.isEmpty())
            return;
        // The total from the same sums, in the same pass: a second pass would
        // rewrite every row of the pen and day again.
        const QString alimentacao = somar("CustoAlimentacao", alimentacao_, 1);
        const QString extras = somar("CustoExtras", extras_, 1 + alimentacao_.size());
        posting::ligacao().execute("UPDATE AnimaisLancamentosDiarios SET CustoAlimentacao = " + alimentacao
                                       + ", CustoExtras = " + extras + ", PrecoTotal = " + extras + " + "
                                       + alimentacao + onde_.arg("DtLancamento"),
                                   alimentacao_ + extras_ + chave_);
    }

    const qint32 parque;
    const QDate dia;

private:
    qint64 contar(std::optional<qint64>& contagem, const QString& tabela, const QString& campoDia)
    {
        if (!contagem)
            contagem =
                posting::ligacao().scalar("SELECT Count(*) FROM " + tabela + onde_.arg(campoDia), chave_).toLongLong();
        return *contagem;
    }

    // The column's new value, one numbered parameter per share from `primeiro`.
    static QString somar(const QString& coluna, const QVariantList& partes, qsizetype primeiro)
    {
        QString r = "SomarPartes(" + coluna;
        for (qsizetype i = 0; i < partes.size(); ++i)
            r += ", ?" + QString::number(primeiro + i);
        return r + ")";
    }

    QVariantList chave_;
    QString onde_;
    std::optional<qint64> calculos_;
    std::optional<qint64> lancamentos_;
    QVariantList administrativo_;
    QVariantList alimentacao_;
    QVariantList extras_;
};

// The departing animals of one document, their shares gathered by pen and
// day, the warnings asked in the animals' order, then each pen and day
// written in one statement per table.
class Espalhamento {
public:
    Espalhamento(qint32 proprietario, const QString& exploracao, const QStringList& saem)
        : proprietario_(proprietario), exploracao_(exploracao), saem_(saem)
    {
    }

    Fim juntar(const QString& auricular, const QDate& dia, PerguntasDistribuicao& perguntas)
    {
        if (!dia.isValid())
            throw db::Error(db::ErrInvalidArgument, "O dia da distribuição não é uma data válida.");
        Destino& d = destino(ParqueDoAnimal(auricular), dia);
        const PartesDoValor valor = PartesDoValorDoAnimal(auricular, proprietario_, exploracao_);
        const bool comCalculos = d.calculos() > 0;
        if (!comCalculos && perguntar(AvisoSemCalculos(dia), perguntas) == Fim::Parar)
            return Fim::Parar;
        const bool comLancamentos = d.lancamentos() > 0;
        d.juntar(valor.administrativo + valor.precoCompra, valor.alimentacao, valor.extras, comCalculos,
                 comLancamentos);
        return comLancamentos ? Fim::Seguir : perguntar(AvisoSemLancamentos(dia), perguntas);
    }

    void gravar()
    {
        posting::ligacao().defineNumberFunction(QStringLiteral("SomarPartes"), somarPartes);
        for (Destino& d : destinos_)
            d.gravar();
    }

private:
    Destino& destino(qint32 parque, const QDate& dia)
    {
        for (Destino& d : destinos_) {
            if (d.parque == parque && d.dia == dia)
                return d;
        }
        return destinos_.emplace_back(proprietario_, exploracao_, parque, dia, saem_);
    }

    qint32 proprietario_;
    QString exploracao_;
    QStringList saem_;
    std::deque<Destino> destinos_;
};

// Runs the distribution of one or more animals; a database error becomes
// its Falha.
template <typename Trabalho>
bool comFalhaDistribuicao(Trabalho trabalho)
{
    try {
        return trabalho();
    } catch (const db::Error& e) {
        throw posting::Falha{{"Ocorreu o Erro: " + QString::number(e.number()) + "\r\n" + e.description(),
                              "Distribuição do Valor Animal", msg::OKOnly | msg::Exclamation}};
    }
}

// The cents of m as a person reads it (written with that many decimals, 15
// significant digits), rounded on that text rather than on the binary
// fraction: 1.005 is 1.01.
qint64 centimosDoTexto(double m, int casas)
{
    const QString t = QString::number(m, 'f', casas);
    const qsizetype ponto = t.indexOf(u'.');
    qint64 centimos = t.left(ponto).toLongLong() * 100 + t.mid(ponto + 1, 2).toLongLong();
    if (t.at(ponto + 3) >= u'5')
        ++centimos;
    return centimos;
}

// The same without the text, on the exact binary value, wherever writing
// it with those decimals cannot carry into the thousandths (1.005 can, and
// so goes through the text): thousands of calls a save spread over a pen.
std::optional<qint64> centimosDoBinario(double m, int casas)
{
    if (m == 0)
        return 0;
    if (!std::isfinite(m))
        return std::nullopt;
    int expoente = 0;
    const double fraccao = std::frexp(m, &expoente);
    const int deslocamento = 53 - expoente;  // m = mantissa / 2^deslocamento
    if (deslocamento <= 0 || deslocamento > 90)
        return std::nullopt;
    using u128 = unsigned __int128;
    const u128 mantissa = static_cast<u128>(std::ldexp(fraccao, 53));
    const u128 milesimos = mantissa * 1000;
    const u128 unidade = u128(1) << deslocamento;
    const u128 resto = milesimos & (unidade - 1);
    u128 margem = 1;
    for (int i = 3; i < casas; ++i)
        margem *= 10;
    // Within 10^-(casas - 3) below the next thousandth: leave it to the text.
    if ((unidade - resto) * margem <= unidade)
        return std::nullopt;
    const auto inteiros = static_cast<qint64>(milesimos >> deslocamento);
    return inteiros / 10 + (inteiros % 10 >= 5 ? 1 : 0);
}

}  // namespace

double ArredondarCentimos(double valor)
{
    const double m = std::fabs(valor);
    const int inteiros = m >= 1 ? static_cast<int>(std::floor(std::log10(m))) + 1 : 1;
    const int casas = std::max(3, 15 - inteiros);
    const std::optional<qint64> exactos = centimosDoBinario(m, casas);
    const double r = static_cast<double>(exactos ? *exactos : centimosDoTexto(m, casas)) / 100.0;
    return valor < 0 ? -r : r;
}

QString TituloDistribuicao()
{
    return QStringLiteral("Distribuição de Valores");
}

QString AvisoSemCalculos(const QDate& dia)
{
    return aviso("Os cálculos diários Administrativos automáticos ainda", dia);
}

QString AvisoSemLancamentos(const QDate& dia)
{
    return aviso("Os lançamentos diários (Alimentação e/ou Extras) ainda", dia);
}

bool DistribuirValorAnimal255(const DadosGuia255& d, PerguntasDistribuicao& perguntas)
{
    const auto sai = [](const DadosGuia255Saida& s) {
        return !s.Auricular.isEmpty() && (s.Ocorrencia == Morte || s.Ocorrencia == Desaparecimento);
    };
    QStringList saem;
    for (const DadosGuia255Saida& s : d.Saidas) {
        if (sai(s))
            saem << s.Auricular;
    }
    return comFalhaDistribuicao([&] {
        Espalhamento distribuicao(d.Proprietario, d.Exploracao, saem);
        for (const DadosGuia255Saida& s : d.Saidas) {
            if (!sai(s))
                continue;
            const QDate dia = s.DtOcorrencia.isValid() ? s.DtOcorrencia : d.DtEmissao;
            if (distribuicao.juntar(s.Auricular, dia, perguntas) == Fim::Parar)
                return false;
        }
        distribuicao.gravar();
        return true;
    });
}

bool DistribuirValorAnimal376(const DadosGuia376& d, PerguntasDistribuicao& perguntas)
{
    if (d.Auricular.isEmpty())
        return true;
    return comFalhaDistribuicao([&] {
        Espalhamento distribuicao(d.Proprietario, d.Exploracao, {d.Auricular});
        if (distribuicao.juntar(d.Auricular, d.DtMorte, perguntas) == Fim::Parar)
            return false;
        distribuicao.gravar();
        return true;
    });
}

}  // namespace Mod_Data

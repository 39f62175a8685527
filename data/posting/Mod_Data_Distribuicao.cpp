#include "data/posting/Mod_Data_Distribuicao.h"

#include "core/DateText.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Producao.h"
#include "data/posting/Escrita.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <algorithm>
#include <cmath>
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

// The old value plus the share, rounded; the share alone where the old
// value is Null.
QVariant somar(const QVariant& antigo, double parte)
{
    return antigo.isNull() ? parte : ArredondarCentimos(antigo.toDouble() + parte);
}

struct Linha {
    qint64 rowid;
    QVariantList valores;
};

std::vector<Linha> ler(const QString& sql, const QVariantList& parametros, int colunas)
{
    db::Statement st(posting::ligacao(), sql);
    st.bindAll(parametros);
    std::vector<Linha> r;
    while (st.step()) {
        Linha l{st.value(0).toLongLong(), {}};
        for (int i = 1; i <= colunas; ++i)
            l.valores << st.value(i);
        r.push_back(l);
    }
    return r;
}

// Spreads one animal's value. The receiving rows are those of the day and
// pen of every animal but the ones leaving in the same document: a share
// parked on a departing animal's rows would leave with it.
Fim distribuir(const QString& auricular, const QStringList& saem, qint32 proprietario, const QString& exploracao,
               const QDate& dia, PerguntasDistribuicao& perguntas)
{
    if (!dia.isValid())
        throw db::Error(db::ErrInvalidArgument, "O dia da distribuição não é uma data válida.");
    const qint32 parque = ParqueDoAnimal(auricular);
    const double administrativo = CustoAdministrativoDoAnimal(auricular, proprietario, exploracao)
                                  + PrecoCompraDoAnimal(auricular);
    const double extras = CustoExtrasDoAnimal(auricular, proprietario, exploracao);
    const double alimentacao = CustoAlimentacaoDoAnimal(auricular, proprietario, exploracao);
    QVariantList chave = {proprietario, exploracao, parque, dia};
    for (const QString& a : saem)
        chave << a;
    const QString onde = " WHERE Proprietario = ? AND Exploracao = ? AND Parque = ? AND %1 = ? AND Auricular NOT IN ("
                         + QStringList(saem.size(), QStringLiteral("?")).join(", ") + ")";

    const auto calculos = ler("SELECT rowid, CustoAdmin FROM AnimaisCalculosAutomaticos" + onde.arg("DtCalculo"), chave, 1);
    if (calculos.empty()) {
        if (perguntar(AvisoSemCalculos(dia), perguntas) == Fim::Parar)
            return Fim::Parar;
    } else {
        const double parte = administrativo / static_cast<double>(calculos.size());
        posting::Repetida escrever("UPDATE AnimaisCalculosAutomaticos SET CustoAdmin = ? WHERE rowid = ?");
        for (const Linha& l : calculos)
            escrever.executar({somar(l.valores[0], parte), l.rowid});
    }

    const auto lancamentos = ler(
        "SELECT rowid, CustoAlimentacao, CustoExtras FROM AnimaisLancamentosDiarios" + onde.arg("DtLancamento"), chave, 2);
    if (lancamentos.empty())
        return perguntar(AvisoSemLancamentos(dia), perguntas);
    const double parteAlimentacao = alimentacao / static_cast<double>(lancamentos.size());
    const double parteExtras = extras / static_cast<double>(lancamentos.size());
    posting::Repetida escrever(
        "UPDATE AnimaisLancamentosDiarios SET CustoAlimentacao = ?, CustoExtras = ?, PrecoTotal = ? WHERE rowid = ?");
    for (const Linha& l : lancamentos) {
        const QVariant novaAlimentacao = somar(l.valores[0], parteAlimentacao);
        const QVariant novosExtras = somar(l.valores[1], parteExtras);
        escrever.executar({novaAlimentacao, novosExtras, novosExtras.toDouble() + novaAlimentacao.toDouble(), l.rowid});
    }
    return Fim::Seguir;
}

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

}  // namespace

double ArredondarCentimos(double valor)
{
    // The number as a person reads it (15 significant digits), rounded on
    // that text rather than on the binary fraction: 1.005 is 1.01.
    const double m = std::fabs(valor);
    const int inteiros = m >= 1 ? static_cast<int>(std::floor(std::log10(m))) + 1 : 1;
    const QString t = QString::number(m, 'f', std::max(3, 15 - inteiros));
    const qsizetype ponto = t.indexOf(u'.');
    qint64 centimos = t.left(ponto).toLongLong() * 100 + t.mid(ponto + 1, 2).toLongLong();
    if (t.at(ponto + 3) >= u'5')
        ++centimos;
    const double r = static_cast<double>(centimos) / 100.0;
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
        for (const DadosGuia255Saida& s : d.Saidas) {
            if (!sai(s))
                continue;
            const QDate dia = s.DtOcorrencia.isValid() ? s.DtOcorrencia : d.DtEmissao;
            if (distribuir(s.Auricular, saem, d.Proprietario, d.Exploracao, dia, perguntas) == Fim::Parar)
                return false;
        }
        return true;
    });
}

bool DistribuirValorAnimal376(const DadosGuia376& d, PerguntasDistribuicao& perguntas)
{
    if (d.Auricular.isEmpty())
        return true;
    return comFalhaDistribuicao(
        [&] {
            return distribuir(d.Auricular, {d.Auricular}, d.Proprietario, d.Exploracao, d.DtMorte, perguntas)
                   == Fim::Seguir;
        });
}

}  // namespace Mod_Data

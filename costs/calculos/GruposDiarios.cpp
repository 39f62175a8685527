/*
 * Groups the rows of a day-ordered query by owner, holding, pen and ear tag without the engine's
 * GROUP BY. Agrupamento maps each row's exact byte spelling (Grafia) to a group (Acumulado), whose
 * texts are compared after folding. Each group keeps the latest day seen, the spelling of the row
 * that carried that day, and two sums. grupos() sorts the groups by their folded key and returns
 * them; AgruparDiarios runs the statement and passes every row to juntar.
 */
#include "costs/calculos/GruposDiarios.h"

#include "platform/db/Collation.h"
#include "platform/db/Statement.h"

#include <QByteArray>
#include <QHash>

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace {

// The engine's Sum: the values in the order given, Null when none is a number.
struct Soma {
    double total = 0;
    bool alguma = false;

    void somar(const db::Statement& s, int coluna)
    {
        if (s.isNull(coluna))
            return;
        total += s.real(coluna);
        alguma = true;
    }

    QVariant valor() const { return alguma ? QVariant(total) : QVariant(); }
};

// Marks "no spelling" for both anterior_ and Grafia::seguinte.
constexpr std::size_t kNenhuma = static_cast<std::size_t>(-1);

// One way of spelling a key as stored: the texts made once, not per row;
// `seguinte` is the spelling read after it last time.
struct Grafia {
    std::size_t grupo;
    QString exploracao;
    QString auricular;
    std::string chave;
    std::size_t seguinte = kNenhuma;
};

struct Acumulado {
    qint32 proprietario = 0;
    qint32 parque = 0;
    QByteArray exploracaoDobrada;
    QByteArray auricularDobrado;
    std::size_t grafia = 0;  // as spelt on the row of the last day
    std::string dia;
    Soma a;
    Soma b;
};

// Orders by owner, folded holding, pen and then folded ear tag, comparing the folded texts as
// UTF-8 bytes.
bool antes(const Acumulado& x, const Acumulado& y)
{
    return std::tie(x.proprietario, x.exploracaoDobrada, x.parque, x.auricularDobrado)
           < std::tie(y.proprietario, y.exploracaoDobrada, y.parque, y.auricularDobrado);
}

class Agrupamento {
public:
    void juntar(const db::Statement& linha)
    {
        const std::size_t g = grafia(linha);
        Acumulado& acumulado = grupos_[grafias_[g].grupo];
        const QByteArrayView dia = linha.utf8(4);
        // Days compare as text, so the stored day text must sort in date order. On equal days the
        // spelling read first stays, because only a strictly later day replaces it.
        if (acumulado.dia.empty() || std::string_view(acumulado.dia) < std::string_view(dia.data(), std::size_t(dia.size()))) {
            acumulado.dia.assign(dia.data(), std::size_t(dia.size()));
            acumulado.grafia = g;
        }
        acumulado.a.somar(linha, 5);
        acumulado.b.somar(linha, 6);
    }

    std::vector<GrupoDiario> grupos()
    {
        std::sort(grupos_.begin(), grupos_.end(), antes);
        std::vector<GrupoDiario> r;
        r.reserve(grupos_.size());
        for (const Acumulado& a : grupos_) {
            const Grafia& g = grafias_[a.grafia];
            r.push_back({a.proprietario, g.exploracao, a.parque, g.auricular,
                         {QString::fromUtf8(a.dia.data(), qsizetype(a.dia.size())), a.a.valor(), a.b.valor()}});
        }
        return r;
    }

private:
    // The row's spelling, found by its bytes. Each day lists the animals in
    // the order of the day before, so the one that followed the previous
    // row last time is tried first; a new spelling is folded once to find
    // its group.
    std::size_t grafia(const db::Statement& linha)
    {
        lerChave(linha);
        // The guess is the spelling that followed the previous row's spelling last time. It is
        // accepted only if its whole key matches this row's bytes; otherwise the spelling is found
        // in porGrafia_ or created.
        std::size_t g = anterior_ == kNenhuma ? kNenhuma : grafias_[anterior_].seguinte;
        if (g == kNenhuma || grafias_[g].chave != chave_) {
            const auto achada = porGrafia_.find(chave_);
            g = achada != porGrafia_.end() ? achada->second : novaGrafia(linha);
        }
        // Overwrites the old link, so the guess follows the most recent order of rows.
        if (anterior_ != kNenhuma)
            grafias_[anterior_].seguinte = g;
        anterior_ = g;
        return g;
    }

    void lerChave(const db::Statement& linha)
    {
        const qint64 proprietario = linha.integer(0);
        const qint64 parque = linha.integer(2);
        const QByteArrayView exploracao = linha.utf8(1);
        const QByteArrayView auricular = linha.utf8(3);
        // The key is the owner and pen as 8 raw bytes each, then the holding's bytes, a NUL, then
        // the ear tag's bytes. Two rows that differ in any byte get different spellings.
        chave_.assign(reinterpret_cast<const char*>(&proprietario), sizeof proprietario);
        chave_.append(reinterpret_cast<const char*>(&parque), sizeof parque);
        chave_.append(exploracao.data(), std::size_t(exploracao.size()));
        chave_.push_back('\0');
        chave_.append(auricular.data(), std::size_t(auricular.size()));
    }

    std::size_t novaGrafia(const db::Statement& linha)
    {
        const qint64 proprietario = linha.integer(0);
        const qint64 parque = linha.integer(2);
        Grafia nova{0, QString::fromUtf8(linha.utf8(1)), QString::fromUtf8(linha.utf8(3)), chave_};
        Acumulado a;
        a.proprietario = qint32(proprietario);
        a.parque = qint32(parque);
        a.exploracaoDobrada = db::folded(nova.exploracao).toUtf8();
        a.auricularDobrado = db::folded(nova.auricular).toUtf8();
        QByteArray dobrada = a.exploracaoDobrada + '\0' + a.auricularDobrado;
        // Reuses the first 16 bytes of chave_ (the raw owner and pen), so spellings that differ
        // only in what folding removes share one group.
        dobrada.prepend(chave_.data(), 2 * sizeof(qint64));
        const auto grupo = porChave_.find(dobrada);
        if (grupo != porChave_.end()) {
            nova.grupo = grupo.value();
        } else {
            // A new group takes the next index. Its day starts empty, so its first row sets the
            // day and the spelling.
            nova.grupo = grupos_.size();
            porChave_.insert(dobrada, nova.grupo);
            grupos_.push_back(std::move(a));
        }
        grafias_.push_back(std::move(nova));
        porGrafia_.emplace(chave_, grafias_.size() - 1);
        return grafias_.size() - 1;
    }

    std::vector<Acumulado> grupos_;
    std::vector<Grafia> grafias_;
    std::unordered_map<std::string, std::size_t> porGrafia_;
    QHash<QByteArray, std::size_t> porChave_;
    std::string chave_;
    std::size_t anterior_ = kNenhuma;
};

}  // namespace

std::vector<GrupoDiario> AgruparDiarios(db::Connection& ligacao, const QString& sql, const QVariantList& valores)
{
    db::Statement ler(ligacao, sql);
    ler.bindAll(valores);
    Agrupamento agrupamento;
    while (ler.step())
        agrupamento.juntar(ler);
    return agrupamento.grupos();
}

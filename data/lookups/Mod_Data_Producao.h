#pragma once
// What an animal has cost and weighs in a holding, and a holding's present
// animals and daily cost, from the production-control tables. Figures come
// back as computed, unrounded; 0 when there is nothing to count.

#include <QString>

namespace Mod_Data {

// Sums over the animal's stay in that holding; 0 at once for an empty tag.
double CustoAlimentacaoDoAnimal(const QString& auricular, qint32 proprietario, const QString& exploracao);
double CustoExtrasDoAnimal(const QString& auricular, qint32 proprietario, const QString& exploracao);
double CustoAdministrativoDoAnimal(const QString& auricular, qint32 proprietario, const QString& exploracao);
// Purchase price plus the three costs above.
double CustoTotalDoAnimal(const QString& auricular, qint32 proprietario, const QString& exploracao);
// The four parts of that value, read in one query; all 0 for an empty tag.
struct PartesDoValor {
    double precoCompra = 0;
    double alimentacao = 0;
    double administrativo = 0;
    double extras = 0;
};
PartesDoValor PartesDoValorDoAnimal(const QString& auricular, qint32 proprietario, const QString& exploracao);
// The accumulated weight gain in that holding, plus the entry weight while
// the animal is still there.
double PesoEstimadoDoAnimal(const QString& auricular, qint32 proprietario, const QString& exploracao);

// The holding's animals whose situation counts as present, every pen.
qint32 EfectivoDaExploracao(qint32 proprietario, const QString& exploracao);
double CustoDiarioDaExploracao(qint32 proprietario, const QString& exploracao);

}  // namespace Mod_Data

#pragma once
// What the owners and holdings browser reads: the whole tree of owners,
// holdings and pens, and for one node (its scope) the valid animals by sex
// and aptitude, the area and the estimated value. Read-only; every value
// goes in bound.

#include <QString>
#include <QVariant>

#include <array>
#include <vector>

namespace ProprietarioL {

// One row of the tree: level 0 the root "Geral", 1 an owner, 2 a holding
// (its caption is its mark), 3 a pen. The keys are the hidden cells.
struct No {
    int nivel = 0;
    QString designacao;
    qint32 nProp = 0;
    QString sExplora;
    qint32 nParque = 0;
};

struct Arvore {
    std::vector<No> nos;  // in tree order, each node followed by its sub-nodes
    int proprietarios = 0;
    int exploracoes = 0;
    int parques = 0;
};

// The root, then every owner by number with its holdings by mark and each
// holding's pens by number; holdings and pens of no listed owner are left
// out. Three queries, whatever the size of the file.
Arvore LerArvore();

enum class Ambito { Geral, Proprietario, Exploracao, Parque };

// Owner 0: the whole file; a blank mark (after trimming): the owner; pen 0:
// the holding; otherwise the pen.
Ambito AmbitoDe(qint32 nProp, const QString& sExplora, qint32 nParque);

// The valid animals of a scope by sex ("M", "F", any) and aptitude (1 milk,
// 2 beef, 3 dual, 0 any).
class Contagens {
public:
    // Of that aptitude, or all when it is 0.
    qint32 ContarAnimais(int aptidao) const;
    // Of one sex ("M" or "F", either case) and that aptitude (0: all); 0 for
    // any other sex.
    qint32 ContarAnimaisSexo(const QString& sexo, int aptidao) const;

    void somar(const QString& sexo, const QVariant& aptidao, qint32 quantos);

private:
    // [M, F, all][all, 1, 2, 3]
    std::array<std::array<qint32, 4>, 3> v_{};
};

// The twelve figures of a node from one grouped query.
Contagens ContarEfectivos(qint32 nProp, const QString& sExplora, qint32 nParque);

// Hectares: a pen 0, an owner the sum of its holdings, a holding its own,
// the root the sum of all holdings.
double CalcularArea(qint32 nProp, const QString& sExplora, qint32 nParque);

// The accumulated administrative costs (at the animal's current owner and
// holding) and feed and extra costs (in its current pen) of the valid
// animals of the scope.
double ValorEstimado(qint32 nProp, const QString& sExplora, qint32 nParque);

}  // namespace ProprietarioL

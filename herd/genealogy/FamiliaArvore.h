#pragma once
// What the genealogy tree shows around its centre animal, read without
// widgets: the centre, its three generations of ancestors and its
// offspring. An ancestor comes from the animal register, or from the
// ancestors table (TbAscendentes) once its branch went there through an
// embryo donor or an insemination bull; a branch read there stays there.
// The depth is fixed, so a pedigree that loops back on itself only repeats
// animals in the panels. Engine errors pass to the caller.

#include <QList>
#include <QString>

#include <array>

namespace FamiliaArvore {

// The texts of one panel, as the panel draws them.
struct Painel {
    QString Auricular;
    QString Parentesco;
    QString Sexo;
    QString Parametro1;
    QString Parametro2;
    QString Parametro3;
    // 0: read from the animal register; 1: from the ancestors table.
    int TipoAscendente = 0;
    // The great-grandparents' narrow panels.
    bool Vertical = false;

    friend bool operator==(const Painel&, const Painel&) = default;
};

// The fifteen panels of the centre and its ancestors, in the order they
// are read: each one after the panel it is read through.
enum Lugar {
    Animal,
    Mae,
    Pai,
    MaeAvoF,
    MaeAvoM,
    PaiAvoF,
    PaiAvoM,
    MaeAFM,
    PaiAFM,
    MaeAMM,
    PaiAMM,
    MaeAFP,
    PaiAFP,
    MaeAMP,
    PaiAMP,
    NumLugares
};

// The panel a place is read through (the centre's is itself).
Lugar Filho(Lugar lugar);
// The place's control name ("MaeAvoF").
const char* Nome(Lugar lugar);

// The offspring panels shown at most.
inline constexpr int MaximoFilhos = 23;
// From this many offspring on, the short texts and the narrow panels.
inline constexpr int FilhosEstreitos = 6;

struct Familia {
    std::array<Painel, NumLugares> ascendencia;
    QList<Painel> filhos;  // up to MaximoFilhos
};

Familia Ler(const QString& animalBase);

// "[" + house number + "]", or empty without one.
QString TextoNumCasa(const QString& auricular);

}  // namespace FamiliaArvore

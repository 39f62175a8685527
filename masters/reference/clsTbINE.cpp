/*
 * Runs fTbINE modally on the starting place and records, through its Copiou signal, the place the
 * user copied.
 */
#include "masters/reference/clsTbINE.h"

#include "masters/reference/fTbINE.h"

#include <QPushButton>

bool clsTbINE::Executar(int Distrito, int Concelho, int Freguesia, bool Devolver)
{
    fTbINE fForma(dono_);
    fForma.bCopiar->setVisible(Devolver);
    if (Distrito >= 1) {
        fForma.nDistOri = Distrito;
        if (Concelho >= 1) {
            fForma.nConcOri = Concelho;
            fForma.nFregOri = Freguesia >= 1 ? Freguesia : 0;
        }
    }
    connect(&fForma, &fTbINE::Copiou, this, [this, &fForma](int d, int c, int f) {
        // Everything is cleared first, so a copy with a district below 1 leaves zeros and Executar
        // returns false.
        distrito_ = concelho_ = freguesia_ = 0;
        copiou_ = d >= 1;
        if (copiou_) {
            distrito_ = d;
            concelho_ = c;
            freguesia_ = f;
        }
        fForma.accept();
    });
    fForma.exec();
    return copiou_;
}

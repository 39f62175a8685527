#pragma once
// A code box shows 0 for a stored code its list does not hold (a postal
// code or a parish not yet in the tables). Saving what the box shows would
// zero the record: the stored code is kept unless the box changed since the
// record was shown (by the user, or by a higher territory box).

#include <QtGlobal>

class CodigoGuardado {
public:
    // The record is shown, with this code stored.
    void Mostrado(qint32 guardado)
    {
        guardado_ = guardado;
        mudou_ = false;
    }
    void Mudou() { mudou_ = true; }
    // The code to write, the box reading `actual` now.
    qint32 AGravar(qint32 actual) const { return mudou_ ? actual : guardado_; }

private:
    qint32 guardado_ = 0;
    bool mudou_ = false;
};

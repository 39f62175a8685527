#pragma once
// Codes up to a limit that the windows may neither add, change nor delete
// (situations up to 10, occurrence types up to 99): the refusals and their
// warnings.

#include <QString>

namespace db {
class Recordset;
}

class CodigosReservados {
public:
    explicit CodigosReservados(int limite) : limite_(limite) {}

    // False, after the warning, when the current record's code is reserved.
    bool PodeAlterar(const db::Recordset& rs) const;
    bool PodeEliminar(const db::Recordset& rs) const;
    // False, after the warning, for a reserved code (negative ones too).
    bool PodeAdicionar(int codigo) const;

private:
    bool Recusar(int codigo, const QString& accao, const QString& titulo) const;

    int limite_;
};

#pragma once
// Adds to `TbCPO` the postal codes of a file the user has: comma- or
// semicolon-separated text in UTF-8 or Windows-1252, with a header that
// names the code column ("1234-567" or seven digits) or the two columns of
// prefix and suffix, and the designation column. Each line passes the
// postal-code dialog's rules; new codes are added, codes already there are
// left as they are; all in one transaction, taken once every line has been
// read.

#include "platform/db/Database.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>

namespace ImportarCodigosPostais {

struct Resumo {
    int adicionados = 0;
    int existentes = 0;
    int recusados = 0;
    int primeiraRecusada = 0;  // line of the file, from 1 (the header is line 1)
    QString motivo;            // why it was refused
    bool cancelado = false;    // nothing was added then
};

// A file that cannot be imported at all; its text says why, in Portuguese.
class FicheiroInvalido : public std::runtime_error {
public:
    explicit FicheiroInvalido(const QString& motivo)
        : std::runtime_error(motivo.toStdString()), motivo_(motivo)
    {
    }
    const QString& motivo() const { return motivo_; }

private:
    QString motivo_;
};

// Called now and then with the lines read and the total, never while the
// write lock is held; false cancels.
using Progresso = std::function<bool(int feitas, int total)>;

// Throws FicheiroInvalido, or db::Error with nothing added.
Resumo Importar(const db::Database& DBase, const QByteArray& conteudo, const Progresso& progresso = {});

// The summary the window shows.
QString TextoResumo(const Resumo& resumo);

}  // namespace ImportarCodigosPostais

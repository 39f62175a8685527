/*
 * Runs the user editor fTbUsers1 modally for a new or a stored user, and deletes a user through
 * GravacaoUtilizador::Eliminar, showing its failures. Mostrar connects the editor's Terminou
 * signal to record the cancel flag and the name, then hides and ends the dialog. Only after that
 * does exec return.
 */
#include "users/accounts/clsUtilizador.h"

#include "core/ProgramState.h"
#include "users/MensagensUtilizadores.h"
#include "users/accounts/GravacaoUtilizador.h"
#include "users/accounts/fTbUsers1.h"

namespace {

const QString tituloEliminar = QStringLiteral("Eliminar Registo");

}  // namespace

// The editor is local to Novo or Editar, so this connection goes away with it. The answer comes
// from cancelado_, not from exec's return value.
bool clsUtilizador::Mostrar(fTbUsers1& forma)
{
    // The close box also reports a cancel, so the editor always answers.
    QObject::connect(&forma, &fTbUsers1::Terminou, &forma, [this, &forma](const QString& sNome, bool Cancelado) {
        cancelado_ = Cancelado;
        // A cancel clears the name, so Novo hands back an empty string.
        nome_ = Cancelado ? QString() : sNome;
        forma.hide();
        forma.done(Cancelado ? 0 : 1);
    });
    forma.exec();
    return !cancelado_;
}

bool clsUtilizador::Novo(QString& sNome)
{
    fTbUsers1 forma(dono_);
    forma.ModoNovo = true;
    const bool confirmado = Mostrar(forma);
    sNome = confirmado ? nome_ : QString();
    return confirmado;
}

bool clsUtilizador::Editar(const QString& sNome)
{
    fTbUsers1 forma(dono_);
    forma.ModoNovo = false;
    forma.NomeUser = sNome;
    return Mostrar(forma);
}

bool clsUtilizador::Eliminar(const QString& sNome)
{
    try {
        switch (GravacaoUtilizador::Eliminar(Arranque::DBUsers(), sNome)) {
        case GravacaoUtilizador::Resultado::Feito:
            return true;
        case GravacaoUtilizador::Resultado::SemGestor:
            MensagensUtilizadores::SemGestor(tituloEliminar);
            return false;
        // Apart from Feito and SemGestor, Eliminar can only give NaoExiste. That result returns
        // false here with no message.
        default:
            return false;
        }
    } catch (const std::exception& e) {
        MensagensUtilizadores::Erro(e, tituloEliminar);
        return false;
    }
}

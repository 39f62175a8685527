#pragma once
// The one way to print an official guide form: the caller sets the model
// (253 or 255) and the number and calls Executar, which opens that model's
// print window modally and answers whether the last word of the window
// (its Terminado) was a finished print.
//
// A guide about to be saved is printed with its save: the window is then
// opened with the guide not written yet (GuiaPorGravar) and its "Imprimir"
// only confirms the stored set-up; the save draws the form under its own
// lock and prints it after its commit.

#include "ui/Abridores.h"

#include <QString>

namespace Mod_Data {
struct DadosGuia253;
}

// The Mod.255-B print window, registered by its own folder: the
// declaration's number in, the print's outcome out.
inline const ui::Abridor<bool(const QString& numero)> AbrirImpGuia255b{QStringLiteral("fImpGuia255b"),
                                                                      QStringLiteral("Imprimir Guia")};

class clsImprimirGuia {
public:
    qint32 TipoGuia() const { return tipo_; }
    void setTipoGuia(qint32 tipo) { tipo_ = tipo; }
    QString Numero() const { return numero_; }
    void setNumero(const QString& numero) { numero_ = numero; }

    // The guide the window shows when it is not saved yet; nullptr when it is.
    const Mod_Data::DadosGuia253* GuiaPorGravar() const { return porGravar_; }
    void setGuiaPorGravar(const Mod_Data::DadosGuia253* guia) { porGravar_ = guia; }

    bool Executar();

    // The print window's event.
    void Terminado(bool sucesso) { falhou_ = !sucesso; }

private:
    qint32 tipo_ = 0;
    QString numero_;
    const Mod_Data::DadosGuia253* porGravar_ = nullptr;
    bool falhou_ = false;
};

/*
 * Dispatches a saved document to its model's annulment or editor by TipoGuia. NumeroGuia and
 * TipoGuia must both be set before any call.
 */
#include "documents/editarguia/clsEditarGuia.h"

#include "data/lookups/Mod_Data_Guias.h"
#include "documents/editarguia/AnularGuia253.h"
#include "documents/editarguia/AnularGuia255.h"
#include "documents/editarguia/AnularGuia376.h"
#include "documents/editarguia/JanelasEdicao.h"
#include "documents/editarguia/fEditaGuia253.h"

// Only models 253 and 255 annul single lines; the movement type reaches only the 255 annulment.
// Model 376 and any other model answer false.
bool clsEditarGuia::EliminarLinha(qint32 linha, qint32 tipoMovimento)
{
    if (linha == 0)
        return false;
    switch (TipoGuia) {
    case 253:
        return EditarGuia::AnularLinhaGuia253(NumeroGuia, linha);
    case 255:
        return EditarGuia::AnularLinhaGuia255(NumeroGuia, linha, tipoMovimento);
    default:
        return false;
    }
}

bool clsEditarGuia::Eliminar()
{
    switch (TipoGuia) {
    case 253:
        return EditarGuia::AnularGuia253(NumeroGuia);
    case 255:
        return EditarGuia::AnularGuia255(NumeroGuia);
    case 376:
        return EditarGuia::AnularGuia376(NumeroGuia);
    default:
        return false;
    }
}

void clsEditarGuia::Editar(QWidget* dono)
{
    switch (TipoGuia) {
    case 253: {
        // A window of its own each time: one editor may open another.
        fEditaGuia253 janela(dono);
        janela.cClasse = this;
        janela.exec();
        break;
    }
    // The stored declaration decides which opener to use: Mod_Data::Guia255TipoB picks the 255-B
    // editor, otherwise the plain 255 one opens.
    case 255:
        (Mod_Data::Guia255TipoB(NumeroGuia) ? JanelasEdicao::EditaGuia255b : JanelasEdicao::EditaGuia255)(*this, dono);
        break;
    case 376:
        JanelasEdicao::EditaGuia376B(*this, dono);
        break;
    default:
        break;
    }
}

#pragma once
// The one way into a saved document of any model: set the model (253
// Mod.253 guide, 255 Mod.255 or Mod.255-B declaration, 376 Mod.376-B
// record) and the number, then open its editor, annul it, or annul one of
// its lines. Any other model opens nothing and annuls nothing, silently.
// The caller asks its own confirmation first.

#include <QString>

class QWidget;

class clsEditarGuia {
public:
    // The line and, for a declaration, its movement type (0 birth, 1
    // occurrence). Line 0 answers false at once.
    bool EliminarLinha(qint32 linha, qint32 tipoMovimento);
    // True when the annulment committed.
    bool Eliminar();
    qint32 TipoGuia = 0;
    // A new modal editor of the document; returns when it closes.
    void Editar(QWidget* dono = nullptr);
    QString NumeroGuia;
};

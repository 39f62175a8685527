#pragma once
// An official form's job carried across its save: the set-up and, for a
// PDF set-up, the file's name taken before the write lock; the drawing
// kept under it; delivered once the save has committed, and told with the
// lock free.

#include "documents/guideprint/DefinicoesFormulario.h"
#include "documents/guideprint/TrabalhoFormulario.h"

#include <QString>

class TrabalhoGuardado {
public:
    // Forgets any earlier job.
    void Limpar();
    // The set-up of the form's section; a PDF set-up asks the file's name
    // now. False when it was given up.
    bool Preparar(const QString& seccao, const QString& titulo);
    const DefinicoesFormulario::Definicoes& Definicoes() const { return definicoes_; }

    // Keeps what was drawn; true when there is something to deliver.
    bool Guardar(TrabalhoFormulario::Resultado desenho);
    // True once a printer or the file has it.
    bool Entregar();
    // The error or the preview, if any; the job is forgotten.
    void Concluir();

private:
    DefinicoesFormulario::Definicoes definicoes_;
    QString pdf_;
    TrabalhoFormulario::Resultado resultado_;
};

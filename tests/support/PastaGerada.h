#pragma once
// A data folder from the generator, copied for one test from one made once
// per test program and preset, opened in the program's workspace as the
// start leaves it, with "Administrador" logged in and today fixed at the
// generator's reference date.

#include "tests/support/Gerador.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

class PastaGerada {
public:
    explicit PastaGerada(gerador::Predefinicao predefinicao = gerador::Predefinicao::Vazia, quint64 semente = 1);
    ~PastaGerada();
    PastaGerada(const PastaGerada&) = delete;
    PastaGerada& operator=(const PastaGerada&) = delete;

    QString local() const { return dir_.path(); }
    QString ficheiro(const QString& nome) const;
    const gerador::Resumo& resumo() const { return resumo_; }

    void exec(const QString& sql, const QVariantList& valores = {});
    QVariant valor(const QString& sql, const QVariantList& valores = {});
    // Each row as its values joined by "|", Null as "<null>".
    QStringList linhas(const QString& sql, const QVariantList& valores = {});

    // [Configuracao] ControloProducao of the shared settings file.
    void controloProducao(bool ligado);

private:
    QTemporaryDir dir_;
    gerador::Resumo resumo_;
};

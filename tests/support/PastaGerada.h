#pragma once
// A data folder from the generator, copied for one test from one made once
// per test program and preset, opened in the program's workspace as the
// start leaves it, with "Administrador" logged in and today fixed at the
// generator's reference date.

#include "data/posting/Escrita.h"
#include "platform/db/Transaction.h"
#include "tests/support/Gerador.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

class PastaGerada {
public:
    explicit PastaGerada(gerador::Predefinicao predefinicao = gerador::Predefinicao::Vazia, quint64 semente = 1);
    // Made as asked (a lighter office folder, say); "today" is still the
    // generator's reference date.
    explicit PastaGerada(const gerador::Pedido& pedido);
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

    // Runs a posting as a window does, inside a transaction of its own,
    // committed whatever it answers; a failure is rolled back, then shown,
    // and answers false.
    template <typename Postagem>
    bool dentro(Postagem postagem)
    {
        try {
            db::Transaction t(ligacao());
            const bool r = postagem();
            t.commit();
            return r;
        } catch (const posting::Falha& falha) {
            falha.mostrar();
            return false;
        }
    }

    // [Configuracao] ControloProducao of the shared settings file.
    void controloProducao(bool ligado);

private:
    static db::Connection& ligacao();

    QTemporaryDir dir_;
    gerador::Resumo resumo_;
};

// The folders a query rewritten for speed is compared on, old against new:
// the small preset as it is, and the office one (100,000 animals) without
// the extras and with two days of daily rows, which keeps it quick to make.
gerador::Pedido pedidoDeComparacao(gerador::Predefinicao predefinicao);

#pragma once
// Copies birth date, sex, breed and dam from the animal cards into every
// book line of those animals (the animals of one book, or all), where they
// differ; history lines are never touched. Each animal's writes and their
// change-log rows go in one write transaction, each field undone on its own
// when it or its log row fails; the changes are reported after the commit.

#include <QString>

#include <functional>
#include <vector>

namespace SincronizacaoLivros {

struct Opcoes {
    bool DtNascimento = true;
    bool Sexo = true;
    bool Raca = true;
    bool AuricularMae = true;
    bool Registar = true;     // a LivrosAlt row per field written
    bool Eliminadas = false;  // deleted lines too
    bool Todos = false;       // every animal, not only those of the book
    qint32 Proprietario = 0;
    QString Exploracao;
    QString Utilizador;
};

// One field written into one line: the value as the book grid shows it.
struct Mudanca {
    qint32 Proprietario = 0;
    QString Exploracao;
    qint32 Linha = 0;
    QString Campo;
    QString Valor;
    QString Auricular;
};

struct Resultado {
    int escritas = 0;
    // The first failure ("Ocorreu o Erro: " ...), empty when none; the
    // fields that failed were passed over.
    QString erro;
};

// The remark of every log row the run writes.
inline QString observacao()
{
    return QStringLiteral("Sincronização: Valor da ficha do animal foi alterado.");
}

// progresso gets each animal's ear tag and the run's percentage before the
// animal is done; alterada each written field once its animal committed.
Resultado Sincronizar(const Opcoes& opcoes, const std::function<void(const QString&, int)>& progresso,
                      const std::function<void(const Mudanca&)>& alterada);

}  // namespace SincronizacaoLivros

/*
 * The untyped table behind ui::Abridor: one process-wide hash from each name to a std::any holding
 * that opener's std::function. RegistoAbridores::registar fills it, and its destructor takes its
 * names out again.
 */
#include "ui/Abridores.h"

#include "platform/msg/MsgBox.h"

#include <QHash>

#include <stdexcept>

namespace ui {

namespace abridores {

namespace {

QHash<QString, std::any>& tabela()
{
    // A function-local static, built on first use, so registering at start doesn't depend on the
    // order of static initialisation.
    static QHash<QString, std::any> abridores;
    return abridores;
}

}  // namespace

void inserir(const QString& nome, std::any abrir)
{
    // A duplicate name throws before anything is inserted, leaving the table unchanged.
    if (tabela().contains(nome))
        throw std::logic_error("Opener registered twice: " + nome.toStdString());
    tabela().insert(nome, std::move(abrir));
}

void retirar(const QString& nome)
{
    tabela().remove(nome);
}

std::any procurar(const QString& nome)
{
    // An unknown name gives an empty std::any, which the caller takes as "not registered".
    return tabela().value(nome);
}

void indisponivel(const QString& legenda)
{
    msg::MsgBox(QStringLiteral("Esta função ainda não está disponível."), msg::Information, legenda);
}

void assinaturaDiferente(const QString& nome)
{
    throw std::logic_error("Opener asked for with another signature than registered: " + nome.toStdString());
}

}  // namespace abridores

RegistoAbridores::~RegistoAbridores()
{
    // Removes only the names this registration inserted; a moved-from registration has an empty
    // list.
    for (const QString& nome : nomes_)
        abridores::retirar(nome);
}

}  // namespace ui

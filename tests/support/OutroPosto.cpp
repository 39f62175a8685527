/*
 * Simulates another workstation using connections of its own on the workspace's files.
 * PodeEscrever probes whether a file's write lock can be taken. EscreverEntretanto holds an open
 * write transaction while the caller's code runs, and releases it from inside this connection's
 * SQLite busy handler, which AoEsperar installs. SalvaAoMostrar repeats the lock check each time a
 * message box is shown.
 */
#include "tests/support/OutroPosto.h"

#include "core/ProgramState.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <utility>

namespace OutroPosto {

bool PodeEscrever(const QString& ficheiro)
{
    try {
        db::Connection outra;
        db::Connection::Options opcoes;
        opcoes.busyTimeoutMs = 200;
        outra.open(ficheiro, opcoes);
        outra.begin();
        outra.rollback();
        return true;
    } catch (const db::Error&) {
        return false;
    }
}

QStringList FicheirosBloqueados()
{
    const db::Connection& ligacao = Arranque::DBase().connection();
    QStringList bloqueados;
    for (const char* esquema : {"main", "users", "globais"}) {
        const QString ficheiro = ligacao.path(QString::fromLatin1(esquema));
        // A schema with no file path is listed as well, followed by an empty name.
        if (ficheiro.isEmpty() || !PodeEscrever(ficheiro))
            bloqueados << QString::fromLatin1(esquema) + " " + ficheiro;
    }
    return bloqueados;
}

void EscreverEntretanto(const std::function<void(db::Connection&)>& trabalho, const std::function<void()>& entretanto)
{
    db::Connection outro;
    db::Connection::Options opcoes;
    opcoes.markInUse = false;
    outro.open(Arranque::DBase().connection().path(), opcoes);
    outro.begin();
    trabalho(outro);
    bool esperou = false;
    {
        // The commit runs on the first busy callback, once this workstation's connection is
        // blocked by outro's lock, so it lands while this side is waiting.
        const AoEsperar commit(Arranque::DBase().connection(), [&outro] { outro.commit(); });
        entretanto();
        esperou = commit.esperou();
    }
    EXPECT_TRUE(esperou) << "this workstation never waited for the other's lock";
    // When no wait happened, the other transaction is still committed here so that its lock is
    // released.
    if (!esperou)
        outro.commit();
}

AoEsperar::AoEsperar(db::Connection& ligacao, std::function<void()> accao)
    : ligacao_(ligacao), accao_(std::move(accao)), esperaAnterior_(ligacao.setBusyTimeout(0))
{
    sqlite3_busy_handler(ligacao_.handle(), &AoEsperar::quandoOcupado, this);
}

AoEsperar::~AoEsperar()
{
    ligacao_.setBusyTimeout(esperaAnterior_);
}

int AoEsperar::quandoOcupado(void* dados, int vezes)
{
    auto* eu = static_cast<AoEsperar*>(dados);
    if (!eu->esperou_) {
        eu->esperou_ = true;
        try {
            eu->accao_();
        } catch (const db::Error& erro) {
            ADD_FAILURE() << "while waiting for the lock: " << erro.description().toStdString();
            // Returning 0 stops the wait, so the blocked statement fails as busy.
            return 0;
        }
    }
    // Then the usual wait, a millisecond at a time.
    sqlite3_sleep(1);
    // vezes counts earlier calls from 0, and each call sleeps about 1 ms. A saved timeout of 5000
    // therefore allows 5000 retries, which keeps roughly the usual wait.
    return vezes < eu->esperaAnterior_;
}

SalvaAoMostrar::SalvaAoMostrar() : anterior_(msg::setHandler(this)) {}

SalvaAoMostrar::~SalvaAoMostrar()
{
    msg::setHandler(anterior_);
}

msg::Answer SalvaAoMostrar::show(const msg::Message& message)
{
    ++vistas_;
    EXPECT_EQ(FicheirosBloqueados(), QStringList()) << "while \"" << message.text.toStdString() << "\" showed";
    // With no wrapped handler, the default answer for the message's style is returned.
    return anterior_ ? anterior_->show(message) : msg::defaultAnswer(message.style);
}

void SalvaAoMostrar::beep()
{
    if (anterior_)
        anterior_->beep();
}

}  // namespace OutroPosto

#include "tests/support/OutroPosto.h"

#include "core/ProgramState.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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
    std::thread posto([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        outro.commit();
    });
    entretanto();
    posto.join();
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
    return anterior_ ? anterior_->show(message) : msg::defaultAnswer(message.style);
}

void SalvaAoMostrar::beep()
{
    if (anterior_)
        anterior_->beep();
}

}  // namespace OutroPosto

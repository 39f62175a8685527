#include "tests/support/OutroPosto.h"

#include "core/ProgramState.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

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

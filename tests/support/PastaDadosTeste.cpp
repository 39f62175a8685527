#include "tests/support/PastaDadosTeste.h"

#include "core/ProgramState.h"
#include "platform/db/Connection.h"

PastaDadosTeste::PastaDadosTeste(Abrir abrir, TestDataFolder::Contents contents) : pasta_(contents)
{
    Arranque::DriveTrabalhoActual = local();
    Arranque::NomeUtilizador = QStringLiteral("Administrador");
    Arranque::PerfilUtilizador = 1;
    Arranque::DadosPersonal = {};
    if (abrir == Todos)
        pasta_.openWorkspace();
}

PastaDadosTeste::~PastaDadosTeste()
{
    Arranque::Dados().close();
    Arranque::NomeUtilizador.clear();
    Arranque::PerfilUtilizador = 0;
    Arranque::DriveTrabalhoActual.clear();
}

void PastaDadosTeste::exec(const QString& sql, const QVariantList& valores)
{
    Arranque::Dados().connection().execute(sql, valores);
}

QVariant PastaDadosTeste::valor(const QString& sql, const QVariantList& valores)
{
    return Arranque::Dados().connection().scalar(sql, valores);
}

void PastaDadosTeste::perfil(qint16 numero, const QString& designacao, int calculos)
{
    exec("INSERT INTO users.Perfis (Numero, Designacao, Calculos) VALUES (?, ?, ?)", {numero, designacao, calculos});
}

void PastaDadosTeste::direito(qint16 perfil, const QString& comando, const QVariant& acede, const QVariant& nivel)
{
    exec("DELETE FROM users.Perfis1 WHERE Perfil = ? AND Comando = ?", {perfil, comando});
    exec("INSERT INTO users.Perfis1 (Perfil, Comando, Acede, Nivel) VALUES (?, ?, ?, ?)",
         {perfil, comando, acede, nivel});
}

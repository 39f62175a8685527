/*
 * Sets the program-wide start state for a TestDataFolder: the work location, the user
 * Administrador with profile 1, and empty personal data. The destructor closes the workspace and
 * clears that state again. The helpers run SQL on the workspace's connection.
 */
#include "tests/support/PastaDadosTeste.h"

#include "core/ProgramState.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

PastaDadosTeste::PastaDadosTeste(Abrir abrir, TestDataFolder::Contents contents) : pasta_(contents)
{
    Arranque::DriveTrabalhoActual = local();
    Arranque::NomeUtilizador = QStringLiteral("Administrador");
    Arranque::PerfilUtilizador = 1;
    Arranque::DadosPersonal = {};
    // With Nenhum nothing is opened, and the test opens what it needs itself.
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

QStringList PastaDadosTeste::linhas(const QString& sql)
{
    QStringList r;
    // Each row becomes one line; a row holding 1 and NULL gives "1|null".
    db::Statement st(Arranque::DBase().connection(), sql);
    while (st.step()) {
        QStringList campos;
        for (int i = 0; i < st.columnCount(); ++i)
            campos << (st.isNull(i) ? QStringLiteral("null") : st.value(i).toString());
        r << campos.join(u'|');
    }
    return r;
}

void PastaDadosTeste::perfil(qint16 numero, const QString& designacao, int calculos)
{
    exec("INSERT INTO users.Perfis (Numero, Designacao, Calculos) VALUES (?, ?, ?)", {numero, designacao, calculos});
}

void PastaDadosTeste::direito(qint16 perfil, const QString& comando, const QVariant& acede, const QVariant& nivel)
{
    // Deleting first makes the call replace an existing right for that profile and command instead
    // of adding a second row.
    exec("DELETE FROM users.Perfis1 WHERE Perfil = ? AND Comando = ?", {perfil, comando});
    exec("INSERT INTO users.Perfis1 (Perfil, Comando, Acede, Nivel) VALUES (?, ?, ?, ?)",
         {perfil, comando, acede, nivel});
}

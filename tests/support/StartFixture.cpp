/*
 * Before each test, resets the settings and the program-wide start state that the start code
 * reads, and points the current work location at the fixture's temporary folder. exec and scalar
 * open a connection of their own on each call, apart from the program's workspace.
 */
#include "tests/support/StartFixture.h"

#include "core/ProgramState.h"
#include "platform/db/Connection.h"

#include <QSettings>

namespace {

QSettings workstationSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HXR"));
}

}  // namespace

void StartFixture::SetUp()
{
    // Clears every key of the user-scope HXR settings, not only the ConfiguracaoLocal group that
    // setting and setSetting use.
    workstationSettings().clear();
    Arranque::Dados().close();
    Arranque::DriveTrabalhoActual = drive();
    Arranque::NomeUtilizador.clear();
    Arranque::UtilizadorAdministrador = false;
    Arranque::PerfilUtilizador = 0;
    Arranque::DadosPersonal = {};
}

void StartFixture::TearDown()
{
    // Closed again after the test, so the workspace holds no file of a temporary location that
    // goes with the fixture.
    Arranque::Dados().close();
}

void StartFixture::exec(const QString& name, const QString& sql, const QVariantList& params) const
{
    db::Connection connection;
    connection.open(file(name));
    connection.execute(sql, params);
}

QVariant StartFixture::scalar(const QString& name, const QString& sql, const QVariantList& params) const
{
    db::Connection connection;
    connection.open(file(name));
    return connection.scalar(sql, params);
}

QString StartFixture::setting(const QString& key)
{
    return workstationSettings().value(QStringLiteral("ConfiguracaoLocal/") + key).toString();
}

void StartFixture::setSetting(const QString& key, const QString& value)
{
    workstationSettings().setValue(QStringLiteral("ConfiguracaoLocal/") + key, value);
}

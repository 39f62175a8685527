/*
 * Reads the company record through clsPersonal and the Personal logo settings into a local
 * RegistoPersonal, and assigns it to DadosPersonal only when every part succeeded. A failed read
 * or an unreadable logo therefore leaves the previous details in place.
 */
#include "app/start/Arranque_Personal.h"

#include "ui/LogotipoPrograma.h"

#include "core/Numeros.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "core/basFile.h"
#include "users/personal/clsPersonal.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

namespace Arranque {

namespace {

// The picture file's bytes; false when it is no picture the program reads.
bool readPicture(const QString& path, QByteArray& picture)
{
    QFile file(basFile::localPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    // The bytes are decoded only to prove they are a picture; the raw file bytes are what is kept.
    if (QImageReader(&buffer).read().isNull())
        return false;
    picture = bytes;
    return true;
}

bool readLogo(RegistoPersonal& dados)
{
    const QString usa = LerIni(QStringLiteral("Personal"), QStringLiteral("UsaLogo"), QStringLiteral("0"));
    dados.UsaLogo = Numeros::LerNumero(usa) == 1;
    if (!dados.UsaLogo)
        return true;
    const QString logotipo = LerIni(QStringLiteral("Personal"), QStringLiteral("Logotipo"), QString());
    // An empty or missing logo path falls back to the program's own logo, but an existing file
    // that is no readable picture fails the whole load.
    if (!logotipo.isEmpty() && basFile::ExisteFicheiro(logotipo))
        return readPicture(logotipo, dados.Logo);
    dados.Logo = ui::LogotipoProgramaPng();
    return true;
}

}  // namespace

bool CarregarDadosPersonal()
{
    clsPersonal personal;
    if (!personal.Ler())
        return false;
    RegistoPersonal dados;
    dados.Sigla = personal.Sigla;
    dados.Numero = personal.Codigo();
    dados.Nome = personal.Designacao;
    dados.Morada = personal.Morada;
    dados.Localidade = personal.Localidade;
    dados.CodPostal = personal.CodPostal;
    if (!readLogo(dados))
        return false;
    DadosPersonal = dados;
    return true;
}

}  // namespace Arranque

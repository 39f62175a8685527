/*
 * Reads and writes the two settings stores. The shared INI file is opened anew for each call
 * through ini::IniFile at the path CaminhoIni builds from the current work drive; the
 * per-workstation store goes through settings::WorkstationSettings. A failed write shows a message
 * box, and GravarSetting also returns false.
 */
#include "core/Settings.h"

#include "core/Partilhados.h"
#include "core/ProgramState.h"
#include "platform/ini/IniFile.h"
#include "platform/msg/MsgBox.h"
#include "platform/settings/WorkstationSettings.h"

#include <QCoreApplication>

namespace {

// What a value read from the settings file can hold at most.
constexpr qsizetype kMaxIniValue = 254;

const QString kLineBreak = QStringLiteral("\r\n");

}  // namespace

QString CaminhoIni()
{
    // This is the same folder as Arranque::PastaDados, with the file named after
    // QCoreApplication::applicationName: an application named HXR on drive "D:\" gives
    // "D:/Lumbrexo/HXR/HXR.ini".
    return basFile::RetirarBarra(Arranque::DriveTrabalhoActual) + QStringLiteral("/Lumbrexo/HXR/")
           + QCoreApplication::applicationName() + QStringLiteral(".ini");
}

QString LerIni(const QString& seccao, const QString& chave, const QString& omissao)
{
    // The result is cut to 254 characters, whether it came from the file or from the default.
    return ini::IniFile(CaminhoIni()).read(seccao, chave, omissao).left(kMaxIniValue);
}

void GravarIni(const QString& seccao, const QString& chave, const QString& valor)
{
    // GravarIni returns nothing, so the message is the only sign of a failed write.
    if (ini::IniFile(CaminhoIni()).write(seccao, chave, valor))
        return;
    msg::MsgBox(QStringLiteral("Impossível escrever dados em") + kLineBreak + chave + kLineBreak + kLineBreak
                    + QStringLiteral("Ficou inalterado..."),
                msg::OKOnly, QStringLiteral("Erro de escrita"));
}

QString LerSetting(const QString& seccao, const QString& chave, const QString& omissao)
{
    // Unlike LerIni, this value is not cut to any length here.
    return settings::WorkstationSettings().read(seccao, chave, omissao);
}

bool GravarSetting(const QString& seccao, const QString& chave, const QString& valor)
{
    if (settings::WorkstationSettings().write(seccao, chave, valor))
        return true;
    // The message names the section, the key and the value that could not be written.
    msg::MsgBox(QStringLiteral("Não foi possível gravar na chave:") + kLineBreak + QStringLiteral("Chave: ") + seccao
                    + u'/' + chave + kLineBreak + QStringLiteral("Valor: ") + valor,
                msg::Exclamation, QStringLiteral("Gravação de Settings"));
    return false;
}

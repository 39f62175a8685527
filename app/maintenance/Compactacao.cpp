/*
 * Runs one compaction step. It closes the file's connection, tests that no one else has the file
 * and compacts it. Callers take the path through CaminhoFicheiro before this step, because that
 * call asks the open connection, which the step then closes.
 */
#include "app/maintenance/Compactacao.h"

#include "core/ProgramState.h"
#include "core/basFile.h"
#include "app/maintenance/Mod_DataGeral_Compactar.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"

namespace Compactacao {

namespace {

QString nomeFicheiro(db::Workspace::File ficheiro)
{
    switch (ficheiro) {
    case db::Workspace::Work:
        return QStringLiteral("HXR.db");
    case db::Workspace::Users:
        return QStringLiteral("Users.db");
    case db::Workspace::Globals:
        return QStringLiteral("Globais.db");
    }
    return QString();
}

void fechar(db::Workspace::File ficheiro)
{
    // The work file's connection is the main one and is closed outright; the other files are
    // detached from it.
    if (ficheiro == db::Workspace::Work)
        Arranque::Dados().close();
    else
        Arranque::Dados().detach(ficheiro);
}

}  // namespace

QString CaminhoFicheiro(db::Workspace::File ficheiro)
{
    // An open file's path comes from its schema on the connection; otherwise the path is the file
    // in the data folder.
    if (Arranque::Dados().isOpen(ficheiro))
        return Arranque::Dados().connection().path(db::Workspace::schemaOf(ficheiro));
    return basFile::localPath(Arranque::PastaDados() + nomeFicheiro(ficheiro));
}

Resultado CompactarFicheiro(db::Workspace::File ficheiro, const QString& caminho)
{
    fechar(ficheiro);
    try {
        // The exclusive-use hold ends when the try block closes, so it is released before the
        // compaction opens the file.
        const db::ExclusiveUse uso(caminho);
        // A failed test joins the path of a lock file that cannot be opened, so both give the same
        // message.
        if (!uso.ok())
            throw db::Error(db::ErrFileInUse, db::describe(db::ErrFileInUse, caminho));
    } catch (const db::Error& erro) {
        // In use, or its lock file cannot be opened: either way not ours.
        msg::MsgBox(QStringLiteral("Ocorreu o Erro: %1\r\n%2\r\n\r\nOperação cancelada!...")
                        .arg(erro.number())
                        .arg(erro.description()),
                    msg::Exclamation, QStringLiteral("Compactação de Dados"));
        // No compaction is tried, and the caller stops the run.
        return Resultado::EmUso;
    }
    // Falhou comes after the message that CompactarBaseDados itself shows.
    return Mod_DataGeral::CompactarBaseDados(caminho) ? Resultado::Compactado : Resultado::Falhou;
}

}  // namespace Compactacao

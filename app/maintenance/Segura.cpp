/*
 * Builds a dated backup archive of the chosen data files for a location. The two public calls
 * differ only in their Destino and hand it to copiar, which checks the location, makes the folder,
 * names the archive by date and passes FicheirosACopiar's list to escrever. escrever points each
 * database file at a copy in a temporary folder beside the archive, has the engine take all those
 * copies together, then writes the archive. While it writes, it reports progress under the
 * data-folder names.
 */
#include "app/maintenance/Segura.h"

#include "core/ProgramState.h"
#include "core/basFile.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"
#include "platform/msg/MsgBox.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

namespace Segura {

namespace {

// The disk and removable-drive runs differ only in this: the folder the archive goes to and the
// title of its failure message.
struct Destino {
    QString pasta;        // where the archive goes
    QString tituloFalha;  // title of the failure message
};

// The file of that name in the folder, its case on disk ignored; empty when
// there is none.
QString ficheiroNaPasta(const QString& pasta, const QString& nome)
{
    // An exact match is tried first. Only when it fails is the folder listed, hidden files
    // included, and the first name equal to it ignoring case is taken, so with both dados.db and
    // DADOS.DB present the exact one wins.
    const QDir dir(pasta);
    if (dir.exists(nome) && QFileInfo(dir.filePath(nome)).isFile())
        return dir.filePath(nome);
    for (const QString& existente : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (existente.compare(nome, Qt::CaseInsensitive) == 0)
            return dir.filePath(existente);
    }
    return QString();
}

// Packs the files, the database files as copies the engine takes of them
// all at one moment; progress and the current file name the files in the
// data folder.
archive::Result escrever(const QString& arquivo, const QList<archive::Entry>& ficheiros,
                         const archive::ProgressFn& progress)
{
    // The copies go in a hidden temporary folder in the archive's own folder, removed when it
    // leaves scope, which is only after writeArchive has returned because the return expression is
    // evaluated first.
    QTemporaryDir copias(QFileInfo(arquivo).absolutePath() + QStringLiteral("/.hxr-copia-XXXXXX"));
    if (!copias.isValid())
        return archive::Result::failure(db::ErrCantOpen, copias.errorString());
    QList<archive::Entry> entradas;
    QHash<QString, QString> originais;
    archive::Progress estado;
    estado.fileCount = int(ficheiros.size());
    // The total counts the sizes of the files in the data folder, since the copies are not taken
    // yet.
    for (const archive::Entry& ficheiro : ficheiros)
        estado.bytesTotal += QFileInfo(ficheiro.file).size();
    QList<std::pair<QString, QString>> bases;
    for (const archive::Entry& ficheiro : ficheiros) {
        estado.currentFile = ficheiro.file;
        // This loop only reports and plans; a false answer from progress cancels before any copy
        // is taken.
        if (progress && !progress(estado))
            return archive::Result::cancel();
        archive::Entry entrada = ficheiro;
        if (maintenance::isDatabaseFile(QFileInfo(ficheiro.file).fileName())) {
            entrada.file = copias.filePath(QFileInfo(ficheiro.file).fileName());
            bases.append({ficheiro.file, entrada.file});
        }
        // Maps the path the writer will report back to its data-folder path; a plain file maps to
        // itself.
        originais.insert(entrada.file, ficheiro.file);
        entradas << entrada;
    }
    try {
        // All database copies are taken in one call after the loop, so they come from one moment;
        // an engine error becomes a failed result carrying its number and text.
        db::copyTogether(bases);
    } catch (const db::Error& erro) {
        return archive::Result::failure(erro.number(), erro.description());
    }
    return archive::writeArchive(arquivo, entradas, [&](const archive::Progress& p) {
        archive::Progress mostrado = p;
        mostrado.currentFile = originais.value(p.currentFile, p.currentFile);
        return !progress || progress(mostrado);
    });
}

bool copiar(const QString& localizacao, const QList<maintenance::Escolha>& lista, const QDate& data,
            const archive::ProgressFn& progress, const Destino& destino)
{
    if (!basFile::ExistePasta(localizacao)) {
        msg::MsgBox(QStringLiteral("A drive seleccionada não está preparada ou não existe..."), msg::Exclamation,
                    QStringLiteral("Drive Inválida"));
        return false;
    }
    if (!basFile::ExistePasta(destino.pasta) && !basFile::CriarPastas(destino.pasta)) {
        msg::MsgBox(QStringLiteral("Não foi possível criar a pasta das cópias de segurança:\r\n") + destino.pasta,
                    msg::Exclamation, QStringLiteral("Cópia de Ficheiros"));
        return false;
    }
    const QString arquivo = basFile::localPath(basFile::RetirarBarra(destino.pasta)) + u'/'
                            + maintenance::NomeArquivoSeguranca(data);
    const archive::Result resultado = escrever(arquivo, FicheirosACopiar(lista), progress);
    if (resultado.failed()) {
        msg::MsgBox(QStringLiteral("Ocorreu um erro de ficheiro ao compactar dados...\r\n\r\nDescrição: ")
                        + resultado.description,
                    msg::Exclamation, destino.tituloFalha);
        return false;
    }
    // A result that is not failed yet not ok returns false with no message.
    return resultado.ok();
}

}  // namespace

QList<archive::Entry> FicheirosACopiar(const QList<maintenance::Escolha>& lista)
{
    const QString pasta = basFile::localPath(Arranque::PastaDados());
    QList<archive::Entry> ficheiros;
    for (const maintenance::Escolha escolha : lista) {
        for (const QString& nome : maintenance::filesOfChoice(escolha)) {
            const QString caminho = ficheiroNaPasta(pasta, nome);
            // A file missing from the data folder is left out without a message.
            if (!caminho.isEmpty())
                ficheiros.append({caminho, maintenance::memberName(nome)});
        }
    }
    return ficheiros;
}

bool CopiarParaDisco(const QString& localizacao, const QList<maintenance::Escolha>& lista, const QDate& data,
                     const archive::ProgressFn& progress)
{
    return copiar(localizacao, lista, data, progress,
                  {maintenance::backupFolder(localizacao), QStringLiteral("Cópia de Segurança para Disco")});
}

bool CopiarParaDisquete(const QString& localizacao, const QList<maintenance::Escolha>& lista, const QDate& data,
                        const archive::ProgressFn& progress)
{
    return copiar(localizacao, lista, data, progress,
                  {localizacao, QStringLiteral("Cópia de Segurança para Disquete")});
}

}  // namespace Segura

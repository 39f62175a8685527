#include "app/maintenance/Repoe.h"

#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "core/basFile.h"
#include "app/maintenance/BackupArchive.h"
#include "app/maintenance/Locations.h"
#include "data/schema/ProgramVersion.h"
#include "app/start/Arranque_BasesDados.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/FileMode.h"
#include "platform/db/RawFile.h"
#include "platform/db/Error.h"
#include "platform/zip/MemberName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <sys/stat.h>

#include <cerrno>

#include <cstdio>
#include <memory>
#include <vector>

namespace Repoe {

namespace {

QString nomeFicheiro(const archive::Extraction& item)
{
    return QFileInfo(item.targetPath).fileName();
}

const QString sufixoExtraido = QStringLiteral(".REP");

QString extraido(const archive::Extraction& item)
{
    return item.targetPath + sufixoExtraido;
}

// The copies taken out of the archive beside their files; removed on
// destruction unless they have taken their files' places.
class CopiasExtraidas {
public:
    explicit CopiasExtraidas(const QList<archive::Extraction>& seleccao)
    {
        for (const archive::Extraction& item : seleccao)
            itens_.append({item.member, extraido(item)});
    }
    ~CopiasExtraidas()
    {
        for (const archive::Extraction& item : itens_)
            QFile::remove(item.targetPath);
    }
    CopiasExtraidas(const CopiasExtraidas&) = delete;
    CopiasExtraidas& operator=(const CopiasExtraidas&) = delete;

    const QList<archive::Extraction>& itens() const { return itens_; }

private:
    QList<archive::Extraction> itens_;
};

// The files a restore replaces, kept beside them under "<name>.ANT" until
// the restore is done; put back on destruction unless discarded.
class CopiasAnteriores {
public:
    explicit CopiasAnteriores(const QList<archive::Extraction>& seleccao)
    {
        for (const archive::Extraction& item : seleccao)
            alvos_.push_back({item.targetPath, QFileInfo::exists(item.targetPath), false});
    }
    ~CopiasAnteriores()
    {
        if (!descartadas_)
            reporTudo();
    }
    CopiasAnteriores(const CopiasAnteriores&) = delete;
    CopiasAnteriores& operator=(const CopiasAnteriores&) = delete;

    // Throws db::Error naming the file that could not be kept.
    void guardar()
    {
        for (Alvo& alvo : alvos_) {
            if (!alvo.existia)
                continue;
            QFile::remove(copia(alvo));
            if (!QFile::copy(alvo.caminho, copia(alvo)))
                throw db::Error(db::ErrCantOpen,
                                QStringLiteral("Não foi possível guardar uma cópia de %1.")
                                    .arg(QDir::toNativeSeparators(alvo.caminho)),
                                0, QString(), "Repoe::Extrair");
            db::keepOwnerAndMode(alvo.caminho, copia(alvo));
            alvo.guardada = true;
        }
    }

    void descartar()
    {
        for (const Alvo& alvo : alvos_)
            QFile::remove(copia(alvo));
        descartadas_ = true;
    }

private:
    struct Alvo {
        QString caminho;
        bool existia;
        bool guardada = false;  // a copy older than this restore is never put back
    };

    static QString copia(const Alvo& alvo) { return alvo.caminho + QStringLiteral(".ANT"); }

    // Each kept copy goes back in one atomic rename; a file that was not
    // there before goes away.
    void reporTudo()
    {
        for (const Alvo& alvo : alvos_) {
            if (!alvo.existia)
                QFile::remove(alvo.caminho);
            else if (alvo.guardada)
                std::rename(QFile::encodeName(copia(alvo)).constData(), QFile::encodeName(alvo.caminho).constData());
        }
    }

    std::vector<Alvo> alvos_;
    bool descartadas_ = false;
};

// Both locks on every database file replaced: the in-use mark, taken first
// so that nobody opens the file while the restore runs, and the engine's
// own lock around the swap, for a connection that did not mark its use.
class Bloqueios {
public:
    // A failure when a file is in use.
    archive::Result marcar(const QList<archive::Extraction>& seleccao)
    {
        for (const archive::Extraction& item : seleccao) {
            if (!maintenance::isDatabaseFile(nomeFicheiro(item)))
                continue;
            usos_.push_back(std::make_unique<db::ExclusiveUse>(item.targetPath));
            if (!usos_.back()->ok())
                return archive::Result::failure(db::ErrFileInUse, db::describe(db::ErrFileInUse, item.targetPath));
        }
        return archive::Result::done();
    }

    // A damaged file, which the restore is there to replace, cannot be
    // locked by the engine; the in-use mark holds it alone.
    void bloquearMotor(const QList<archive::Extraction>& seleccao)
    {
        for (const archive::Extraction& item : seleccao) {
            if (!maintenance::isDatabaseFile(nomeFicheiro(item)) || !QFileInfo::exists(item.targetPath))
                continue;
            auto ficheiro = std::make_unique<db::RawFile>(item.targetPath, db::RawFile::Write, "Repoe::Extrair");
            try {
                ficheiro->holdExclusively(esperaMotorMs);
            } catch (const db::Error& erro) {
                if (erro.number() == db::ErrFileInUse)
                    throw;
                continue;
            }
            motor_.push_back(std::move(ficheiro));
        }
    }

private:
    static constexpr int esperaMotorMs = 2000;
    std::vector<std::unique_ptr<db::ExclusiveUse>> usos_;
    std::vector<std::unique_ptr<db::RawFile>> motor_;
};

archive::Result falha(const db::Error& erro)
{
    return archive::Result::failure(erro.number(), erro.description());
}

QString textoVersao(const schema::Version& v)
{
    return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
}

// The extracted copy of `alvo`: a database by its first bytes, sound
// through and through, and of a version this program can open.
archive::Result verificarCopia(const QString& copia, const QString& alvo)
{
    try {
        db::requireDatabaseHeader(copia, "Repoe::Extrair");
        db::Connection ligacao;
        db::Connection::Options opcoes;
        opcoes.readOnly = true;
        opcoes.markInUse = false;
        ligacao.open(copia, opcoes);
        if (ligacao.scalar(QStringLiteral("PRAGMA integrity_check")).toString() != QLatin1String("ok"))
            return archive::Result::failure(db::ErrNotADatabase, db::describe(db::ErrNotADatabase, alvo));
        const schema::Version versao = Arranque::LerVersao(db::Database(ligacao));
        if (schema::later(versao, schema::programVersion))
            return archive::Result::failure(
                db::ErrCantOpen,
                QStringLiteral("A cópia de %1 foi gravada por uma versão mais recente da aplicação (%2).\r\n"
                               "Esta versão (%3) não a pode abrir.")
                    .arg(QDir::toNativeSeparators(alvo), textoVersao(versao), textoVersao(schema::programVersion)));
        return archive::Result::done();
    } catch (const db::Error& erro) {
        return archive::Result::failure(erro.number(), QString(erro.description()).replace(copia, alvo));
    }
}

// The extracted copies and the kept ones of the files replaced must fit.
archive::Result verificarEspaco(const archive::ZipReader& leitor, const QList<archive::Extraction>& seleccao)
{
    if (seleccao.isEmpty())
        return archive::Result::done();
    qint64 precisos = 0;
    for (const archive::Extraction& item : seleccao)
        precisos += leitor.members().at(item.member).size + QFileInfo(item.targetPath).size();
    const QString pasta = QFileInfo(seleccao.first().targetPath).absolutePath();
    const QStorageInfo disco(pasta);
    if (!disco.isValid() || disco.bytesAvailable() >= precisos)
        return archive::Result::done();
    return archive::Result::failure(
        ENOSPC, QStringLiteral("Não há espaço livre suficiente no disco de %1 para repor os dados.\r\n"
                               "São precisos %2 KB e há %3 KB livres.")
                    .arg(QDir::toNativeSeparators(pasta))
                    .arg((precisos + 1023) / 1024)
                    .arg(disco.bytesAvailable() / 1024));
}

// Each copy takes its file's mode, owner and group (the folder's
// permissions for a file new to it), then its place in one rename.
void trocar(const QList<archive::Extraction>& seleccao)
{
    for (const archive::Extraction& item : seleccao) {
        const QString copia = extraido(item);
        if (QFileInfo::exists(item.targetPath))
            db::keepOwnerAndMode(item.targetPath, copia);
        else
            ::chmod(QFile::encodeName(copia).constData(), db::companionMode(item.targetPath));
        if (std::rename(QFile::encodeName(copia).constData(), QFile::encodeName(item.targetPath).constData()) != 0)
            throw db::Error(
                db::ErrCantOpen,
                QStringLiteral("Não foi possível substituir %1.").arg(QDir::toNativeSeparators(item.targetPath)), 0,
                QString(), "Repoe::Extrair");
    }
}

}  // namespace

QString PastaSegurancas(const QString& localizacao)
{
    const QString local = basFile::AcrescentarBarra(localizacao);
    if (maintenance::isRemovableLocation(local))
        return local;
    if (basFile::ExistePasta(local))
        return maintenance::backupFolder(local);
    return maintenance::backupFolder(Arranque::DriveTrabalhoActual);
}

QStringList ListarArquivos(const QString& pasta)
{
    const QDir dir(basFile::localPath(pasta));
    QStringList arquivos;
    for (const QString& nome : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (maintenance::isArchiveName(nome))
            arquivos << dir.filePath(nome);
    }
    Mod_Geral::OrdenarMatriz(arquivos);
    return arquivos;
}

archive::Result RotulosArquivo(const QString& arquivo, QStringList& rotulos)
{
    archive::ZipReader leitor;
    const archive::Result aberto = leitor.open(arquivo);
    if (!aberto.ok())
        return aberto;
    rotulos.clear();
    for (const archive::Member& membro : leitor.members()) {
        const QString nome = archive::safeFileName(membro.name);
        const QString rotulo = maintenance::labelOf(nome.isEmpty() ? membro.name : nome);
        if (!rotulos.contains(rotulo))
            rotulos << rotulo;
    }
    return archive::Result::done();
}

QList<archive::Extraction> Seleccionar(const archive::ZipReader& leitor, const QStringList& nomes,
                                       const QString& pastaDados)
{
    QList<archive::Extraction> seleccao;
    const QDir pasta(basFile::localPath(pastaDados));
    for (const QString& nome : nomes) {
        const int membro = leitor.indexOfFileName(nome, Qt::CaseInsensitive);
        if (membro >= 0)
            seleccao.append({membro, pasta.filePath(nome)});
    }
    return seleccao;
}

archive::Result Extrair(archive::ZipReader& leitor, const QList<archive::Extraction>& seleccao,
                        const archive::ProgressFn& progress)
{
    try {
        // Held until the end, through the putting back of the kept copies.
        Bloqueios bloqueios;
        if (const archive::Result livre = bloqueios.marcar(seleccao); !livre.ok())
            return livre;
        if (const archive::Result espaco = verificarEspaco(leitor, seleccao); !espaco.ok())
            return espaco;
        const CopiasExtraidas copias(seleccao);
        if (const archive::Result extraidos = leitor.extract(copias.itens(), progress); !extraidos.ok())
            return extraidos;
        for (const archive::Extraction& item : seleccao) {
            if (!maintenance::isDatabaseFile(nomeFicheiro(item)))
                continue;
            if (const archive::Result sao = verificarCopia(extraido(item), item.targetPath); !sao.ok())
                return sao;
        }
        bloqueios.bloquearMotor(seleccao);
        CopiasAnteriores anteriores(seleccao);
        anteriores.guardar();
        trocar(seleccao);
        anteriores.descartar();
    } catch (const db::Error& erro) {
        return falha(erro);
    }
    return archive::Result::done();
}

}  // namespace Repoe

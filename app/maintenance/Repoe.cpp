#include "app/maintenance/Repoe.h"

#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "core/basFile.h"
#include "app/maintenance/BackupArchive.h"
#include "app/maintenance/Locations.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/zip/MemberName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <vector>

namespace Repoe {

namespace {

QString nomeFicheiro(const archive::Extraction& item)
{
    return QFileInfo(item.targetPath).fileName();
}

// The files a restore replaces, kept beside them under "<name>.ANT" until
// the restore is found sound; put back on destruction unless discarded.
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

    archive::Result guardar()
    {
        for (Alvo& alvo : alvos_) {
            if (!alvo.existia)
                continue;
            QFile::remove(copia(alvo));
            if (!QFile::copy(alvo.caminho, copia(alvo)))
                return archive::Result::failure(
                    db::ErrCantOpen, QStringLiteral("Não foi possível guardar uma cópia de %1.")
                                         .arg(QDir::toNativeSeparators(alvo.caminho)));
            alvo.guardada = true;
        }
        return archive::Result::done();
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

archive::Result exigirUsoExclusivo(const QList<archive::Extraction>& seleccao,
                                   std::vector<std::unique_ptr<db::ExclusiveUse>>& usos)
{
    for (const archive::Extraction& item : seleccao) {
        if (!maintenance::isDatabaseFile(nomeFicheiro(item)))
            continue;
        usos.push_back(std::make_unique<db::ExclusiveUse>(item.targetPath));
        if (!usos.back()->ok())
            return archive::Result::failure(db::ErrFileInUse, db::describe(db::ErrFileInUse, item.targetPath));
    }
    return archive::Result::done();
}

archive::Result verificarAbertura(const QString& caminho)
{
    try {
        db::Connection ligacao;
        db::Connection::Options opcoes;
        opcoes.readOnly = true;
        ligacao.open(caminho, opcoes);
        if (ligacao.scalar(QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok"))
            return archive::Result::done();
        return archive::Result::failure(db::ErrNotADatabase, db::describe(db::ErrNotADatabase, caminho));
    } catch (const db::Error& erro) {
        return archive::Result::failure(erro.number(), erro.description());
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
    std::vector<std::unique_ptr<db::ExclusiveUse>> usos;
    if (const archive::Result livre = exigirUsoExclusivo(seleccao, usos); !livre.ok())
        return livre;
    CopiasAnteriores anteriores(seleccao);
    if (const archive::Result guardadas = anteriores.guardar(); !guardadas.ok())
        return guardadas;
    if (const archive::Result extraido = leitor.extract(seleccao, progress); !extraido.ok())
        return extraido;
    usos.clear();
    for (const archive::Extraction& item : seleccao) {
        if (!maintenance::isDatabaseFile(nomeFicheiro(item)))
            continue;
        if (const archive::Result aberto = verificarAbertura(item.targetPath); !aberto.ok())
            return aberto;
    }
    anteriores.descartar();
    return archive::Result::done();
}

}  // namespace Repoe

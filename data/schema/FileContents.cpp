#include "data/schema/FileContents.h"

#include "data/schema/BaseTables.h"
#include "data/schema/MenuCommands.h"
#include "data/schema/Mod_CriarTabelas.h"
#include "data/schema/PasswordHash.h"
#include "data/schema/ProgramVersion.h"
#include "data/schema/reference/ReferenceData.h"

#include <QStringList>
#include <QVariantList>

#include <stdexcept>

namespace schema {

namespace {

// The creators have told the user what failed; the build stops here.
void createTables(const db::Database& db, DataFile file)
{
    for (const db::TableDef& def : baseTablesOf(file)) {
        if (!Mod_CriarTabelas::CriarTabela(db, def))
            throw std::runtime_error("could not create table " + def.name.toStdString());
    }
}

void insert(const db::Database& db, const QString& table, const QStringList& columns,
            const QVariantList& values)
{
    QStringList quoted;
    for (const QString& c : columns)
        quoted.append(db::Database::quote(c));
    const QString marks = QStringList(QList<QString>(columns.size(), "?")).join(", ");
    db.connection().execute(QString("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(db.qualify(table), quoted.join(", "), marks),
                            values);
}

void writeVersion(const db::Database& db)
{
    db::createTable(db, versionTable());
    insert(db, "xVersao", {"Major", "Minor", "Revision"},
           {programVersion.major, programVersion.minor, programVersion.revision});
}

struct Code {
    int codigo;
    const char* designacao;
};

void insertCodes(const db::Database& db, const QString& table, const QList<Code>& codes)
{
    for (const Code& c : codes)
        insert(db, table, {"Codigo", "Designacao", "Obs"}, {c.codigo, c.designacao, ""});
}

// Codes up to 10 are reserved: no window may add, change or delete them. The
// postings write 1 for an animal they create, 2 sold, 3 slaughtered, 4 dead
// and 6 missing; only 1 counts as present.
void insertSituations(const db::Database& db)
{
    const QList<Code> situations = {
        {1, "Activo"}, {2, "Vendido"}, {3, "Abatido"}, {4, "Morto"}, {6, "Desaparecido"}};
    for (const Code& s : situations)
        insert(db, "TbSituacoes", {"Codigo", "Designacao", "Valido"},
               {s.codigo, s.designacao, s.codigo == 1 ? 1 : 0});
}

constexpr int administratorProfile = 1;
constexpr int fullLevel = 2;
constexpr int menuTitleAccess = 2;  // a title of the menu bar, always granted

}  // namespace

void buildWorkTemplate(const db::Database& db)
{
    createTables(db, DataFile::Work);
    insertSituations(db);
    insertCodes(db, "TbAptidao", {{1, "Leite"}, {2, "Carne"}, {3, "Misto"}});
    insertCodes(db, "TbTiposProducao", {{1, "Leite"}, {2, "Carne"}, {3, "Misto"}});
    reference::loadTerritory(db);
    reference::loadBreeds(db);
    writeVersion(db);
}

void buildUsersTemplate(const db::Database& db)
{
    createTables(db, DataFile::Users);
    insert(db, "Perfis", {"Numero", "Designacao", "Calculos"},
           {administratorProfile, "Administrador", 1});
    for (const MenuCommand& c : menuCommands())
        insert(db, "Perfis1", {"Perfil", "Comando", "Acede", "Nivel"},
               {administratorProfile, c.name, c.depth == 1 ? menuTitleAccess : 1, fullLevel});
    insert(db, "Utilizadores", {"Nome", "Senha", "Administrador", "Perfil", "Usado"},
           {"Administrador", password::hash(QString()), 1, administratorProfile, 0});
    writeVersion(db);
}

void buildGlobalsFile(const db::Database& db)
{
    createTables(db, DataFile::Globals);
    for (const QString& c : levelledCommands())
        insert(db, "Manutencoes", {"Comando", "Manutencao"}, {c, 1});
    db::createTable(db, fieldCatalogueTable());
    writeVersion(db);
}

}  // namespace schema

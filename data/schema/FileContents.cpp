/*
 * Fills a freshly created database for each of the three installation files, inside the
 * transaction that its caller opens. Each builder first creates that file's base tables in
 * baseTablesOf order through Mod_CriarTabelas::CriarTabela. It then inserts the fixed rows through
 * one parametrised insert helper and writes the program version last. A table that cannot be
 * created stops the build with std::runtime_error.
 */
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
    // A false from CriarTabela becomes an exception so the caller's build aborts; the remaining
    // tables are not attempted.
    for (const db::TableDef& def : baseTablesOf(file)) {
        if (!Mod_CriarTabelas::CriarTabela(db, def))
            throw std::runtime_error("could not create table " + def.name.toStdString());
    }
}

// Builds one parametrised INSERT per row; values must match columns in count and order, and the
// table name is passed through qualify while each column is quoted.
void insert(const db::Database& db, const QString& table, const QStringList& columns,
            const QVariantList& values)
{
    QStringList quoted;
    for (const QString& c : columns)
        quoted.append(db::Database::quote(c));
    // One placeholder per column: three columns give "?, ?, ?".
    const QString marks = QStringList(QList<QString>(columns.size(), "?")).join(", ");
    db.connection().execute(QString("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(db.qualify(table), quoted.join(", "), marks),
                            values);
}

void writeVersion(const db::Database& db)
{
    // versionTable is not a base table, so it is created directly rather than through CriarTabela,
    // and an error from it propagates without a message box.
    db::createTable(db, versionTable());
    insert(db, "xVersao", {"Major", "Minor", "Revision"},
           {programVersion.major, programVersion.minor, programVersion.revision});
}

// A fixed code row: codigo goes to Codigo and designacao to Designacao.
struct Code {
    int codigo;
    const char* designacao;
};

void insertCodes(const db::Database& db, const QString& table, const QList<Code>& codes)
{
    // Obs is written as an empty string for every row.
    for (const Code& c : codes)
        insert(db, table, {"Codigo", "Designacao", "Obs"}, {c.codigo, c.designacao, ""});
}

// Codes up to 10 are reserved: no window may add, change or delete them. The
// postings write 1 for an animal they create, 2 sold, 3 slaughtered, 4 dead
// and 6 missing; only 1 counts as present.
void insertSituations(const db::Database& db)
{
    // Code 5 is not inserted, and no code above 6 is inserted either.
    const QList<Code> situations = {
        {1, "Activo"}, {2, "Vendido"}, {3, "Abatido"}, {4, "Morto"}, {6, "Desaparecido"}};
    // Valido is 1 only for code 1, so "Vendido" (2) and every other situation get 0.
    for (const Code& s : situations)
        insert(db, "TbSituacoes", {"Codigo", "Designacao", "Valido"},
               {s.codigo, s.designacao, s.codigo == 1 ? 1 : 0});
}

// The same number goes into Perfis.Numero, Perfis1.Perfil and Utilizadores.Perfil, which ties the
// user to the profile and the profile to its rights.
constexpr int administratorProfile = 1;
// Written as Nivel on every rights row; 2 is the level at which a levelled window allows
// everything.
constexpr int fullLevel = 2;
constexpr int menuTitleAccess = 2;  // a title of the menu bar, always granted

}  // namespace

void buildWorkTemplate(const db::Database& db)
{
    createTables(db, DataFile::Work);
    insertSituations(db);
    // Aptitudes and production types share the same three codes and names.
    insertCodes(db, "TbAptidao", {{1, "Leite"}, {2, "Carne"}, {3, "Misto"}});
    insertCodes(db, "TbTiposProducao", {{1, "Leite"}, {2, "Carne"}, {3, "Misto"}});
    // Reference data is loaded after the tables exist and before the version row.
    reference::loadTerritory(db);
    reference::loadBreeds(db);
    writeVersion(db);
}

void buildUsersTemplate(const db::Database& db)
{
    createTables(db, DataFile::Users);
    insert(db, "Perfis", {"Numero", "Designacao", "Calculos"},
           {administratorProfile, "Administrador", 1});
    // One rights row per menu command: "Geral" at depth 1 gets Acede 2, and "Geral_DCF" at depth 2
    // gets Acede 1.
    for (const MenuCommand& c : menuCommands())
        insert(db, "Perfis1", {"Perfil", "Comando", "Acede", "Nivel"},
               {administratorProfile, c.name, c.depth == 1 ? menuTitleAccess : 1, fullLevel});
    insert(db, "Utilizadores", {"Nome", "Senha", "Administrador", "Perfil", "Usado"},
           {"Administrador", password::hash(QString()), 1, administratorProfile, 0});
    writeVersion(db);
}

namespace {

// The fields the parametrised animal listing offers: each a column of its
// result table; Primario 1 for those the main selection brings.
struct CampoLista {
    // Column name in the listing's result table, stored as Campo.
    const char* campo;
    // Label shown to the user, stored as UTF-8 and converted with fromUtf8 on insert.
    const char* descricao;
    // Type name written as text into Tipo.
    const char* tipo;
    int primario;
    // 1 only for Auricular.
    int fixo;
};

const QList<CampoLista>& camposAnimais()
{
    static const QList<CampoLista> c = {
        {"Auricular", "Auricular", "dbText", 1, 1},
        {"NumCasa", "Nº Casa", "dbText", 1, 0},
        {"Nome", "Nome", "dbText", 1, 0},
        {"Sigla", "Sigla", "dbText", 1, 0},
        {"DtNascimento", "Dt.Nascimento", "dbDate", 1, 0},
        {"Sexo", "Sexo", "dbText", 1, 0},
        {"Raca1", "Raça", "dbText", 1, 0},
        {"Cor1", "Cor", "dbText", 1, 0},
        {"Aptidao1", "Aptidão", "dbText", 1, 0},
        {"Chip", "Chip", "dbText", 1, 0},
        {"Passaporte", "Passaporte", "dbText", 1, 0},
        {"AuricularMae", "Auricular da Mãe", "dbText", 1, 0},
        {"NomeMae", "Nome da Mãe", "dbText", 1, 0},
        {"NumCasaMae", "Nº Casa da Mãe", "dbText", 0, 0},
        {"AuricularPai", "Auricular do Pai", "dbText", 1, 0},
        {"NomePai", "Nome do Pai", "dbText", 1, 0},
        {"NumCasaPai", "Nº Casa do Pai", "dbText", 0, 0},
        {"Inseminacao", "Inseminação", "dbInteger", 1, 0},
        {"Proprietario", "Nº Proprietário", "dbLong", 1, 0},
        {"Proprietario1", "Proprietário", "dbText", 1, 0},
        {"Exploracao", "Exploração", "dbText", 1, 0},
        {"Exploracao1", "Designação da Exploração", "dbText", 1, 0},
        {"Parque", "Nº Parque", "dbLong", 1, 0},
        {"Parque1", "Parque", "dbText", 1, 0},
        {"Situacao1", "Situação", "dbText", 1, 0},
        {"DtSituacao", "Dt.Situação", "dbDate", 1, 0},
        {"Valido", "Válido", "dbInteger", 1, 0},
        {"UltimaGuia", "Última Guia", "dbText", 1, 0},
        {"DtUltimaGuia", "Dt.Última Guia", "dbDate", 1, 0},
        {"DtEntrada", "Dt.Entrada", "dbDate", 1, 0},
        {"PesoOrigem", "Peso na Origem", "dbDouble", 1, 0},
        {"PesoEntrada", "Peso de Entrada", "dbDouble", 1, 0},
        {"PesoEstimado", "Peso Estimado", "dbDouble", 0, 0},
        {"PrecoCompra", "Preço de Compra", "dbDouble", 1, 0},
        {"UltParto", "Último Parto", "dbDate", 0, 0},
        {"NumFilhos", "Nº Filhos", "dbInteger", 0, 0},
        {"IdadeDias", "Idade (Dias)", "dbLong", 0, 0},
        {"IdadeMeses", "Idade (Meses)", "dbDouble", 0, 0},
        {"IdadeAnos", "Idade (Anos)", "dbDouble", 0, 0},
    };
    return c;
}

}  // namespace

void buildGlobalsFile(const db::Database& db)
{
    createTables(db, DataFile::Globals);
    // Manutencao 1 marks each command whose window applies access levels.
    for (const QString& c : levelledCommands())
        insert(db, "Manutencoes", {"Comando", "Manutencao"}, {c, 1});
    // CamposListas is not a base table, so it is created directly before its rows go in.
    db::createTable(db, fieldCatalogueTable());
    // Ordem is the position plus one, so the catalogue keeps this list's order: Auricular gets 1
    // and IdadeAnos, the 39th entry, gets 39.
    for (int i = 0; i < camposAnimais().size(); ++i) {
        const CampoLista& c = camposAnimais()[i];
        insert(db, "CamposListas", {"Listagem", "Campo", "Ordem", "descricao", "Tipo", "base", "Primario", "fixo"},
               {"Animais", c.campo, i + 1, QString::fromUtf8(c.descricao), c.tipo, "Animais", c.primario, c.fixo});
    }
    writeVersion(db);
}

}  // namespace schema

/*
 * Owns a per-workstation table in the connection's temp schema for one listing. The constructor
 * drops any table of the same name, then creates it from the given columns. Executar and
 * AdicionarColuna run statements with "{T}" replaced by the schema-qualified name, and the
 * destructor drops the table while swallowing errors. The free functions build the column
 * definitions passed to the constructor, and the static members reach such tables by full name
 * without owning them.
 */
#include "controls/listings/TabelaTemporaria.h"

#include "core/Mod_Geral_Texto.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/TableSql.h"

namespace listagens {

namespace {

const QString esquemaTemporario = QStringLiteral("temp");

db::TableDef definicao(const QString& nome, const QList<db::Field>& colunas)
{
    db::TableDef def;
    def.name = nome;
    def.fields = colunas;
    return def;
}

}  // namespace

// The computer's name is the suffix, so two workstations building the same listing get different
// table names.
QString NomeTabelaTemporaria(const QString& nome)
{
    return QStringLiteral("_TMP_") + nome + u'_' + Mod_Geral::NomeComputador();
}

// Every column allows zero-length values. The size is normalised by db::Field::standardSize from
// the type and the requested size, where 0 is the default.
db::Field Campo(const QString& nome, db::FieldType tipo, int tamanho)
{
    db::Field f;
    f.name = nome;
    f.type = tipo;
    f.size = db::Field::standardSize(tipo, tamanho);
    f.allowZeroLength = true;
    return f;
}

db::Field Texto(const QString& nome, int tamanho)
{
    return Campo(nome, db::FieldType::Text, tamanho);
}

db::Field Inteiro(const QString& nome)
{
    return Campo(nome, db::FieldType::Long);
}

db::Field Real(const QString& nome)
{
    return Campo(nome, db::FieldType::Double);
}

db::Field Data(const QString& nome)
{
    return Campo(nome, db::FieldType::Date);
}

// largar runs before creation, so a table left by an earlier run is replaced rather than causing
// the create to fail.
TabelaTemporaria::TabelaTemporaria(db::Connection& ligacao, const QString& nome, const QList<db::Field>& colunas)
    : ligacao_(ligacao), nome_(NomeTabelaTemporaria(nome))
{
    largar();
    const db::Database temp(ligacao_, esquemaTemporario);
    ligacao_.execute(db::createTableSql(temp, nome_, definicao(nome_, colunas)));
}

TabelaTemporaria::~TabelaTemporaria()
{
    try {
        largar();
    } catch (...) {
        // A statement still open over the table keeps it; the connection's
        // end drops it all the same.
    }
}

QString TabelaTemporaria::Sql() const
{
    return db::Database(ligacao_, esquemaTemporario).qualify(nome_);
}

// Every "{T}" in the text is replaced; for example, "DELETE FROM {T} WHERE Lote = ?" runs against
// the qualified temp table with the bound values.
int TabelaTemporaria::Executar(const QString& sql, const QVariantList& valores) const
{
    QString texto = sql;
    return ligacao_.execute(texto.replace(QStringLiteral("{T}"), Sql()), valores);
}

void TabelaTemporaria::AdicionarColuna(const db::Field& coluna) const
{
    Executar(QStringLiteral("ALTER TABLE {T} ADD COLUMN ") + db::columnSql(coluna, false));
}

int TabelaTemporaria::Registos() const
{
    return ligacao_.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + Sql()).toInt();
}

// The name is the full name, as NomeTabelaTemporaria returns it.
bool TabelaTemporaria::Existe(db::Connection& ligacao, const QString& nome)
{
    return db::tableExists(db::Database(ligacao, esquemaTemporario), nome);
}

QString TabelaTemporaria::SqlDe(db::Connection& ligacao, const QString& nome)
{
    return db::Database(ligacao, esquemaTemporario).qualify(nome);
}

void TabelaTemporaria::largar() const
{
    ligacao_.execute(QStringLiteral("DROP TABLE IF EXISTS ") + Sql());
}

}  // namespace listagens

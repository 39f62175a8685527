#include "data/schema/BaseTables.h"

#include <stdexcept>

namespace schema {

namespace {

using db::FieldType;

// Every Text and Memo field allows zero-length strings; no field is required.
db::Field field(const char* name, FieldType type, int textSize = 0)
{
    db::Field f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    f.size = db::Field::standardSize(type, textSize);
    f.allowZeroLength = type == FieldType::Text || type == FieldType::Memo;
    return f;
}

db::Field text(const char* name, int size) { return field(name, FieldType::Text, size); }
db::Field memo(const char* name) { return field(name, FieldType::Memo); }
db::Field integer(const char* name) { return field(name, FieldType::Integer); }
db::Field longInt(const char* name) { return field(name, FieldType::Long); }
db::Field real(const char* name) { return field(name, FieldType::Double); }
db::Field date(const char* name) { return field(name, FieldType::Date); }

db::Index index(const char* name, const QStringList& fields, bool primary)
{
    db::Index i;
    i.name = QString::fromLatin1(name);
    for (const QString& f : fields)
        i.fields.append(db::IndexField{f, false});
    i.primary = primary;
    i.unique = primary;
    i.required = primary;
    return i;
}

// A secondary index: neither primary, unique nor required.
db::Index secondary(const char* name, const QStringList& fields)
{
    return index(name, fields, false);
}

// The table's secondary indexes in order, then its primary key, always last.
db::TableDef table(const char* name, const QList<db::Field>& fields, const QStringList& key,
                   const QList<db::Index>& secondaries = {})
{
    db::TableDef def;
    def.name = QString::fromLatin1(name);
    def.fields = fields;
    def.indexes = secondaries;
    def.indexes.append(index("PrimaryKey", key, true));
    return def;
}

// --- Users file --------------------------------------------------------------

db::TableDef perfis()
{
    return table("Perfis", {integer("Numero"), text("Designacao", 50), integer("Calculos")},
                 {"Numero"});
}

db::TableDef perfis1()
{
    return table("Perfis1",
                 {integer("Perfil"), text("Comando", 100), integer("Acede"), integer("Nivel")},
                 {"Perfil", "Comando"});
}

db::TableDef registo()
{
    return table("Registo",
                 {text("Utilizador", 20), date("DtEntrada"), date("HrEntrada"), date("DtSaida"),
                  date("HrSaida"), integer("Activa")},
                 {"Utilizador", "DtEntrada", "HrEntrada"});
}

db::TableDef tamanhos()
{
    return table("Tamanhos",
                 {text("Utilizador", 20), text("Janela", 50), real("Esquerda"), real("Topo"),
                  real("Largura"), real("Altura")},
                 {"Utilizador", "Janela"});
}

// `Senha` holds the password's salted hash string, which needs more room than
// the 20 characters a typed password may have.
constexpr int passwordHashSize = 128;

db::TableDef utilizadores()
{
    return table("Utilizadores",
                 {text("Nome", 20), text("Senha", passwordHashSize), integer("Administrador"),
                  integer("Perfil"), integer("Usado")},
                 {"Nome"});
}

// --- Globals file ------------------------------------------------------------

db::TableDef manutencoes()
{
    return table("Manutencoes", {text("Comando", 100), integer("Manutencao")}, {"Comando"});
}

// --- Work file: animals and costs ------------------------------------------

db::TableDef animais()
{
    return table("Animais",
                 {text("Auricular", 16),     date("DtNascimento"),    text("NumCasa", 10),
                  text("Sexo", 5),           longInt("Raca"),         text("AuricularMae", 16),
                  text("AuricularPai", 16),  text("Passaporte", 20),  integer("Aptidao"),
                  longInt("Proprietario"),   text("Exploracao", 10),  longInt("Parque"),
                  integer("Situacao"),       date("DtSituacao"),      text("UltimaGuia", 7),
                  date("DtUltimaGuia"),      integer("UltimaGuiaTipo"), date("DtEntrada"),
                  date("DtEntradaParque"),   real("PesoOrigem"),      real("PesoEntrada"),
                  real("PrecoCompra"),       real("GanhoDiario"),     real("PesoSaida"),
                  real("ValorKilo"),         real("PesoCarcaca"),     real("ValorKiloCar"),
                  text("ClassCarcaca", 20),  memo("Obs"),             date("DtControlo")},
                 {"Auricular"},
                 {secondary("iAptidao", {"Aptidao"}), secondary("iDtEntrada", {"DtEntrada"}),
                  secondary("iLocalizacao", {"Proprietario", "Exploracao", "Parque"}),
                  secondary("iRaca", {"Raca"}), secondary("iSituacao", {"Situacao"})});
}

db::TableDef animaisAcumAuto()
{
    return table("AnimaisAcumAuto",
                 {text("Auricular", 16), longInt("Proprietario"), text("Exploracao", 10),
                  date("DtCalculo"), real("CustoAdmin"), real("PesoEstimado")},
                 {"Auricular", "Proprietario", "Exploracao"});
}

db::TableDef animaisAcumLanc()
{
    return table("AnimaisAcumLanc",
                 {text("Auricular", 16), longInt("Proprietario"), text("Exploracao", 10),
                  longInt("Parque"), date("DtCalculo"), real("CustoAlimentacao"),
                  real("CustoExtras")},
                 {"Auricular", "Proprietario", "Exploracao", "Parque"});
}

db::TableDef animaisCalculosAutomaticos()
{
    return table("AnimaisCalculosAutomaticos",
                 {longInt("Proprietario"), text("Exploracao", 10), date("DtCalculo"),
                  text("Auricular", 16), longInt("Parque"), real("Peso"), real("CustoAdmin")},
                 {"Proprietario", "Exploracao", "DtCalculo", "Auricular"},
                 {secondary("iLocalizacao", {"Proprietario", "Exploracao", "Parque", "Auricular"}),
                  secondary("iLocalizacao1", {"Proprietario", "Exploracao", "Auricular"})});
}

db::TableDef animaisLancamentosDiarios()
{
    return table("AnimaisLancamentosDiarios",
                 {longInt("Proprietario"), text("Exploracao", 10), longInt("Parque"),
                  date("DtLancamento"), text("Auricular", 16), real("CustoExtras"),
                  real("CustoAlimentacao"), real("PrecoTotal")},
                 {"Proprietario", "Exploracao", "Parque", "DtLancamento", "Auricular"},
                 {secondary("iLocalizacao", {"Proprietario", "Exploracao", "Parque", "Auricular"}),
                  secondary("iLocalizacao1", {"Proprietario", "Exploracao", "Auricular"})});
}

db::TableDef diarioParque()
{
    return table("DiarioParque",
                 {longInt("Proprietario"), text("Exploracao", 10), longInt("Parque"), date("Dia"),
                  real("PesoRacao"), real("PrecoRacao"), real("ValorRacao"), real("ValorExtras")},
                 {"Proprietario", "Exploracao", "Parque", "Dia"});
}

// --- Work file: owners, holdings, pens and partners --------------------------

db::TableDef proprietarios()
{
    return table("Proprietarios",
                 {longInt("Numero"), text("Contribuinte", 10), text("Nome", 50),
                  text("Morada", 50), text("Localidade", 50), longInt("CPO"),
                  text("Telefone1", 15), text("Telefone2", 15), text("Telefone3", 15),
                  text("Fax", 15), text("Movel", 15), text("BI", 15), memo("Obs")},
                 {"Numero"});
}

db::TableDef exploracoes()
{
    return table("Exploracoes",
                 {longInt("Proprietario"), text("Exploracao", 10), real("CustoDiario"),
                  text("Designacao", 50), text("Morada", 50), text("Localidade", 50),
                  longInt("CodPostal"), text("LocProducao", 50), integer("Distrito"),
                  integer("Concelho"), integer("Freguesia"), integer("TipoProducao"),
                  date("Inicio"), text("Mod256", 15), text("LivroNumero", 15),
                  text("LivroAnexo", 15), integer("LivroDRA"), text("LivroAutorizacao", 15),
                  date("LivroDtAbertura"), text("LivroEmissor", 50), text("LivroObs", 255),
                  memo("Obs")},
                 {"Proprietario", "Exploracao"});
}

db::TableDef exploracoesAlt()
{
    return table("ExploracoesAlt",
                 {longInt("Proprietario"), text("Exploracao", 10), longInt("ID"),
                  date("DtAlteracao"), text("Utilizador", 20), text("Campo", 100),
                  text("ValorAnt", 255), text("ValorPos", 255)},
                 {"Proprietario", "Exploracao", "ID"});
}

db::TableDef parques()
{
    return table("Parques",
                 {longInt("Proprietario"), text("Exploracao", 10), longInt("Numero"),
                  text("Designacao", 50), text("Localizacao", 50), text("Responsavel", 50),
                  text("Telefone", 15), real("PrecoRacao"), text("Obs", 255)},
                 {"Proprietario", "Exploracao", "Numero"});
}

db::TableDef tbProcessar()
{
    return table("TbProcessar",
                 {longInt("Proprietario"), text("Exploracao", 10), integer("Processar")},
                 {"Proprietario", "Exploracao"});
}

// Clients and suppliers share one layout.
db::TableDef partner(const char* name)
{
    return table(name,
                 {longInt("Numero"), text("Nome", 50), text("Morada", 50),
                  text("Localidade", 50), longInt("CPO"), text("Contribuinte", 10),
                  text("Marca", 8), text("Telefone1", 15), text("Telefone2", 15),
                  text("Telefone3", 15), text("Fax", 15), text("EMail", 100),
                  text("Responsavel", 50), text("Obs", 255)},
                 {"Numero"});
}

db::TableDef matadouros()
{
    return table("Matadouros",
                 {text("Codigo", 10), text("Nome", 50), text("Morada", 50),
                  text("Localidade", 50), longInt("CPO"), text("Contribuinte", 10),
                  text("Telefone1", 15), text("Telefone2", 15), text("Telefone3", 15),
                  text("Fax", 15), text("EMail", 100), text("Responsavel", 50), text("Obs", 255)},
                 {"Codigo"});
}

db::TableDef transportadores()
{
    return table("Transportadores",
                 {longInt("Numero"), text("Nome", 50), text("Morada", 50),
                  text("Localidade", 50), longInt("CPO"), text("Contribuinte", 10),
                  text("Aprovacao", 20), text("Matricula", 15), text("Telefone1", 15),
                  text("Telefone2", 15), text("Telefone3", 15), text("Fax", 15),
                  text("EMail", 100), text("Responsavel", 50), text("Obs", 255)},
                 {"Numero"});
}

// --- Work file: movement documents -------------------------------------------

db::TableDef guias253()
{
    return table("Guias253",
                 {text("Numero", 7), integer("Sentido"), integer("Pais"), integer("SaiPara"),
                  text("Certificado", 20), date("DtCertificado"), longInt("OrigemProp"),
                  text("OrigemExp", 10), date("DtSaida"), longInt("DestinoProp"),
                  text("DestinoExp", 10), text("DestinoMatadouro", 10), date("DtEntrada"),
                  longInt("TranspNumero"), integer("Impressa")},
                 {"Numero"});
}

db::TableDef guias253L()
{
    return table("Guias253L",
                 {text("Numero", 7), integer("Linha"), text("Auricular", 16), date("DtMorte")},
                 {"Numero", "Linha"}, {secondary("iAuricular", {"Auricular"})});
}

db::TableDef guias255()
{
    return table("Guias255",
                 {text("Numero", 7), date("DtEmissao"), longInt("Proprietario"),
                  text("Exploracao", 10), date("DtPeriodoInf"), date("DtPeriodoSup"),
                  integer("TipoMovimento"), integer("Impressa")},
                 {"Numero"});
}

db::TableDef guias255L()
{
    return table("Guias255L",
                 {text("Numero", 7), integer("Linha"), text("Auricular", 16),
                  date("DtNascimento"), text("Sexo", 1), integer("Raca"),
                  text("AuricularMae", 16), text("AuricularPai", 16), integer("Aptidao"),
                  date("DtDesaparecimento"), date("DtMorte")},
                 {"Numero", "Linha"}, {secondary("iAuricular", {"Auricular"})});
}

// --- Work file: register book ------------------------------------------------

QList<db::Index> bookIndexes()
{
    return {secondary("iAuricular", {"Auricular"}),
            secondary("iAuricularEntra", {"Auricular", "EntDataEntrada"}),
            secondary("iAuricularSai", {"Auricular", "SaiDataSaida"}),
            secondary("iDtEntrada", {"EntDataEntrada"})};
}

const QStringList bookKey = {"Proprietario", "Exploracao", "Linha"};

// The fields of a book line before the two pairs whose order differs between
// `Livros` and `LivrosHST`, between them, and after them.
QList<db::Field> bookHead()
{
    return {longInt("Proprietario"), text("Exploracao", 10), longInt("Linha"),
            text("Auricular", 16), date("DtNascimento")};
}

QList<db::Field> bookMiddle()
{
    return {text("AuricularMae", 16), text("EntDocumento", 10), date("EntDocumentoData"),
            date("EntDataEntrada"), longInt("EntDocumentoTipo"), longInt("EntFornecedor"),
            text("EntExploracao", 20), text("SaiDocumento", 10), date("SaiDocumentoData"),
            date("SaiDataSaida"), longInt("SaiDocumentoTipo"), longInt("SaiCliente"),
            integer("SaiInterno"), text("SaiExploracao", 20), text("SaiMatadouro", 10),
            date("MorteData"), integer("Desaparecido"), integer("MortoExploracao")};
}

QList<db::Field> bookTail()
{
    return {text("LinhaEliminadaMotivo", 255), text("LinhaEliminadaUser", 20),
            date("LinhaEliminadaDt")};
}

db::TableDef livros()
{
    const QList<db::Field> fields = bookHead() + QList<db::Field>{text("Sexo", 1), text("Raca", 50)}
                                    + bookMiddle()
                                    + QList<db::Field>{date("DtControlo"), integer("LinhaEliminada")}
                                    + bookTail();
    return table("Livros", fields, bookKey, bookIndexes());
}

db::TableDef livrosHST()
{
    const QList<db::Field> fields = bookHead() + QList<db::Field>{text("Raca", 50), text("Sexo", 1)}
                                    + bookMiddle()
                                    + QList<db::Field>{integer("LinhaEliminada"), date("DtControlo")}
                                    + bookTail();
    return table("LivrosHST", fields, bookKey, bookIndexes());
}

db::TableDef livrosAltHST()
{
    return table("LivrosAltHST",
                 {longInt("ID"), longInt("Proprietario"), text("Exploracao", 10),
                  longInt("Linha"), text("Campo", 255), date("DtAlteracao"),
                  text("ValorAnt", 255), text("ValorPos", 255), text("Utilizador", 50),
                  memo("Obs")},
                 {"ID"},
                 {secondary("iChave", {"Proprietario", "Exploracao", "Linha", "Campo", "DtAlteracao"}),
                  secondary("iChave2", {"Proprietario", "Exploracao", "Linha"}),
                  secondary("iChave3", {"Proprietario", "Exploracao", "Linha", "Campo"})});
}

// --- Work file: code tables ----------------------------------------------------

// Aptitudes, colours and production types share one layout.
db::TableDef codeTable(const char* name, int designationSize = 50)
{
    return table(name, {integer("Codigo"), text("Designacao", designationSize), text("Obs", 255)},
                 {"Codigo"});
}

db::TableDef tbCPO()
{
    return table("TbCPO", {longInt("Codigo"), text("Designacao", 100)}, {"Codigo"});
}

db::TableDef tbSituacoes()
{
    return table("TbSituacoes", {integer("Codigo"), text("Designacao", 50), integer("Valido")},
                 {"Codigo"});
}

db::TableDef tbTerritorio()
{
    return table("TbTerritorio",
                 {integer("Distrito"), integer("Concelho"), integer("Freguesia"),
                  text("DesDist", 50), text("DesConc", 50), text("DesFreg", 50),
                  integer("RegiaoAgraria"), text("DesRA", 50), integer("ZonaAgraria"),
                  text("DesZA", 50), integer("CodNUT1"), text("DesNUT1", 50),
                  integer("CodNUT2"), text("DesNUT2", 50), integer("CodNUT3"),
                  text("DesNUT3", 50)},
                 {"Distrito", "Concelho", "Freguesia"},
                 {secondary("iNUT1", {"CodNUT1"}), secondary("iNUT2", {"CodNUT1", "CodNUT2"}),
                  secondary("iNUT3", {"CodNUT1", "CodNUT2", "CodNUT3"}),
                  secondary("iRA", {"RegiaoAgraria"}),
                  secondary("iZA", {"RegiaoAgraria", "ZonaAgraria"})});
}

QList<BaseTable> buildBaseTables()
{
    const auto users = DataFile::Users;
    const auto work = DataFile::Work;
    return {
        {users, perfis()},
        {users, perfis1()},
        {users, registo()},
        {users, tamanhos()},
        {users, utilizadores()},
        {DataFile::Globals, manutencoes()},
        {work, animais()},
        {work, animaisAcumAuto()},
        {work, animaisAcumLanc()},
        {work, animaisCalculosAutomaticos()},
        {work, animaisLancamentosDiarios()},
        {work, partner("Clientes")},
        {work, diarioParque()},
        {work, exploracoes()},
        {work, exploracoesAlt()},
        {work, partner("Fornecedores")},
        {work, guias253()},
        {work, guias253L()},
        {work, guias255()},
        {work, guias255L()},
        {work, livros()},
        {work, livrosAltHST()},
        {work, livrosHST()},
        {work, matadouros()},
        {work, parques()},
        {work, proprietarios()},
        {work, codeTable("TbAptidao")},
        {work, tbCPO()},
        {work, tbProcessar()},
        {work, codeTable("TbRacas", 45)},
        {work, codeTable("TbCores")},
        {work, tbSituacoes()},
        {work, tbTerritorio()},
        {work, codeTable("TbTiposProducao")},
        {work, transportadores()},
    };
}

}  // namespace

const QList<BaseTable>& baseTables()
{
    static const QList<BaseTable> tables = buildBaseTables();
    return tables;
}

QList<db::TableDef> baseTablesOf(DataFile file)
{
    QList<db::TableDef> found;
    for (const BaseTable& t : baseTables()) {
        if (t.file == file)
            found.append(t.definition);
    }
    return found;
}

const db::TableDef& baseTable(const QString& name)
{
    for (const BaseTable& t : baseTables()) {
        if (t.definition.name.compare(name, Qt::CaseInsensitive) == 0)
            return t.definition;
    }
    throw std::out_of_range("not a base table: " + name.toStdString());
}

db::TableDef versionTable()
{
    db::TableDef def;
    def.name = "xVersao";
    def.fields = {integer("Major"), integer("Minor"), integer("Revision")};
    return def;
}

// The catalogue's columns are those the listing reads; `Mascara` is left to
// the structure upgrade, which adds it and fills the first masks.
db::TableDef fieldCatalogueTable()
{
    return table("CamposListas",
                 {text("Listagem", 50), text("Campo", 100), integer("Ordem"),
                  text("descricao", 100), text("Tipo", 20), text("base", 50),
                  integer("Primario"), integer("fixo")},
                 {"Listagem", "Campo"});
}

}  // namespace schema

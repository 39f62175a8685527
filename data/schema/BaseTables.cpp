/*
 * Declares the base tables of the Users, Globals and Work data files. Each builder returns a
 * db::TableDef of typed fields and indexes, and keyedTable appends the primary key after the
 * secondary indexes. buildBaseTables pairs every definition with its file. baseTables keeps that
 * list in a function-local static built on first use, which baseTablesOf filters by file and
 * baseTable searches by name. The version table and the field catalogue stand apart from that
 * list. Ear tags are 16 characters throughout and holding codes 10.
 */
#include "data/schema/BaseTables.h"

#include "data/schema/PasswordHash.h"
#include "data/schema/TableBuilders.h"

#include <stdexcept>

namespace schema {

namespace {

// The table's secondary indexes in order, then its primary key, always last.
db::TableDef keyedTable(const QString& name, const QList<db::Field>& fields, const QStringList& key,
                        const QList<db::Index>& secondaries = {})
{
    // For example, two secondaries s1 and s2 give the index list [s1, s2, key]; with none, the key
    // is the only index.
    return table(name, fields, secondaries + QList<db::Index>{primaryKey(key)});
}

// --- Users file --------------------------------------------------------------

db::TableDef perfis()
{
    return keyedTable("Perfis", {integer("Numero"), text("Designacao", 50), integer("Calculos")},
                      {"Numero"});
}

db::TableDef perfis1()
{
    // One row per profile and command, so a profile has at most one access value and level for
    // each command.
    return keyedTable("Perfis1",
                      {integer("Perfil"), text("Comando", 100), integer("Acede"), integer("Nivel")},
                      {"Perfil", "Comando"});
}

db::TableDef registo()
{
    // A session is keyed on user plus entry date and time, with the time held in a date column.
    // Sessions of one user differ by when they began.
    return keyedTable("Registo",
                      {text("Utilizador", 20), date("DtEntrada"), date("HrEntrada"), date("DtSaida"),
                       date("HrSaida"), integer("Activa")},
                      {"Utilizador", "DtEntrada", "HrEntrada"});
}

db::TableDef tamanhos()
{
    // One stored window geometry per user and window, in real numbers.
    return keyedTable("Tamanhos",
                      {text("Utilizador", 20), text("Janela", 50), real("Esquerda"), real("Topo"),
                       real("Largura"), real("Altura")},
                      {"Utilizador", "Janela"});
}

db::TableDef utilizadores()
{
    // The password column is sized by password::storedSize, so its width follows what the hashing
    // code stores.
    return keyedTable("Utilizadores",
                      {text("Nome", 20), text("Senha", password::storedSize), integer("Administrador"),
                       integer("Perfil"), integer("Usado")},
                      {"Nome"});
}

// --- Globals file ------------------------------------------------------------

db::TableDef manutencoes()
{
    return keyedTable("Manutencoes", {text("Comando", 100), integer("Manutencao")}, {"Comando"});
}

// --- Work file: animals and costs ------------------------------------------

db::TableDef animais()
{
    // Keyed on the 16-character ear tag, the width also used by AuricularMae, AuricularPai and the
    // Auricular columns elsewhere. UltimaGuia is 7 characters, like the Numero of Guias253 and
    // Guias255, and iLocalizacao orders by owner, holding and pen.
    return keyedTable("Animais",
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
                      {plainIndex("iAptidao", {"Aptidao"}), plainIndex("iDtEntrada", {"DtEntrada"}),
                       plainIndex("iLocalizacao", {"Proprietario", "Exploracao", "Parque"}),
                       plainIndex("iRaca", {"Raca"}), plainIndex("iSituacao", {"Situacao"})});
}

db::TableDef animaisAcumAuto()
{
    // Keyed on animal, owner and holding, so an animal has one row per holding it was costed in.
    return keyedTable("AnimaisAcumAuto",
                      {text("Auricular", 16), longInt("Proprietario"), text("Exploracao", 10),
                       date("DtCalculo"), real("CustoAdmin"), real("PesoEstimado")},
                      {"Auricular", "Proprietario", "Exploracao"});
}

db::TableDef animaisAcumLanc()
{
    // As AnimaisAcumAuto, with the pen added to the key, so feeding and extra costs are kept per
    // pen.
    return keyedTable("AnimaisAcumLanc",
                      {text("Auricular", 16), longInt("Proprietario"), text("Exploracao", 10),
                       longInt("Parque"), date("DtCalculo"), real("CustoAlimentacao"),
                       real("CustoExtras")},
                      {"Auricular", "Proprietario", "Exploracao", "Parque"});
}

db::TableDef animaisCalculosAutomaticos()
{
    // The key leads with owner, holding and date, while both secondary indexes lead with location
    // and end with the ear tag. One animal's rows can thus be read within a holding, with or
    // without its pen.
    return keyedTable("AnimaisCalculosAutomaticos",
                      {longInt("Proprietario"), text("Exploracao", 10), date("DtCalculo"),
                       text("Auricular", 16), longInt("Parque"), real("Peso"), real("CustoAdmin")},
                      {"Proprietario", "Exploracao", "DtCalculo", "Auricular"},
                      {plainIndex("iLocalizacao", {"Proprietario", "Exploracao", "Parque", "Auricular"}),
                       plainIndex("iLocalizacao1", {"Proprietario", "Exploracao", "Auricular"})});
}

db::TableDef animaisLancamentosDiarios()
{
    // The same secondary indexes as the automatic calculations, with the pen inside the key, so a
    // day's entry is unique per pen and animal.
    return keyedTable("AnimaisLancamentosDiarios",
                      {longInt("Proprietario"), text("Exploracao", 10), longInt("Parque"),
                       date("DtLancamento"), text("Auricular", 16), real("CustoExtras"),
                       real("CustoAlimentacao"), real("PrecoTotal")},
                      {"Proprietario", "Exploracao", "Parque", "DtLancamento", "Auricular"},
                      {plainIndex("iLocalizacao", {"Proprietario", "Exploracao", "Parque", "Auricular"}),
                       plainIndex("iLocalizacao1", {"Proprietario", "Exploracao", "Auricular"})});
}

db::TableDef diarioParque()
{
    // One row per pen and day.
    return keyedTable("DiarioParque",
                      {longInt("Proprietario"), text("Exploracao", 10), longInt("Parque"), date("Dia"),
                       real("PesoRacao"), real("PrecoRacao"), real("ValorRacao"), real("ValorExtras")},
                      {"Proprietario", "Exploracao", "Parque", "Dia"});
}

// --- Work file: owners, holdings, pens and partners --------------------------

db::TableDef proprietarios()
{
    // Owners are keyed on a long number, the same type as every Proprietario column.
    return keyedTable("Proprietarios",
                      {longInt("Numero"), text("Contribuinte", 10), text("Nome", 50),
                       text("Morada", 50), text("Localidade", 50), longInt("CPO"),
                       text("Telefone1", 15), text("Telefone2", 15), text("Telefone3", 15),
                       text("Fax", 15), text("Movel", 15), text("BI", 15), memo("Obs")},
                      {"Numero"});
}

db::TableDef exploracoes()
{
    // Keyed on owner and holding code, so a holding code is unique only within its owner.
    return keyedTable("Exploracoes",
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
    // ID sits in the key with owner and holding, so it need only be unique within one holding.
    return keyedTable("ExploracoesAlt",
                      {longInt("Proprietario"), text("Exploracao", 10), longInt("ID"),
                       date("DtAlteracao"), text("Utilizador", 20), text("Campo", 100),
                       text("ValorAnt", 255), text("ValorPos", 255)},
                      {"Proprietario", "Exploracao", "ID"});
}

db::TableDef parques()
{
    // Pens are numbered within their holding, and the feed price is kept per pen.
    return keyedTable("Parques",
                      {longInt("Proprietario"), text("Exploracao", 10), longInt("Numero"),
                       text("Designacao", 50), text("Localizacao", 50), text("Responsavel", 50),
                       text("Telefone", 15), real("PrecoRacao"), text("Obs", 255)},
                      {"Proprietario", "Exploracao", "Numero"});
}

db::TableDef tbProcessar()
{
    // At most one Processar flag per holding.
    return keyedTable("TbProcessar",
                      {longInt("Proprietario"), text("Exploracao", 10), integer("Processar")},
                      {"Proprietario", "Exploracao"});
}

// Clients and suppliers share one layout.
db::TableDef partner(const char* name)
{
    // Called for both Clientes and Fornecedores in buildBaseTables, so a change here alters both
    // tables.
    return keyedTable(name,
                      {longInt("Numero"), text("Nome", 50), text("Morada", 50),
                       text("Localidade", 50), longInt("CPO"), text("Contribuinte", 10),
                       text("Marca", 8), text("Telefone1", 15), text("Telefone2", 15),
                       text("Telefone3", 15), text("Fax", 15), text("EMail", 100),
                       text("Responsavel", 50), text("Obs", 255)},
                      {"Numero"});
}

db::TableDef matadouros()
{
    // Slaughterhouses are keyed on a 10-character text code, the width of
    // Guias253.DestinoMatadouro and of the book's SaiMatadouro.
    return keyedTable("Matadouros",
                      {text("Codigo", 10), text("Nome", 50), text("Morada", 50),
                       text("Localidade", 50), longInt("CPO"), text("Contribuinte", 10),
                       text("Telefone1", 15), text("Telefone2", 15), text("Telefone3", 15),
                       text("Fax", 15), text("EMail", 100), text("Responsavel", 50), text("Obs", 255)},
                      {"Codigo"});
}

db::TableDef transportadores()
{
    // Keyed on a long number, the type of Guias253.TranspNumero.
    return keyedTable("Transportadores",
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
    // Keyed on the 7-character guide number. Origin and destination each pair an owner number with
    // a holding code.
    return keyedTable("Guias253",
                      {text("Numero", 7), integer("Sentido"), integer("Pais"), integer("SaiPara"),
                       text("Certificado", 20), date("DtCertificado"), longInt("OrigemProp"),
                       text("OrigemExp", 10), date("DtSaida"), longInt("DestinoProp"),
                       text("DestinoExp", 10), text("DestinoMatadouro", 10), date("DtEntrada"),
                       longInt("TranspNumero"), integer("Impressa")},
                      {"Numero"});
}

db::TableDef guias253L()
{
    // Lines are keyed on guide and line number, and iAuricular finds every line that names an
    // animal.
    return keyedTable("Guias253L",
                      {text("Numero", 7), integer("Linha"), text("Auricular", 16), date("DtMorte")},
                      {"Numero", "Linha"}, {plainIndex("iAuricular", {"Auricular"})});
}

db::TableDef guias255()
{
    return keyedTable("Guias255",
                      {text("Numero", 7), date("DtEmissao"), longInt("Proprietario"),
                       text("Exploracao", 10), date("DtPeriodoInf"), date("DtPeriodoSup"),
                       integer("TipoMovimento"), integer("Impressa")},
                      {"Numero"});
}

db::TableDef guias255L()
{
    // Sexo is one character here, as in the book tables.
    return keyedTable("Guias255L",
                      {text("Numero", 7), integer("Linha"), text("Auricular", 16),
                       date("DtNascimento"), text("Sexo", 1), integer("Raca"),
                       text("AuricularMae", 16), text("AuricularPai", 16), integer("Aptidao"),
                       date("DtDesaparecimento"), date("DtMorte")},
                      {"Numero", "Linha"}, {plainIndex("iAuricular", {"Auricular"})});
}

// --- Work file: register book ------------------------------------------------

QList<db::Index> bookIndexes()
{
    // Shared by Livros and LivrosHST. iAuricularEntra and iAuricularSai order an animal's lines by
    // entry date and by exit date.
    return {plainIndex("iAuricular", {"Auricular"}),
            plainIndex("iAuricularEntra", {"Auricular", "EntDataEntrada"}),
            plainIndex("iAuricularSai", {"Auricular", "SaiDataSaida"}),
            plainIndex("iDtEntrada", {"EntDataEntrada"})};
}

// Both book tables are keyed on owner, holding and line number, so line numbers run per holding.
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
    // Livros puts Sexo before Raca and DtControlo before LinhaEliminada; the field list is
    // concatenated in exactly that order.
    const QList<db::Field> fields = bookHead() + QList<db::Field>{text("Sexo", 1), text("Raca", 50)}
                                    + bookMiddle()
                                    + QList<db::Field>{date("DtControlo"), integer("LinhaEliminada")}
                                    + bookTail();
    return keyedTable("Livros", fields, bookKey, bookIndexes());
}

db::TableDef livrosHST()
{
    // LivrosHST swaps both pairs, Raca before Sexo and LinhaEliminada before DtControlo, with
    // every other field in the same place.
    const QList<db::Field> fields = bookHead() + QList<db::Field>{text("Raca", 50), text("Sexo", 1)}
                                    + bookMiddle()
                                    + QList<db::Field>{integer("LinhaEliminada"), date("DtControlo")}
                                    + bookTail();
    return keyedTable("LivrosHST", fields, bookKey, bookIndexes());
}

db::TableDef livrosAltHST()
{
    // Keyed on ID alone. iChave2 is a prefix of iChave3, which is a prefix of iChave, so a line's
    // changes are reached by line, by field, or by field and date.
    return keyedTable("LivrosAltHST",
                      {longInt("ID"), longInt("Proprietario"), text("Exploracao", 10),
                       longInt("Linha"), text("Campo", 255), date("DtAlteracao"),
                       text("ValorAnt", 255), text("ValorPos", 255), text("Utilizador", 50),
                       memo("Obs")},
                      {"ID"},
                      {plainIndex("iChave", {"Proprietario", "Exploracao", "Linha", "Campo", "DtAlteracao"}),
                       plainIndex("iChave2", {"Proprietario", "Exploracao", "Linha"}),
                       plainIndex("iChave3", {"Proprietario", "Exploracao", "Linha", "Campo"})});
}

// --- Work file: code tables ----------------------------------------------------

// Aptitudes, colours and production types share one layout.
db::TableDef codeTable(const char* name, int designationSize = 50)
{
    // For example, TbRacas passes 45 and gets a 45-character Designacao, while TbAptidao, TbCores
    // and TbTiposProducao take the default 50.
    return keyedTable(name, {integer("Codigo"), text("Designacao", designationSize), text("Obs", 255)},
                      {"Codigo"});
}

db::TableDef tbCPO()
{
    // Postal codes are keyed on a long number, matching the longInt CPO columns.
    return keyedTable("TbCPO", {longInt("Codigo"), text("Designacao", 100)}, {"Codigo"});
}

db::TableDef tbSituacoes()
{
    return keyedTable("TbSituacoes", {integer("Codigo"), text("Designacao", 50), integer("Valido")},
                      {"Codigo"});
}

db::TableDef tbTerritorio()
{
    // Keyed on district, council and parish. Each NUT index repeats the higher levels before its
    // own, so iNUT3 orders by NUT1, NUT2 and NUT3 together.
    return keyedTable("TbTerritorio",
                      {integer("Distrito"), integer("Concelho"), integer("Freguesia"),
                       text("DesDist", 50), text("DesConc", 50), text("DesFreg", 50),
                       integer("RegiaoAgraria"), text("DesRA", 50), integer("ZonaAgraria"),
                       text("DesZA", 50), integer("CodNUT1"), text("DesNUT1", 50),
                       integer("CodNUT2"), text("DesNUT2", 50), integer("CodNUT3"),
                       text("DesNUT3", 50)},
                      {"Distrito", "Concelho", "Freguesia"},
                      {plainIndex("iNUT1", {"CodNUT1"}), plainIndex("iNUT2", {"CodNUT1", "CodNUT2"}),
                       plainIndex("iNUT3", {"CodNUT1", "CodNUT2", "CodNUT3"}),
                       plainIndex("iRA", {"RegiaoAgraria"}),
                       plainIndex("iZA", {"RegiaoAgraria", "ZonaAgraria"})});
}

QList<BaseTable> buildBaseTables()
{
    // Each entry pairs a file with a definition, and baseTablesOf returns a file's tables in this
    // order.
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
    // Built once, on the first call, under the language's thread-safe static initialisation; every
    // call returns a reference to that same list.
    static const QList<BaseTable> tables = buildBaseTables();
    return tables;
}

QList<db::TableDef> baseTablesOf(DataFile file)
{
    // Copies one file's definitions, keeping list order; a file with no table gives an empty list.
    QList<db::TableDef> found;
    for (const BaseTable& t : baseTables()) {
        if (t.file == file)
            found.append(t.definition);
    }
    return found;
}

const db::TableDef& baseTable(const QString& name)
{
    // Names compare case-insensitively and the first match wins. A name not in the list throws
    // std::out_of_range instead of returning a default.
    for (const BaseTable& t : baseTables()) {
        if (t.definition.name.compare(name, Qt::CaseInsensitive) == 0)
            return t.definition;
    }
    throw std::out_of_range("not a base table: " + name.toStdString());
}

db::TableDef versionTable()
{
    // Filled directly rather than through keyedTable, so it has three integer fields and no key or
    // index.
    db::TableDef def;
    def.name = "xVersao";
    def.fields = {integer("Major"), integer("Minor"), integer("Revision")};
    return def;
}

// The catalogue's columns are those the listing reads; `Mascara` is left to
// the structure upgrade, which adds it and fills the first masks.
db::TableDef fieldCatalogueTable()
{
    // Keyed on listing and field, so a field appears at most once per listing.
    return keyedTable("CamposListas",
                      {text("Listagem", 50), text("Campo", 100), integer("Ordem"),
                       text("descricao", 100), text("Tipo", 20), text("base", 50),
                       integer("Primario"), integer("fixo")},
                      {"Listagem", "Campo"});
}

}  // namespace schema

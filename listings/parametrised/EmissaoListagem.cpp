/*
 * Builds a parametrised animal listing in two temporary tables: campos_ holds the definition's
 * columns and resultado_ holds the animals. The constructor's order matters. It stores the
 * columns, creates the result table with every column, copies the animals that pass the primary
 * limits, indexes Auricular, computes the derived columns, applies the remaining plain limits,
 * then computes and limits the special columns and the formula columns. feitas_ lists the columns
 * filled so far, and tipoNoResultado and the limit steps read it. Emitir runs all of this and
 * turns any failure into a message.
 */
#include "listings/parametrised/EmissaoListagem.h"

#include "core/DateText.h"
#include "listings/parametrised/FormulaListagem.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"

#include <QRegularExpression>

#include <cmath>

namespace ListaParam {

namespace {

const QString titulo = QStringLiteral("Listagem Parametrizada");

using listagens::Campo;

// The SQL expression in the main selection and the result column it lands in.
struct Origem {
    const char* expressao;
    db::Field coluna;
};

// The main selection: each column with its source's type and size.
const QList<Origem>& seleccao()
{
    using T = db::FieldType;
    // Names taken from a joined table end in "1", so they do not clash with the code columns.
    static const QList<Origem> s = {
        {"A.Auricular", Campo("Auricular", T::Text, 16)},
        {"A.DtNascimento", Campo("DtNascimento", T::Date)},
        {"A.NumCasa", Campo("NumCasa", T::Text, 10)},
        {"A.Chip", Campo("Chip", T::Text, 50)},
        {"A.Sexo", Campo("Sexo", T::Text, 5)},
        {"A.Raca", Campo("Raca", T::Long)},
        {"A.AuricularMae", Campo("AuricularMae", T::Text, 16)},
        {"A.AuricularPai", Campo("AuricularPai", T::Text, 16)},
        {"A.NomePai", Campo("NomePai", T::Text, 25)},
        {"A.NomeMae", Campo("NomeMae", T::Text, 25)},
        {"A.Inseminacao", Campo("Inseminacao", T::Integer)},
        {"A.Passaporte", Campo("Passaporte", T::Text, 20)},
        {"A.Aptidao", Campo("Aptidao", T::Integer)},
        {"A.Proprietario", Campo("Proprietario", T::Long)},
        {"A.Exploracao", Campo("Exploracao", T::Text, 10)},
        {"A.Parque", Campo("Parque", T::Long)},
        {"A.Situacao", Campo("Situacao", T::Integer)},
        {"A.DtSituacao", Campo("DtSituacao", T::Date)},
        {"A.UltimaGuia", Campo("UltimaGuia", T::Text, 10)},
        {"A.DtUltimaGuia", Campo("DtUltimaGuia", T::Date)},
        {"A.UltimaGuiaTipo", Campo("UltimaGuiaTipo", T::Integer)},
        {"A.DtEntrada", Campo("DtEntrada", T::Date)},
        {"A.PesoOrigem", Campo("PesoOrigem", T::Double)},
        {"A.PesoEntrada", Campo("PesoEntrada", T::Double)},
        {"A.PrecoCompra", Campo("PrecoCompra", T::Double)},
        {"A.Cor", Campo("Cor", T::Integer)},
        {"A.Nome", Campo("Nome", T::Text, 20)},
        {"A.Sigla", Campo("Sigla", T::Text, 20)},
        {"TbAptidao.Designacao", Campo("Aptidao1", T::Text, 50)},
        {"TbCores.Designacao", Campo("Cor1", T::Text, 50)},
        {"TbRacas.Designacao", Campo("Raca1", T::Text, 45)},
        {"Proprietarios.Nome", Campo("Proprietario1", T::Text, 50)},
        {"Exploracoes.Designacao", Campo("Exploracao1", T::Text, 50)},
        {"Parques.Designacao", Campo("Parque1", T::Text, 50)},
        {"TbSituacoes.Designacao", Campo("Situacao1", T::Text, 50)},
        {"TbSituacoes.Valido", Campo("Valido", T::Integer)},
    };
    return s;
}

const QList<db::Field>& derivadas()
{
    using T = db::FieldType;
    // Not selected from Animais; colunasDerivadas computes all of them in one UPDATE.
    static const QList<db::Field> d = {
        Campo("UltParto", T::Date),     Campo("PesoEstimado", T::Double), Campo("NumFilhos", T::Integer),
        Campo("IdadeDias", T::Long),    Campo("IdadeMeses", T::Double),   Campo("IdadeAnos", T::Double),
        Campo("NumCasaMae", T::Text, 10), Campo("NumCasaPai", T::Text, 10),
    };
    return d;
}

QList<db::Field> colunasDosCampos()
{
    // Tratado marks rows whose limits have been taken into account.
    return {listagens::Inteiro("Ordem"),       listagens::Texto("Campo", 100),
            listagens::Texto("Cabecalho", 100), listagens::Texto("LimInferior", 30),
            listagens::Texto("LimSuperior", 100), listagens::Texto("Formula", 255),
            listagens::Texto("Mascara", 50),   listagens::Inteiro("Decimais"),
            listagens::Inteiro("Imprimir"),    listagens::Inteiro("Somatorio"),
            listagens::Inteiro("TipoDados"),   listagens::Inteiro("Primario"),
            listagens::Inteiro("Tratado"),     listagens::Real("Soma")};
}

// The special and formula rows of the column table; a formula marked
// primary is never computed.
const QString especiais = QStringLiteral("Campo LIKE '\\_Especial\\_%' ESCAPE '\\'");
// ESCAPE makes the underscores literal, since in LIKE a bare "_" matches any single character.
const QString formulas = QStringLiteral("Campo LIKE '\\_Formula\\_%' ESCAPE '\\' AND Primario <> 1");

bool numerico(int tipo)
{
    // The type codes treated as numbers; tipoNoResultado gives 7 for formula columns.
    return tipo == 3 || tipo == 4 || tipo == 7;
}

QString q(const QString& nome)
{
    return db::Database::quote(nome);
}

// A date limit: the short date or ISO; invalid for anything else.
QDate dataLimite(const QString& texto)
{
    const QString t = texto.trimmed();
    const QDate d = DateText::read(t);
    // The short date is tried first and ISO only as a fallback. An empty text gives an invalid
    // date.
    return d.isValid() ? d : QDate::fromString(t, Qt::ISODate);
}

const QRegularExpression& numeroLimite()
{
    // Takes a sign and either "." or "," as decimal separator, with no exponent or spaces; an
    // empty text fails.
    static const QRegularExpression n(QStringLiteral("^[-+]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    return n;
}

QString literal(const QString& texto)
{
    QString t = texto;
    // Quotes are doubled, so a'b becomes 'a''b'.
    return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\'';
}

// Thrown by the emission steps with a user message and caught in Emitir.
class Falha {
public:
    QString mensagem;
};

// Every row of a query, as text.
QList<QStringList> linhas(db::Connection& ligacao, const QString& sql, const QVariantList& valores = {})
{
    db::Statement st(ligacao, sql);
    st.bindAll(valores);
    QList<QStringList> r;
    while (st.step()) {
        QStringList l;
        for (int i = 0; i < st.columnCount(); ++i)
            l << st.value(i).toString();
        r << l;
    }
    return r;
}

}  // namespace

QString MascaraDoCampo(const db::Database& globais, const QString& nomeCampo)
{
    // The mask stored for this field of the 'Animais' listing in the global database, returned as
    // text.
    return globais.connection()
        .scalar(QStringLiteral("SELECT Mascara FROM ") + globais.qualify(QStringLiteral("CamposListas"))
                    + QStringLiteral(" WHERE Listagem = 'Animais' AND Campo = ?"),
                {nomeCampo})
        .toString();
}

namespace {

// What AplicarLimites takes out, in the order it was written; a row goes
// when any of the conditions holds.
QList<Corte> cortes(const listagens::TabelaTemporaria& tabela, const QString& nomeCampo, int tipo,
                    const QString& limInferior, const QString& limSuperior, const Clipboard& clipboard)
{
    const QString c = q(nomeCampo);
    // Type 8 is handled as a date. The nenhum date means "no limit given" for either bound.
    if (tipo == 8) {
        const QDate nenhum(1900, 1, 1);
        const QDate de = dataLimite(limInferior);
        const QDate ate = dataLimite(limSuperior);
        QList<Corte> r;
        // A lower bound removes earlier dates and undated rows; an upper bound removes only later
        // dates. Both bounds at nenhum remove every dated row. A nenhum lower bound with an empty
        // upper one removes nothing.
        if (de.isValid() && de != nenhum)
            r << Corte{c + " < ?", {DateText::iso(de)}} << Corte{c + " IS NULL", {}};
        if (ate.isValid() && ate != nenhum)
            r << Corte{c + " > ?", {DateText::iso(ate)}};
        if (de == nenhum && ate == nenhum)
            r << Corte{c + " IS NOT NULL", {}};
        return r;
    }
    const QString lo = limInferior.trimmed();
    const QString hi = limSuperior.trimmed();
    if (numerico(tipo)) {
        // Both bounds must parse, so a numeric column with an empty bound throws LimiteInvalido.
        // "1,5" is read as 1.5.
        for (const QString& l : {lo, hi})
            if (!numeroLimite().match(l).hasMatch())
                throw LimiteInvalido{QStringLiteral("O limite \"") + l + QStringLiteral("\" da coluna ") + nomeCampo
                                     + QStringLiteral(" não é um número.")};
        const auto valor = [](QString l) { return l.replace(u',', u'.').toDouble(); };
        // A NULL value makes the condition NULL, so the row stays, both under DELETE and under the
        // IS NOT TRUE of seleccaoPrincipal.
        return {{"NOT (" + c + " BETWEEN ? AND ?)", {valor(lo), valor(hi)}}};
    }
    // Only text columns produce this copy. It is sent to the clipboard callback and never run.
    if (clipboard)
        clipboard("delete * from [" + tabela.Nome() + "] where (not ([" + nomeCampo + "] between " + literal(lo)
                  + " and " + literal(hi) + "));");
    // Text bounds are compared under the PT collation exactly as written, after trimming.
    return {{"NOT (" + c + " COLLATE PT BETWEEN ? AND ?)", {lo, hi}}};
}

// The conditions as one: a row goes when any of them holds; taking out a
// row never changes whether another one goes.
Corte juntos(const QList<Corte>& cs)
{
    QStringList condicoes;
    Corte r;
    for (const Corte& c : cs) {
        // Each condition is parenthesised and the values are appended in the same order, so the
        // positional ? markers still line up after the join.
        condicoes << u'(' + c.condicao + u')';
        r.valores << c.valores;
    }
    r.condicao = condicoes.join(QStringLiteral(" OR "));
    return r;
}

// One pass over the rows for all the conditions.
void cortar(const listagens::TabelaTemporaria& tabela, const QList<Corte>& cs)
{
    // An empty list returns early; otherwise the DELETE would end with a bare WHERE.
    if (cs.isEmpty())
        return;
    const Corte c = juntos(cs);
    tabela.Executar("DELETE FROM {T} WHERE " + c.condicao, c.valores);
}

}  // namespace

void AplicarLimites(const listagens::TabelaTemporaria& tabela, const QString& nomeCampo, int tipo,
                    const QString& limInferior, const QString& limSuperior, const Clipboard& clipboard)
{
    cortar(tabela, cortes(tabela, nomeCampo, tipo, limInferior, limSuperior, clipboard));
}

Emissao::Emissao(const db::Database& base, const db::Database& globais, const QList<Coluna>& colunas,
                 const QDate& hoje, const Clipboard& clipboard)
    : base_(base), globais_(globais), hoje_(hoje), clipboard_(clipboard)
{
    // feitas_ starts with the selection columns, which are the only ones filled by the first
    // INSERT.
    for (const Origem& o : seleccao())
        feitas_ << o.coluna.name;
    // campos_ must be filled before the result table is created, because colunasDoResultado reads
    // the special and formula names from it.
    campos_ = std::make_unique<listagens::TabelaTemporaria>(base_.connection(), QStringLiteral("ListaParamCampos1"),
                                                            colunasDosCampos());
    preencherCampos(colunas);
    resultado_ = std::make_unique<listagens::TabelaTemporaria>(base_.connection(), QStringLiteral("ListaParam1"),
                                                               colunasDoResultado());
    // Primary limits use the types stored in campos_ (gravarTipo false) and filter during the copy
    // instead of afterwards.
    seleccaoPrincipal(limitesDe(QStringLiteral("Primario = 1"), false));
    // Built after the INSERT, so an Auricular that appears twice fails here as a db::Error, which
    // Emitir reports.
    resultado_->Executar(QStringLiteral("CREATE UNIQUE INDEX ") + q("temp") + u'.'
                         + q(resultado_->Nome() + QStringLiteral("_PrimaryKey")) + QStringLiteral(" ON ")
                         + q(resultado_->Nome()) + QStringLiteral(" (Auricular)"));
    // Derived columns are computed before the plain limits so those limits can filter on them.
    colunasDerivadas();
    // Special and formula rows carry formula text, so only non-primary catalogue and derived
    // columns match here. Their types are read afresh from the result table.
    cortar(*resultado_, limitesDe(QStringLiteral("Formula = '' AND Primario <> 1"), true));
    colunasEspeciais();
    colunasFormula();
}

// Every column the steps fill is made with the table: a column added to a
// table of rows has its checks run over all of them.
QList<db::Field> Emissao::colunasDoResultado() const
{
    // Column order: selection, derived, special columns as text of 255, then formula columns as
    // reals, each group in Ordem.
    QList<db::Field> colunas;
    for (const Origem& o : seleccao())
        colunas << o.coluna;
    colunas << derivadas();
    // A formula row marked primary is left out here, so its column never exists in the result.
    for (const auto& [condicao, calculada] : {std::pair{especiais, listagens::Texto(QString(), 255)},
                                              std::pair{formulas, listagens::Real(QString())}})
        for (const QStringList& l : linhas(base_.connection(), QStringLiteral("SELECT Campo FROM ") + campos_->Sql()
                                                                   + QStringLiteral(" WHERE ") + condicao
                                                                   + QStringLiteral(" ORDER BY Ordem"))) {
            db::Field f = calculada;
            f.name = l[0];
            colunas << f;
        }
    return colunas;
}

// The animals the primary limits keep, as if all were copied and the limits
// then took rows out: the conditions read the copied values under the
// result's column names.
void Emissao::seleccaoPrincipal(const QList<Corte>& limites)
{
    QStringList origens;
    QStringList nomes;
    for (const Origem& o : seleccao()) {
        // Each expression is aliased to its result name, so conditions written against result
        // names work on the subquery's output.
        origens << QString::fromLatin1(o.expressao) + QStringLiteral(" AS ") + q(o.coluna.name);
        nomes << q(o.coluna.name);
    }
    const Corte fora = juntos(limites);
    // The outer SELECT * lets the WHERE use the aliases. IS NOT TRUE keeps a row when the OR of
    // conditions is false or NULL, and an empty limit list adds no WHERE.
    resultado_->Executar(
        "INSERT INTO {T} (" + nomes.join(", ") + ") SELECT * FROM (SELECT " + origens.join(", ")
        + " FROM Animais AS A"
          " LEFT JOIN TbAptidao ON A.Aptidao = TbAptidao.Codigo"
          " LEFT JOIN TbCores ON A.Cor = TbCores.Codigo"
          " LEFT JOIN TbRacas ON A.Raca = TbRacas.Codigo"
          " LEFT JOIN Proprietarios ON A.Proprietario = Proprietarios.Numero"
          " LEFT JOIN Exploracoes ON A.Proprietario = Exploracoes.Proprietario AND A.Exploracao = Exploracoes.Exploracao"
          " LEFT JOIN Parques ON A.Proprietario = Parques.Proprietario AND A.Exploracao = Parques.Exploracao"
          " AND A.Parque = Parques.Numero"
          " LEFT JOIN TbSituacoes ON A.Situacao = TbSituacoes.Codigo)"
        + (limites.isEmpty() ? QString() : " WHERE (" + fora.condicao + ") IS NOT TRUE") + " ORDER BY Auricular",
        fora.valores);
}

int Emissao::tipoNoResultado(const QString& nome) const
{
    // 0 means the column is not filled yet. For example, "_Especial_2" gives 0 before
    // colunasEspeciais and 10 after it.
    if (!feitas_.contains(nome, Qt::CaseInsensitive))
        return 0;
    for (const Origem& o : seleccao())
        if (o.coluna.name.compare(nome, Qt::CaseInsensitive) == 0)
            return int(o.coluna.type);
    for (const db::Field& d : derivadas())
        if (d.name.compare(nome, Qt::CaseInsensitive) == 0)
            return int(d.type);
    return EFormula(nome) ? 7 : 10;
}

void Emissao::preencherCampos(const QList<Coluna>& colunas)
{
    for (int i = 0; i < colunas.size(); ++i) {
        const Coluna& c = colunas[i];
        // Cut to 100 characters, the width of the Campo column.
        const QString nome = c.campo.left(100);
        const bool calculada = EEspecial(nome) || EFormula(nome);
        // Known if it is a computed name with n > 0, or a selection or derived name,
        // case-insensitively. "_Formula_0" is refused.
        bool conhecido = calculada && NumeroDe(nome) > 0;
        for (const Origem& o : seleccao())
            conhecido = conhecido || o.coluna.name.compare(nome, Qt::CaseInsensitive) == 0;
        for (const db::Field& d : derivadas())
            conhecido = conhecido || d.name.compare(nome, Qt::CaseInsensitive) == 0;
        if (!conhecido)
            throw Falha{QStringLiteral("O campo \"") + nome + QStringLiteral("\" não existe na listagem de animais.")};
        int decimais = 0;
        const QString formula = SepararDecimais(c.formula, decimais);
        // For a formula, the mask follows the decimals: 0 gives "#,##0" and 2 gives "#,##0.00".
        const QString mascara = EFormula(nome)
                                    ? (decimais < 1 ? QStringLiteral("#,##0")
                                                    : QStringLiteral("#,##0.") + QString(decimais, u'0'))
                                    : MascaraDoCampo(globais_, nome);
        const int tipo = EFormula(nome) ? 7 : tipoNoResultado(nome);
        // A field named twice keeps only its last row, which carries the later Ordem.
        campos_->Executar(QStringLiteral("DELETE FROM {T} WHERE Campo = ?"), {nome});
        campos_->Executar(QStringLiteral("INSERT INTO {T} (Ordem, Campo, Cabecalho, LimInferior, LimSuperior, Formula, "
                                         "Mascara, Decimais, Imprimir, Somatorio, TipoDados, Primario, Tratado) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                          {i + 1, nome, c.cabecalho.left(100), c.limInferior, c.limSuperior, formula, mascara,
                           decimais, c.imprimir == Marcada ? 1 : 0, c.somatorio == Marcada ? 1 : 0, tipo,
                           int(std::nearbyint(ValorNumerico(c.primario)))});
    }
}

QList<Corte> Emissao::limitesDe(const QString& condicao, bool gravarTipo)
{
    const auto lidas = linhas(base_.connection(), QStringLiteral("SELECT Campo, TipoDados, LimInferior, LimSuperior FROM ")
                                                      + campos_->Sql() + QStringLiteral(" WHERE ") + condicao
                                                      + QStringLiteral(" ORDER BY Ordem"));
    // A refused limit or column leaves the emission before any row is taken
    // out.
    QList<Corte> todos;
    for (const QStringList& l : lidas) {
        // At the primary pass only selection columns are in feitas_, so a primary row that names a
        // derived, special or formula column fails here.
        const int tipo = gravarTipo ? tipoNoResultado(l[0]) : l[1].toInt();
        if (tipoNoResultado(l[0]) == 0)
            throw Falha{QStringLiteral("O campo \"") + l[0] + QStringLiteral("\" não está na tabela da listagem.")};
        todos << cortes(*resultado_, l[0], tipo, l[2], l[3], clipboard_);
        // The type written back is the one the conditions were built with.
        campos_->Executar(QStringLiteral("UPDATE {T} SET Tratado = 1, TipoDados = ? WHERE Campo = ?"), {tipo, l[0]});
    }
    return todos;
}

void Emissao::executar(const QString& sql, const QVariantList& valores) const
{
    // Columns are named through the bare table name: the engine does not
    // take the schema in a column reference of a correlated subquery.
    QString texto = sql;
    // Only "{T}." is replaced; a bare "{T}", as in "UPDATE {T}", is left for
    // TabelaTemporaria::Executar.
    resultado_->Executar(texto.replace(QStringLiteral("{T}."), q(resultado_->Nome()) + u'.'), valores);
}

// Every derived column in one pass over the rows the limits left.
void Emissao::colunasDerivadas()
{
    // Marked as filled first, so the plain limits that follow accept these columns.
    for (const db::Field& d : derivadas())
        feitas_ << d.name;
    const QString animais = base_.qualify(QStringLiteral("Animais"));
    // Of several accumulated rows, the one of the animal's own holding.
    const QString numero = QStringLiteral("CASE WHEN typeof(%1) IN ('integer', 'real') THEN %1 ELSE 0 END");
    // The subquery is left open and completed twice. The first completion matches the row's own
    // owner and holding, using IS so that NULLs match. The second takes the first row by owner and
    // holding. If neither finds a row the value is 0, and PesoEntrada is added in every case: 120
    // plus 30 gives 150.
    const QString acumulado = "(SELECT " + numero.arg(QStringLiteral("a.PesoEstimado")) + " FROM "
                              + base_.qualify(QStringLiteral("AnimaisAcumAuto"))
                              + " AS a WHERE a.Auricular = {T}.Auricular";
    // NumFilhos counts by the mother or father column according to Sexo; any other sex leaves it
    // NULL.
    const QString filhos = "(SELECT count(*) FROM " + animais + " AS f WHERE f.%1 = {T}.Auricular)";
    const QString casa = "(SELECT a.NumCasa FROM " + animais + " AS a WHERE a.Auricular = {T}.%1)";
    // ?1 is bound once to today's ISO date and used three times. With 730 days, IdadeAnos is about
    // 1.9986 and IdadeMeses about 23.98.
    const QString idade = QStringLiteral("CAST(julianday(?1) - julianday(date(DtNascimento)) AS INTEGER)");
    executar("UPDATE {T} SET UltParto = (SELECT max(f.DtNascimento) FROM " + animais
                 + " AS f WHERE f.AuricularMae = {T}.Auricular), PesoEstimado = coalesce(" + acumulado
                 + " AND a.Proprietario IS {T}.Proprietario AND a.Exploracao IS {T}.Exploracao), " + acumulado
                 + " ORDER BY a.Proprietario, a.Exploracao LIMIT 1), 0) + " + numero.arg(QStringLiteral("PesoEntrada"))
                 + ", NumFilhos = CASE WHEN Sexo = 'F' THEN " + filhos.arg(QStringLiteral("AuricularMae"))
                 + " WHEN Sexo = 'M' THEN " + filhos.arg(QStringLiteral("AuricularPai")) + " END, IdadeDias = "
                 + idade + ", IdadeAnos = " + idade + " / 365.25, IdadeMeses = " + idade
                 + " / 365.25 * 12, NumCasaMae = " + casa.arg(QStringLiteral("AuricularMae"))
                 + ", NumCasaPai = " + casa.arg(QStringLiteral("AuricularPai")),
             {DateText::iso(hoje_)});
}

void Emissao::colunasEspeciais()
{
    // Only the Right$(Auricular, n) form is accepted, with one to three digits and optional spaces
    // after the comma.
    static const QRegularExpression direita(QStringLiteral("^Right\\$\\(Auricular, *([0-9]{1,3})\\)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto lidas = linhas(base_.connection(), QStringLiteral("SELECT Campo, Formula, Cabecalho FROM ") + campos_->Sql()
                                                      + QStringLiteral(" WHERE ") + especiais + QStringLiteral(" ORDER BY Ordem"));
    for (const QStringList& l : lidas) {
        const auto m = direita.match(l[1]);
        if (!m.hasMatch())
            throw Falha{QStringLiteral("A coluna \"") + l[2] + QStringLiteral("\" tem uma expressão inválida.")};
        feitas_ << l[0];
        const int n = m.captured(1).toInt();
        // n = 3 on "AB123456" gives "456". A zero n is handled separately and gives an empty text.
        resultado_->Executar("UPDATE {T} SET " + q(l[0]) + " = CASE WHEN ? = 0 THEN '' ELSE substr(Auricular, -?) END",
                             {n, n});
    }
    // The special limits run after every special column is filled. Type 10 is neither a date nor a
    // number, so the text comparison applies.
    cortar(*resultado_, limitesDe(especiais, true));
}

void Emissao::colunasFormula()
{
    const auto lidas = linhas(base_.connection(), QStringLiteral("SELECT Campo, Formula, Cabecalho, Ordem, LimInferior, LimSuperior FROM ")
                                                      + campos_->Sql() + QStringLiteral(" WHERE ") + formulas
                                                      + QStringLiteral(" ORDER BY Ordem"));
    for (const QStringList& l : lidas) {
        // The definition's numeric columns, all computed by now, and the
        // formula columns to its left; never itself or one to its right.
        QStringList permitidos;
        // A formula marked primary is never in feitas_, so other formulas can never use it.
        for (const QStringList& outra : linhas(base_.connection(), QStringLiteral("SELECT Campo, Ordem FROM ")
                                                                       + campos_->Sql() + QStringLiteral(" ORDER BY Ordem")))
            if (numerico(tipoNoResultado(outra[0])) && (!EFormula(outra[0]) || outra[1].toInt() < l[3].toInt()))
                permitidos << outra[0];
        // An invalid formula stops the whole emission with the reason taken from sql.erro.
        const FormulaListagem::Sql sql = FormulaListagem::ParaSql(l[1], permitidos);
        if (!sql.ok())
            throw Falha{QStringLiteral("A fórmula da coluna \"") + l[2] + QStringLiteral("\" não é válida: ") + sql.erro
                        + u'.'};
        feitas_ << l[0];
        resultado_->Executar("UPDATE {T} SET " + q(l[0]) + " = " + sql.expressao);
        // Each formula is limited right after it is computed, as type 7, so a later formula sees
        // only the rows that remain. Both bounds must be numbers.
        AplicarLimites(*resultado_, l[0], 7, l[4], l[5], clipboard_);
        campos_->Executar(QStringLiteral("UPDATE {T} SET Tratado = 1 WHERE Campo = ?"), {l[0]});
    }
}

ResultadoEmissao Emitir(const db::Database& base, const db::Database& globais, const QList<Coluna>& colunas,
                        const QDate& hoje, const Clipboard& clipboard)
{
    ResultadoEmissao r;
    try {
        // The constructor does all the work. On any exception r.emission stays empty and r.erro
        // holds the message.
        auto emissao = std::make_unique<Emissao>(base, globais, colunas, hoje, clipboard);
        // Zero rows leave both the emission and the error empty.
        if (emissao->Registos() > 0)
            r.emissao = std::move(emissao);
    } catch (const Falha& f) {
        r.erro = f.mensagem;
    } catch (const LimiteInvalido& f) {
        r.erro = f.mensagem;
    } catch (const db::Error& e) {
        r.erro = QStringLiteral("Ocorreu o Erro: ") + QString::number(e.number()) + QStringLiteral("\r\n")
                 + e.description();
    }
    return r;
}

}  // namespace ListaParam

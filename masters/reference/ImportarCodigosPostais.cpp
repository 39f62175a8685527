/*
 * Imports postal codes from CSV text into TbCPO in two phases. Importar decodes and parses the
 * bytes, then finds the columns by simplified header names. It judges every line through
 * codigoDaLinha and the designation length, keeping accepted pairs and counting refusals, and
 * reports progress every thousand lines. Only after the last progress report does it open one
 * transaction and insert each pair with a statement that skips codes already present, counting
 * added and existing rows. A cancellation returns an emptied Resumo with cancelado set.
 */
#include "masters/reference/ImportarCodigosPostais.h"

#include "core/Numeros.h"
#include "data/schema/reference/Csv.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QRegularExpression>

#include <optional>
#include <utility>
#include <vector>

namespace ImportarCodigosPostais {

namespace {

// The postal-code dialog's designation box holds 60 characters.
constexpr int maxDesignacao = 60;
constexpr int passoProgresso = 1000;

// A header name without case, accents, blanks or punctuation.
QString simples(const QString& nome)
{
    // Form D splits accented letters into a base letter plus a combining mark, so after the filter
    // below "Designação" becomes "designacao" and "Cód. Postal" becomes "codpostal".
    QString s = nome.normalized(QString::NormalizationForm_D).toLower();
    s.remove(QRegularExpression("[^a-z0-9]"));
    return s;
}

// The first header column whose simplified name is in the list wins, so with several matches the
// leftmost is used; -1 when none matches.
int procurar(const QStringList& cabecalho, const QStringList& nomes)
{
    for (int i = 0; i < cabecalho.size(); ++i) {
        if (nomes.contains(simples(cabecalho[i])))
            return i;
    }
    return -1;
}

struct Colunas {
    int codigo = -1;   // the whole code
    int prefixo = -1;  // or its two parts
    int sufixo = -1;
    int designacao = -1;
};

Colunas colunas(const QStringList& cabecalho)
{
    Colunas c;
    // A whole-code column, when found, is used in preference to the two parts, since codigoDaLinha
    // tests it first.
    c.codigo = procurar(cabecalho, {"codigo", "codigopostal", "codpostal", "cp", "cpo", "cp7"});
    // The two-part names include those of the postal operator's own list.
    c.prefixo = procurar(cabecalho, {"codigo1", "cp4", "prefixo", "numcodpostal"});
    c.sufixo = procurar(cabecalho, {"codigo2", "cp3", "sufixo", "extensao", "extcodpostal"});
    c.designacao = procurar(cabecalho, {"designacao", "designacaopostal", "desigpostal", "localidade", "local",
                                        "descricao", "nome"});
    // Two-part reading needs both parts, so a lone prefix column without a suffix column counts as
    // no code column.
    if (c.codigo < 0 && (c.prefixo < 0 || c.sufixo < 0))
        throw FicheiroInvalido("O ficheiro não tem uma coluna de código postal (por exemplo \"Codigo\", ou "
                               "\"CP4\" e \"CP3\").");
    if (c.designacao < 0)
        throw FicheiroInvalido("O ficheiro não tem uma coluna de designação (por exemplo \"Designacao\" ou "
                               "\"Localidade\").");
    return c;
}

// The code of a line, or why it is refused.
std::optional<qint32> codigoDaLinha(const csv::Table& tabela, qsizetype linha, const Colunas& c, QString& motivo)
{
    double prefixo = 0;
    double sufixo = 0;
    if (c.codigo >= 0) {
        // The hyphen is optional, so "1234-567" and "1234567" both match; "0123-456" gives prefix
        // 123, which the range check below then refuses.
        static const QRegularExpression formato("^(\\d{4})-?(\\d{3})$");
        const QRegularExpressionMatch m = formato.match(tabela.field(linha, c.codigo).trimmed());
        if (!m.hasMatch()) {
            motivo = "código \"" + tabela.field(linha, c.codigo).trimmed() + "\" não é da forma 1234-567";
            return std::nullopt;
        }
        prefixo = m.captured(1).toInt();
        sufixo = m.captured(2).toInt();
    } else {
        // Only digit strings get past this test, so a cell such as "12ab" is refused here rather
        // than read as far as it reads as a number.
        static const QRegularExpression digitos("^\\d*$");
        const QString p = tabela.field(linha, c.prefixo).trimmed();
        const QString s = tabela.field(linha, c.sufixo).trimmed();
        if (!digitos.match(p).hasMatch() || !digitos.match(s).hasMatch()) {
            motivo = "código \"" + p + "-" + s + "\" não é só de algarismos";
            return std::nullopt;
        }
        prefixo = Numeros::LerNumero(p);
        sufixo = Numeros::LerNumero(s);
    }
    // Both branches meet here so that the file obeys the same ranges as the postal-code dialog;
    // the switch names the part at fault.
    switch (TabelaCodigos::ValidarCodPostal(prefixo, sufixo)) {
    case TabelaCodigos::ParteCodPostal::Prefixo:
        motivo = "os quatro primeiros algarismos devem estar entre 1000 e 9999";
        return std::nullopt;
    case TabelaCodigos::ParteCodPostal::Sufixo:
        motivo = "os três últimos algarismos devem estar entre 000 e 999";
        return std::nullopt;
    case TabelaCodigos::ParteCodPostal::Nenhuma:
        break;
    }
    // Prefix times 1000 plus suffix: 1234 and 567 give 1234567, which FormatarCodPostal shows back
    // as "1234-567".
    return static_cast<qint32>(prefixo) * 1000 + static_cast<qint32>(sufixo);
}

QChar separador(const QString& texto)
{
    // Only the first line (the header) is inspected; with no newline, indexOf gives -1 and
    // left(-1) takes the whole text. A tie, including none of either, falls to the comma.
    const QString primeira = texto.left(texto.indexOf(u'\n'));
    return primeira.count(u';') > primeira.count(u',') ? u';' : u',';
}

}  // namespace

Resumo Importar(const db::Database& DBase, const QByteArray& conteudo, const Progresso& progresso)
{
    const QString texto = csv::decode(conteudo);
    std::optional<csv::Table> tabela;
    try {
        // A parse failure on blank text is reported as an empty file; otherwise the message
        // carries the parser's record number and reason.
        tabela.emplace(csv::parse(texto, separador(texto)));
    } catch (const csv::FormatError& erro) {
        if (texto.trimmed().isEmpty())
            throw FicheiroInvalido("O ficheiro está vazio.");
        throw FicheiroInvalido(QString("O ficheiro não se lê como texto separado por vírgulas (linha %1: %2).")
                                   .arg(erro.record())
                                   .arg(erro.reason()));
    }
    const Colunas c = colunas(tabela->header());

    // Every line judged first, the progress shown and the user free to
    // cancel; the write lock is taken only for the inserts, with nothing
    // shown while it is held.
    Resumo resumo;
    const int total = static_cast<int>(tabela->size());
    std::vector<std::pair<qint32, QString>> novos;
    novos.reserve(std::size_t(total));
    // Reports progress and, when the callback answers false, discards the counts gathered so far
    // so the caller sees only the cancellation; with no callback it never cancels.
    const auto cancelado = [&](qsizetype feitas) {
        if (!progresso || progresso(static_cast<int>(feitas), total))
            return false;
        resumo = Resumo();
        resumo.cancelado = true;
        return true;
    };
    for (qsizetype linha = 0; linha < total; ++linha) {
        // Checked before the line is judged, so the first report is at zero lines done.
        if (linha % passoProgresso == 0 && cancelado(linha))
            return resumo;
        QString motivo;
        const std::optional<qint32> codigo = codigoDaLinha(*tabela, linha, c, motivo);
        const QString designacao = tabela->field(linha, c.designacao).trimmed();
        // The length check applies only to lines whose code was valid, so when both are wrong the
        // reason given is the code's.
        if (codigo && designacao.size() > maxDesignacao)
            motivo = QString("a designação tem mais de %1 caracteres").arg(maxDesignacao);
        if (!motivo.isEmpty()) {
            if (resumo.recusados++ == 0) {
                resumo.primeiraRecusada = static_cast<int>(linha) + 2;
                resumo.motivo = motivo;
            }
            continue;
        }
        novos.emplace_back(*codigo, designacao);
    }
    // The last report ends the progress before the lock is taken.
    if (cancelado(total))
        return resumo;

    db::Transaction transaccao(DBase.connection());
    // Because ?1 appears twice, the insert writes nothing when the code already exists, whether it
    // came from the table or from an earlier line of the same file. The change count of 1 or 0
    // then separates added from existing.
    db::Statement inserir(DBase.connection(), "INSERT INTO " + DBase.qualify("TbCPO")
                                                  + " (Codigo, Designacao) SELECT ?1, ?2 WHERE NOT EXISTS "
                                                    "(SELECT 1 FROM "
                                                  + DBase.qualify("TbCPO") + " WHERE Codigo = ?1)");
    for (const auto& [codigo, designacao] : novos) {
        inserir.bind(1, codigo).bind(2, designacao);
        if (inserir.execute() == 1)
            ++resumo.adicionados;
        else
            ++resumo.existentes;
        // The reset lets the prepared statement run again with the next pair bound.
        inserir.reset();
    }
    // Committed once, after every insert, so the accepted lines are added together.
    transaccao.commit();
    return resumo;
}

QString TextoResumo(const Resumo& resumo)
{
    QString texto = QString("Códigos postais adicionados: %1\r\nJá existentes (mantidos): %2\r\nLinhas recusadas: %3")
                        .arg(resumo.adicionados)
                        .arg(resumo.existentes)
                        .arg(resumo.recusados);
    // The first refusal's line and reason are appended only when some line was refused.
    if (resumo.recusados > 0)
        texto += QString("\r\n\r\nPrimeira linha recusada: %1 (%2).").arg(resumo.primeiraRecusada).arg(resumo.motivo);
    return texto;
}

}  // namespace ImportarCodigosPostais

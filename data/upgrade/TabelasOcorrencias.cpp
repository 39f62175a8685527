#include "data/upgrade/TabelasOcorrencias.h"

#include "data/upgrade/FieldAdditions.h"
#include "data/upgrade/TableLayout.h"
#include "data/upgrade/UpgradeStep.h"
#include "platform/msg/MsgBox.h"

#include <QLocale>

namespace mod_VerEstruturas {

namespace {

using namespace upgrade;

struct Tipo {
    int codigo;
    const char* designacao;
    const char* obs;
};

constexpr Tipo tiposIniciais[] = {
    {1, "Queda de Brinco", "Queda de brincos, ao abrigo de uma Guia Mod.255"},
    {2, "Reidentificação", "Animal sujeito a reidentificação (rebrincagem)."},
    {3, "Desaparecimento", "Animal desaparecido, ao abrigo de uma Guia Mod.255"},
};

constexpr Tipo morteNaExploracao = {4, "Morte na Exploração",
                                    "Animal morto na exploração, referido numa Guia Mod.376-B"};

db::TableDef tbOcorrencias()
{
    return table("TbOcorrencias", {integer("Codigo"), text("Designacao", 50), text("Obs", 255)},
                 {primaryOnly({"Codigo"})});
}

db::TableDef animaisOcorrencias()
{
    return table("AnimaisOcorrencias",
                 {text("Auricular", 16), date("DtOcorrencia"), longInt("Ocorrencia"),
                  longInt("Proprietario"), text("Exploracao", 10), text("NumGuia", 10),
                  date("DtGuia"), text("Obs", 255)},
                 {primaryOnly({"Auricular", "DtOcorrencia", "Ocorrencia"}),
                  plainIndex("iAuricular", {"Auricular"}),
                  plainIndex("iOcorrencia", {"Ocorrencia"}),
                  plainIndex("iDtOcorrencia", {"DtOcorrencia"})});
}

void inserirTipo(const db::Database& DBase, const Tipo& tipo)
{
    DBase.connection().execute("INSERT INTO " + DBase.qualify("TbOcorrencias")
                                   + " (Codigo, Designacao, Obs) VALUES (?, ?, ?)",
                               {tipo.codigo, QString::fromUtf8(tipo.designacao),
                                QString::fromUtf8(tipo.obs)});
}

// SQL that writes an ISO date column ("YYYY-MM-DD") in the workstation's
// short date form, "" for Null; the separators go in as bound values.
QString dataCurtaSql(const QString& coluna, QVariantList& valores)
{
    const QString formato = QLocale().dateFormat(QLocale::ShortFormat);
    QStringList partes;
    QString literal;
    const auto fecharLiteral = [&] {
        if (literal.isEmpty())
            return;
        partes << "?";
        valores << literal;
        literal.clear();
    };
    for (qsizetype i = 0; i < formato.size();) {
        const QChar c = formato[i];
        qsizetype n = 1;
        while (i + n < formato.size() && formato[i + n] == c)
            ++n;
        if (c == u'd' || c == u'M' || c == u'y') {
            fecharLiteral();
            const QString inicio = c == u'd' ? "9" : c == u'M' ? "6" : n <= 2 ? "3" : "1";
            const QString parte =
                QString("substr(%1, %2, %3)").arg(coluna, inicio, c == u'y' && n > 2 ? "4" : "2");
            partes << (n == 1 && c != u'y' ? "CAST(" + parte + " AS INTEGER)" : parte);
        } else if (c == u'\'') {
            const qsizetype fim = formato.indexOf(u'\'', i + 1);
            literal += formato.mid(i + 1, (fim < 0 ? formato.size() : fim) - i - 1);
            n = (fim < 0 ? formato.size() : fim + 1) - i;
        } else {
            literal += QString(n, c);
        }
        i += n;
    }
    fecharLiteral();
    return QString("CASE WHEN %1 IS NULL THEN '' ELSE %2 END").arg(coluna, partes.join(" || "));
}

// One row per exit line of a declaration that maps to an occurrence type
// (loss of ear tags 1, disappearance 3). A line without an occurrence date
// takes its declaration's issue date, and of several lines that give the
// same animal, date and type only the first is kept, so that older
// declarations never make the start fail.
void preencherOcorrencias(const db::Database& DBase)
{
    QVariantList valores;
    const QString dtGuia = "date(H.DtEmissao)";
    const QString sql =
        "INSERT INTO " + DBase.qualify("AnimaisOcorrencias")
        + " (Auricular, DtOcorrencia, Ocorrencia, Proprietario, Exploracao, NumGuia, DtGuia, Obs)"
          " SELECT Auricular, DtOcorrencia, Ocorrencia, Proprietario, Exploracao, NumGuia,"
          " DtGuia, Obs FROM ("
          "  SELECT *, row_number() OVER (PARTITION BY Auricular COLLATE NOCASE, DtOcorrencia,"
          "   Ocorrencia ORDER BY NumGuia, Linha) AS Ordem FROM ("
          "   SELECT L.Auricular AS Auricular,"
          "    coalesce(date(L.DtOcorrencia), " + dtGuia + ") AS DtOcorrencia,"
          "    CASE WHEN coalesce(L.Ocorrencia, 0) IN (0, 1) THEN 1"
          "     WHEN L.Ocorrencia = 3 THEN 3 END AS Ocorrencia,"
          "    H.Proprietario AS Proprietario, H.Exploracao AS Exploracao,"
          "    L.Numero AS NumGuia, L.Linha AS Linha, " + dtGuia + " AS DtGuia,"
          "    'Guia Nº ' || L.Numero || ' de ' || " + dataCurtaSql(dtGuia, valores) + " AS Obs"
          "   FROM " + DBase.qualify("Guias255L") + " AS L INNER JOIN "
        + DBase.qualify("Guias255") + " AS H ON L.Numero = H.Numero"
          "   WHERE L.TipoMovimento = 1)"
          "  WHERE Ocorrencia IS NOT NULL AND DtOcorrencia IS NOT NULL)"
          " WHERE Ordem = 1";
    DBase.connection().execute(sql, valores);
}

}  // namespace

bool AdicionarTabelaTbOcorrencias(const db::Database& DBase)
{
    createTableWhenMissing(DBase, tbOcorrencias(), [&] {
        for (const Tipo& tipo : tiposIniciais)
            inserirTipo(DBase, tipo);
    });
    return true;
}

bool CriarAnimaisOcorrencias(const db::Database& DBase)
{
    return reportingFailure(
        [&] { createTableWhenMissing(DBase, animaisOcorrencias(), [&] { preencherOcorrencias(DBase); }); },
        [](const db::Error& e) {
            msg::MsgBox("Ocorreu o Erro: " + QString::number(e.number())
                            + "\r\n... ao criar a tabela de Ocorrências em Animais.\r\n\r\n"
                            + "Descrição: " + e.description(),
                        msg::OKOnly | msg::Exclamation, "Criação de Tabelas");
        });
}

bool AdicionarOcorrenciaMorteExploracao(const db::Database& DBase)
{
    const QString tabela = DBase.qualify("TbOcorrencias");
    return reportingFailure(
        [&] {
            applyWhenNeeded(
                DBase,
                [&] {
                    return DBase.connection()
                        .scalar("SELECT count(*) FROM " + tabela + " WHERE Codigo = ?",
                                {morteNaExploracao.codigo})
                        .toInt() == 0;
                },
                [&] { inserirTipo(DBase, morteNaExploracao); });
        },
        [](const db::Error& e) {
            msg::MsgBox("Ocorreu o erro " + QString::number(e.number())
                            + " ao verificar a existência da Ocorrência \"Morte na Exploração (4)\"."
                            + "\r\n\r\n" + e.description(),
                        msg::OKOnly | msg::Exclamation, "E R R O");
        });
}

}  // namespace mod_VerEstruturas

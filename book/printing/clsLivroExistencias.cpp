/*
 * Drives the printing of a holding's register book and what follows it. Imprimir runs the
 * fEmiteLivros form modally, and the form's Terminou signal reaches fForma_Terminou, which copies
 * the chosen options into members and calls despachar. despachar runs the book, the annex and the
 * change listings in that order. Book printing reads Livros rows, and LivrosHST rows when
 * Historico is set, through consulta and lerLinha, checks for a printer, prints the cover when
 * asked, then draws the body inside an ExecucaoListagem run. falhou_ is shared by these methods:
 * despachar clears it, and only a failed cover or body sets it.
 */
#include "book/printing/clsLivroExistencias.h"

#include "book/printing/CorpoLivro.h"
#include "book/printing/fEmiteLivros.h"
#include "book/window/ListagemMarcacoes.h"
#include "controls/printouts/ExecucaoListagem.h"
#include "controls/printouts/Mod_Impressora.h"
#include "core/DateText.h"
#include "core/Numeros.h"
#include "core/Settings.h"
#include "data/lookups/Consulta.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"
#include "platform/print/Printer.h"

#include <QDateTime>

namespace {

// Named on both sides of the union: the history table keeps its fields in
// another order.
const char* const campos =
    "Linha, Auricular, DtNascimento, Sexo, Raca, AuricularMae, EntDocumento, EntDocumentoData, EntExploracao, "
    "Exploracao, EntDataEntrada, SaiDocumento, SaiDocumentoData, SaiDocumentoTipo, SaiMatadouro, SaiExploracao, "
    "SaiDataSaida, MorteData, Desaparecido, MortoExploracao, LinhaEliminada";

// filtro is appended to both halves of the union, so one set of bound values, ?3 and ?4 included,
// applies to each. The union as a whole is ordered by Linha.
QString consulta(const QString& filtro, bool historico)
{
    const QString f = QString::fromLatin1(campos);
    QString sql = "SELECT " + f + " FROM Livros WHERE Proprietario = ?1 AND Exploracao = ?2" + filtro;
    if (historico)
        sql += " UNION ALL SELECT " + f + " FROM LivrosHST WHERE Proprietario = ?1 AND Exploracao = ?2" + filtro;
    return sql + " ORDER BY Linha";
}

QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// Stored dates are ISO text: their day part as it stands when it reads as one.
QString data(const QVariant& v)
{
    // When the first ten characters read as an ISO date, they are returned as they stand. Any
    // other text goes through db::textToDateTime and comes back reformatted as ISO.
    const QString t = texto(v);
    if (QDate::fromString(t.left(10), Qt::ISODate).isValid())
        return t.left(10);
    const QDateTime d = db::textToDateTime(t);
    return DateText::iso(d.date());
}

qint32 numero(const QVariant& v)
{
    // The cast truncates toward zero, so a read of 2.9 gives 2. LinhasAnexo's reader rounds
    // instead.
    return qint32(Numeros::LerNumero(texto(v)));
}

CorpoLivro::Linha lerLinha(const db::Statement& s)
{
    CorpoLivro::Linha l;
    l.numero = numero(s.value(0));
    l.auricular = texto(s.value(1));
    l.nascimento = data(s.value(2));
    l.sexo = texto(s.value(3));
    l.raca = texto(s.value(4));
    l.auricularMae = texto(s.value(5));
    l.entDocumento = texto(s.value(6));
    l.entDocumentoData = data(s.value(7));
    l.entExploracao = texto(s.value(8));
    l.exploracao = texto(s.value(9));
    l.entDataEntrada = data(s.value(10));
    l.saiDocumento = texto(s.value(11));
    l.saiDocumentoData = data(s.value(12));
    l.saiDocumentoTipo = numero(s.value(13));
    l.saiMatadouro = texto(s.value(14));
    l.saiExploracao = texto(s.value(15));
    l.saiDataSaida = data(s.value(16));
    l.morteData = data(s.value(17));
    // For these three flags, only a stored 1 counts as true.
    l.desaparecido = numero(s.value(18)) == 1;
    l.mortoExploracao = numero(s.value(19)) == 1;
    l.eliminada = numero(s.value(20)) == 1;
    return l;
}

void aviso(const QString& texto, const QString& titulo)
{
    msg::MsgBox(texto, msg::OKOnly | msg::Exclamation, titulo);
}

void livroNaoExiste()
{
    aviso(QStringLiteral("O Livro seleccionado não existe em ficheiro !..."), QStringLiteral("Registo Não Existe"));
}

}  // namespace

// Only a reference to the printer is held, so the printer must outlive this object.
clsLivroExistencias::clsLivroExistencias(prn::Printer& impressora) : impressora_(impressora) {}

clsLivroExistencias::clsLivroExistencias() : clsLivroExistencias(prn::currentPrinter()) {}

void clsLivroExistencias::Imprimir(QWidget* dono)
{
    fEmiteLivros forma(dono);
    // fForma points at the local form only while exec runs. fForma_Terminou calls fForma->Fechar,
    // so it depends on being called during that time.
    fForma = &forma;
    QObject::connect(&forma, &fEmiteLivros::Terminou, &forma,
                     [this](bool c, bool l, bool a, bool r, bool h, bool al, bool ap, bool o) {
                         fForma_Terminou(c, l, a, r, h, al, ap, o);
                     });
    forma.exec();
    fForma = nullptr;
}

void clsLivroExistencias::fForma_Terminou(bool Cancelado, bool Livro, bool Anexo, bool Rostos_, bool Historico_,
                                          bool Alteracoes_, bool AlteracoesPar, bool Observacoes_)
{
    // The options and the dispatch apply only when the form was not cancelled. The form is closed
    // in both cases.
    if (!Cancelado) {
        Rostos = Rostos_;
        Historico = Historico_;
        Alteracoes = Alteracoes_;
        Observacoes = Observacoes_;
        despachar(Livro, Anexo, AlteracoesPar);
    }
    fForma->Fechar();
}

void clsLivroExistencias::despachar(bool Livro, bool Anexo, bool AlteracoesPar)
{
    falhou_ = false;
    // A part stops the run only when it set falhou_ (a failed cover or body). A missing book, an
    // empty book or no printer returns false without setting falhou_, and the next part still
    // runs.
    if (Livro && !ImprimirLivro() && falhou_)
        return;
    if (Anexo && !ImprimirAnexo() && falhou_)
        return;
    // The deleted lines are listed only after the changed records, and after the parameter changes
    // when those are asked for, all succeeded.
    if (!Alteracoes || !ListarRegistosAlterados())
        return;
    // The parameter changes only when their box asks for them.
    if (AlteracoesPar && !ListarAlteracoesParametros())
        return;
    ListarLinhasEliminadas();
}

bool clsLivroExistencias::ImprimirLivro()
{
    // Page number 0 means the whole book. It allows the cover, and it makes the footer use the
    // printer's own page count.
    numeroPagina_ = 0;
    // The whole book is checked against Exploracoes, while a single page is checked against the
    // book's lines.
    if (!Consulta::temLinhas(QStringLiteral("SELECT 1 FROM Exploracoes WHERE Proprietario = ? AND Exploracao = ?"),
                             {Proprietario, Exploracao})) {
        livroNaoExiste();
        return false;
    }
    return imprimirLinhas(QString(), {Proprietario, Exploracao});
}

bool clsLivroExistencias::ImprimirPaginaLivro(int nPagina, qint32 nPrimeiro, qint32 nUltimo)
{
    numeroPagina_ = nPagina;
    // A book whose lines all went to history still exists when history is asked for.
    QString existe = QStringLiteral("SELECT 1 FROM Livros WHERE Proprietario = ?1 AND Exploracao = ?2");
    if (Historico)
        existe += QStringLiteral(" UNION ALL SELECT 1 FROM LivrosHST WHERE Proprietario = ?1 AND Exploracao = ?2");
    if (!Consulta::temLinhas(existe, {Proprietario, Exploracao})) {
        livroNaoExiste();
        return false;
    }
    if (!imprimirLinhas(QStringLiteral(" AND Linha BETWEEN ?3 AND ?4"), {Proprietario, Exploracao, nPrimeiro, nUltimo}))
        return false;
    // After a page, that page's changes are printed only when Alteracoes is set.
    return !Alteracoes || ImprimirPaginaAlteracoes(nPagina, nPrimeiro, nUltimo);
}

bool clsLivroExistencias::imprimirLinhas(const QString& filtro, const QVariantList& valores)
{
    std::vector<CorpoLivro::Linha> linhas;
    Consulta::cadaLinha(consulta(filtro, Historico), valores, [&](const db::Statement& s) {
        linhas.push_back(lerLinha(s));
        return true;
    });
    if (linhas.empty()) {
        aviso(QStringLiteral("O Livro seleccionado não tem Animais inscritos !..."), QStringLiteral("Ficheiro Vazio"));
        return false;
    }
    if (!Mod_Impressora::ExisteImpressora(false, impressora_))
        return false;
    // The cover is printed only for a whole-book run with Rostos set. If the cover fails, the body
    // is not printed.
    if (Rostos && numeroPagina_ == 0 && !ImprimirRostoLivro()) {
        falhou_ = true;
        return false;
    }
    printouts::ExecucaoListagem execucao(impressora_, true);
    falhou_ = !execucao.Imprimir([&] {
        CorpoLivro::Estado e(impressora_, Proprietario, Exploracao);
        e.numeroPagina = numeroPagina_;
        // The total is queried afresh on each run, counting history lines only when Historico is
        // set.
        e.totalPaginas = TotalPaginasLivro();
        e.processado = textoProcessado();
        impressora_.setDocumentTitle(QStringLiteral("Livro de Registo ") + Exploracao);
        CorpoLivro::Imprimir(e, linhas);
        // The body run ends its own document inside the closure.
        impressora_.EndDoc();
    });
    return !falhou_;
}

QString clsLivroExistencias::textoProcessado() const
{
    return QStringLiteral("Processado por Computador  -  Impresso em: ") + DateText::shortDate(DataImpressao) +
           QStringLiteral(" (HXR v." HXR_VERSAO ")");
}

qint32 clsLivroExistencias::TotalPaginasLivro() const
{
    QString sql = QStringLiteral("SELECT (SELECT COUNT(*) FROM Livros WHERE Proprietario = ?1 AND Exploracao = ?2)");
    if (Historico)
        sql += QStringLiteral(" + (SELECT COUNT(*) FROM LivrosHST WHERE Proprietario = ?1 AND Exploracao = ?2)");
    // value_or(0) covers a query that returns no row.
    const qint64 linhas = Consulta::primeiroCampo(sql, {Proprietario, Exploracao}).value_or(0).toLongLong();
    // This is a ceiling division: 45 lines at 20 per page gives (45 + 19) / 20 = 3 pages.
    return qint32((linhas + AnimaisPorPagina() - 1) / AnimaisPorPagina());
}

bool clsLivroExistencias::CampoAlterado(qint32 proprietario, const QString& exploracao, qint32 linha,
                                        const QString& chave)
{
    // Field names are compared in lower case, so "datamorte" matches a stored "DataMorte".
    return Consulta::temLinhas(QStringLiteral("SELECT 1 FROM LivrosAlt WHERE Proprietario = ? AND Exploracao = ? "
                                              "AND Linha = ? AND lower(Campo) = lower(?)"),
                               {proprietario, exploracao, linha, chave});
}

bool clsLivroExistencias::ImprimirTotalPaginas()
{
    // True only when the setting reads as 1. A missing setting defaults to "1", so it counts as
    // true.
    return Numeros::LerNumero(LerIni(QStringLiteral("Configuracao"), QStringLiteral("TotalPaginas"),
                                     QStringLiteral("1"))) == 1;
}

QStringList clsLivroExistencias::DividirTexto(const QString& texto, double esquerda, double direita,
                                              const prn::Printer& impressora)
{
    return ListagemMarcacoes::DividirEmLinhas(texto, esquerda, direita, impressora);
}

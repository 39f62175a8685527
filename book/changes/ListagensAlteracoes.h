#pragma once
// The three change listings of a register book as rows read first and
// drawn after on the shared frame: the changes to the book's parameters,
// the annulled lines, and the altered cells with their observations.

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class MolduraAlteracoes;

namespace ListagensAlteracoes {

struct AlteracaoParametro {
    QDateTime momento;
    QString utilizador, campo, anterior, posterior;
};

struct LinhaEliminada {
    qint32 linha = 0;
    QDateTime momento;  // of the annulment
    QDate controlo;     // the line's last change, when the moment was not kept
    QString utilizador, motivo;
};

struct RegistoAlterado {
    qint32 linha = 0;
    QString campo;
    QDateTime momento;
    QString anterior, posterior, utilizador, observacoes;
};

// The rows of one book, of the lines in the range (both included) when
// given; the holding mark goes in bound, never spliced.
using Intervalo = std::optional<std::pair<qint32, qint32>>;
std::vector<AlteracaoParametro> LerAlteracoesParametros(qint32 proprietario, const QString& exploracao);
// With history, the annulled lines of LivrosHST among the others by number.
std::vector<LinhaEliminada> LerLinhasEliminadas(qint32 proprietario, const QString& exploracao, bool historico,
                                                const Intervalo& intervalo = std::nullopt);
std::vector<RegistoAlterado> LerRegistosAlterados(qint32 proprietario, const QString& exploracao,
                                                  const Intervalo& intervalo = std::nullopt);

// Column boundaries from the left margin and the printable width.
std::vector<double> LimitesParametros(double esquerda, double largura);
std::vector<double> LimitesEliminadas(double esquerda, double largura);
std::vector<double> LimitesAlterados(double esquerda, double largura);

// The short date, one blank and the long time; empty without a moment.
QString DataHora(const QDateTime& momento);

// Each draws a whole document on the frame; the caller ends it.
void ImprimirParametros(MolduraAlteracoes& m, const std::vector<AlteracaoParametro>& linhas);
void ImprimirEliminadas(MolduraAlteracoes& m, const std::vector<LinhaEliminada>& linhas);
void ImprimirAlterados(MolduraAlteracoes& m, const std::vector<RegistoAlterado>& linhas, bool observacoes);

// Shared by the cells: the text at x, the line ended when asked.
void Celula(MolduraAlteracoes& m, const QString& texto, double x, bool fim = false);
// The text with characters dropped from its end until it fits.
QString Encurtado(MolduraAlteracoes& m, const QString& texto, double largura);

}  // namespace ListagensAlteracoes

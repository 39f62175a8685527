#include "listings/parametrised/FormulaListagem.h"

#include "platform/db/Database.h"

#include <QList>

namespace FormulaListagem {

namespace {

struct Simbolo {
    enum Tipo { Numero, Campo, Operador, Fim } tipo;
    QString texto;
};

struct Falha {
    QString texto;
};

QList<Simbolo> simbolos(const QString& f)
{
    QList<Simbolo> lista;
    int i = 0;
    const auto digitos = [&] {
        const int inicio = i;
        // Only ASCII digits count. A digit from another script is refused as an invalid character,
        // because the branch below tests the same condition.
        while (i < f.size() && f[i].isDigit() && f[i].unicode() < 128)
            ++i;
        return i > inicio;
    };
    while (i < f.size()) {
        const QChar c = f[i];
        if (c.isSpace()) {
            ++i;
        } else if (c.isDigit() && c.unicode() < 128) {
            const int inicio = i;
            digitos();
            // A point must be followed by digits: "2.5" is one number and "2." is refused. ".5"
            // has no leading digit, so it falls through to the invalid-character branch.
            if (i < f.size() && f[i] == u'.') {
                ++i;
                if (!digitos())
                    throw Falha{QStringLiteral("número incompleto: ") + f.mid(inicio, i - inicio)};
            }
            lista.append(Simbolo{Simbolo::Numero, f.mid(inicio, i - inicio)});
        } else if (c == u'{') {
            // Braces do not nest: the name is everything up to the first "}". It is not trimmed,
            // so "{ Peso }" will not match a column named "Peso" when it is checked later.
            const int fecho = f.indexOf(u'}', i);
            if (fecho < 0)
                throw Falha{QStringLiteral("falta \"}\"")};
            lista.append(Simbolo{Simbolo::Campo, f.mid(i + 1, fecho - i - 1)});
            i = fecho + 1;
        } else if (QStringLiteral("+-*/^()").contains(c)) {
            lista.append(Simbolo{Simbolo::Operador, QString(c)});
            ++i;
        } else {
            throw Falha{QStringLiteral("carácter inválido \"") + c + u'"'};
        }
    }
    // The end marker lets Leitor read s_[i_] without a bounds check. No rule advances past Fim,
    // because primario throws when it meets it.
    lista.append(Simbolo{Simbolo::Fim, {}});
    return lista;
}

class Leitor {
public:
    Leitor(QList<Simbolo> s, const QStringList& campos) : s_(std::move(s)), campos_(campos) {}

    QString Ler()
    {
        QString sql = soma();
        // Catches symbols left after a complete expression. For example, "2 3" reads as "2" and
        // then refuses the "3".
        if (s_[i_].tipo != Simbolo::Fim)
            throw Falha{QStringLiteral("\"") + s_[i_].texto + QStringLiteral("\" a mais")};
        return sql;
    }

private:
    bool operador(const char* o)
    {
        if (s_[i_].tipo == Simbolo::Operador && s_[i_].texto == QLatin1String(o)) {
            ++i_;
            return true;
        }
        return false;
    }

    QString soma()
    {
        // The loop makes the operators left-associative: "{A}-{B}-{C}" becomes "((A - B) - C)".
        QString sql = produto();
        for (;;) {
            if (operador("+"))
                sql = u'(' + sql + QStringLiteral(" + ") + produto() + u')';
            else if (operador("-"))
                sql = u'(' + sql + QStringLiteral(" - ") + produto() + u')';
            else
                return sql;
        }
    }

    QString produto()
    {
        QString sql = unario();
        for (;;) {
            if (operador("*"))
                sql = u'(' + sql + QStringLiteral(" * ") + unario() + u')';
            else if (operador("/"))  // real division, whatever the operands' types
                sql = QStringLiteral("(CAST(") + sql + QStringLiteral(" AS REAL) / ") + unario() + u')';
            else
                return sql;
        }
    }

    QString unario()
    {
        // Unary minus binds looser than "^": "-2^2" becomes "(-pow(2, 2))", which is -4.
        if (operador("-"))
            return QStringLiteral("(-") + unario() + u')';
        if (operador("+"))
            return unario();
        return potencia();
    }

    QString potencia()
    {
        QString sql = primario();
        // Powers chain left to right: "2^3^2" becomes pow(pow(2, 3), 2), which is 64. The exponent
        // is a single primario with at most one sign, so "2^--3" is refused as out of place.
        while (operador("^")) {
            QString expoente;
            if (operador("-"))
                expoente = QStringLiteral("(-") + primario() + u')';
            else {
                operador("+");
                expoente = primario();
            }
            sql = QStringLiteral("pow(") + sql + QStringLiteral(", ") + expoente + u')';
        }
        return sql;
    }

    QString primario()
    {
        const Simbolo simbolo = s_[i_];
        switch (simbolo.tipo) {
        case Simbolo::Numero:
            ++i_;
            // The SQL carries the value printed again from its double with 17 significant digits,
            // never the typed characters: "2.50" becomes "2.5".
            return QString::number(simbolo.texto.toDouble(), 'g', 17);
        case Simbolo::Campo: {
            ++i_;
            // The name written is the column's own spelling from campos, quoted. The user's
            // spelling is only used for the case-insensitive match.
            for (const QString& c : campos_)
                if (c.compare(simbolo.texto, Qt::CaseInsensitive) == 0)
                    return db::Database::quote(c);
            throw Falha{QStringLiteral("o campo {") + simbolo.texto + QStringLiteral("} não pode ser usado")};
        }
        case Simbolo::Operador:
            if (simbolo.texto == u"(") {
                ++i_;
                QString sql = soma();
                if (!operador(")"))
                    throw Falha{QStringLiteral("falta \")\"")};
                return u'(' + sql + u')';
            }
            throw Falha{QStringLiteral("\"") + simbolo.texto + QStringLiteral("\" fora do lugar")};
        case Simbolo::Fim:
            break;
        }
        throw Falha{QStringLiteral("fórmula incompleta")};
    }

    QList<Simbolo> s_;
    // This is a reference, so the list given to the constructor must outlive the reader. ParaSql
    // keeps it alive for the whole call.
    const QStringList& campos_;
    int i_ = 0;
};

}  // namespace

Sql ParaSql(const QString& formula, const QStringList& campos)
{
    try {
        return {Leitor(simbolos(formula), campos).Ler(), {}};
    } catch (const Falha& f) {
        return {{}, f.texto};
    }
}

QStringList CamposDaFormula(const QString& formula)
{
    QStringList nomes;
    try {
        // The text is only tokenized here, so names are reported even for a formula that ParaSql
        // would refuse. A repeated name appears each time it occurs. A tokenizing failure drops
        // every name found before it.
        for (const Simbolo& s : simbolos(formula))
            if (s.tipo == Simbolo::Campo)
                nomes << s.texto;
    } catch (const Falha&) {
        return {};
    }
    return nomes;
}

}  // namespace FormulaListagem

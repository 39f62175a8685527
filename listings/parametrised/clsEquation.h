#pragma once
// The formula editor's test: an arithmetic expression evaluated from its
// text, the words standing for variables. Its answers are deliberately
// those of a priority-ordered slot machine, not of a grammar: values
// between a function's first and last argument stay behind for the next
// operator, a group after ")" is left untouched, "2^-3" is refused. The
// editor only asks whether a text evaluates; the listing itself computes
// formulas in SQL.
//
// Errors keep their number: 1100 unbalanced parentheses, 1101 unknown
// function, 1102 unknown name, 1103 anything else, 1104 empty arguments,
// 5 domain, 6 overflow, 11 division by zero.

#include <QHash>
#include <QList>
#include <QString>

#include <variant>

class clsEquation {
public:
    // What a solve gave: the value, or the error raised.
    struct Solucao {
        double valor = 0;
        int Number = 0;  // 0: evaluated
        QString Description;
        QString Source;
        bool ok() const { return Number == 0; }
    };

    void VarClear();
    void Equation(const QString& texto);
    // A variable of the same name, whatever its case, is replaced.
    void Var(const QString& nome, double valor);
    Solucao Solve();

private:
    using Posicao = std::variant<std::monostate, QString, double>;  // empty, token text, number

    void Tokenize();
    double Avaliar();
    void AplicarFuncao(QList<Posicao>& trabalho, int k, int c);
    static int NextValue(int k, const QList<Posicao>& trabalho);
    static int PreviousValue(int k, const QList<Posicao>& trabalho);
    static double Numero(const QList<Posicao>& trabalho, int s);
    double ValorDoNome(const QString& nome);

    QString equacao_;
    QHash<QString, double> variaveis_;
    QList<QString> tokens_;  // from 1; slot 0 unused
    QList<int> ordem_;
    bool tokenizada_ = false;
};

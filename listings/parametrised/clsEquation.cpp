/*
 * Evaluates an arithmetic expression text that uses named variables and a table of functions.
 * Equation stores the lowercased text and marks it untokenized. Solve tokenizes it once, then
 * evaluates, and returns any Erro as the Solucao's Number and Description instead of throwing.
 * Tokenize gives each token a priority from its kind plus its nesting level, 7 per parenthesis,
 * and records the order in which tokens are reduced, highest first. Avaliar follows that order
 * over a working list in which each slot holds nothing, a token's text or a computed value,
 * collapsing operators and functions into values in place. Variables persist until VarClear, and
 * one random generator serves every instance.
 */
#include "listings/parametrised/clsEquation.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>

namespace {

struct Erro {
    int numero;
    QString descricao;
};

constexpr int ErroParenteses = 1100;
constexpr int ErroFuncao = 1101;
constexpr int ErroNome = 1102;
constexpr int ErroEquacao = 1103;
constexpr int ErroArgumentos = 1104;
constexpr int ErroDominio = 5;
constexpr int ErroCapacidade = 6;
constexpr int ErroDivisao = 11;

// Any number other than the three arithmetic codes becomes the generic invalid-equation error.
[[noreturn]] void falhar(int numero)
{
    switch (numero) {
    case ErroDominio:
        throw Erro{numero, QStringLiteral("Chamada de procedimento ou argumento inválido")};
    case ErroCapacidade:
        throw Erro{numero, QStringLiteral("Capacidade excedida")};
    case ErroDivisao:
        throw Erro{numero, QStringLiteral("Divisão por zero")};
    default:
        throw Erro{ErroEquacao, QStringLiteral("Equação Inválida")};
    }
}

// Positions, levels and the token count are 16-bit.
int curto(int n)
{
    // The value comes back unchanged when it lies within -32768..32767; otherwise a capacity error
    // is thrown.
    if (n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max())
        falhar(ErroCapacidade);
    return n;
}

// Every value computed is checked as the platform's arithmetic would raise.
double verificado(double v)
{
    // Results are checked after each step: NaN becomes a domain error and an infinity a capacity
    // error, so exp(1000) reports capacity.
    if (std::isnan(v))
        falhar(ErroDominio);
    if (std::isinf(v))
        falhar(ErroCapacidade);
    return v;
}

double dividir(double l, double r)
{
    // 0/0 reports capacity, while 5/0 reports division by zero.
    if (r == 0)
        falhar(l == 0 ? ErroCapacidade : ErroDivisao);
    return verificado(l / r);
}

double raiz(double x)
{
    if (x < 0)
        falhar(ErroDominio);
    return std::sqrt(x);
}

double ln(double x)
{
    if (x <= 0)
        falhar(ErroDominio);
    return std::log(x);
}

double exponencial(double x)
{
    return verificado(std::exp(x));
}

double potencia(double l, double r)
{
    // Zero to a negative power is reported as a domain error before pow could return an infinity.
    if (l == 0 && r < 0)
        falhar(ErroDominio);
    return verificado(std::pow(l, r));
}

// Rounded half to even into a 32-bit integer.
int32_t inteiro(double v)
{
    // With the default rounding mode, halves go to even: 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(v);
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        falhar(ErroCapacidade);
    return static_cast<int32_t>(r);
}

double quociente(double l, double r)
{
    const int64_t a = inteiro(l);
    const int64_t b = inteiro(r);
    if (b == 0)
        falhar(ErroDivisao);
    const int64_t q = a / b;
    if (q > std::numeric_limits<int32_t>::max())
        falhar(ErroCapacidade);
    return double(q);
}

double resto(double l, double r)
{
    const int64_t a = inteiro(l);
    const int64_t b = inteiro(r);
    if (b == 0)
        falhar(ErroDivisao);
    // C++ % truncates toward zero and takes the left operand's sign: -7 mod 3 is -1. The operands
    // are rounded first, so 7.5 mod 2 is 8 mod 2, which is 0.
    return double(a % b);
}

double sinal(double x)
{
    return x > 0 ? 1 : x < 0 ? -1 : 0;
}

double meioPi()
{
    // 2*atan(1) is π/2.
    return 2 * std::atan(1.0);
}

// Single-precision draws in [0, 1).
class Aleatorio {
public:
    float seguinte()
    {
        ultimo_ = desenhar(motor_);
        return ultimo_;
    }
    float porArgumento(double x)
    {
        // A negative argument seeds a fresh generator from the argument's hash, so the same
        // negative value gives the same draw each time, and the shared sequence is not advanced.
        // Zero repeats the last draw; a positive value takes the next one.
        if (x < 0) {
            std::minstd_rand semente(static_cast<std::uint_fast32_t>(std::hash<double>{}(x)));
            ultimo_ = desenhar(semente);
            return ultimo_;
        }
        return x == 0 ? ultimo_ : seguinte();
    }

private:
    static float desenhar(std::minstd_rand& m)
    {
        // The engine's output is scaled by its span plus one, which maps it toward [0, 1).
        return float(m() - m.min()) / (float(m.max() - m.min()) + 1.0f);
    }
    // Seeded once from random_device, so sequences differ between runs.
    std::minstd_rand motor_{std::random_device{}()};
    float ultimo_ = 0;
};

Aleatorio& aleatorio()
{
    // One shared instance, so "rnd", "rnd(", "rand(" and "random(" draw from one sequence and
    // share one last value.
    static Aleatorio a;
    return a;
}

using Funcao = std::function<double(double, double)>;

// Keys end with "(" because Tokenize makes a name followed by "(" into a single token. Each entry
// receives the first and the last argument; one-argument functions ignore the second.
const QMap<QString, Funcao>& funcoes()
{
    static const QMap<QString, Funcao> tabela = [] {
        const auto atn = [](double x, double) { return std::atan(x); };
        const auto logaritmo = [](double x, double) { return ln(x); };
        const auto arcsec = [](double x, double) {
            return std::atan(dividir(x, raiz(x * x - 1))) + (sinal(x) - 1) * meioPi();
        };
        QMap<QString, Funcao> t;
        t["abs("] = [](double x, double) { return std::fabs(x); };
        t["atn("] = atn;
        t["arctan("] = atn;
        t["cos("] = [](double x, double) { return std::cos(x); };
        t["sin("] = [](double x, double) { return std::sin(x); };
        t["tan("] = [](double x, double) { return std::tan(x); };
        t["exp("] = [](double x, double) { return exponencial(x); };
        t["fix("] = [](double x, double) { return std::trunc(x); };
        t["int("] = [](double x, double) { return std::floor(x); };
        t["log("] = logaritmo;
        t["ln("] = logaritmo;
        t["log10("] = [](double x, double) { return dividir(ln(x), std::log(10.0)); };
        t["log2("] = [](double x, double) { return dividir(ln(x), std::log(2.0)); };
        t["logn("] = [](double x, double y) { return dividir(ln(x), ln(y)); };
        t["sqr("] = [](double x, double) { return raiz(x); };
        t["sgn("] = [](double x, double) { return sinal(x); };
        t["rnd("] = [](double x, double) { return double(aleatorio().porArgumento(x)); };
        // random(x, y) spreads a draw over x..y, and rand(6) gives a whole number from 0 to 5.
        t["random("] = [](double x, double y) { return x + double(aleatorio().seguinte()) * (y - x); };
        t["rand("] = [](double x, double) { return std::floor(double(aleatorio().seguinte()) * x); };
        t["min("] = [](double x, double y) { return x < y ? x : y; };
        t["max("] = [](double x, double y) { return x > y ? x : y; };
        t["mod("] = [](double x, double y) { return resto(x, y); };
        t["sec("] = [](double x, double) { return dividir(1, std::cos(x)); };
        t["cosec("] = [](double x, double) { return dividir(1, std::sin(x)); };
        t["cotan("] = [](double x, double) { return dividir(1, std::tan(x)); };
        t["arcsin("] = [](double x, double) { return std::atan(dividir(x, raiz(1 - x * x))); };
        t["arccos("] = [](double x, double) { return std::atan(dividir(-x, raiz(1 - x * x))) + meioPi(); };
        t["arcsec("] = arcsec;
        t["arccosec("] = arcsec;
        t["arccotan("] = [](double x, double) { return std::atan(x) + meioPi(); };
        t["sinh("] = [](double x, double) { return (exponencial(x) - exponencial(-x)) / 2; };
        t["cosh("] = [](double x, double) { return (exponencial(x) + exponencial(-x)) / 2; };
        t["tanh("] = [](double x, double) {
            return dividir(exponencial(x) - exponencial(-x), exponencial(-x) + exponencial(x));
        };
        t["sech("] = [](double x, double) { return dividir(2, exponencial(-x) + exponencial(x)); };
        t["cosech("] = [](double x, double) { return dividir(2, exponencial(x) - exponencial(-x)); };
        t["cotanh("] = [](double x, double) {
            return dividir(exponencial(x) + exponencial(-x), exponencial(x) - exponencial(-x));
        };
        t["arcsinh("] = [](double x, double) { return ln(raiz(x * x + 1) + x); };
        t["arccosh("] = [](double x, double) { return ln(raiz(x * x - 1) + x); };
        t["arctanh("] = [](double x, double) { return ln(dividir(x + 1, 1 - x)) / 2; };
        t["arcsech("] = [](double x, double) { return ln(dividir(raiz(1 - x * x) + 1, x)); };
        t["arccosech("] = [](double x, double) { return ln(dividir(sinal(x) * raiz(x * x + 1) + 1, x)); };
        t["arccotanh("] = [](double x, double) { return ln(dividir(x + 1, x - 1)) / 2; };
        t["deg("] = [](double x, double) { return x * 57.2957795131; };
        t["rad("] = [](double x, double) { return x * 0.01745329251995; };
        return t;
    }();
    return tabela;
}

bool eOperadorBinario(const QString& t)
{
    // "\" is the integer quotient and "%" the remainder. Unary minus, tokenized as "~", is handled
    // separately in Avaliar.
    return t == u"*" || t == u"/" || t == u"\\" || t == u"+" || t == u"-" || t == u"^" || t == u"%";
}

double aplicarOperador(QChar op, double l, double r)
{
    switch (op.unicode()) {
    case u'+':
        return verificado(l + r);
    case u'-':
        return verificado(l - r);
    case u'*':
        return verificado(l * r);
    case u'/':
        return dividir(l, r);
    case u'^':
        return potencia(l, r);
    case u'\\':
        return quociente(l, r);
    default:
        return resto(l, r);
    }
}

}  // namespace

void clsEquation::VarClear()
{
    variaveis_.clear();
}

void clsEquation::Equation(const QString& texto)
{
    // Lowercasing matches the lowercased names given to Var and the lowercase keys of the function
    // table. A new text forces Solve to tokenize again.
    equacao_ = texto.toLower();
    tokenizada_ = false;
}

void clsEquation::Var(const QString& nome, double valor)
{
    // Variables are looked up only during evaluation, so changing one between Solve calls needs no
    // new tokenizing.
    variaveis_.insert(nome.toLower(), valor);
}

clsEquation::Solucao clsEquation::Solve()
{
    Solucao s;
    s.Source = QStringLiteral("clsEquation");
    try {
        if (!tokenizada_)
            Tokenize();
        s.valor = Avaliar();
    } catch (const Erro& e) {
        s.Number = e.numero;
        s.Description = e.descricao;
    }
    return s;
}

void clsEquation::Tokenize()
{
    // The text may be at most 32767 characters, since positions are 16-bit.
    if (equacao_.size() > std::numeric_limits<int16_t>::max())
        falhar(ErroCapacidade);
    enum Estado { Nenhum, Nome, Numero } estado = Nenhum;
    QString pendente;
    int nivel = 0;
    bool operando = false;
    int maxPrioridade = 7;
    // Slot 0 is an empty placeholder, so NextValue and PreviousValue can use 0 to mean "none
    // found".
    QList<QString> tokens{QString()};
    QList<int> prioridades{0};
    // Each token's priority and the token count are held to 16 bits; going past that throws a
    // capacity error.
    const auto acrescentar = [&](const QString& texto, int prioridade) {
        tokens.append(texto);
        prioridades.append(curto(prioridade));
        curto(int(tokens.size()) - 1);
    };
    const auto terminar = [&] {
        if (estado != Nenhum)
            acrescentar(pendente, estado == Nome ? nivel + 6 : 0);
        pendente.clear();
        estado = Nenhum;
    };
    for (const QChar c : equacao_) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_') {
            // A number directly followed by a name gets an implied "*": "2x" evaluates as 2*x. A
            // digit after a letter stays part of the name, so "x2" is one name.
            if (estado == Numero) {
                terminar();
                acrescentar(QStringLiteral("*"), nivel + 3);
            }
            pendente += c;
            estado = Nome;
            operando = true;
        } else if ((u >= u'0' && u <= u'9') || u == u'.') {
            pendente += c;
            if (estado == Nenhum)
                estado = Numero;
            operando = true;
        } else if (u == u'(') {
            QString abertura = QStringLiteral("(");
            if (estado == Nome) {
                abertura = pendente + abertura;
            } else if (estado == Numero) {
                terminar();
                acrescentar(QStringLiteral("*"), nivel + 3);
            }
            pendente.clear();
            estado = Nenhum;
            acrescentar(abertura, nivel + 7);
            nivel = curto(nivel + 7);
            maxPrioridade = std::max(maxPrioridade, curto(nivel + 7));
            operando = false;
        } else if (u == u'*' || u == u'/' || u == u'\\' || u == u'^' || u == u'%') {
            terminar();
            const int forca = u == u'^' ? 5 : u == u'%' ? 2 : 3;
            acrescentar(QString(c), nivel + forca);
            operando = false;
        } else if (u == u'-') {
            terminar();
            // A minus with no operand before it is unary. Its L+4 binds tighter than * and looser
            // than ^: "2*-3" negates first, and "-2^2" gives -4.
            if (operando)
                acrescentar(QStringLiteral("-"), nivel + 1);
            else
                acrescentar(QStringLiteral("~"), nivel + 4);
            operando = false;
        } else if (u == u'+') {
            // A plus with no operand before it is simply dropped.
            if (operando) {
                terminar();
                acrescentar(QStringLiteral("+"), nivel + 1);
            }
            estado = Nenhum;
            operando = false;
        } else if (u == u',') {
            terminar();
            // A comma becomes an empty token, which leaves an empty slot separating function
            // arguments.
            acrescentar(QString(), 0);
            operando = false;
        } else if (u == u')') {
            terminar();
            // A ")" gets the inner level, which equals its "(" priority. Only the parentheses of
            // one level share that value, in text order, so a "(" is always directly followed by
            // its own ")" in the order.
            acrescentar(QStringLiteral(")"), nivel);
            nivel = curto(nivel - 7);
            operando = true;
        }
    }
    // Characters not handled above, such as spaces, are skipped without ending the pending token,
    // so "1 2" reads as 12.
    terminar();
    if (nivel != 0)
        throw Erro{ErroParenteses, QStringLiteral("Unbalanced parenthesis")};
    // Higher priorities first; equal ones in text order.
    QList<int> ordem;
    for (int i = 1; i < prioridades.size(); ++i)
        if (prioridades[i] >= 1 && prioridades[i] <= maxPrioridade)
            ordem.append(i);
    // The sort is stable, so equal operators reduce left to right: "8-2-1" gives 5, and "2^3^2"
    // gives 64.
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) { return prioridades[a] > prioridades[b]; });
    tokens_ = tokens;
    ordem_ = ordem;
    tokenizada_ = true;
}

int clsEquation::NextValue(int k, const QList<Posicao>& trabalho)
{
    // Returns the nearest slot after k that is not empty, or 0 when there is none.
    for (int i = k + 1; i < trabalho.size(); ++i)
        if (!std::holds_alternative<std::monostate>(trabalho[i]))
            return i;
    return 0;
}

int clsEquation::PreviousValue(int k, const QList<Posicao>& trabalho)
{
    // Searches back to slot 1 only; 0 means no value lies before k.
    for (int i = k - 1; i >= 1; --i)
        if (!std::holds_alternative<std::monostate>(trabalho[i]))
            return i;
    return 0;
}

// Number tokens are digits and points: "." is their decimal point, as in
// the SQL the formula becomes.
double clsEquation::Numero(const QList<Posicao>& trabalho, int s)
{
    if (s <= 0 || s >= trabalho.size())
        falhar(ErroEquacao);
    // A slot holds either a value already computed or a number token still as text. Anything else,
    // or an index out of range, is an invalid equation.
    if (const double* v = std::get_if<double>(&trabalho[s]))
        return *v;
    const QString* texto = std::get_if<QString>(&trabalho[s]);
    bool lido = false;
    const double v = texto ? texto->toDouble(&lido) : 0;
    if (!lido)
        falhar(ErroEquacao);
    return verificado(v);
}

double clsEquation::ValorDoNome(const QString& nome)
{
    // The constants are checked before the variables, so Var("pi", …) never takes effect.
    if (nome == u"pi")
        return 3.14159265358979;
    if (nome == u"e")
        return 2.718281828;
    if (nome == u"rnd")
        return aleatorio().seguinte();
    const auto v = variaveis_.constFind(nome);
    if (v == variaveis_.cend())
        throw Erro{ErroNome, QStringLiteral("Função Não Definida: ") + nome};
    return *v;
}

void clsEquation::AplicarFuncao(QList<Posicao>& trabalho, int k, int c)
{
    const QString abertura = std::get<QString>(trabalho[k]);
    const auto argumentosInvalidos = [&] {
        throw Erro{ErroArgumentos, QStringLiteral("Argumentos Inválidos: ") + abertura + u')'};
    };
    // f is the first value inside the parentheses and l the last, so "sin(x)" uses the same slot
    // for both, and logn(8,2) gives ln 8 / ln 2, which is 3. "sin()" finds its own ")" as the
    // first value and is refused.
    const int f = NextValue(k, trabalho);
    if (f == 0 || f >= c)
        argumentosInvalidos();
    const double x = Numero(trabalho, f);
    const int l = PreviousValue(c, trabalho);
    if (l <= k)
        argumentosInvalidos();
    const double y = Numero(trabalho, l);
    const auto funcao = funcoes().constFind(abertura);
    if (funcao == funcoes().cend())
        throw Erro{ErroFuncao, QStringLiteral("Função Indefinida: ") + abertura + u')'};
    // The opening slot is cleared with the others and then receives the result, so the
    // parenthesised call collapses to one value where it began.
    for (int s : {l, f, k, c})
        trabalho[s] = std::monostate{};
    trabalho[k] = verificado((*funcao)(x, y));
}

double clsEquation::Avaliar()
{
    QList<Posicao> trabalho;
    for (const QString& t : tokens_)
        trabalho.append(t.isEmpty() ? Posicao{} : Posicao{t});
    for (int i = 0; i < ordem_.size(); ++i) {
        const int k = ordem_[i];
        const QString* texto = std::get_if<QString>(&trabalho[k]);
        if (!texto)
            falhar(ErroEquacao);
        const QString token = *texto;
        if (token == u"~") {
            const int v = NextValue(k, trabalho);
            trabalho[k] = -Numero(trabalho, v);
            trabalho[v] = std::monostate{};
        } else if (eOperadorBinario(token)) {
            // The result goes into the left operand's slot, and the operator and right slots are
            // emptied so later operators see the result as a neighbour. For "2+3*4", "*" turns the
            // 3 slot into 12, then "+" gives 14.
            const int l = PreviousValue(k, trabalho);
            const int r = NextValue(k, trabalho);
            const double esquerda = Numero(trabalho, l);
            trabalho[l] = aplicarOperador(token[0], esquerda, Numero(trabalho, r));
            trabalho[r] = std::monostate{};
            trabalho[k] = std::monostate{};
        } else if (token.endsWith(u'(')) {
            // Its ")" is the next entry of the order: taken now.
            if (++i >= ordem_.size())
                falhar(ErroEquacao);
            const int c = ordem_[i];
            if (token != u"(") {
                AplicarFuncao(trabalho, k, c);
                continue;
            }
            const int v = NextValue(k, trabalho);
            // A plain "()" with nothing inside yields 0. Otherwise the inner expression, reduced
            // earlier because it has higher priorities, moves into the "(" slot.
            if (v == 0 || v >= c) {
                trabalho[k] = 0.0;
            } else {
                trabalho[k] = trabalho[v];
                trabalho[v] = std::monostate{};
            }
            trabalho[c] = std::monostate{};
        } else {
            // The only other tokens in the order are names, which become constants, variables or
            // random draws.
            trabalho[k] = ValorDoNome(token);
        }
    }
    // The answer is the first non-empty slot. An empty equation has none, and Numero reports it as
    // invalid.
    return Numero(trabalho, NextValue(0, trabalho));
}

#pragma once
// The table of openers: how a window opens a window of a higher folder,
// which it may not include. It asks the table for an opener by name; the
// program registers its windows there at start (app/start/RegistoJanelas).
// A name nobody registered tells the user "Esta função ainda não está
// disponível.", once, in a box titled with the opener's caption, and answers
// the empty value of its result (false, an empty list, ...).
//
// An opener is a typed key: its name, its caption and the signature of the
// call, declared once in a header that the asking window and the
// registration both see. The signature carries what the window needs (an
// ear tag, an owner and a holding, a struct) and what it hands back:
//
//   // beside the asking window
//   inline const ui::Abridor<void(const QString& auricular, QWidget* dono)>
//       AbrirArvore{QStringLiteral("AbrirArvore"), QStringLiteral("Árvore Genealógica")};
//   AbrirArvore(Auricular->text(), this);
//
//   // at start
//   registo.registar(JanelasAnimal::AbrirArvore, [](const QString& a, QWidget* dono) { ... });
//
// One name, one opener: registering a name twice, or asking for a name with
// another signature than it was registered with, is a fault of the program
// and throws std::logic_error.

#include <QString>
#include <QStringList>

#include <any>
#include <functional>
#include <type_traits>
#include <utility>

namespace ui {

// The untyped table behind the keys.
namespace abridores {

void inserir(const QString& nome, std::any abrir);
void retirar(const QString& nome);
// A copy of the registered opener: the table may change while it runs.
std::any procurar(const QString& nome);
// "Esta função ainda não está disponível.", titled with the caption.
void indisponivel(const QString& legenda);
[[noreturn]] void assinaturaDiferente(const QString& nome);

}  // namespace abridores

template <typename Assinatura>
class Abridor;

template <typename R, typename... A>
class Abridor<R(A...)> {
public:
    using Funcao = std::function<R(A...)>;

    Abridor(QString nome, QString legenda) : nome_(std::move(nome)), legenda_(std::move(legenda)) {}

    const QString& nome() const { return nome_; }
    const QString& legenda() const { return legenda_; }

    // The same opener, its box titled otherwise (the window's caption in
    // another mode).
    Abridor comLegenda(QString legenda) const { return Abridor(nome_, std::move(legenda)); }

    R operator()(A... argumentos) const
    {
        const std::any registado = abridores::procurar(nome_);
        if (!registado.has_value()) {
            abridores::indisponivel(legenda_);
            return R();
        }
        const Funcao* abrir = std::any_cast<Funcao>(&registado);
        if (!abrir)
            abridores::assinaturaDiferente(nome_);
        return (*abrir)(std::forward<A>(argumentos)...);
    }

private:
    QString nome_;
    QString legenda_;
};

// The openers one registration put in the table, taken out again when it
// ends: the program keeps its registration for its whole run, a test for
// the test's.
class RegistoAbridores {
public:
    RegistoAbridores() = default;
    RegistoAbridores(RegistoAbridores&& outro) noexcept : nomes_(std::exchange(outro.nomes_, {})) {}
    RegistoAbridores& operator=(RegistoAbridores&&) = delete;
    ~RegistoAbridores();

    template <typename R, typename... A, typename F>
    void registar(const Abridor<R(A...)>& abridor, F&& abrir)
    {
        abridores::inserir(abridor.nome(), typename Abridor<R(A...)>::Funcao(std::forward<F>(abrir)));
        nomes_.append(abridor.nome());
    }

private:
    QStringList nomes_;
};

}  // namespace ui

/*
 * Fills the table of openers at start. Each opener that the listings and the animal card call by
 * name gets code that builds the matching card or window, sets its search key and runs it. The
 * animal card is set with AnimaisValidos off, so a row's animal is looked up among valid and
 * invalid ones alike. The four partner analyses share one template: it builds a modal window over
 * the active window, writes the key into a chosen member through a member pointer, and runs it.
 * The key arrives as a QVariant and a converter turns it into that member's type.
 */
#include "listings/comum/RegistoListagens.h"

#include "listings/comum/FichasListagem.h"
#include "listings/movements/fClienteMovimento.h"
#include "listings/movements/fForneceMovimento.h"
#include "listings/movements/fMatadouroMovimento.h"
#include "listings/movements/fTranspMovimento.h"
#include "listings/offspring/clsDescendencia.h"
#include "masters/animals/JanelasAnimal.h"
#include "masters/animals/clsFicAnimais.h"
#include "masters/partners/JanelasPorLigar.h"
#include "masters/partners/clsFicClientes.h"
#include "masters/partners/clsFicFornecedores.h"
#include "masters/partners/clsFicMatadouros.h"

#include <QApplication>

namespace RegistoListagens {

namespace {

// A partner's analysis on the key the card gives, modal over it.
template <typename Janela, typename Chave>
void registarMovimentos(ui::RegistoAbridores& registo, const char* nome, Chave Janela::*chave,
                        Chave (*converter)(const QVariant&))
{
    // The name comes from JanelasPorLigar::Movimentos, given the window's class name and an empty
    // second part. The lambda captures the member pointer and the converter by value, so it stays
    // usable after this call returns.
    registo.registar(JanelasPorLigar::Movimentos(QString::fromLatin1(nome), QString()),
                     [chave, converter](const QVariant& valor) {
                         // Each call builds a fresh window on the stack with the active window of
                         // that moment as parent. exec() blocks until the window closes, and the
                         // window is destroyed when the lambda returns.
                         Janela janela(QApplication::activeWindow());
                         janela.*chave = converter(valor);
                         janela.exec();
                     });
}

qint32 numero(const QVariant& v)
{
    return v.toInt();
}

QString codigo(const QVariant& v)
{
    return v.toString();
}

}  // namespace

void Registar(ui::RegistoAbridores& registo)
{
    registo.registar(FichasListagem::AbrirAnimal, [](const QString& auricular, QWidget* dono) {
        clsFicAnimais abridor;
        abridor.AnimaisValidos = false;
        abridor.BuscaAuricular = auricular;
        abridor.Metodo = 0;
        abridor.ModoNovo = false;
        abridor.Executar(false, dono);
    });
    registo.registar(FichasListagem::AbrirFornecedor, [](qint32 fornecedor, QWidget* dono) {
        clsFicFornecedores abridor;
        abridor.BuscaFornecedor = fornecedor;
        abridor.Executar(dono);
    });
    registo.registar(FichasListagem::AbrirCliente, [](qint32 cliente, QWidget* dono) {
        clsFicClientes abridor;
        abridor.BuscaCliente = cliente;
        abridor.Executar(dono);
    });
    registo.registar(FichasListagem::AbrirMatadouro, [](const QString& matadouro, QWidget* dono) {
        clsFicMatadouros abridor;
        abridor.BuscaMatadouro = matadouro;
        abridor.Executar(dono);
    });
    registo.registar(JanelasAnimal::ListarDescendencia, [](const QString& auricular, QWidget* dono) {
        clsDescendencia abridor;
        abridor.Listar(auricular, dono);
    });
    // Transport, supplier and client keys are numbers and the slaughterhouse key is a code, hence
    // the two converters.
    registarMovimentos(registo, "fTranspMovimento", &fTranspMovimento::NumTransp, numero);
    registarMovimentos(registo, "fForneceMovimento", &fForneceMovimento::NumFornecedor, numero);
    registarMovimentos(registo, "fClienteMovimento", &fClienteMovimento::NumCliente, numero);
    registarMovimentos(registo, "fMatadouroMovimento", &fMatadouroMovimento::CodMatadouro, codigo);
}

}  // namespace RegistoListagens

/*
 * Holds the rules the birth panel applies: tag prefix and check digit, existing-animal and dam
 * checks, and reading and formatting of the number boxes. The checks show their own messages and
 * return only the outcome. Whether a doubtful dam is refused outright or the user is asked depends
 * on RecusarPartosInvalidos; VerificarMae reports that as one of three Mae values.
 */
#include "documents/guias255b/RegrasNascimento.h"

#include "core/DateText.h"
#include "core/FormatoNumero.h"
#include "core/Mod_Geral_Auricular.h"
#include "core/Mod_Geral_Texto.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "data/lookups/Mod_Data_Livros.h"
#include "data/lookups/Mod_Data_Partos.h"
#include "data/posting/LinhasDocumento.h"
#include "data/posting/Mod_Data_Auxiliares.h"
#include "platform/msg/MsgBox.h"

#include <QLocale>

namespace RegrasNascimento {

namespace {

using Mod_Geral::CrLf;

bool sim(const QString& texto, int estilo, const QString& titulo)
{
    // True only when the answer is Yes.
    return msg::MsgBox(texto, estilo, titulo) == msg::Answer::Yes;
}

// The dam is known but was not in the holding on the date. The strict setting refuses only the
// field; otherwise the user is asked, with No as the default.
Mae ausenteNaData(const QString& t, const QDate& d)
{
    const QString texto = "A vaca <" + t + "> não existia" + CrLf + "na exploracao em " + DateText::shortDate(d) + "...";
    if (Mod_Data::RecusarPartosInvalidos()) {
        msg::MsgBox(texto, msg::OKOnly | msg::Exclamation, "Animal não Existe");
        return Mae::RecusadaSoCampo;
    }
    return sim(texto + CrLf + CrLf + "Pretende assumir?", msg::YesNo | msg::Information | msg::DefaultButton2,
               "Animal não Existe")
               ? Mae::Aceite
               : Mae::Recusada;
}

// The animal is unknown in every holding. Strictly this is a full refusal; otherwise the user is
// asked, with Yes as the default.
Mae naoRegistada(const QString& t)
{
    const QString texto = "O animal < " + t + " > não existe" + CrLf + "no conjunto de explorações disponíveis...";
    if (Mod_Data::RecusarPartosInvalidos()) {
        msg::MsgBox(texto, msg::OKOnly | msg::Exclamation, "Animal Não Existe");
        return Mae::Recusada;
    }
    return sim(texto + CrLf + CrLf + "Pretende assumir?", msg::YesNo | msg::Question | msg::DefaultButton1,
               "Animal Não Existe")
               ? Mae::Aceite
               : Mae::Recusada;
}

}  // namespace

QString PaisMaiusculo(const QString& texto)
{
    // "pt 12" gives "PT 12". Texts shorter than two characters are simply upper-cased.
    return texto.left(2).toUpper() + texto.mid(2);
}

bool CheckDigitAssumido(const QString& t)
{
    // With check-digit validation off, or a valid tag, this is true without asking.
    if (!Mod_Geral::ValidacaoCDActiva() || Mod_Geral::AuricularValido(t))
        return true;
    return sim("Aparentemente, a marca auricular < " + t + " > não é válida" + CrLf
                   + "ou o \"checkdigit\" está errado..." + CrLf + CrLf + "Pretende assumir?",
               msg::YesNo | msg::Exclamation | msg::DefaultButton2, "Auricular Inválido");
}

bool VerificarAnimalExistente(const QString& auricular, bool bMensagem)
{
    const Mod_Data::Recusa existe = Mod_Data::AvisoAnimalExiste(auricular);
    // A refusal returned by the lookup makes the result true; its message shows only when
    // bMensagem is set.
    if (existe && bMensagem)
        msg::MsgBox(existe->text, existe->style, existe->title);
    return existe.has_value();
}

Mae VerificarMae(const QString& t, qint32 proprietario, const QString& exploracao, const QDate& d)
{
    // The checks run in order: known animal, not male, present on the date and a valid birth, else
    // the absent-on-date question.
    if (!Mod_Data::ExisteAnimal(t, false))
        return naoRegistada(t);
    if (Mod_Data::SexoDoAnimal(t) == "M") {
        msg::MsgBox("O animal < " + t + " > não pode ser a mãe" + CrLf + "uma vez que é um Macho...",
                    msg::OKOnly | msg::Exclamation, "Impossibilidade");
        return Mae::Recusada;
    }
    if (Mod_Data::AnimalEstavaNaExploracao(t, proprietario, exploracao, d))
        return Mod_Data::ValidarParto(t, d) ? Mae::Aceite : Mae::Recusada;
    return ausenteNaData(t, d);
}

std::optional<double> LerValor(const QString& texto, int casas)
{
    const FormatoNumero::NumeroEscrito n = FormatoNumero::LerEscrito(texto, casas);
    if (n.leitura == FormatoNumero::Leitura::ForaDosLimites)
        FormatoNumero::AvisarForaDosLimites(casas);
    else if (n.leitura == FormatoNumero::Leitura::NaoNumero)
        msg::MsgBox("'" + texto.trimmed() + "' não é um número." + CrLf + "Escreva um número como "
                        + ValorSimples(1234.5) + ", sem outros caracteres.",
                    msg::OKOnly | msg::Exclamation, "Valor Inválido");
    // Each bad reading gets its own message. A value is returned only for a readable number.
    return n.leitura == FormatoNumero::Leitura::Numero ? std::optional<double>(n.valor) : std::nullopt;
}

double ValorAceite(const QString& texto, int casas)
{
    const FormatoNumero::NumeroEscrito n = FormatoNumero::LerEscrito(texto, casas);
    // Silent counterpart of LerValor: anything not readable gives 0.
    return n.leitura == FormatoNumero::Leitura::Numero ? n.valor : 0;
}

QString ValorSimples(double valor)
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // Uses the default locale with no group separator and up to 15 significant digits, so 1234.5
    // stays 1234.5 in that locale's decimal sign.
    return l.toString(valor, 'g', 15);
}

QString ValorFormatado(double valor, int casas)
{
    // Two decimals give the pattern "0.00"; any other count gives "0.000".
    return FormatoNumero::Formatar(valor, casas == 2 ? QStringLiteral("0.00") : QStringLiteral("0.000"));
}

QString NumCasaProposta(qint32 proprietario, const QString& exploracao)
{
    // Last book line plus one: 41 gives "42".
    return QString::number(Mod_Data::UltimaLinhaLivro(proprietario, exploracao) + 1);
}

}  // namespace RegrasNascimento

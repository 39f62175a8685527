/*
 * Checks an entry guide line's typed ear tag, dam and sire against the animal file, asking the
 * user through message boxes wherever a rule may be waived. ValidarAuricular reuses the exit
 * side's normalisation, check-digit and repetition checks, then consults the animal file. A sold
 * animal can be readmitted, and doRegisto then copies its record into a Readmissao for the line.
 * LinhaCompleta, NumCasaProposto and LinhaAindaLivre are quiet tests and proposals with no
 * messages.
 */
#include "documents/guias253/LinhasEntrada253.h"

#include "core/Mod_Geral_Texto.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Codigos.h"
#include "data/lookups/Mod_Data_Livros.h"
#include "data/lookups/Mod_Data_Situacoes.h"
#include "data/posting/LinhasDocumento.h"
#include "documents/guias253/LinhasSaida253.h"
#include "platform/msg/MsgBox.h"

namespace LinhasEntrada253 {

namespace {

using Mod_Geral::CrLf;

// Each single quote is doubled, e.g. "O'K" becomes "O''K"; used on the tags quoted in the
// messages.
QString plicas(const QString& t)
{
    return QString(t).replace("'", "''");
}

// An animal counts as in the file when its sex lookup gives a non-empty text.
bool existe(const QString& auricular)
{
    return !Mod_Data::SexoDoAnimal(auricular).isEmpty();
}

Readmissao doRegisto(const QString& t)
{
    Readmissao r;
    r.dtNascimento = Mod_Data::DtNascimentoDoAnimal(t);
    // Any sex other than "M", an empty one included, is read as Femea.
    r.sexo = Mod_Data::SexoDoAnimal(t) == QLatin1String("M") ? Macho : Femea;
    r.auricularMae = Mod_Data::AuricularDaMae(t);
    r.auricularPai = Mod_Data::AuricularDoPai(t);
    r.raca = Mod_Data::RacaDoAnimal(t);
    r.aptidao = Mod_Data::AptidaoDoAnimal(t);
    r.passaporte = Mod_Data::PassaporteDoAnimal(t);
    // The line carries the parents' names and the insemination tick too, or
    // the save would blank them in the record.
    r.nomeMae = Mod_Data::NomeMaeDoAnimal(t);
    r.nomePai = Mod_Data::NomePaiDoAnimal(t);
    r.inseminacao = Mod_Data::InseminacaoDoAnimal(t);
    return r;
}

}  // namespace

bool AnimalJaRegistado(const QString& auricular, bool avisar)
{
    const Mod_Data::Recusa aviso = Mod_Data::AvisoAnimalExiste(auricular);
    if (!aviso)
        return false;
    // A sold animal gets no message here, because ValidarAuricular asks the readmission question
    // for it instead.
    if (avisar && Mod_Data::SituacaoDoAnimal(auricular) != Mod_Data::SituacaoVendido())
        msg::MsgBox(aviso->text, aviso->style, aviso->title);
    return true;
}

Resultado ValidarAuricular(QString& t, const QStringList& outras, std::optional<Readmissao>& readmissao)
{
    // Cleared first, so a refused or declined tag never keeps an earlier readmission.
    readmissao.reset();
    t = LinhasSaida253::NormalizarAuricular(t);
    // A check-digit or repetition refusal does not stop the checks; the animal file is still
    // consulted, and aceite only carries the outcome.
    bool aceite = LinhasSaida253::CheckDigitAssumido(t);
    if (LinhasSaida253::RepetidoNaGuia(t, outras))
        aceite = false;
    // A tag not in the file is decided by the check digit and repetition alone.
    if (!AnimalJaRegistado(t, true))
        return aceite ? Resultado::Aceite : Resultado::Recusado;
    // Registered and not sold: AnimalJaRegistado has already shown its message, so the tag is
    // refused outright.
    if (Mod_Data::SituacaoDoAnimal(t) != Mod_Data::SituacaoVendido())
        return Resultado::Recusado;
    if (msg::MsgBox("A marca auricular <" + plicas(t) + "> já existe em ficheiro," + CrLf
                        + "mas o animal está em situação de \"Vendido...\"" + CrLf + CrLf
                        + "Pretende readmitir e actival o animal no ficheiro?",
                    msg::YesNo | msg::Information | msg::DefaultButton1, "Animal Existe")
        != msg::Answer::Yes)
        return Resultado::Recusado;
    readmissao = doRegisto(t);
    return aceite ? Resultado::Aceite : Resultado::Recusado;
}

Resultado ValidarAuricularMae(QString& t)
{
    // Only the first two characters are upper-cased, with no trimming, e.g. "pt0123" becomes
    // "PT0123".
    t = t.left(2).toUpper() + t.mid(2);
    // A dam absent from the file is accepted without a question; one present needs a Yes, then
    // AnimalValido and a sex other than "M".
    if (!AnimalJaRegistado(t, false))
        return Resultado::Aceite;
    if (msg::MsgBox("O animal " + plicas(t) + " não pode ser a mãe, uma vez que" + CrLf
                        + "esse animal existe no conjunto de efectivos activos..." + CrLf + CrLf
                        + "Mesmo assim, pretende assumir?",
                    msg::YesNo | msg::Information | msg::DefaultButton1, "Auricular da Mãe")
        != msg::Answer::Yes)
        return Resultado::Recusado;
    if (!Mod_Data::AnimalValido(t, true))
        return Resultado::Recusado;
    if (Mod_Data::SexoDoAnimal(t) == QLatin1String("M")) {
        msg::MsgBox("O animal " + plicas(t) + " não pode ser a mãe," + CrLf + "uma vez que é um MACHO...",
                    msg::OKOnly | msg::Information, "Auricular da Mãe");
        return Resultado::Recusado;
    }
    return Resultado::Aceite;
}

std::optional<QString> NomeDoPai(QString& t, bool inseminacao)
{
    if (t.trimmed().isEmpty())
        return std::nullopt;
    // An insemination bull's code is looked up among the bulls as typed, without the upper-casing.
    if (inseminacao)
        return Mod_Data::NomeDoReprodutor(t);
    t = t.left(2).toUpper() + t.mid(2);
    return Mod_Data::NomeDoAnimal(t);
}

bool LinhaCompleta(const Linha& l)
{
    // Sex must be Macho or Femea; the zero codes mean nothing was chosen. Sire and passport are
    // not required.
    return l.dtNascimento.isValid() && l.sexo != SemSexo && l.raca != 0 && !l.auricularMae.trimmed().isEmpty()
        && l.aptidao != 0 && l.parque != 0;
}

QString NumCasaProposto(qint32 proprietario, const QString& exploracao, int linha)
{
    return QString::number(Mod_Data::UltimaLinhaLivro(proprietario, exploracao) + linha);
}

bool LinhaAindaLivre(const QString& auricular)
{
    // A sold animal's tag counts as free, matching the readmission path of ValidarAuricular.
    return !existe(auricular) || Mod_Data::SituacaoDoAnimal(auricular) == Mod_Data::SituacaoVendido();
}

}  // namespace LinhasEntrada253

/*
 * Checks, saves and reads carcass-collection records (Mod.376-B) for the windows that edit them.
 * VerificarRegisto runs the save tests in a fixed order. The first test that fails shows its
 * message and names the control that should take the focus. GravarNova checks that the number is
 * free before writing a new record, while GravarAlteracao rewrites an existing one. Both hold the
 * busy cursor only while the database is in use, so their messages appear afterwards. LerGuia376
 * reads one row by number, and hora turns each stored time into a QTime.
 */
#include "documents/guias376/GravacaoGuia376.h"

#include "core/Mod_Geral_Texto.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Situacoes.h"
#include "data/posting/GravarDocumento.h"
#include "data/posting/Mod_Data_Guias376.h"
#include "documents/comum/AnimalDaExploracao.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"

#include <QDateTime>

namespace GravacaoGuia376 {

namespace {

using Mod_Data::ResultadoGravacao;
using Mod_Geral::CrLf;

const QString Titulo = QStringLiteral("Guias 376-B/DGV");

// Shows the missing-data message, records where the focus should go, and returns false so a test
// can return its result directly.
bool faltaDeDados(Foco& foco, Foco onde, const QString& linha)
{
    msg::MsgBox("Falta de Dados!" + CrLf + CrLf + linha, msg::OKOnly | msg::Exclamation, Titulo);
    foco = onde;
    return false;
}

// A loading day before the death, and the user would not go on.
bool cargaRecusada(const Mod_Data::DadosGuia376& d)
{
    // A missing date, or a load on the same day as the death or later, passes without a question.
    // Any answer other than Yes counts as a refusal.
    if (!d.DtCarga.isValid() || !d.DtMorte.isValid() || d.DtCarga >= d.DtMorte)
        return false;
    return msg::MsgBox("Atenção!..." + CrLf + CrLf + "A data de carga é anterior à data da morte..." + CrLf + CrLf
                           + "Confirma a operação?",
                       msg::YesNo | msg::Information | msg::DefaultButton1, Titulo)
           != msg::Answer::Yes;
}

void numeroOcupado(const QString& numero)
{
    msg::MsgBox("Já existe uma guia com este número: " + numero + ".", msg::OKOnly | msg::Exclamation,
                "Gravação de Guia 376");
}

// A time of day as the engine keeps one (on 30 December 1899), or any
// date and time: its time.
QTime hora(const QVariant& v)
{
    if (v.isNull())
        return {};
    // A value that arrives already typed as a date and time needs no parsing: its time part is
    // taken as it is.
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().time();
    // Text with a date, a space and "08:30:00" has its space replaced by 'T' and is parsed as a
    // date and time, giving 08:30. Bare "08:30:00" is parsed as a time. Unparsable text gives an
    // invalid QTime.
    QString texto = v.toString().trimmed();
    const qsizetype espaco = texto.indexOf(QLatin1Char(' '));
    if (espaco < 0 && texto.indexOf(QLatin1Char('T')) < 0)
        return QTime::fromString(texto, Qt::ISODate);
    if (espaco >= 0)
        texto[espaco] = QLatin1Char('T');
    return QDateTime::fromString(texto, Qt::ISODate).time();
}

}  // namespace

bool VerificarRegisto(const Mod_Data::DadosGuia376& d, bool animalAceite, Foco& foco)
{
    // Reset first, because a refusal from cargaRecusada sets no focus and must leave it at Nenhum.
    foco = Foco::Nenhum;
    if (d.Proprietario == 0)
        return faltaDeDados(foco, Foco::Proprietario, "Deve indicar o Proprietário!...");
    if (d.Exploracao.trimmed().isEmpty())
        return faltaDeDados(foco, Foco::Exploracao, "Deve indicar a Exploração!...");
    if (d.Numero.trimmed().isEmpty())
        return faltaDeDados(foco, Foco::Guia, "Deve indicar a Referência/Número!...");
    // Both the trimmed ear tag and the caller's last animal check must pass. The edit window
    // passes true here, so for an edit only the text is tested.
    if (d.Auricular.trimmed().isEmpty() || !animalAceite)
        return faltaDeDados(foco, Foco::Auricular, "Deve indicar um animal válido!...");
    if (cargaRecusada(d))
        return false;
    // IdAlternativo is 1 when the alternative-number box is ticked (see Dados).
    if (d.IdAlternativo == 1 && d.NumAlternativo.trimmed().isEmpty())
        return faltaDeDados(foco, Foco::NumAlternativo, "Deve indicar um número alternativo!...");
    return true;
}

bool AnimalAceite(const QString& auricular, qint32 proprietario, const QString& exploracao, bool mensagens)
{
    // Both checks use the same mensagens flag. The second runs only if the first passes, so at
    // most one refusal is shown.
    return AnimalDaExploracao::VerificarAnimal(auricular, proprietario, exploracao, mensagens)
           && Mod_Data::AnimalValido(auricular, mensagens);
}

bool GravarNova(const Mod_Data::DadosGuia376& d)
{
    // Starts as NumeroOcupado, so a number already in use skips the write and falls through to the
    // "already exists" message.
    ResultadoGravacao r = ResultadoGravacao::NumeroOcupado;
    {
        // The busy cursor lives only in this block, so the messages below are shown with the
        // normal cursor.
        CursorOcupado ampulheta;
        if (!Mod_Data::ExisteGuia376(d.Numero))
            r = Mod_Data::GravarGuia376(d, true);
    }
    if (r == ResultadoGravacao::Gravado)
        return true;
    if (r == ResultadoGravacao::NumeroOcupado)
        numeroOcupado(d.Numero);
    else
        msg::MsgBox("A gravação da Guia foi Cancelada...", msg::OKOnly | msg::Information, "Gravar Guia Mod.376-B");
    return false;
}

bool GravarAlteracao(const Mod_Data::DadosGuia376& d)
{
    ResultadoGravacao r;
    {
        CursorOcupado ampulheta;
        r = Mod_Data::GravarGuia376(d, false);
    }
    // Only a missing record gets a message here. Other failures return false silently, and the
    // caller beeps.
    if (r == ResultadoGravacao::GuiaInexistente)
        msg::MsgBox("A guia com o número " + d.Numero + " não existe...", msg::OKOnly | msg::Exclamation, Titulo);
    return r == ResultadoGravacao::Gravado;
}

std::optional<Mod_Data::DadosGuia376> LerGuia376(const QString& numero)
{
    // The column order fixes the s.value indices below. Inserting a column shifts every index
    // after it.
    db::Statement s(Arranque::DBase().connection(),
                    "SELECT Numero, Proprietario, Exploracao, DtComunicacao, HrComunicacao, CodINGA, DtMorte, HrMorte,"
                    " Auricular, LocalCarga, IdAlternativo, NumAlternativo, Passaporte, Motivo, DtCarga, HrCarga,"
                    " Matricula, DestinoCarga, Obs FROM Guias376 WHERE Numero = ?");
    s.bind(1, numero);
    // No row gives nullopt, and the caller then leaves its boxes as they are.
    if (!s.step())
        return std::nullopt;
    using Leitura::textoTestado;
    Mod_Data::DadosGuia376 d;
    d.Numero = textoTestado(s.value(0));
    d.Proprietario = Leitura::numeroGuardado(s.value(1));
    d.Exploracao = textoTestado(s.value(2));
    d.DtComunicacao = Leitura::data(s.value(3));
    d.HrComunicacao = hora(s.value(4));
    d.CodINGA = textoTestado(s.value(5));
    d.DtMorte = Leitura::data(s.value(6));
    d.HrMorte = hora(s.value(7));
    d.Auricular = textoTestado(s.value(8));
    d.LocalCarga = textoTestado(s.value(9));
    // Stored numbers are narrowed to qint16 for the two switch fields.
    d.IdAlternativo = qint16(Leitura::numeroGuardado(s.value(10)));
    d.NumAlternativo = textoTestado(s.value(11));
    d.Passaporte = qint16(Leitura::numeroGuardado(s.value(12)));
    d.Motivo = textoTestado(s.value(13));
    d.DtCarga = Leitura::data(s.value(14));
    d.HrCarga = hora(s.value(15));
    d.Matricula = textoTestado(s.value(16));
    d.DestinoCarga = textoTestado(s.value(17));
    d.Obs = textoTestado(s.value(18));
    return d;
}

}  // namespace GravacaoGuia376

#include "data/posting/GravarDocumento.h"

#include "data/lookups/Mod_Data_Configuracao.h"
#include "data/posting/Escrita.h"
#include "data/posting/LinhasDocumento.h"
#include "data/posting/Mod_Data_Distribuicao.h"
#include "data/posting/Mod_Data_Guias253.h"
#include "data/posting/Mod_Data_Guias255.h"
#include "data/posting/Mod_Data_Guias376.h"
#include "data/posting/Mod_Data_Iniciais.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/msg/MsgBox.h"

#include <QList>
#include <QPair>

#include <optional>

namespace Mod_Data {

namespace {

// A posting: a failure throws its posting::Falha.
using Passo = std::function<void()>;
// The number's check under the write lock: the refusal, or nothing.
using Verificacao = std::function<std::optional<ResultadoGravacao>()>;

// A new document needs its number free; lines added to a saved one need it
// still there, or they would be lines without a header.
Verificacao numeroDe(bool novo, const std::function<bool()>& existe)
{
    return [novo, existe]() -> std::optional<ResultadoGravacao> {
        if (existe() == novo)
            return novo ? ResultadoGravacao::NumeroOcupado : ResultadoGravacao::GuiaInexistente;
        return std::nullopt;
    };
}
using Distribuicao = std::function<bool(PerguntasDistribuicao&)>;

// The answers given so far, in the order the questions came; a question
// without an answer is left waiting for the next round.
class Respostas : public PerguntasDistribuicao {
public:
    void recomecar()
    {
        usadas_ = 0;
        pendente_.clear();
    }
    std::optional<bool> responder(const QString& texto) override
    {
        if (usadas_ < respostas_.size() && respostas_[usadas_].first == texto)
            return respostas_[usadas_++].second;
        // Another workstation may have changed what is asked: the answers
        // from here on no longer apply.
        respostas_.resize(usadas_);
        pendente_ = texto;
        return std::nullopt;
    }
    bool temPendente() const { return !pendente_.isEmpty(); }
    void perguntarPendente()
    {
        const bool sim = msg::MsgBox(pendente_, msg::YesNo | msg::Question | msg::DefaultButton1,
                                     TituloDistribuicao())
                         == msg::Answer::Yes;
        respostas_.append({pendente_, sim});
    }

private:
    QList<QPair<QString, bool>> respostas_;
    qsizetype usadas_ = 0;
    QString pendente_;
};

ResultadoGravacao gravar(const Verificacao& numero, const VerificarLinhas& linhas, const QList<Passo>& passos,
                         const Distribuicao& distribuicao, const AntesDeConfirmar& antes)
{
    Respostas respostas;
    try {
        for (;;) {
            respostas.recomecar();
            db::Transaction t(posting::ligacao());
            if (numero) {
                if (const auto recusa = numero())
                    return *recusa;
            }
            if (linhas) {
                if (const std::optional<msg::Message> recusa = linhas())
                    throw posting::Falha{*recusa};
            }
            for (const Passo& p : passos)
                p();
            if (distribuicao && ControloProducaoActivo() && !distribuicao(respostas)) {
                if (!respostas.temPendente())
                    return ResultadoGravacao::Cancelado;
                t.rollback();
                respostas.perguntarPendente();
                continue;
            }
            if (antes && !antes())
                return ResultadoGravacao::Cancelado;
            t.commit();
            return ResultadoGravacao::Gravado;
        }
    } catch (const posting::Falha& falha) {
        // The transaction is undone by now: the lock is free while it shows.
        falha.mostrar();
        return ResultadoGravacao::Falhou;
    } catch (const db::Error& e) {
        // A failure that no posting reports itself (the write lock not
        // obtained, a table that cannot be read): the save is undone.
        posting::falhaDeEscrita(QStringLiteral("Foi impossível gravar o documento."), QStringLiteral("E R R O"), e)
            .mostrar();
        return ResultadoGravacao::Falhou;
    }
}

}  // namespace

ResultadoGravacao GravarGuia253(const DadosGuia253& d, bool nova, const AntesDeConfirmar& antes,
                                const VerificarLinhas& verificar)
{
    QList<Passo> passos = {[&] { CriarGuia253(d, nova); }};
    const Passo entrada[] = {[&] { CriarFichasAnimais253(d); }, [&] { AbrirEntradaLivro253(d); }};
    if (d.Sentido == 0) {
        passos << entrada[0] << entrada[1];
    } else {
        passos << [&] { GravarSaidaLivro253(d); };
        if (d.SaiPara == 0)
            passos << [&] { GravarAbatidos253(d); };
        else if (d.SaiPara == 1)
            passos << [&] { GravarVendidos253(d); };
        else if (d.SaiPara == 2)
            passos << entrada[0] << entrada[1];
    }
    // A line added under a number another window took meanwhile fails on
    // its key: the guide's posting reports that itself.
    return gravar(numeroDe(nova, [&] { return ExisteGuia253(d.Numero); }), verificar, passos, {}, antes);
}

ResultadoGravacao GravarGuia255(const DadosGuia255& d, bool nova, const AntesDeConfirmar& antes)
{
    const VerificarLinhas linhas = [&]() -> Recusa {
        if (!nova) {
            if (Recusa r = LinhasGravadasEntretanto255(d))
                return r;
        }
        return RecusaLinhas255(d);
    };
    return gravar(numeroDe(nova, [&] { return ExisteGuia255(d.Numero); }), linhas,
                  {[&] { CriarGuia255(d, nova); }, [&] { CriarFichasAnimais255(d); },
                   [&] { GravarMortosDesaparecidos255(d); }, [&] { AbrirEntradaLivro255(d); },
                   [&] { GravarSaidaLivro255(d); }},
                  [&](PerguntasDistribuicao& p) { return DistribuirValorAnimal255(d, p); }, antes);
}

ResultadoGravacao GravarGuia376(const DadosGuia376& d, bool nova, const AntesDeConfirmar& antes)
{
    // An edited record changes the record alone (its animal is already
    // dead by it), and only while it is still there: one annulled
    // meanwhile is not brought back.
    if (!nova)
        return gravar(numeroDe(false, [&] { return ExisteGuia376(d.Numero); }), {},
                      {[&] { EliminarMorteAnterior376(d); }, [&] { CriarGuia376(d); }}, {}, antes);
    return gravar(numeroDe(true, [&] { return ExisteGuia376(d.Numero); }), [&] { return RecusaLinha376(d); },
                  {[&] { CriarGuia376(d); }, [&] { GravarMortoExploracao376(d); }, [&] { GravarSaidaLivro376(d); }},
                  [&](PerguntasDistribuicao& p) { return DistribuirValorAnimal376(d, p); }, antes);
}

ResultadoGravacao GravarGuiaInicial(const DadosGuiaInicial& dados, qint32* linhaGravada)
{
    DadosGuiaInicial d = dados;
    const ResultadoGravacao r = gravar(
        {}, [&] { return RecusaLinhaInicial(d); },
        {[&] {
             if (linhaGravada)
                 d.Linha = NumeroLivreGuiaInicial(d.Proprietario, d.Exploracao, dados.Linha);
         },
         [&] { CriarGuiaInicial(d); }, [&] { CriarFichaAnimal999(d); }, [&] { AbrirEntradaLivro999(d); }},
        {}, {});
    if (linhaGravada && r == ResultadoGravacao::Gravado)
        *linhaGravada = d.Linha;
    return r;
}

}  // namespace Mod_Data

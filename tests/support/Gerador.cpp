/*
 * Fills a prepared data folder with a made-up herd that stays consistent from table to table, and
 * lists and dumps what is in it. gerar prepares the folder and copies the missing templates. It
 * opens HXR.db with Globais.db and Users.db attached, runs the structure steps, and hands over to
 * preencher. preencher runs one Gerador inside a transaction. The Gerador draws everything from
 * one seeded stream in a fixed order: codes, users, owners, holdings, partners, then animals with
 * their stays and lots. It then numbers the book lines and writes every table from its in-memory
 * vectors. verificar returns the rows that break cross-table rules, and despejar gives every table
 * as text sorted by all its columns.
 */
#include "tests/support/Gerador.h"

#include "tests/support/GeradorComum.h"

#include "data/schema/DataFolderSetup.h"
#include "data/upgrade/mod_VerEstruturas.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace gerador {

namespace {

using detalhe::Aleatorio;
using detalhe::Insercao;

// Counts for one preset; diasDiarios is how many days, counting back from the reference day, get
// daily rows.
struct Tamanho {
    int proprietarios;
    int exploracoes;
    int animais;
    int diasDiarios;
};

// A value outside the switch falls through to the empty size, and correr then writes nothing.
Tamanho tamanhoDe(Predefinicao p)
{
    switch (p) {
    case Predefinicao::Vazia:
        return {0, 0, 0, 0};
    case Predefinicao::Pequena:
        return {4, 8, 1000, 5};
    case Predefinicao::Escritorio:
        return {200, 400, 100000, 30};
    }
    return {0, 0, 0, 0};
}

// nome and terra index these lists modulo their size, so any non-negative index works; the
// apostrophes and accents reach the written text columns.
const QStringList nomes = {"João", "Maria", "António", "Conceição", "José", "Inês", "Sebastião", "Graça"};
const QStringList apelidos = {"d'Almeida", "Gonçalves", "Simões", "D'Ávila", "Magalhães", "Brandão", "Pequeño"};
const QStringList terras = {"Évora",   "Beja",        "Castelo Branco", "Ponte de Sôr",
                             "Mértola", "Vila Viçosa", "Póvoa d'Arcos"};
// Keys with accents and cedillas in every kind the program folds: a
// holding mark, a slaughterhouse code, a user name.
const QStringList matadouros = {"M1", "MÁ2", "ÁGUEDA", "Ção4", "ÉVORA5"};
const QStringList racas = {"Mertolenga", "Alentejana", "Barrosã", "Mirandesa", "Frísia", "Charolês", "Limousine",
                           "Cruzado de Carne"};

// proximaLinha is this holding's next book line; numerarLinhas advances it, and afterwards
// proximaLinha - 1 is the holding's line count, which resumo compares. processa selects the
// holdings whose present animals get daily rows.
struct Exploracao {
    qint32 proprietario;
    QString marca;
    int parques;
    qint32 proximaLinha = 1;
    bool processa;
};

// One stay of one animal on one holding: its book line.
struct Estadia {
    // Index into exps_, not a mark; the mark and owner are looked up through it when writing.
    int exploracao = 0;
    qint32 linha = 0;
    QDate entrada;
    QString entDocumento;
    int entTipo = 0;  // 253, 255, 999
    qint32 entFornecedor = 0;
    QString entExploracao;
    QDate saida;  // invalid while present
    QString saiDocumento;
    int saiTipo = 0;
    int saiPara = -1;  // 0 slaughter, 1 client, 2 internal; -1 none
    qint32 saiCliente = 0;
    QString saiExploracao;
    QString saiMatadouro;
    // 0 or 1, written as such to MortoExploracao and Desaparecido.
    int morto = 0;
    int desaparecido = 0;
    // The deleted copy stays in the book with LinhaEliminada set, but escreverSaidas skips it, so
    // it never gets a guide.
    bool eliminada = false;
};

// estadias are in book order and back() is always the current stay. Every writer takes the
// holding, pen and exit from back(). situacao stays 1 while present and dtSituacao stays invalid
// until vida closes the last stay.
struct Animal {
    QString auricular;
    QDate nascimento;
    QString sexo;
    int raca;
    int parque;
    double preco;
    std::vector<Estadia> estadias;
    int situacao = 1;
    QDate dtSituacao;
};

// Builds the whole herd in memory from one random stream, then writes it. The draws happen in a
// fixed order, so the same seed, reference day and preset give the same rows; adding or reordering
// a draw changes every later value.
class Gerador {
public:
    // The requested day count replaces the preset's only for a non-empty herd, so Vazia stays at
    // zero of everything.
    Gerador(db::Connection& c, const Pedido& p)
        : c_(c), a_(p.semente), hoje_(p.referencia), t_(tamanhoDe(p.predefinicao)), semente_(p.semente),
          ampliado_(p.ampliado)
    {
        if (p.diasDiarios > 0 && t_.animais > 0)
            t_.diasDiarios = p.diasDiarios;
    }

    // The order is required: racasCodigos_ and exps_ must exist before animais draws from them,
    // and lines must be numbered before escrever. An empty herd returns a default Resumo without
    // writing anything, not even the breeds.
    Resumo correr()
    {
        if (t_.animais == 0)
            return {};
        codigos();
        utilizadoresDoPrograma();
        proprietarios();
        exploracoes();
        parceiros();
        animais();
        numerarLinhas();
        escrever();
        Resumo r = resumo();
        if (ampliado_) {
            // Each part from its own stream, after the herd, so that the
            // herd's rows stay as they were for a seed.
            const detalhe::Ampliacao a{c_, semente_, hoje_, std::max(1, t_.animais / 1000)};
            detalhe::genealogia(a);
            detalhe::maneio(a);
            detalhe::livros(a);
            // The extra parts add rows, so the counts are taken again from the database instead of
            // from animais_.
            recontar(r);
        }
        return r;
    }

private:
    // For i = 4 this gives nomes[4] and apelidos[(4 / 3) % 7] = apelidos[1], "José Gonçalves".
    QString nome(int i) { return nomes[i % nomes.size()] + ' ' + apelidos[(i / 3) % apelidos.size()]; }
    QString terra(int i) { return terras[i % terras.size()]; }
    static QString utilizador(int i) { return detalhe::utilizadorGerado(i); }

    void codigos()
    {
        // New codes go after the highest code already in TbRacas, so template rows are kept: with
        // a maximum of 12 they are 13 to 20, and with an empty table 1 to 8.
        db::Statement max(c_, "SELECT COALESCE(MAX(Codigo), 0) FROM TbRacas");
        max.step();
        const int base = max.value(0).toInt();
        Insercao raca(c_, "TbRacas", {"Codigo", "Designacao"});
        for (int i = 0; i < racas.size(); ++i) {
            raca({base + 1 + i, racas[i]});
            racasCodigos_.push_back(base + 1 + i);
        }
    }

    // The users who sign the change log, when the users file is attached.
    void utilizadoresDoPrograma()
    {
        if (!c_.scalar("SELECT 1 FROM pragma_database_list WHERE name = 'users'").isValid())
            return;
        Insercao ins(c_, "users.Utilizadores", {"Nome", "Senha", "Administrador", "Perfil", "Usado"});
        // The names come from the same helper that escreverLivros uses to sign deleted lines and
        // change-log rows.
        for (int i = 0; i < detalhe::utilizadoresGerados; ++i)
            ins({utilizador(i), QString(), 0, 1, 0});
    }

    void proprietarios()
    {
        Insercao ins(c_, "Proprietarios", {"Numero", "Nome", "Morada", "Localidade"});
        // Owner numbers run from 1; holdings refer to them as 1 + e % proprietarios.
        for (int p = 1; p <= t_.proprietarios; ++p)
            ins({p, nome(p), "Rua do Monte d'Ouro " + QString::number(p), terra(p)});
    }

    // Holding 0 is the largest by far, the others share the rest on a
    // falling scale, so that a few are big and most are small.
    int exploracaoAoAcaso()
    {
        // Holding 0 is returned outright when this draw holds, before the scale below is used.
        if (a_.chance(22))
            return 0;
        const int n = t_.exploracoes - 1;
        const int r = a_.ate(n * n);
        // Index 1 + (n - 1 - floor(sqrt r)), clamped so it never drops below 1. Each root k is
        // reached by 2k + 1 values of r, so lower indexes get more draws. With 8 holdings n = 7: r
        // = 48 gives root 6 and holding 1, while r = 0 gives root 0 and holding 7.
        return 1 + static_cast<int>(n - 1 - std::min<int>(n - 1, static_cast<int>(std::sqrt(static_cast<double>(r)))));
    }

    void exploracoes()
    {
        Insercao ins(c_, "Exploracoes", {"Proprietario", "Exploracao", "CustoDiario", "Designacao", "Localidade"});
        Insercao parque(c_, "Parques", {"Proprietario", "Exploracao", "Numero", "Designacao"});
        Insercao processar(c_, "TbProcessar", {"Proprietario", "Exploracao", "Processar"});
        for (int e = 0; e < t_.exploracoes; ++e) {
            Exploracao x;
            // Owners repeat in turn: with 4 owners and 8 holdings, holding 5 belongs to owner 2.
            x.proprietario = 1 + e % t_.proprietarios;
            // Marks with an apostrophe or an accent now and then.
            x.marca = e % 7 == 3   ? QString("D'%1").arg(e)
                      : e % 7 == 5 ? QString("Ç%1É").arg(e)
                      : e % 7 == 1 ? QString("ÁGUEDA%1").arg(e)
                      : e % 7 == 6 ? QString("Ção%1").arg(e)
                                   : QString("PT%1X").arg(e, 4, 10, QChar('0'));
            // One to six pens, numbered from 1, which the animals' parque draws stay within.
            x.parques = 1 + e % 6;
            // Holding 0 and every holding with e % 4 == 1 are processed; with 8 holdings that is
            // 0, 1 and 5.
            x.processa = e == 0 || e % 4 == 1;
            // The daily cost is drawn here, holding by holding, so it takes its place in the
            // seeded sequence.
            ins({x.proprietario, x.marca, a_.valor(0.5, 3.0), "Herdade d'" + terra(e), terra(e + 1)});
            for (int n = 1; n <= x.parques; ++n)
                parque({x.proprietario, x.marca, n, "Parque nº " + QString::number(n)});
            processar({x.proprietario, x.marca, x.processa ? 1 : 0});
            exps_.push_back(x);
        }
    }

    void parceiros()
    {
        Insercao forn(c_, "Fornecedores", {"Numero", "Nome", "Marca", "Localidade"});
        Insercao cli(c_, "Clientes", {"Numero", "Nome", "Marca", "Localidade"});
        Insercao mat(c_, "Matadouros", {"Codigo", "Nome", "Localidade"});
        Insercao tra(c_, "Transportadores", {"Numero", "Nome", "Matricula"});
        // Twenty of each partner, numbered 1 to 20. Client marks "C<i>" and supplier marks
        // "F<i>'A" are the same strings that vida and animais write as exit and entry holdings,
        // and the transporter numbers are the range the guides draw from.
        for (int i = 1; i <= 20; ++i) {
            forn({i, "Fornecedor " + nome(i + 1), QString("F%1'A").arg(i), terra(i)});
            cli({i, "Cliente " + nome(i + 2), QString("C%1").arg(i), terra(i + 2)});
            tra({i, "Transportes " + nome(i), QString("%1-AB-%2").arg(i, 2, 10, QChar('0')).arg(i)});
        }
        // Five slaughterhouses with the codes from matadouros; vida draws an exit slaughterhouse
        // from the same five.
        for (int i = 1; i <= 5; ++i)
            mat({matadouros[i - 1], "Matadouro de " + terra(i), terra(i)});
    }

    // The tag is split per million: index 1234567 gives auricularGerado(11, 234567), and index 5
    // gives auricularGerado(10, 5).
    static QString auricular(int i) { return detalhe::auricularGerado(10 + i / 1000000, i % 1000000); }

    static Estadia entrada(int exploracao, const QDate& dia, const QString& documento, int tipo, qint32 fornecedor,
                           const QString& origem)
    {
        Estadia s;
        s.exploracao = exploracao;
        s.entrada = dia;
        s.entDocumento = documento;
        s.entTipo = tipo;
        s.entFornecedor = fornecedor;
        s.entExploracao = origem;
        return s;
    }

    // The counter is raised before use, so the first call gives letter + "000001". One counter can
    // serve several letters: guias253_ numbers both 'E' entry guides and 'S' exit guides, so
    // E000001 can be followed by S000002.
    QString numero(QChar letra, int& contador) { return letra + QString::number(++contador).rightJustified(6, '0'); }

    // Animals arrive in lots: one entry guide, one birth declaration or one
    // set of initial entries brings 1 to 24 of them onto one holding.
    void animais()
    {
        // The loop runs until exactly t_.animais animals are made; feitos also indexes the tags,
        // so tags follow creation order.
        int feitos = 0;
        while (feitos < t_.animais) {
            const int e = exploracaoAoAcaso();
            const QDate dia = hoje_.addDays(-a_.entre(60, 3000));
            // Type 253 when the first chance holds; otherwise 255 when the second holds, else 999.
            const int tipo = a_.chance(50) ? 253 : a_.chance(70) ? 255 : 999;
            // The size is capped by what is left, so the last lot completes the count exactly;
            // birth lots use the smaller range.
            const int tamanho = std::min(t_.animais - feitos, tipo == 255 ? a_.entre(1, 10) : a_.entre(1, 24));
            Lote lote;
            lote.exploracao = e;
            lote.dia = dia;
            lote.tipo = tipo;
            lote.fornecedor = a_.entre(1, 20);
            // About half the initial-entry lots get no document; escreverLivros then leaves
            // EntDocumentoData null for them.
            lote.documento = tipo == 253   ? numero('E', guias253_)
                             : tipo == 255 ? numero('N', guias255_)
                                           : (a_.chance(50) ? QString() : numero('I', iniciais_));
            for (int k = 0; k < tamanho; ++k) {
                Animal an;
                an.auricular = auricular(feitos++);
                // Animals born in are born on the lot's day; the others are born 30 to 900 drawn
                // days before it.
                an.nascimento = tipo == 255 ? dia : dia.addDays(-a_.entre(30, 900));
                an.sexo = a_.chance(50) ? "M" : "F";
                an.raca = racasCodigos_[a_.ate(static_cast<int>(racasCodigos_.size()))];
                an.parque = 1 + a_.ate(exps_[e].parques);
                an.preco = tipo == 255 ? a_.valor(50, 150) : a_.valor(300, 1500);
                // The supplier starts at 0 and is set only for type 253. Births get "Nascim." and
                // initial entries "ORIG<holding>" as origin, the same string escreverEntradas
                // writes to ExpOrigem.
                Estadia s = entrada(e, dia, lote.documento, tipo, 0, QString());
                if (tipo == 253) {
                    s.entFornecedor = lote.fornecedor;
                    s.entExploracao = QString("F%1'A").arg(lote.fornecedor);
                } else if (tipo == 255) {
                    s.entExploracao = "Nascim.";
                } else {
                    s.entExploracao = "ORIG" + QString::number(e);
                }
                an.estadias.push_back(s);
                // The copy is made before vida, so it has no exit. It goes in front, which keeps
                // the real stay at back() for vida and the writers.
                if (a_.chance(2))
                    duplicadaEliminada(an);
                vida(an);
                // The lot keeps indexes into animais_; the index is the size before this animal is
                // pushed.
                lote.animais.push_back(static_cast<int>(animais_.size()));
                animais_.push_back(an);
            }
            lotes_.push_back(lote);
        }
    }

    // A line entered twice by mistake and the copy deleted.
    void duplicadaEliminada(Animal& an)
    {
        // The copy keeps the stay's holding and entry day and gets its own line number later in
        // numerarLinhas.
        Estadia copia = an.estadias.back();
        copia.eliminada = true;
        an.estadias.insert(an.estadias.begin(), copia);
    }

    int diasAteHoje(const QDate& d) const { return static_cast<int>(d.daysTo(hoje_)); }

    // What happened after the arrival: maybe a move to another holding,
    // then staying, or leaving for good.
    void vida(Animal& an)
    {
        // A move needs more than two days at the holding, so the move day drawn between 1 and days
        // - 1 leaves room after the entry.
        if (t_.exploracoes > 1 && a_.chance(12) && diasAteHoje(an.estadias.back().entrada) > 2) {
            Estadia& de = an.estadias.back();
            // The offset from the current holding is at least 1 and wraps modulo the holding
            // count, so the target is another holding.
            const int para = (de.exploracao + 1 + a_.ate(t_.exploracoes - 1)) % t_.exploracoes;
            const QDate dia = de.entrada.addDays(a_.entre(1, diasAteHoje(de.entrada) - 1));
            // One guide number serves both the exit here and the entry at the target holding.
            const QString guia = numero('S', guias253_);
            fecharPara(de, dia, guia, 253, 2);
            // For a move, the client and exit holding are the receiving holding's owner and mark.
            // Saída type 2 then writes SaiInterno = 1 in the book.
            de.saiCliente = exps_[para].proprietario;
            de.saiExploracao = exps_[para].marca;
            const Exploracao& origem = exps_[de.exploracao];
            // de is not used after the push_back below, which may move the stays of the vector.
            const Estadia s = entrada(para, dia, guia, 253, origem.proprietario, origem.marca);
            an.parque = 1 + a_.ate(exps_[para].parques);
            an.estadias.push_back(s);
        }
        Estadia& ultima = an.estadias.back();
        // The animal stays present when the chance holds or when it arrived less than two days
        // ago, which leaves no day strictly between arrival and the reference day.
        if (a_.chance(45) || diasAteHoje(ultima.entrada) < 2) {
            if (a_.chance(3))
                perdas_.push_back({static_cast<int>(animais_.size()), hoje_.addDays(-a_.entre(1, 20))});
            return;
        }
        // The exit day falls after the entry and before the reference day, and it is also the
        // situation date.
        const QDate dia = ultima.entrada.addDays(a_.entre(1, diasAteHoje(ultima.entrada) - 1));
        an.dtSituacao = dia;
        // Bands of ate(100): below 30 the animal goes to a client, 30 to 69 to slaughter, 70 to 84
        // it dies on a 255, 85 to 94 it dies on a 376, and the rest disappear.
        const int r = a_.ate(100);
        if (r < 30) {
            fecharPara(ultima, dia, numero('S', guias253_), 253, 1);
            ultima.saiCliente = 1 + a_.ate(20);
            ultima.saiExploracao = QString("C%1").arg(ultima.saiCliente);
            an.situacao = 2;
        } else if (r < 70) {
            fecharPara(ultima, dia, numero('S', guias253_), 253, 0);
            ultima.saiMatadouro = matadouros[a_.ate(5)];
            an.situacao = 3;
        } else if (r < 85) {
            fecharPara(ultima, dia, numero('N', guias255_), 255, -1);
            ultima.morto = 1;
            an.situacao = 4;
        } else if (r < 95) {
            fecharPara(ultima, dia, numero('C', guias376_), 376, -1);
            ultima.morto = 1;
            an.situacao = 4;
        } else {
            fecharPara(ultima, dia, numero('N', guias255_), 255, -1);
            ultima.desaparecido = 1;
            an.situacao = 6;
        }
    }

    // A non-zero saiTipo is what every writer and resumo treat as a closed stay. saiPara -1 leaves
    // SaiInterno at 0 and no slaughter date unless morto is set.
    static void fecharPara(Estadia& s, const QDate& dia, const QString& doc, int tipo, int para)
    {
        s.saida = dia;
        s.saiDocumento = doc;
        s.saiTipo = tipo;
        s.saiPara = para;
    }

    // Book lines numbered per holding in the order of entry.
    void numerarLinhas()
    {
        // Deleted copies are included, so each gets a line of its own.
        std::vector<std::pair<int, int>> todas;  // animal, stay
        for (int i = 0; i < static_cast<int>(animais_.size()); ++i)
            for (int k = 0; k < static_cast<int>(animais_[i].estadias.size()); ++k)
                todas.emplace_back(i, k);
        // Sorted by entry day only. The sort is stable, so ties keep animal order, and within an
        // animal the deleted copy comes first: with the same entry day, the copy takes line n and
        // the real stay n + 1.
        std::stable_sort(todas.begin(), todas.end(), [&](const auto& x, const auto& y) {
            return animais_[x.first].estadias[x.second].entrada < animais_[y.first].estadias[y.second].entrada;
        });
        for (const auto& [i, k] : todas) {
            Estadia& s = animais_[i].estadias[k];
            // Lines start at 1 on each holding, following proximaLinha's initial value.
            s.linha = exps_[s.exploracao].proximaLinha++;
        }
    }

    // Entries run before exits, which matters only for the order of rows and draws, since both add
    // Guias253L lines through the same l253_.
    void escrever()
    {
        escreverAnimais();
        escreverLivros();
        escreverEntradas();
        escreverSaidas();
        escreverPerdas();
        escreverDiarios();
    }

    void escreverAnimais()
    {
        Insercao ins(c_, "Animais",
                     {"Auricular", "DtNascimento", "NumCasa", "Sexo", "Raca", "Proprietario", "Exploracao", "Parque",
                      "Situacao", "DtSituacao", "UltimaGuia", "DtUltimaGuia", "UltimaGuiaTipo", "DtEntrada",
                      "DtEntradaParque", "PesoEntrada", "PrecoCompra", "GanhoDiario", "Nome", "Obs"});
        // Each animal's row describes its current stay: the last guide is the exit guide when the
        // stay is closed, otherwise the entry guide.
        for (const Animal& an : animais_) {
            const Estadia& s = an.estadias.back();
            const Exploracao& x = exps_[s.exploracao];
            const bool saiu = s.saiTipo != 0;
            // Type 999 entries are written with a last-guide type of 0. NumCasa, weight, daily
            // gain and name are drawn here, one animal after another.
            ins({an.auricular, an.nascimento, QString::number(a_.ate(9999)), an.sexo, an.raca, x.proprietario, x.marca,
                 an.parque, an.situacao, an.dtSituacao, saiu ? s.saiDocumento : s.entDocumento,
                 saiu ? s.saida : s.entrada, saiu ? s.saiTipo : (s.entTipo == 999 ? 0 : s.entTipo), s.entrada,
                 s.entrada, a_.valor(40, 400, 1), an.preco, a_.valor(0.5, 1.5),
                 a_.chance(10) ? QVariant("Estrela d'Alva") : QVariant(),
                 QString()});
        }
    }

    // Livros stores the breed's name and Animais its code; an.raca is always one of racasCodigos_,
    // which animais drew from.
    QString nomeRaca(int codigo) const
    {
        const auto i = std::find(racasCodigos_.begin(), racasCodigos_.end(), codigo) - racasCodigos_.begin();
        return racas[static_cast<int>(i)];
    }

    void escreverLivros()
    {
        const QStringList colunas = {"Proprietario", "Exploracao", "Linha", "Auricular", "DtNascimento", "Sexo", "Raca",
                                     "EntDocumento", "EntDocumentoData", "EntDataEntrada", "EntDocumentoTipo",
                                     "EntFornecedor", "EntExploracao", "SaiDocumento", "SaiDocumentoData",
                                     "SaiDataSaida", "SaiDocumentoTipo", "SaiCliente", "SaiInterno", "SaiExploracao",
                                     "SaiMatadouro", "MorteData", "Desaparecido", "MortoExploracao", "DtControlo",
                                     "LinhaEliminada", "LinhaEliminadaMotivo", "LinhaEliminadaUser", "LinhaEliminadaDt"};
        Insercao livro(c_, "Livros", colunas);
        Insercao historico(c_, "LivrosHST", colunas);
        Insercao alt(c_, "LivrosAlt",
                     {"ID", "Proprietario", "Exploracao", "Linha", "Campo", "DtAlteracao", "ValorAnt", "ValorPos",
                      "Utilizador", "Obs"});
        // Rows older than 730 days before the reference day go to the history table.
        const QDate corte = hoje_.addDays(-730);
        int id = 0;
        for (const Animal& an : animais_) {
            for (const Estadia& s : an.estadias) {
                const Exploracao& x = exps_[s.exploracao];
                const bool fechada = s.saiTipo != 0;
                const QVariant nada;
                const QVariantList v = {
                    x.proprietario, x.marca, s.linha, an.auricular, an.nascimento, an.sexo,
                    nomeRaca(an.raca),
                    s.entDocumento, s.entTipo == 999 && s.entDocumento.isEmpty() ? nada : QVariant(s.entrada), s.entrada,
                    s.entTipo, s.entFornecedor, s.entExploracao, fechada ? QVariant(s.saiDocumento) : nada,
                    fechada ? QVariant(s.saida) : nada, fechada ? QVariant(s.saida) : nada, s.saiTipo,
                    fechada ? QVariant(s.saiCliente) : nada, s.saiPara == 2 ? 1 : 0,
                    fechada ? QVariant(s.saiExploracao) : nada, fechada ? QVariant(s.saiMatadouro) : nada,
                    s.morto || s.saiPara == 0 ? QVariant(s.saida) : nada, s.desaparecido, s.morto, s.entrada,
                    s.eliminada ? 1 : 0, s.eliminada ? QVariant("Linha repetida") : nada,
                    s.eliminada ? QVariant(utilizador(s.linha)) : nada,
                    s.eliminada ? QVariant(s.entrada.addDays(1)) : nada};
                // A closed stay moves by its exit day and a deleted copy by its entry day. A copy
                // entered 800 days ago goes to LivrosHST, and a stay that left 100 days ago stays
                // in Livros; open stays always stay in Livros.
                const bool paraHistorico = (fechada || s.eliminada) && (s.eliminada ? s.entrada : s.saida) < corte;
                (paraHistorico ? historico : livro)(v);
                // Change-log rows are made only for lines kept in Livros, with IDs counting from
                // 1; the logged old value is the other sex.
                if (!paraHistorico && a_.chance(2))
                    alt({++id, x.proprietario, x.marca, s.linha, "Sexo", s.entrada.addDays(3), an.sexo == "M" ? "F" : "M",
                         an.sexo, utilizador(id), "Corrigido pela ficha do animal d'origem"});
            }
        }
    }

    // One arrival document and the animals it brought; animais holds indexes into animais_, in
    // creation order.
    struct Lote {
        int exploracao = 0;
        QDate dia;
        int tipo = 0;
        QString documento;
        qint32 fornecedor = 0;
        std::vector<int> animais;
    };

    void escreverEntradas()
    {
        Insercao g253(c_, "Guias253",
                      {"Numero", "Sentido", "Pais", "SaiPara", "OrigemProp", "OrigemExp", "DtSaida", "DestinoProp",
                       "DestinoExp", "DtEntrada", "TranspNumero", "Impressa"});
        Insercao g255(c_, "Guias255", {"Numero", "DtEmissao", "Proprietario", "Exploracao", "DtPeriodoInf",
                                       "DtPeriodoSup", "Impressa", "TipoB"});
        Insercao l255(c_, "Guias255L", {"Numero", "TipoMovimento", "Linha", "Auricular", "DtNascimento", "Sexo",
                                        "Raca", "Aptidao", "Peso"});
        Insercao ini(c_, "GuiasIniciais", {"Proprietario", "Exploracao", "Linha", "Auricular", "DtNascimento", "Sexo",
                                           "Raca", "GuiaEntrada", "DtEntrada", "ExpOrigem", "Parque", "PrecoCompra"});
        // Line counters per holding for GuiasIniciais, separate from the book's line numbers.
        std::vector<int> iniciais(exps_.size(), 0);
        for (const Lote& l : lotes_) {
            const Exploracao& x = exps_[l.exploracao];
            if (l.tipo == 253) {
                g253({l.documento, 0, 0, 0, l.fornecedor, QString("F%1'A").arg(l.fornecedor), l.dia, x.proprietario,
                      x.marca, l.dia, 1 + a_.ate(20), 1});
                linhas253(l.documento, l.animais);
            } else if (l.tipo == 255) {
                // The period is the arrival's month: for day 17 of a 30-day month, addDays(-16)
                // gives the 1st and addDays(13) gives the 30th.
                g255({l.documento, l.dia, x.proprietario, x.marca, l.dia.addDays(-l.dia.day() + 1),
                      l.dia.addDays(l.dia.daysInMonth() - l.dia.day()), 1, 0});
                int n = 0;
                for (int i : l.animais) {
                    const Animal& an = animais_[i];
                    // Birth lines carry TipoMovimento 0; verificarGenealogia reads these as birth
                    // declarations.
                    l255({l.documento, 0, ++n, an.auricular, an.nascimento, an.sexo, an.raca, 2, 40.0});
                }
            } else {
                for (int i : l.animais) {
                    const Animal& an = animais_[i];
                    ini({x.proprietario, x.marca, ++iniciais[l.exploracao], an.auricular, an.nascimento, an.sexo, an.raca,
                         l.documento, l.dia, "ORIG" + QString::number(l.exploracao), an.parque, an.preco});
                }
            }
        }
    }

    void linhas253(const QString& numero, const std::vector<int>& animais, const QVariant& dtMorte = QVariant())
    {
        // Created on first use and kept, so entry and exit lines share one Insercao across
        // escreverEntradas and escreverSaidas.
        if (!l253_)
            l253_ = std::make_unique<Insercao>(c_, "Guias253L", QStringList{"Numero", "Linha", "Auricular", "DtMorte",
                                                                             "PesoVivo", "PrecoKg", "ParqueSaida"});
        int n = 0;
        for (int i : animais)
            (*l253_)({numero, ++n, animais_[i].auricular, dtMorte, a_.valor(300, 700, 1), a_.valor(2, 5),
                      animais_[i].parque});
    }

    void escreverSaidas()
    {
        Insercao g253(c_, "Guias253", {"Numero", "Sentido", "Pais", "SaiPara", "OrigemProp", "OrigemExp", "DtSaida",
                                       "DestinoProp", "DestinoExp", "DestinoMatadouro", "DtEntrada", "TranspNumero",
                                       "Impressa"});
        Insercao g255(c_, "Guias255", {"Numero", "DtEmissao", "Proprietario", "Exploracao", "DtPeriodoInf",
                                       "DtPeriodoSup", "Impressa", "TipoB"});
        Insercao l255(c_, "Guias255L", {"Numero", "TipoMovimento", "Linha", "Auricular", "DtOcorrencia", "Ocorrencia"});
        Insercao g376(c_, "Guias376", {"Numero", "Proprietario", "Exploracao", "DtComunicacao", "HrComunicacao",
                                       "CodINGA", "DtMorte", "HrMorte", "Auricular", "LocalCarga", "IdAlternativo",
                                       "NumAlternativo", "Passaporte", "Motivo", "DtCarga", "HrCarga", "Matricula",
                                       "DestinoCarga", "Obs"});
        Insercao oc(c_, "AnimaisOcorrencias", {"Auricular", "DtOcorrencia", "Ocorrencia", "NumGuia", "DtGuia",
                                               "Proprietario", "Exploracao", "Obs"});
        // Time-only columns are carried on one fixed base day, so only the time part differs
        // between them.
        const QDate diaDeHora(1899, 12, 30);
        for (int i = 0; i < static_cast<int>(animais_.size()); ++i) {
            const Animal& an = animais_[i];
            for (const Estadia& s : an.estadias) {
                // Open stays have no exit guide, and deleted copies were closed before vida, so
                // neither is written here.
                if (s.saiTipo == 0 || s.eliminada)
                    continue;
                const Exploracao& x = exps_[s.exploracao];
                if (s.saiTipo == 253) {
                    const QVariant nada;
                    // A slaughter exit names the slaughterhouse and leaves the destination owner
                    // and holding null; other exits do the reverse.
                    g253({s.saiDocumento, 1, 0, s.saiPara, x.proprietario, x.marca, s.saida,
                          s.saiPara == 0 ? nada : QVariant(s.saiCliente), s.saiPara == 0 ? nada : QVariant(s.saiExploracao),
                          s.saiPara == 0 ? QVariant(s.saiMatadouro) : nada, s.saida, 1 + a_.ate(20), 1});
                    // The line gets a death date only for slaughter.
                    linhas253(s.saiDocumento, {i}, s.saiPara == 0 ? QVariant(s.saida) : QVariant());
                } else if (s.saiTipo == 255) {
                    // On the 255 line, a death is occurrence 2 and a disappearance 3. The animal
                    // occurrence uses 4 and 3, matching situacao 4 and 6.
                    const int ocorrencia = s.morto ? 2 : 3;
                    g255({s.saiDocumento, s.saida, x.proprietario, x.marca, s.saida.addDays(-s.saida.day() + 1),
                          s.saida.addDays(s.saida.daysInMonth() - s.saida.day()), 1, 0});
                    l255({s.saiDocumento, 1, 1, an.auricular, s.saida, ocorrencia});
                    oc({an.auricular, s.saida, s.morto ? 4 : 3, s.saiDocumento, s.saida, x.proprietario, x.marca,
                        "Guia Mod.255"});
                } else {
                    // The INGA code is 100000 plus the animal's index, so it is unique per animal;
                    // loading happens the day after the death.
                    g376({s.saiDocumento, x.proprietario, x.marca, s.saida, QDateTime(diaDeHora, QTime(9, 30)),
                          QString::number(100000 + i), s.saida, QDateTime(diaDeHora, QTime(6, 15)), an.auricular,
                          "Curral da Herdade d'" + terra(i), 0, QString(), 0, QString(), s.saida.addDays(1),
                          QDateTime(diaDeHora, QTime(14, 0)), "AA-00-11", "Unidade de Transformação", QString()});
                    oc({an.auricular, s.saida, 4, s.saiDocumento, s.saida.addDays(1), x.proprietario, x.marca,
                        "Guia Mod.376-B"});
                }
            }
        }
    }

    // Lost ear tags: a declaration line and an occurrence, nothing else.
    void escreverPerdas()
    {
        // Loss declarations are numbered 'B' but share guias255_ with the 'N' declarations.
        Insercao g255(c_, "Guias255", {"Numero", "DtEmissao", "Proprietario", "Exploracao", "Impressa", "TipoB"});
        Insercao l255(c_, "Guias255L", {"Numero", "TipoMovimento", "Linha", "Auricular", "DtOcorrencia", "Ocorrencia"});
        Insercao oc(c_, "AnimaisOcorrencias", {"Auricular", "DtOcorrencia", "Ocorrencia", "NumGuia", "DtGuia",
                                               "Proprietario", "Exploracao", "Obs"});
        for (const auto& [i, dia] : perdas_) {
            const Animal& an = animais_[i];
            const Exploracao& x = exps_[an.estadias.back().exploracao];
            const QString n = numero('B', guias255_);
            g255({n, dia, x.proprietario, x.marca, 0, 1});
            // The line's occurrence is drawn from ate(2); the animal occurrence is always 1.
            l255({n, 1, 1, an.auricular, dia, a_.ate(2)});
            oc({an.auricular, dia, 1, n, dia, x.proprietario, x.marca, "Guia Mod.255"});
        }
    }

    // The daily calculations and cost postings of the present animals of
    // the holdings that are processed, written day by day as the daily
    // calculation writes them (the values drawn animal by animal).
    void escreverDiarios()
    {
        // animal points into animais_, which no longer changes once writing has started.
        struct Diario {
            QDate dia;
            const Animal* animal;
            double peso;
            QVariant custoAdmin;
            double extras;
            double alimentacao;
        };
        std::vector<Diario> diarios;
        for (const Animal& an : animais_) {
            const Estadia& s = an.estadias.back();
            // Only present animals on processed holdings, taken from their current stay.
            if (an.situacao != 1 || !exps_[s.exploracao].processa)
                continue;
            // Counting down from diasDiarios - 1 to 0, days before the arrival are skipped. With 5
            // days and an arrival 2 days ago, d = 4 and 3 are skipped and 3 rows remain.
            for (int d = t_.diasDiarios - 1; d >= 0; --d) {
                const QDate dia = hoje_.addDays(-d);
                if (dia < s.entrada)
                    continue;
                // Values are drawn animal by animal before the sort, so the seeded sequence does
                // not depend on the sort. The stable sort then keeps animal order within each day.
                const double extras = a_.valor(0, 0.5), alimentacao = a_.valor(0.5, 3);
                const double peso = a_.valor(100, 600, 1);
                // CustoAdmin is null when the chance holds.
                diarios.push_back({dia, &an, peso, a_.chance(5) ? QVariant() : QVariant(a_.valor(0.05, 0.4)), extras,
                                   alimentacao});
            }
        }
        std::stable_sort(diarios.begin(), diarios.end(),
                         [](const Diario& a, const Diario& b) { return a.dia < b.dia; });
        Insercao calc(c_, "AnimaisCalculosAutomaticos",
                      {"Proprietario", "Exploracao", "DtCalculo", "Auricular", "Parque", "Peso", "CustoAdmin"});
        Insercao lanc(c_, "AnimaisLancamentosDiarios", {"Proprietario", "Exploracao", "Parque", "DtLancamento",
                                                        "Auricular", "CustoExtras", "CustoAlimentacao", "PrecoTotal"});
        for (const Diario& r : diarios) {
            const Animal& an = *r.animal;
            const Exploracao& x = exps_[an.estadias.back().exploracao];
            calc({x.proprietario, x.marca, r.dia, an.auricular, an.parque, r.peso, r.custoAdmin});
            // PrecoTotal is the sum of the two costs: 0.3 extras and 2.0 feed give 2.3.
            lanc({x.proprietario, x.marca, an.parque, r.dia, an.auricular, r.extras, r.alimentacao,
                  r.extras + r.alimentacao});
        }
    }

    // The largest holding is the one with the most book lines. Because the test is a strict >, the
    // first of equals wins. exps_ is never empty here, since only Pequena and Escritorio have
    // animals.
    Resumo resumo()
    {
        Resumo r;
        r.animais = static_cast<int>(animais_.size());
        std::vector<int> presentes(exps_.size(), 0);
        for (const Animal& an : animais_) {
            if (an.situacao == 1) {
                ++r.presentes;
                ++presentes[an.estadias.back().exploracao];
            }
        }
        int maior = 0;
        for (int e = 0; e < static_cast<int>(exps_.size()); ++e)
            if (exps_[e].proximaLinha > exps_[maior].proximaLinha)
                maior = e;
        r.maiorProprietario = exps_[maior].proprietario;
        r.maiorExploracao = exps_[maior].marca;
        r.linhasDaMaior = exps_[maior].proximaLinha - 1;
        r.presentesNaMaior = presentes[maior];
        return r;
    }

    // The births and deaths added after the herd, in the counts.
    void recontar(Resumo& r)
    {
        // Counts read back after the extra parts; the largest holding itself is kept from resumo.
        r.animais = c_.scalar("SELECT COUNT(*) FROM Animais").toInt();
        r.presentes = c_.scalar("SELECT COUNT(*) FROM Animais WHERE Situacao = 1").toInt();
        const QVariantList maior = {r.maiorProprietario, r.maiorExploracao};
        // ?1 and ?2 are each used twice. The result is the highest line in either Livros or
        // LivrosHST for the holding, since moved lines keep their numbers.
        r.linhasDaMaior = c_.scalar("SELECT MAX(m) FROM (SELECT MAX(Linha) AS m FROM Livros WHERE Proprietario = ?1"
                                    " AND Exploracao = ?2 UNION ALL SELECT MAX(Linha) FROM LivrosHST"
                                    " WHERE Proprietario = ?1 AND Exploracao = ?2)",
                                    maior)
                              .toInt();
        r.presentesNaMaior = c_.scalar("SELECT COUNT(*) FROM Animais WHERE Proprietario = ? AND Exploracao = ?"
                                       " AND Situacao = 1",
                                       maior)
                                 .toInt();
    }

    db::Connection& c_;
    Aleatorio a_;
    QDate hoje_;
    Tamanho t_;
    std::vector<int> racasCodigos_;
    std::vector<Exploracao> exps_;
    std::vector<Animal> animais_;
    std::vector<Lote> lotes_;
    std::vector<std::pair<int, QDate>> perdas_;
    std::unique_ptr<Insercao> l253_;
    int guias253_ = 0, guias255_ = 0, guias376_ = 0, iniciais_ = 0;
    quint64 semente_;
    bool ampliado_;
};

// One string per result row, prefix + values joined by " | "; a query with no rows adds nothing,
// so an empty result means no offence.
QStringList linhas(db::Connection& c, const QString& sql, const QString& prefixo)
{
    QStringList r;
    db::Statement st(c, sql);
    while (st.step()) {
        QStringList valores;
        for (int i = 0; i < st.columnCount(); ++i)
            valores << st.value(i).toString();
        r << prefixo + valores.join(" | ");
    }
    return r;
}

// A dam is an older female of the register or of the ancestors, a sire an
// older male or, inseminated, a bull of the AI table; a birth's declaration
// names the dam the animal's record names.
QStringList verificarGenealogia(db::Connection& c)
{
    // Each query returns the rows that break one rule, with its message as prefix.
    QStringList r;
    r << linhas(c,
                "SELECT a.Auricular, a.AuricularMae FROM Animais a JOIN Animais m ON m.Auricular = a.AuricularMae"
                " WHERE m.Sexo <> 'F' OR m.DtNascimento >= a.DtNascimento",
                "dam not an older female: ");
    // A dam that is not in Animais must be an older female in TbAscendentes; an empty or null dam
    // is not checked.
    r << linhas(c,
                "SELECT a.Auricular, a.AuricularMae FROM Animais a WHERE COALESCE(a.AuricularMae, '') <> ''"
                " AND NOT EXISTS (SELECT 1 FROM Animais m WHERE m.Auricular = a.AuricularMae)"
                " AND NOT EXISTS (SELECT 1 FROM TbAscendentes t WHERE t.SIA = a.AuricularMae AND t.Sexo = 'F'"
                " AND t.DtNascimento < a.DtNascimento)",
                "dam neither an animal nor an older ancestor: ");
    r << linhas(c,
                "SELECT a.Auricular, a.AuricularPai FROM Animais a JOIN Animais p ON p.Auricular = a.AuricularPai"
                " WHERE p.Sexo <> 'M' OR p.DtNascimento >= a.DtNascimento",
                "sire not an older male: ");
    r << linhas(c,
                "SELECT a.Auricular, a.AuricularPai FROM Animais a WHERE a.Inseminacao = 1"
                " AND NOT EXISTS (SELECT 1 FROM TbTouros t WHERE t.SIA = a.AuricularPai)",
                "inseminated without a bull of the AI table: ");
    // COALESCE makes a null and an empty dam equal, so only two different named dams count.
    r << linhas(c,
                "SELECT l.Numero, l.Auricular FROM Guias255L l JOIN Animais a ON a.Auricular = l.Auricular"
                " WHERE l.TipoMovimento = 0 AND COALESCE(l.AuricularMae, '') <> COALESCE(a.AuricularMae, '')",
                "birth declaration and animal name other dams: ");
    return r;
}

// An annex row belongs to a line of the book or of its history, gives a
// male's premiums only to a male and a cow's only to a female, and its
// years fall within the line's stay.
QStringList verificarAnexo(db::Connection& c)
{
    // Two male columns, and twenty female ones: PremiosVacas1 to 10 and IndemComp1 to 10.
    QStringList machos = {"x.PremiosMachos1", "x.PremiosMachos2"}, femeas;
    for (const char* premio : {"PremiosVacas", "IndemComp"})
        for (int i = 1; i <= 10; ++i)
            femeas << "x." + QString::fromLatin1(premio) + QString::number(i);
    QStringList foraDaEstadia;
    // 0 means unset. Any other year must be within 1900 to 9999 and fall between the entry year
    // and the exit year, both read from the first four characters of the dates; an open stay's
    // upper bound is 9999.
    for (const QString& ano : machos + femeas)
        foraDaEstadia << QString("(%1 <> 0 AND (%1 < 1900 OR %1 > 9999 OR %1 < CAST(substr(l.EntDataEntrada, 1, 4)"
                                 " AS INTEGER) OR %1 > CAST(substr(COALESCE(l.SaiDataSaida, '9999'), 1, 4) AS INTEGER)))")
                             .arg(ano);
    // Joins an annex row to its book line by owner, holding and line; used against both Livros and
    // LivrosHST.
    const QString chave = "l.Proprietario = x.Proprietario AND l.Exploracao = x.Exploracao AND l.Linha = x.Linha";
    QStringList r;
    r << linhas(c,
                "SELECT x.Proprietario, x.Exploracao, x.Linha FROM LivrosAnexo x"
                " WHERE NOT EXISTS (SELECT 1 FROM Livros l WHERE " + chave + ")"
                " AND NOT EXISTS (SELECT 1 FROM LivrosHST l WHERE " + chave + ")",
                "annex row without its book line: ");
    // The sex and year checks run once against Livros and once against LivrosHST, since a line
    // lives in one or the other.
    for (const QString livro : {"Livros", "LivrosHST"}) {
        r << linhas(c,
                    "SELECT x.Proprietario, x.Exploracao, x.Linha FROM LivrosAnexo x JOIN " + livro + " l ON " + chave
                        + " WHERE (upper(l.Sexo) <> 'M' AND (" + machos.join(" <> 0 OR ") + " <> 0))"
                        + " OR (upper(l.Sexo) <> 'F' AND (" + femeas.join(" <> 0 OR ") + " <> 0))",
                    "annex premium of the other sex: ");
        r << linhas(c,
                    "SELECT x.Proprietario, x.Exploracao, x.Linha FROM LivrosAnexo x JOIN " + livro + " l ON " + chave
                        + " WHERE " + foraDaEstadia.join(" OR "),
                    "annex year outside the line's stay: ");
    }
    return r;
}

}  // namespace

Resumo gerar(const QString& local, const Pedido& pedido)
{
    // HXR.db and Users.db are copied from Bases/ only when absent, so a file already there is
    // kept; a failed copy throws.
    datafolder::prepare(local);
    const QDir pasta(datafolder::dataFolder(local));
    for (const QString& f : {QStringLiteral("HXR.db"), QStringLiteral("Users.db")}) {
        if (!pasta.exists(f) && !QFile::copy(pasta.filePath("Bases/" + f), pasta.filePath(f)))
            throw std::runtime_error("cannot copy the template of " + f.toStdString());
    }
    db::Connection ligacao;
    ligacao.open(pasta.filePath("HXR.db"));
    ligacao.attach(pasta.filePath("Globais.db"), "globais");
    ligacao.attach(pasta.filePath("Users.db"), "users");
    const db::Database base(ligacao);
    const db::Database globais(ligacao, "globais");
    // The table check runs first and the structure steps only if it passes; either failing throws
    // before anything is filled.
    if (!mod_VerEstruturas::VerificarTabelasDados(base) || !mod_VerEstruturas::runStructureSteps(base, globais))
        throw std::runtime_error("the structure steps failed");
    return preencher(ligacao, pedido);
}

Resumo preencher(db::Connection& ligacao, const Pedido& pedido)
{
    // commit is reached only if correr returns.
    db::Transaction t(ligacao);
    Gerador g(ligacao, pedido);
    const Resumo r = g.correr();
    t.commit();
    return r;
}

QStringList verificar(db::Connection& c)
{
    QStringList r;
    // A present animal is one whose situation is valid in TbSituacoes. It needs exactly one open,
    // non-deleted line on its current holding. The unary plus keeps SQLite from using an index on
    // those two columns.
    r << linhas(c,
                "SELECT a.Auricular, COUNT(l.Linha) FROM Animais a JOIN TbSituacoes s ON s.Codigo = a.Situacao"
                " LEFT JOIN Livros l ON l.Auricular = a.Auricular AND +l.Proprietario = a.Proprietario"
                " AND +l.Exploracao = a.Exploracao AND l.SaiDocumentoTipo = 0 AND l.LinhaEliminada = 0"
                " WHERE s.Valido = 1 GROUP BY a.Auricular HAVING COUNT(l.Linha) <> 1",
                "present animal without exactly one open line: ");
    r << linhas(c,
                "SELECT l.Auricular, l.Exploracao, l.Linha FROM Livros l JOIN Animais a ON a.Auricular = l.Auricular"
                " JOIN TbSituacoes s ON s.Codigo = a.Situacao"
                " WHERE l.SaiDocumentoTipo = 0 AND l.LinhaEliminada = 0 AND s.Valido <> 1",
                "open line of an animal that left: ");
    // Line numbers must be unique across both Livros and LivrosHST together, since a line moves
    // from one to the other.
    r << linhas(c,
                "SELECT Proprietario, Exploracao, Linha FROM (SELECT Proprietario, Exploracao, Linha FROM Livros"
                " UNION ALL SELECT Proprietario, Exploracao, Linha FROM LivrosHST)"
                " GROUP BY Proprietario, Exploracao, Linha HAVING COUNT(*) > 1",
                "book line twice: ");
    r << linhas(c,
                "SELECT Numero, Linha FROM Guias253L l"
                " WHERE NOT EXISTS (SELECT 1 FROM Guias253 g WHERE g.Numero = l.Numero)",
                "Mod.253 line without header: ");
    r << linhas(c,
                "SELECT Numero, Linha FROM Guias255L l"
                " WHERE NOT EXISTS (SELECT 1 FROM Guias255 g WHERE g.Numero = l.Numero)",
                "Mod.255 line without header: ");
    // Change-log IDs must be unique across the log and its history together.
    r << linhas(c,
                "SELECT ID FROM (SELECT ID FROM LivrosAlt UNION ALL SELECT ID FROM LivrosAltHST) GROUP BY ID"
                " HAVING COUNT(*) > 1",
                "change-log ID twice: ");
    r << verificarGenealogia(c);
    r << verificarAnexo(c);
    r << linhas(c,
                "SELECT p.Auricular, p.DtPesagem FROM AnimaisPesagens p"
                " WHERE NOT EXISTS (SELECT 1 FROM Animais a WHERE a.Auricular = p.Auricular)",
                "weighing of no animal: ");
    r << linhas(c, "SELECT Proprietario, Auricular, Ano FROM AnimaisRetencoes WHERE DtRetencao < Inicio",
                "retention period ending before it starts: ");
    return r;
}

QString despejar(db::Connection& c)
{
    QStringList tabelas;
    {
        // Tables are taken in name order, without SQLite's own tables, so the dump order is fixed.
        db::Statement st(c, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"
                            " ORDER BY name");
        while (st.step())
            tabelas << st.value(0).toString();
    }
    QStringList r;
    for (const QString& t : tabelas) {
        const QString q = db::Database::quote(t);
        // The column count gives ORDER BY 1, 2, ..., n, which sorts on every column, so the dump
        // does not depend on the order rows are stored in.
        db::Statement info(c, "SELECT COUNT(*) FROM pragma_table_info(?)");
        info.bind(1, t);
        info.step();
        QStringList ordem;
        for (int i = 1; i <= info.value(0).toInt(); ++i)
            ordem << QString::number(i);
        r << "== " + t;
        r << linhas(c, "SELECT * FROM " + q + (ordem.isEmpty() ? QString() : " ORDER BY " + ordem.join(", ")), QString());
    }
    return r.join('\n');
}

// Returns false for any other name and leaves predefinicao as it was.
bool lerPredefinicao(const QString& nome, Predefinicao& predefinicao)
{
    if (nome == "vazia")
        predefinicao = Predefinicao::Vazia;
    else if (nome == "pequena")
        predefinicao = Predefinicao::Pequena;
    else if (nome == "escritorio")
        predefinicao = Predefinicao::Escritorio;
    else
        return false;
    return true;
}

}  // namespace gerador

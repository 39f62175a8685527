#include "tests/support/Gerador.h"

#include "core/Mod_Geral_Auricular.h"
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

// splitmix64: the same numbers on every platform and library, which the
// standard distributions do not promise.
class Aleatorio {
public:
    explicit Aleatorio(quint64 semente) : estado_(semente) {}
    quint64 seguinte()
    {
        quint64 z = (estado_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int ate(int n) { return n <= 0 ? 0 : static_cast<int>(seguinte() % static_cast<quint64>(n)); }
    int entre(int de, int ate_) { return de + ate(ate_ - de + 1); }
    bool chance(int porCento) { return ate(100) < porCento; }
    double valor(double de, double ate_, int casas = 2)
    {
        const double escala = casas == 2 ? 100.0 : 10.0;
        const int passos = static_cast<int>((ate_ - de) * escala);
        return de + ate(passos + 1) / escala;
    }

private:
    quint64 estado_;
};

struct Tamanho {
    int proprietarios;
    int exploracoes;
    int animais;
    int diasDiarios;
};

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

// A prepared INSERT of the named columns.
class Insercao {
public:
    Insercao(db::Connection& c, const QString& tabela, const QStringList& colunas)
        : st_(c, "INSERT INTO " + tabela + " (" + colunas.join(", ") + ") VALUES ("
                     + QStringList(colunas.size(), "?").join(", ") + ")")
    {
    }
    void operator()(const QVariantList& valores)
    {
        st_.reset();
        st_.bindAll(valores);
        st_.execute();
    }

private:
    db::Statement st_;
};

const QStringList nomes = {"João", "Maria", "António", "Conceição", "José", "Inês", "Sebastião", "Graça"};
const QStringList apelidos = {"d'Almeida", "Gonçalves", "Simões", "D'Ávila", "Magalhães", "Brandão", "Pequeño"};
const QStringList terras = {"Évora",   "Beja",        "Castelo Branco", "Ponte de Sôr",
                             "Mértola", "Vila Viçosa", "Póvoa d'Arcos"};
// Keys with accents and cedillas in every kind the program folds: a
// holding mark, a slaughterhouse code, a user name.
const QStringList matadouros = {"M1", "MÁ2", "ÁGUEDA", "Ção4", "ÉVORA5"};
const QStringList utilizadores = {"Conceição", "João Ção", "ÁGUEDA", "Estêvão"};
const QStringList racas = {"Mertolenga", "Alentejana", "Barrosã", "Mirandesa", "Frísia", "Charolês", "Limousine",
                           "Cruzado de Carne"};

struct Exploracao {
    qint32 proprietario;
    QString marca;
    int parques;
    qint32 proximaLinha = 1;
    bool processa;
};

// One stay of one animal on one holding: its book line.
struct Estadia {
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
    int morto = 0;
    int desaparecido = 0;
    bool eliminada = false;
};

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

class Gerador {
public:
    Gerador(db::Connection& c, const Pedido& p)
        : c_(c), a_(p.semente), hoje_(p.referencia), t_(tamanhoDe(p.predefinicao))
    {
    }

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
        return resumo();
    }

private:
    QString nome(int i) { return nomes[i % nomes.size()] + ' ' + apelidos[(i / 3) % apelidos.size()]; }
    QString terra(int i) { return terras[i % terras.size()]; }
    static QString utilizador(int i) { return utilizadores[i % utilizadores.size()]; }

    void codigos()
    {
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
        for (const QString& u : utilizadores)
            ins({u, QString(), 0, 1, 0});
    }

    void proprietarios()
    {
        Insercao ins(c_, "Proprietarios", {"Numero", "Nome", "Morada", "Localidade"});
        for (int p = 1; p <= t_.proprietarios; ++p)
            ins({p, nome(p), "Rua do Monte d'Ouro " + QString::number(p), terra(p)});
    }

    // Holding 0 is the largest by far, the others share the rest on a
    // falling scale, so that a few are big and most are small.
    int exploracaoAoAcaso()
    {
        if (a_.chance(22))
            return 0;
        const int n = t_.exploracoes - 1;
        const int r = a_.ate(n * n);
        return 1 + static_cast<int>(n - 1 - std::min<int>(n - 1, static_cast<int>(std::sqrt(static_cast<double>(r)))));
    }

    void exploracoes()
    {
        Insercao ins(c_, "Exploracoes", {"Proprietario", "Exploracao", "CustoDiario", "Designacao", "Localidade"});
        Insercao parque(c_, "Parques", {"Proprietario", "Exploracao", "Numero", "Designacao"});
        Insercao processar(c_, "TbProcessar", {"Proprietario", "Exploracao", "Processar"});
        for (int e = 0; e < t_.exploracoes; ++e) {
            Exploracao x;
            x.proprietario = 1 + e % t_.proprietarios;
            // Marks with an apostrophe or an accent now and then.
            x.marca = e % 7 == 3   ? QString("D'%1").arg(e)
                      : e % 7 == 5 ? QString("Ç%1É").arg(e)
                      : e % 7 == 1 ? QString("ÁGUEDA%1").arg(e)
                      : e % 7 == 6 ? QString("Ção%1").arg(e)
                                   : QString("PT%1X").arg(e, 4, 10, QChar('0'));
            x.parques = 1 + e % 6;
            x.processa = e == 0 || e % 4 == 1;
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
        for (int i = 1; i <= 20; ++i) {
            forn({i, "Fornecedor " + nome(i + 1), QString("F%1'A").arg(i), terra(i)});
            cli({i, "Cliente " + nome(i + 2), QString("C%1").arg(i), terra(i + 2)});
            tra({i, "Transportes " + nome(i), QString("%1-AB-%2").arg(i, 2, 10, QChar('0')).arg(i)});
        }
        for (int i = 1; i <= 5; ++i)
            mat({matadouros[i - 1], "Matadouro de " + terra(i), terra(i)});
    }

    QString auricular(int i)
    {
        const auto grupo2 = static_cast<qint16>(10 + i / 1000000);
        const qint32 grupo6 = i % 1000000;
        return QString("PT%1%2%3")
            .arg(Mod_Geral::CalcularCD(grupo2, grupo6))
            .arg(grupo2, 2, 10, QChar('0'))
            .arg(grupo6, 6, 10, QChar('0'));
    }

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

    QString numero(QChar letra, int& contador) { return letra + QString::number(++contador).rightJustified(6, '0'); }

    // Animals arrive in lots: one entry guide, one birth declaration or one
    // set of initial entries brings 1 to 24 of them onto one holding.
    void animais()
    {
        int feitos = 0;
        while (feitos < t_.animais) {
            const int e = exploracaoAoAcaso();
            const QDate dia = hoje_.addDays(-a_.entre(60, 3000));
            const int tipo = a_.chance(50) ? 253 : a_.chance(70) ? 255 : 999;
            const int tamanho = std::min(t_.animais - feitos, tipo == 255 ? a_.entre(1, 10) : a_.entre(1, 24));
            Lote lote;
            lote.exploracao = e;
            lote.dia = dia;
            lote.tipo = tipo;
            lote.fornecedor = a_.entre(1, 20);
            lote.documento = tipo == 253   ? numero('E', guias253_)
                             : tipo == 255 ? numero('N', guias255_)
                                           : (a_.chance(50) ? QString() : numero('I', iniciais_));
            for (int k = 0; k < tamanho; ++k) {
                Animal an;
                an.auricular = auricular(feitos++);
                an.nascimento = tipo == 255 ? dia : dia.addDays(-a_.entre(30, 900));
                an.sexo = a_.chance(50) ? "M" : "F";
                an.raca = racasCodigos_[a_.ate(static_cast<int>(racasCodigos_.size()))];
                an.parque = 1 + a_.ate(exps_[e].parques);
                an.preco = tipo == 255 ? a_.valor(50, 150) : a_.valor(300, 1500);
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
                if (a_.chance(2))
                    duplicadaEliminada(an);
                vida(an);
                lote.animais.push_back(static_cast<int>(animais_.size()));
                animais_.push_back(an);
            }
            lotes_.push_back(lote);
        }
    }

    // A line entered twice by mistake and the copy deleted.
    void duplicadaEliminada(Animal& an)
    {
        Estadia copia = an.estadias.back();
        copia.eliminada = true;
        an.estadias.insert(an.estadias.begin(), copia);
    }

    int diasAteHoje(const QDate& d) const { return static_cast<int>(d.daysTo(hoje_)); }

    // What happened after the arrival: maybe a move to another holding,
    // then staying, or leaving for good.
    void vida(Animal& an)
    {
        if (t_.exploracoes > 1 && a_.chance(12) && diasAteHoje(an.estadias.back().entrada) > 2) {
            Estadia& de = an.estadias.back();
            const int para = (de.exploracao + 1 + a_.ate(t_.exploracoes - 1)) % t_.exploracoes;
            const QDate dia = de.entrada.addDays(a_.entre(1, diasAteHoje(de.entrada) - 1));
            const QString guia = numero('S', guias253_);
            fecharPara(de, dia, guia, 253, 2);
            de.saiCliente = exps_[para].proprietario;
            de.saiExploracao = exps_[para].marca;
            const Exploracao& origem = exps_[de.exploracao];
            const Estadia s = entrada(para, dia, guia, 253, origem.proprietario, origem.marca);
            an.parque = 1 + a_.ate(exps_[para].parques);
            an.estadias.push_back(s);
        }
        Estadia& ultima = an.estadias.back();
        if (a_.chance(45) || diasAteHoje(ultima.entrada) < 2) {
            if (a_.chance(3))
                perdas_.push_back({static_cast<int>(animais_.size()), hoje_.addDays(-a_.entre(1, 20))});
            return;
        }
        const QDate dia = ultima.entrada.addDays(a_.entre(1, diasAteHoje(ultima.entrada) - 1));
        an.dtSituacao = dia;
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
        std::vector<std::pair<int, int>> todas;  // animal, stay
        for (int i = 0; i < static_cast<int>(animais_.size()); ++i)
            for (int k = 0; k < static_cast<int>(animais_[i].estadias.size()); ++k)
                todas.emplace_back(i, k);
        std::stable_sort(todas.begin(), todas.end(), [&](const auto& x, const auto& y) {
            return animais_[x.first].estadias[x.second].entrada < animais_[y.first].estadias[y.second].entrada;
        });
        for (const auto& [i, k] : todas) {
            Estadia& s = animais_[i].estadias[k];
            s.linha = exps_[s.exploracao].proximaLinha++;
        }
    }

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
        for (const Animal& an : animais_) {
            const Estadia& s = an.estadias.back();
            const Exploracao& x = exps_[s.exploracao];
            const bool saiu = s.saiTipo != 0;
            ins({an.auricular, an.nascimento, QString::number(a_.ate(9999)), an.sexo, an.raca, x.proprietario, x.marca,
                 an.parque, an.situacao, an.dtSituacao, saiu ? s.saiDocumento : s.entDocumento,
                 saiu ? s.saida : s.entrada, saiu ? s.saiTipo : (s.entTipo == 999 ? 0 : s.entTipo), s.entrada,
                 s.entrada, a_.valor(40, 400, 1), an.preco, a_.valor(0.5, 1.5),
                 a_.chance(10) ? QVariant("Estrela d'Alva") : QVariant(),
                 QString()});
        }
    }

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
                const bool paraHistorico = (fechada || s.eliminada) && (s.eliminada ? s.entrada : s.saida) < corte;
                (paraHistorico ? historico : livro)(v);
                if (!paraHistorico && a_.chance(2))
                    alt({++id, x.proprietario, x.marca, s.linha, "Sexo", s.entrada.addDays(3), an.sexo == "M" ? "F" : "M",
                         an.sexo, utilizador(id), "Corrigido pela ficha do animal d'origem"});
            }
        }
    }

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
        std::vector<int> iniciais(exps_.size(), 0);
        for (const Lote& l : lotes_) {
            const Exploracao& x = exps_[l.exploracao];
            if (l.tipo == 253) {
                g253({l.documento, 0, 0, 0, l.fornecedor, QString("F%1'A").arg(l.fornecedor), l.dia, x.proprietario,
                      x.marca, l.dia, 1 + a_.ate(20), 1});
                linhas253(l.documento, l.animais);
            } else if (l.tipo == 255) {
                g255({l.documento, l.dia, x.proprietario, x.marca, l.dia.addDays(-l.dia.day() + 1),
                      l.dia.addDays(l.dia.daysInMonth() - l.dia.day()), 1, 0});
                int n = 0;
                for (int i : l.animais) {
                    const Animal& an = animais_[i];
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
        const QDate diaDeHora(1899, 12, 30);
        for (int i = 0; i < static_cast<int>(animais_.size()); ++i) {
            const Animal& an = animais_[i];
            for (const Estadia& s : an.estadias) {
                if (s.saiTipo == 0 || s.eliminada)
                    continue;
                const Exploracao& x = exps_[s.exploracao];
                if (s.saiTipo == 253) {
                    const QVariant nada;
                    g253({s.saiDocumento, 1, 0, s.saiPara, x.proprietario, x.marca, s.saida,
                          s.saiPara == 0 ? nada : QVariant(s.saiCliente), s.saiPara == 0 ? nada : QVariant(s.saiExploracao),
                          s.saiPara == 0 ? QVariant(s.saiMatadouro) : nada, s.saida, 1 + a_.ate(20), 1});
                    linhas253(s.saiDocumento, {i}, s.saiPara == 0 ? QVariant(s.saida) : QVariant());
                } else if (s.saiTipo == 255) {
                    const int ocorrencia = s.morto ? 2 : 3;
                    g255({s.saiDocumento, s.saida, x.proprietario, x.marca, s.saida.addDays(-s.saida.day() + 1),
                          s.saida.addDays(s.saida.daysInMonth() - s.saida.day()), 1, 0});
                    l255({s.saiDocumento, 1, 1, an.auricular, s.saida, ocorrencia});
                    oc({an.auricular, s.saida, s.morto ? 4 : 3, s.saiDocumento, s.saida, x.proprietario, x.marca,
                        "Guia Mod.255"});
                } else {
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
        Insercao g255(c_, "Guias255", {"Numero", "DtEmissao", "Proprietario", "Exploracao", "Impressa", "TipoB"});
        Insercao l255(c_, "Guias255L", {"Numero", "TipoMovimento", "Linha", "Auricular", "DtOcorrencia", "Ocorrencia"});
        Insercao oc(c_, "AnimaisOcorrencias", {"Auricular", "DtOcorrencia", "Ocorrencia", "NumGuia", "DtGuia",
                                               "Proprietario", "Exploracao", "Obs"});
        for (const auto& [i, dia] : perdas_) {
            const Animal& an = animais_[i];
            const Exploracao& x = exps_[an.estadias.back().exploracao];
            const QString n = numero('B', guias255_);
            g255({n, dia, x.proprietario, x.marca, 0, 1});
            l255({n, 1, 1, an.auricular, dia, a_.ate(2)});
            oc({an.auricular, dia, 1, n, dia, x.proprietario, x.marca, "Guia Mod.255"});
        }
    }

    // The daily calculations and cost postings of the present animals of
    // the holdings that are processed.
    void escreverDiarios()
    {
        Insercao calc(c_, "AnimaisCalculosAutomaticos",
                      {"Proprietario", "Exploracao", "DtCalculo", "Auricular", "Parque", "Peso", "CustoAdmin"});
        Insercao lanc(c_, "AnimaisLancamentosDiarios", {"Proprietario", "Exploracao", "Parque", "DtLancamento",
                                                        "Auricular", "CustoExtras", "CustoAlimentacao", "PrecoTotal"});
        for (const Animal& an : animais_) {
            const Estadia& s = an.estadias.back();
            const Exploracao& x = exps_[s.exploracao];
            if (an.situacao != 1 || !x.processa)
                continue;
            for (int d = t_.diasDiarios - 1; d >= 0; --d) {
                const QDate dia = hoje_.addDays(-d);
                if (dia < s.entrada)
                    continue;
                const double extras = a_.valor(0, 0.5), alimentacao = a_.valor(0.5, 3);
                calc({x.proprietario, x.marca, dia, an.auricular, an.parque, a_.valor(100, 600, 1),
                      a_.chance(5) ? QVariant() : QVariant(a_.valor(0.05, 0.4))});
                lanc({x.proprietario, x.marca, an.parque, dia, an.auricular, extras, alimentacao, extras + alimentacao});
            }
        }
    }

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
};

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

}  // namespace

Resumo gerar(const QString& local, const Pedido& pedido)
{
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
    if (!mod_VerEstruturas::VerificarTabelasDados(base) || !mod_VerEstruturas::runStructureSteps(base, globais))
        throw std::runtime_error("the structure steps failed");
    return preencher(ligacao, pedido);
}

Resumo preencher(db::Connection& ligacao, const Pedido& pedido)
{
    db::Transaction t(ligacao);
    Gerador g(ligacao, pedido);
    const Resumo r = g.correr();
    t.commit();
    return r;
}

QStringList verificar(db::Connection& c)
{
    QStringList r;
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
    r << linhas(c,
                "SELECT ID FROM (SELECT ID FROM LivrosAlt UNION ALL SELECT ID FROM LivrosAltHST) GROUP BY ID"
                " HAVING COUNT(*) > 1",
                "change-log ID twice: ");
    return r;
}

QString despejar(db::Connection& c)
{
    QStringList tabelas;
    {
        db::Statement st(c, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"
                            " ORDER BY name");
        while (st.step())
            tabelas << st.value(0).toString();
    }
    QStringList r;
    for (const QString& t : tabelas) {
        const QString q = db::Database::quote(t);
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

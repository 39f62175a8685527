#pragma once
// The raw side of a save under production control: each departing animal's
// value (purchase price and costs in the holding) spread in equal shares
// over its pen's rows of the day, the departing animals' own rows left out,
// with prepared statements on the work file's own handle. Like the program,
// it writes each pen and day once, the shares added in the animals' order
// and rounded after each by SQLite's round(), which stands in for the
// program's rounding to the cent.

#include "bench/support/SqlCru.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

class EspalharCru {
public:
    EspalharCru(qint32 proprietario, const QString& exploracao, const QStringList& saem)
        : proprietario_(proprietario), exploracao_(exploracao.toUtf8())
    {
        QByteArrayList numeros;
        for (const QString& a : saem) {
            saem_.push_back(a.toUtf8());
            numeros << "?" + QByteArray::number(4 + numeros.size() + 1);
        }
        const QByteArray fora = " AND Auricular NOT IN (" + numeros.join(", ") + ")";
        calculos_ = " WHERE Proprietario = ?1 AND Exploracao = ?2 AND Parque = ?3 AND DtCalculo = ?4" + fora;
        lancamentos_ = " WHERE Proprietario = ?1 AND Exploracao = ?2 AND Parque = ?3 AND DtLancamento = ?4" + fora;
        valor_ = preparar("SELECT a.Parque, a.PrecoCompra,"
                          " (SELECT Sum(CustoAdmin) FROM AnimaisCalculosAutomaticos WHERE Auricular = ?1"
                          " AND +Proprietario = ?2 AND +Exploracao = ?3),"
                          " (SELECT Sum(CustoAlimentacao) FROM AnimaisLancamentosDiarios WHERE Auricular = ?1"
                          " AND +Proprietario = ?2 AND +Exploracao = ?3),"
                          " (SELECT Sum(CustoExtras) FROM AnimaisLancamentosDiarios WHERE Auricular = ?1"
                          " AND +Proprietario = ?2 AND +Exploracao = ?3)"
                          " FROM Animais a WHERE a.Auricular = ?1");
    }
    ~EspalharCru() { sqlite3_finalize(valor_); }
    EspalharCru(const EspalharCru&) = delete;
    EspalharCru& operator=(const EspalharCru&) = delete;

    // One departing animal on its day (ISO text): its shares kept for its
    // pen and day.
    void juntar(const QString& auricular, const QString& dia)
    {
        const QByteArray tag = auricular.toUtf8();
        sqlite3_reset(valor_);
        sqlite3_bind_text(valor_, 1, tag.constData(), int(tag.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(valor_, 2, proprietario_);
        sqlite3_bind_text(valor_, 3, exploracao_.constData(), int(exploracao_.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(valor_) != SQLITE_ROW)
            throw std::runtime_error("no departing animal");
        const qint64 parque = sqlite3_column_int64(valor_, 0);
        Destino& d = destinos_[{parque, dia.toUtf8()}];
        if (!d.contado) {
            d.parque = parque;
            d.dia = dia.toUtf8();
            d.calculos = correr("SELECT Count(*) FROM AnimaisCalculosAutomaticos" + calculos_, d, {});
            d.lancamentos = correr("SELECT Count(*) FROM AnimaisLancamentosDiarios" + lancamentos_, d, {});
            d.contado = true;
        }
        if (d.calculos > 0)
            d.administrativo.push_back((sqlite3_column_double(valor_, 2) + sqlite3_column_double(valor_, 1))
                                       / double(d.calculos));
        if (d.lancamentos > 0) {
            d.alimentacao.push_back(sqlite3_column_double(valor_, 3) / double(d.lancamentos));
            d.extras.push_back(sqlite3_column_double(valor_, 4) / double(d.lancamentos));
        }
    }

    // Every pen and day written: one statement per table, the total with
    // its costs.
    void gravar()
    {
        for (auto& [chave, d] : destinos_) {
            if (!d.administrativo.empty())
                correr("UPDATE AnimaisCalculosAutomaticos SET CustoAdmin = "
                           + somar("CustoAdmin", 100, d.administrativo.size()) + calculos_,
                       d, d.administrativo);
            if (d.alimentacao.empty())
                continue;
            std::vector<double> partes = d.alimentacao;
            partes.insert(partes.end(), d.extras.begin(), d.extras.end());
            const int extras = 100 + int(d.alimentacao.size());
            const QByteArray alimentacao = somar("CustoAlimentacao", 100, d.alimentacao.size());
            const QByteArray somaExtras = somar("CustoExtras", extras, d.extras.size());
            correr("UPDATE AnimaisLancamentosDiarios SET CustoAlimentacao = " + alimentacao + ", CustoExtras = "
                       + somaExtras + ", PrecoTotal = " + somaExtras + " + " + alimentacao + lancamentos_,
                   d, partes);
        }
    }

private:
    struct Destino {
        qint64 parque = 0;
        QByteArray dia;
        bool contado = false;
        qint64 calculos = 0;
        qint64 lancamentos = 0;
        std::vector<double> administrativo;
        std::vector<double> alimentacao;
        std::vector<double> extras;
    };

    // The column plus each share in turn, rounded after each; a Null
    // column takes the first share as it is.
    static QByteArray somar(const QByteArray& coluna, int primeiro, size_t partes)
    {
        QByteArray e = "CASE WHEN " + coluna + " IS NULL THEN ?" + QByteArray::number(primeiro) + " ELSE round("
                       + coluna + " + ?" + QByteArray::number(primeiro) + ", 2) END";
        for (size_t i = 1; i < partes; ++i)
            e = "round(" + e + " + ?" + QByteArray::number(primeiro + int(i)) + ", 2)";
        return e;
    }

    static sqlite3_stmt* preparar(const QByteArray& sql)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(ligacaoCrua(), sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(ligacaoCrua()));
        return st;
    }

    // The statement with the pen and day's key and the shares (from ?100)
    // bound, stepped to its end; the first column of its row, if any.
    qint64 correr(const QByteArray& sql, Destino& d, const std::vector<double>& partes)
    {
        sqlite3_stmt* st = preparar(sql);
        sqlite3_bind_int64(st, 1, proprietario_);
        sqlite3_bind_text(st, 2, exploracao_.constData(), int(exploracao_.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 3, d.parque);
        sqlite3_bind_text(st, 4, d.dia.constData(), int(d.dia.size()), SQLITE_TRANSIENT);
        for (int i = 0; i < int(saem_.size()); ++i)
            sqlite3_bind_text(st, 5 + i, saem_[i].constData(), int(saem_[i].size()), SQLITE_TRANSIENT);
        for (int i = 0; i < int(partes.size()); ++i)
            sqlite3_bind_double(st, 100 + i, partes[i]);
        qint64 r = 0;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            r = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(ligacaoCrua()));
        return r;
    }

    qint64 proprietario_;
    QByteArray exploracao_;
    std::vector<QByteArray> saem_;
    QByteArray calculos_;
    QByteArray lancamentos_;
    sqlite3_stmt* valor_ = nullptr;
    std::map<std::pair<qint64, QByteArray>, Destino> destinos_;
};

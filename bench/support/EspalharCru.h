#pragma once
// The raw side of a save under production control: each departing animal's
// value (purchase price and costs in the holding) spread in equal shares
// over its pen's rows of the day, the departing animals' own rows left out,
// with prepared statements on the work file's own handle; SQLite's round()
// stands in for the program's rounding to the cent.

#include "bench/support/SqlCru.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <stdexcept>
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
        const QByteArray fora = "Auricular NOT IN (" + numeros.join(", ") + ")";
        const QByteArray calculos = " WHERE Proprietario = ?1 AND Exploracao = ?2 AND Parque = ?3 AND DtCalculo = ?4"
                                    " AND " + fora;
        const QByteArray lancamentos = " WHERE Proprietario = ?1 AND Exploracao = ?2 AND Parque = ?3"
                                       " AND DtLancamento = ?4 AND " + fora;
        valor_ = preparar("SELECT a.Parque, a.PrecoCompra,"
                          " (SELECT Sum(CustoAdmin) FROM AnimaisCalculosAutomaticos WHERE Auricular = ?1"
                          " AND +Proprietario = ?2 AND +Exploracao = ?3),"
                          " (SELECT Sum(CustoAlimentacao) FROM AnimaisLancamentosDiarios WHERE Auricular = ?1"
                          " AND +Proprietario = ?2 AND +Exploracao = ?3),"
                          " (SELECT Sum(CustoExtras) FROM AnimaisLancamentosDiarios WHERE Auricular = ?1"
                          " AND +Proprietario = ?2 AND +Exploracao = ?3)"
                          " FROM Animais a WHERE a.Auricular = ?1");
        contarCalculos_ = preparar("SELECT Count(*) FROM AnimaisCalculosAutomaticos" + calculos);
        contarLancamentos_ = preparar("SELECT Count(*) FROM AnimaisLancamentosDiarios" + lancamentos);
        const QByteArray somar = "CASE WHEN %1 IS NULL THEN ?%2 ELSE round(%1 + ?%2, 2) END";
        escreverCalculos_ = preparar("UPDATE AnimaisCalculosAutomaticos SET CustoAdmin = "
                                     + QByteArray(somar).replace("%1", "CustoAdmin").replace("%2", "100") + calculos);
        const QByteArray alimentacao = QByteArray(somar).replace("%1", "CustoAlimentacao").replace("%2", "100");
        const QByteArray extras = QByteArray(somar).replace("%1", "CustoExtras").replace("%2", "101");
        escreverLancamentos_ = preparar("UPDATE AnimaisLancamentosDiarios SET CustoAlimentacao = " + alimentacao
                                        + ", CustoExtras = " + extras + ", PrecoTotal = " + extras + " + "
                                        + alimentacao + lancamentos);
    }
    ~EspalharCru()
    {
        for (sqlite3_stmt* st : {valor_, contarCalculos_, contarLancamentos_, escreverCalculos_, escreverLancamentos_})
            sqlite3_finalize(st);
    }
    EspalharCru(const EspalharCru&) = delete;
    EspalharCru& operator=(const EspalharCru&) = delete;

    // One departing animal on its day (ISO text).
    void espalhar(const QString& auricular, const QString& dia)
    {
        const QByteArray tag = auricular.toUtf8();
        sqlite3_reset(valor_);
        sqlite3_bind_text(valor_, 1, tag.constData(), int(tag.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(valor_, 2, proprietario_);
        sqlite3_bind_text(valor_, 3, exploracao_.constData(), int(exploracao_.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(valor_) != SQLITE_ROW)
            throw std::runtime_error("no departing animal");
        const qint64 parque = sqlite3_column_int64(valor_, 0);
        const double administrativo = sqlite3_column_double(valor_, 2) + sqlite3_column_double(valor_, 1);
        const double alimentacao = sqlite3_column_double(valor_, 3);
        const double extras = sqlite3_column_double(valor_, 4);
        const QByteArray d = dia.toUtf8();
        const qint64 calculos = correr(contarCalculos_, parque, d);
        if (calculos > 0) {
            sqlite3_bind_double(escreverCalculos_, 100, administrativo / double(calculos));
            correr(escreverCalculos_, parque, d);
        }
        const qint64 lancamentos = correr(contarLancamentos_, parque, d);
        if (lancamentos > 0) {
            sqlite3_bind_double(escreverLancamentos_, 100, alimentacao / double(lancamentos));
            sqlite3_bind_double(escreverLancamentos_, 101, extras / double(lancamentos));
            correr(escreverLancamentos_, parque, d);
        }
    }

private:
    static sqlite3_stmt* preparar(const QByteArray& sql)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(ligacaoCrua(), sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(ligacaoCrua()));
        return st;
    }

    // The key of the pen and day bound, the statement stepped to its end;
    // the first column of its row, if any.
    qint64 correr(sqlite3_stmt* st, qint64 parque, const QByteArray& dia)
    {
        sqlite3_reset(st);
        sqlite3_bind_int64(st, 1, proprietario_);
        sqlite3_bind_text(st, 2, exploracao_.constData(), int(exploracao_.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 3, parque);
        sqlite3_bind_text(st, 4, dia.constData(), int(dia.size()), SQLITE_TRANSIENT);
        for (int i = 0; i < int(saem_.size()); ++i)
            sqlite3_bind_text(st, 5 + i, saem_[i].constData(), int(saem_[i].size()), SQLITE_TRANSIENT);
        qint64 r = 0;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            r = sqlite3_column_int64(st, 0);
        if (rc != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(ligacaoCrua()));
        return r;
    }

    qint64 proprietario_;
    QByteArray exploracao_;
    std::vector<QByteArray> saem_;
    sqlite3_stmt* valor_ = nullptr;
    sqlite3_stmt* contarCalculos_ = nullptr;
    sqlite3_stmt* contarLancamentos_ = nullptr;
    sqlite3_stmt* escreverCalculos_ = nullptr;
    sqlite3_stmt* escreverLancamentos_ = nullptr;
};

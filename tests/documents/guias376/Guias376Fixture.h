#pragma once
// The guide herd (owner 7, holding ORI, AN01 to AN30 present with open book
// lines; OUT1 of owner 8 in DES; ABA1 slaughtered) and a carcass record of
// AN01, with a second workstation for the races.

#include "data/posting/DadosGuias.h"
#include "platform/db/Connection.h"
#include "tests/documents/guias253/Guias253Fixture.h"
#include "tests/support/OutroPosto.h"

#include <functional>

class Guias376Fixture : public Guias253Fixture {
protected:
    static Mod_Data::DadosGuia376 registo(const QString& numero = "R000001", const QString& auricular = "AN01")
    {
        Mod_Data::DadosGuia376 d;
        d.Numero = numero;
        d.Proprietario = 7;
        d.Exploracao = "ORI";
        d.DtComunicacao = QDate(2026, 5, 2);
        d.HrComunicacao = QTime(9, 15);
        d.CodINGA = "INGA7";
        d.DtMorte = QDate(2026, 5, 1);
        d.HrMorte = QTime(22, 5);
        d.Auricular = auricular;
        d.LocalCarga = "Curral";
        d.DtCarga = QDate(2026, 5, 3);
        d.HrCarga = QTime(14, 0);
        d.Matricula = "AA-00-11";
        d.DestinoCarga = "UTS";
        d.Obs = "nota";
        return d;
    }

    // Every row a record's save or edit may touch.
    QStringList tudo376()
    {
        QStringList r;
        for (const char* t : {"Guias376", "AnimaisOcorrencias", "Animais", "Livros", "LivrosAlt"})
            r << pasta.linhas(QString("SELECT * FROM %1 ORDER BY 1, 2, 3").arg(t));
        return r;
    }

    // Another workstation holds the write lock with its change made and
    // commits it while this one waits for the lock.
    static void colegaDuranteAGravacao(const QString& sql, const std::function<void()>& gravacao)
    {
        OutroPosto::EscreverEntretanto([&sql](db::Connection& outro) { outro.execute(sql); }, gravacao);
    }
};

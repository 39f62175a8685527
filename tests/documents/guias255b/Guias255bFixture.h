#pragma once
// The guide herd with what a birth declaration needs: the declaring
// holding's pens, the code tables of the birth panel, a present cow (AN01
// "Mimosa", pen 2), a bull (TOU1) and the ancestors' table.

#include "tests/documents/guias253/Guias253Fixture.h"

class Guias255bFixture : public Guias253Fixture {
protected:
    void SetUp() override
    {
        Guias253Fixture::SetUp();
        pasta.exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES"
                   " (7, 'ORI', 1, 'Prado'), (7, 'ORI', 2, 'Curral')");
        for (const char* t : {"TbTipoNascimento", "TbTipoParto", "TbAptidao", "TbRacas", "TbCores"})
            pasta.exec(QString("DELETE FROM %1").arg(t));
        pasta.exec("INSERT INTO TbTipoNascimento (Codigo, Designacao) VALUES (1, 'Simples'), (2, 'Gemelar')");
        pasta.exec("INSERT INTO TbTipoParto (Codigo, Designacao) VALUES (1, 'Normal'), (2, 'Distócico')");
        pasta.exec("INSERT INTO TbAptidao (Codigo, Designacao) VALUES (1, 'Carne'), (2, 'Leite')");
        pasta.exec("INSERT INTO TbRacas (Codigo, Designacao, Aptidao) VALUES (3, 'Mirandesa', 1), (4, 'Barrosã', 9)");
        pasta.exec("INSERT INTO TbCores (Codigo, Designacao) VALUES (1, 'Castanha'), (2, 'Preta')");
        pasta.exec("UPDATE Animais SET Nome = 'Mimosa', Parque = 2, DtNascimento = '2020-01-01' WHERE Auricular = 'AN01'");
        animal("TOU1", 7, "ORI", 1);
        pasta.exec("UPDATE Animais SET Sexo = 'M', Nome = 'Trovão' WHERE Auricular = 'TOU1'");
    }

    // A calf as the birth panel hands it on, complete.
    static Mod_Data::DadosGuia255Nascimento vitelo(const QString& auricular)
    {
        Mod_Data::DadosGuia255Nascimento n;
        n.Auricular = auricular;
        n.DtNascimento = QDate(2026, 6, 28);
        n.Sexo = "F";
        n.AuricularMae = "AN01";
        n.Raca = 3;
        n.Aptidao = 1;
        n.TipoNascimento = 1;
        n.TipoParto = 1;
        n.Cor = 1;
        n.Parque = 2;
        n.PesoEntrada = 38.46;
        n.PesoOrigem = 38.46;
        n.NumCasa = "31";
        return n;
    }
};

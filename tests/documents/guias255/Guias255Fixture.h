#pragma once
// The guide herd with what a declaration of holding ORI needs: its pens, a
// breed with an aptitude and a daily gain, a male, and the settings of
// the checks.

#include "core/Settings.h"
#include "tests/documents/guias253/Guias253Fixture.h"

class Guias255Fixture : public Guias253Fixture {
protected:
    void SetUp() override
    {
        Guias253Fixture::SetUp();
        pasta.exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES"
                   " (7, 'ORI', 1, 'Pasto'), (7, 'ORI', 2, 'Estábulo')");
        pasta.exec("UPDATE Animais SET Sexo = 'M' WHERE Auricular = 'AN30'");
        pasta.exec("INSERT INTO TbAptidao (Codigo, Designacao) VALUES (71, 'Carne')");
        pasta.exec("INSERT INTO TbRacas (Codigo, Designacao, Aptidao, Crescimento) VALUES (91, 'Mirandesa', 71, 0.8)");
        pasta.exec("UPDATE Livros SET EntDataEntrada = '2024-03-01' WHERE Exploracao = 'ORI'");
        configuracao("ValidarCD", "0");
    }
    static void configuracao(const QString& chave, const QString& valor)
    {
        GravarIni("Configuracao", chave, valor);
    }
};

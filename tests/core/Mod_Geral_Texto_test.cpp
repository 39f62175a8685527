/*
 * Tests for text helpers. workstationSuffix reduces a name to ASCII letters, digits, hyphens and
 * underscores, and NomeComputador gives the host name in that form. RetirarEspacos strips spaces,
 * and IniciaisMaiusculas capitalises initials after separators. OrdenarMatriz sorts without regard
 * to case, keeping equal items in order. TamanhoFicheiroKB reports whole kilobytes of ordinary
 * files.
 */
#include "core/Mod_Geral_Texto.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(NomeComputador, KeepsLettersDigitsHyphenAndUnderscore)
{
    // Each other character becomes one underscore, so "." and "Ã" turn into "_". An embedded NUL
    // is dropped and the following space becomes "_", so "PC\0 1" gives "PC_1".
    EXPECT_EQ(Mod_Geral::workstationSuffix("PC-ANA.2"), u"PC-ANA_2");
    EXPECT_EQ(Mod_Geral::workstationSuffix(QString::fromUtf8("JOÃO_PC")), u"JO_O_PC");
    EXPECT_EQ(Mod_Geral::workstationSuffix("Posto-3_abcXYZ"), u"Posto-3_abcXYZ");
    EXPECT_EQ(Mod_Geral::workstationSuffix(QStringLiteral("PC") + QChar(u'\0') + QStringLiteral(" 1")), u"PC_1");
    EXPECT_EQ(Mod_Geral::workstationSuffix(""), u"");

    const QString own = Mod_Geral::NomeComputador();
    // NomeComputador keeps the host name's length once NULs are removed, and is already in suffix
    // form.
    EXPECT_EQ(own.size(), QSysInfo::machineHostName().remove(QChar(u'\0')).size());
    EXPECT_EQ(own, Mod_Geral::workstationSuffix(own));
}

TEST(RetirarEspacos, RemovesEveryBlankOnly)
{
    // Only the space character is removed; a tab stays.
    EXPECT_EQ(Mod_Geral::RetirarEspacos("  PT 41 234  5678 "), u"PT412345678");
    EXPECT_EQ(Mod_Geral::RetirarEspacos("a\tb"), u"a\tb");
    EXPECT_EQ(Mod_Geral::RetirarEspacos(""), u"");
}

TEST(IniciaisMaiusculas, CapitalAfterEachSeparator)
{
    const struct {
        const char* in;
        bool all;
        const char* out;
    } cases[] = {
        {"MARIA DA SILVA", false, "Maria Da Silva"},
        {"c:\\dados\\gado", true, "C:\\Dados\\Gado"},
        {"c:\\dados\\gado", false, "C:\\dados\\gado"},
        {"\\\\servidor\\dados.velhos_x-y/z:w", true, "\\\\Servidor\\Dados.Velhos_X-Y/Z:W"},
        {" maria", false, " maria"},
        {"o'neill", false, "O'neill"},
        {"a ", false, "A "},
        {"ÁGUA DE ÉVORA", false, "Água De Évora"},
        {"", true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Mod_Geral::IniciaisMaiusculas(QString::fromUtf8(c.in), c.all), QString::fromUtf8(c.out)) << c.in;
}

TEST(OrdenarMatriz, SortsIgnoringCaseAndKeepsEqualsInOrder)
{
    QStringList matriz = {"b", "A", "c", "B"};
    // The sort ignores case and is stable: "b" stays before "B" as in the input.
    Mod_Geral::OrdenarMatriz(matriz);
    EXPECT_EQ(matriz, QStringList({"A", "b", "B", "c"}));

    QStringList copias = {"HXR_2024-03-01.SEG", "hxr_2023-12-31.seg", "HXR_2024-01-15.SEG"};
    Mod_Geral::OrdenarMatriz(copias);
    // Ignoring case puts copies named with ISO dates in date order whatever their case.
    EXPECT_EQ(copias, QStringList({"hxr_2023-12-31.seg", "HXR_2024-01-15.SEG", "HXR_2024-03-01.SEG"}));

    QStringList vazia;
    Mod_Geral::OrdenarMatriz(vazia);
    EXPECT_TRUE(vazia.isEmpty());
}

TEST(TamanhoFicheiroKB, WholeKilobytesOfOrdinaryFiles)
{
    QTemporaryDir dir;
    const auto make = [&](const QString& name, qsizetype bytes) {
        QFile file(dir.filePath(name));
        // The file closes when the lambda returns, so its bytes are on disk before its size is
        // measured; a failed open is not checked.
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(bytes, 'x'));
        return file.fileName();
    };
    // Sizes are truncated to whole kilobytes (3071 bytes gives 2). A file whose name starts with a
    // dot, a missing file, a directory or an empty path gives 0.
    EXPECT_EQ(Mod_Geral::TamanhoFicheiroKB(make("a.db", 1023)), 0);
    EXPECT_EQ(Mod_Geral::TamanhoFicheiroKB(make("b.db", 2048)), 2);
    EXPECT_EQ(Mod_Geral::TamanhoFicheiroKB(make("c.db", 3071)), 2);
    EXPECT_EQ(Mod_Geral::TamanhoFicheiroKB(make(".escondido", 4096)), 0);
    EXPECT_EQ(Mod_Geral::TamanhoFicheiroKB(dir.filePath("falta.db")), 0);
    EXPECT_EQ(Mod_Geral::TamanhoFicheiroKB(dir.path()), 0);
    EXPECT_EQ(Mod_Geral::TamanhoFicheiroKB("C:\\HXR.mdb"), 0);
    EXPECT_EQ(Mod_Geral::TamanhoFicheiroKB(""), 0);
}

}  // namespace

#pragma once
// Another process of the same test program, for the tests that need a
// second workstation or a process to kill. The child runs one test of the
// program, chosen by its full name, with an environment that tells it its
// role; that test skips itself when the program was not started as a child.
//
//   TEST(Filho, Posta) { if (!filho::papel()) GTEST_SKIP(); ... }
//   QProcess* p = filho::lancar("Filho.Posta", {{"HXR_LOCAL", local}});

#include <QProcess>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace filho {

// The value of a variable of the child's environment; nothing in a test
// program that was not started as a child.
std::optional<QString> papel(const char* variavel = "HXR_FILHO");

// Starts the test of that name in a child process with these variables
// set (and HXR_FILHO); it is running when this returns.
std::unique_ptr<QProcess> lancar(const QString& teste,
                                 std::initializer_list<std::pair<QString, QString>> variaveis);

// Workstations that start together. A child says it is ready (the file
// partida + marca) and waits for the start (the file partida); the test
// waits up to a minute for every mark, then gives the start. False when a
// workstation did not start: no start is given. A later meeting of the
// same workstations names its stage: its files are partida + etapa.
void esperarPartida(const QString& marca, const QString& etapa = QString());
bool darPartida(const QString& partida, const QStringList& marcas);

// Copies the data folder of one work location to another (the three
// files), replacing what is there.
void copiarPasta(const QString& de, const QString& para);

}  // namespace filho

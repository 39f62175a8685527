#pragma once
// Folders that cost more to make than most tests take (the set-up's data
// folder, a generated herd), made once per build of the test program and day
// and kept beside the program, since every test runs in a process of its
// own. Tests copy from them and never change them.

#include <QString>

#include <functional>

// The folder of that name, made by `make` in an empty folder the first time.
// Processes that start together each make one; the first to rename it into
// place wins. Older builds' folders of the same program are removed.
QString madeOnce(const QString& name, const std::function<void(const QString& folder)>& make);

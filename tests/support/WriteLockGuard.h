#pragma once
// Every test program's check that no message, question or print dialog is
// shown while the program holds a write lock (it would block every other
// workstation's save): such a message fails the running test and is not
// shown. Installed once, at the start of every test program.

namespace WriteLockGuard {

void install();

}  // namespace WriteLockGuard

#pragma once
// A test program started with the launcher's server option loads and binds
// its libraries once, then forks a child for each test the launcher asks
// for. Every test still runs in a fresh process of its own (nothing has run
// in the server but the program's static set-up and the loading below),
// without paying each time for the program's start, which costs more than
// most tests take.

namespace launcher {

// Called first in main. Returns at once when the program was started
// without the option. A server returns only in a forked child, with argc
// and argv those of the request, and its environment, standard streams and
// working folder in place; the server itself ends after a while unused.
void serveIfAsked(int& argc, char**& argv);

}  // namespace launcher

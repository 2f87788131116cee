// The crash guard: a real fault outside the engine's guarded computations (an arithmetic fault,
// a bad memory access, an illegal instruction, an abort) ends the program, but first it offers to put the
// formula and its variables on the clipboard, and it keeps the same report in a file
// (crashReportPath, files/places.h).
#pragma once

#include <string>

// Installs the guard for SIGFPE, SIGSEGV, SIGBUS, SIGILL and SIGABRT.
void installFaultTrap();

// Builds the report, writes the file, asks, copies and ends the program with exit code 1.
[[noreturn]] void crashGuard();

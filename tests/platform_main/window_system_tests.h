// Runs the tests of a program that needs the window system: started once, before the tests.
#pragma once

int runTestsWithWindowSystem(int argc, char** argv);

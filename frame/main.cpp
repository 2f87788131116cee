// numora: the calculator.
#include "frame/startup.h"

int main(int argc, char** argv) { return runNumora(argc, argv); }

// Opens bus.db beside itself, as the program does, and prints the manufacturers
// one per line, so tests can copy it anywhere and see which file it found.
#include "lookup/code_database.h"

#include <iostream>

int main() {
    for (const auto& manufacturer : CodeDatabase::OpenBesideProgram().Manufacturers()) {
        std::cout << manufacturer << '\n';
    }
}

// Vantrel's two queries on one file, repeated, for counting their
// instructions from outside with valgrind --tool=callgrind: the count of a run
// with COUNT 3 less that of COUNT 1, halved, is the cost of one more.
//
//   vantrel-queries FILE list [COUNT]               CodeDatabase(FILE).Manufacturers(), COUNT times
//   vantrel-queries FILE lookup MAKE CODE [COUNT]   one CodeDatabase, COUNT Definition calls
//
// Prints the last answer: the number of manufacturers, or the definition.

#include "lookup/code_database.h"

#include <iostream>
#include <string>
#include <string_view>

int main(int argc, char* argv[]) {
    const std::string_view mode = argc > 2 ? argv[2] : "";
    try {
        if (mode == "list" && (argc == 3 || argc == 4)) {
            const int count = argc == 4 ? std::stoi(argv[3]) : 1;
            std::size_t listed = 0;
            for (int run = 0; run < count; ++run) {
                listed = CodeDatabase(argv[1]).Manufacturers().size();
            }
            std::cout << listed << '\n';
            return 0;
        }
        if (mode == "lookup" && (argc == 5 || argc == 6)) {
            const int count = argc == 6 ? std::stoi(argv[5]) : 1;
            const CodeDatabase database(argv[1]);
            std::string definition;
            for (int run = 0; run < count; ++run) {
                definition = database.Definition(argv[3], argv[4]);
            }
            std::cout << definition << '\n';
            return 0;
        }
    } catch (const std::exception& error) {
        std::cerr << "vantrel-queries: " << error.what() << '\n';
        return 1;
    }
    std::cerr << "usage: vantrel-queries FILE list [COUNT]\n"
                 "       vantrel-queries FILE lookup MAKE CODE [COUNT]\n";
    return 2;
}

// Writes vantrel-import(1) with its lists made from the registries
// (manual_lists.h), at build time: write_manual PAGE OUTPUT, both scdoc.

#include "import/cli/manual_lists.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: write_manual PAGE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream page;
    page << in.rdbuf();
    if (!in) {
        std::cerr << argv[1] << ": cannot read\n";
        return 1;
    }
    try {
        const std::string written = WithLists(page.str());
        std::ofstream out(argv[2], std::ios::binary);
        out << written;
        out.close();
        if (!out) {
            std::cerr << argv[2] << ": cannot write\n";
            return 1;
        }
    } catch (const std::invalid_argument& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}

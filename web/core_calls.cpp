// The page's core as the page's script calls it (core_calls.txt lists them for
// the build): open the data, the user's events, and the texts to show, each
// text as its bytes in UTF-8 and their count.

#include "web/page_view.h"
#include "web/unpack.h"

#include <cstdlib>
#include <optional>

namespace {

std::optional<PageView> view;

}  // namespace

extern "C" {

// Opens bus.db at the path, as the window opens its file, and makes the page
// as the window is made; the number of list entries.
std::size_t vantrel_open(const char* path) {
    view.emplace(CodeDatabase(path));
    return view->ShownManufacturers().size();
}

const char* vantrel_manufacturer(std::size_t index) {
    return view->ShownManufacturers().at(index).data();
}
std::size_t vantrel_manufacturer_size(std::size_t index) {
    return view->ShownManufacturers().at(index).size();
}

void vantrel_pick(std::size_t index) {
    view->Pick(index);
}

// The field's new text, `size` bytes of UTF-8.
void vantrel_edit_code(const char* text, std::size_t size) {
    view->EditCode(std::string_view(text, size));
}

const char* vantrel_code() {
    return view->Code().data();
}
std::size_t vantrel_code_size() {
    return view->Code().size();
}
const char* vantrel_hint() {
    return view->ShownHint().data();
}
std::size_t vantrel_hint_size() {
    return view->ShownHint().size();
}
const char* vantrel_definition() {
    return view->Definition().data();
}
std::size_t vantrel_definition_size() {
    return view->Definition().size();
}
std::size_t vantrel_lookups() {
    return view->Lookups();
}

// The data unpacked into memory that the caller frees with `free`, or null
// (unpack.h). Called in a worker of its own, which ends once it has the data:
// the decoder's memory goes with it.
unsigned char* vantrel_unpack(const unsigned char* packed, std::size_t packedSize,
                              std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(std::malloc(size == 0 ? 1 : size));
    if (bytes != nullptr && !UnpackXz({packed, packedSize}, {bytes, size})) {
        std::free(bytes);
        return nullptr;
    }
    return bytes;
}

}  // extern "C"

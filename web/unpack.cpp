#include "web/unpack.h"

#include <lzma.h>

#include <cstdint>

namespace {

// The page's data is packed with a far smaller dictionary; a stream that asks
// for more is not the page's.
constexpr std::uint64_t kMemoryLimit = 64u << 20;

}  // namespace

bool UnpackXz(std::span<const unsigned char> packed, std::span<unsigned char> into) {
    std::uint64_t memoryLimit = kMemoryLimit;
    std::size_t in = 0;
    std::size_t out = 0;
    const lzma_ret result = lzma_stream_buffer_decode(&memoryLimit, 0, nullptr, packed.data(), &in,
                                                      packed.size(), into.data(), &out, into.size());
    return result == LZMA_OK && in == packed.size() && out == into.size();
}

#include "wal_commits.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kMagic = 0x377f0682;  // the low bit says how checksums read words
constexpr std::uint32_t kVersion = 3007000;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

// SQLite's log checksum: pairs of 32-bit words summed into two running values.
struct Checksum {
    bool bigEndianWords = false;
    std::array<std::uint32_t, 2> sum{};

    void Add(std::string_view bytes) {
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            sum[0] += Word(bytes, at) + sum[1];
            sum[1] += Word(bytes, at + 4) + sum[0];
        }
    }
    bool Matches(std::string_view bytes, std::size_t at) const {
        return BigEndian(bytes, at) == sum[0] && BigEndian(bytes, at + 4) == sum[1];
    }

private:
    std::uint32_t Word(std::string_view bytes, std::size_t at) const {
        return bigEndianWords ? BigEndian(bytes, at) : LittleEndian(bytes, at);
    }
};

}  // namespace

bool LogHoldsACommit(std::string_view log) {
    if (log.size() < kHeaderSize) {
        return false;
    }
    const std::uint32_t magic = BigEndian(log, 0);
    const std::uint32_t pageSize = BigEndian(log, 8);
    if ((magic & ~1u) != kMagic || BigEndian(log, 4) != kVersion || pageSize < 512 ||
        pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) {
        return false;
    }
    Checksum checksum{(magic & 1) != 0};
    checksum.Add(log.substr(0, 24));
    if (!checksum.Matches(log, 24)) {
        return false;
    }
    const std::uint32_t salt1 = BigEndian(log, 16);
    const std::uint32_t salt2 = BigEndian(log, 20);
    for (std::size_t at = kHeaderSize; at + kFrameHeaderSize + pageSize <= log.size();
         at += kFrameHeaderSize + pageSize) {
        const std::string_view frame = log.substr(at, kFrameHeaderSize + pageSize);
        if (BigEndian(frame, 0) == 0 || BigEndian(frame, 8) != salt1 ||
            BigEndian(frame, 12) != salt2) {
            return false;
        }
        checksum.Add(frame.substr(0, 8));
        checksum.Add(frame.substr(kFrameHeaderSize));
        if (!checksum.Matches(frame, 16)) {
            return false;
        }
        if (BigEndian(frame, 4) != 0) {
            return true;  // the page count after a commit
        }
    }
    return false;
}

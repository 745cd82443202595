// The installer's test of the default bus.db rule (default_bus_db.sh.in on
// Linux): whether the bus.db beside the program may be replaced by the new
// default on install, or removed on uninstall. It may when none is there, or
// when it is an empty file, or a default byte for byte: one whose SHA-256 sum
// is among the defaults that versions shipped, this one's included. A file the
// user made or changed stays. NSIS has no SHA-256; Windows' CNG has.
//   default_bus_db_rule.exe BUSDB   exit status 0: a default or none; 1: the user's
#include <windows.h>
#include <bcrypt.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The sums, from packaging/shipped_defaults.sha256 and this build's default.
constexpr std::string_view kDefaultSums = VANTREL_DEFAULT_SUMS;

std::string Sha256(const std::vector<char>& bytes) {
    std::array<unsigned char, 32> digest{};
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    if (BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0) != 0) {
        return {};
    }
    const NTSTATUS hashed = BCryptHash(algorithm, nullptr, 0,
                                       reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data())),
                                       static_cast<ULONG>(bytes.size()), digest.data(),
                                       static_cast<ULONG>(digest.size()));
    BCryptCloseAlgorithmProvider(algorithm, 0);
    if (hashed != 0) {
        return {};
    }
    constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : digest) {
        text += kHex[byte >> 4];
        text += kHex[byte & 0xF];
    }
    return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        return 2;
    }
    const DWORD attributes = GetFileAttributesW(argv[1]);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return GetLastError() == ERROR_FILE_NOT_FOUND ? 0 : 1;
    }
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        return 1;  // a folder or a link is never replaced
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        return 1;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    if (bytes.empty()) {
        return 0;
    }
    const std::string sum = Sha256(bytes);
    return !sum.empty() && kDefaultSums.find(sum) != std::string_view::npos ? 0 : 1;
}

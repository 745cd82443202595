// Fuzz target for the reader of bus.db: the bytes are a folder holding bus.db
// and, optionally, its -wal, -shm and -journal, with read-only bits; it is
// read as the window reads it, as the user nobody when the fuzzer runs as
// root (root would write anything).
//
// Layout of an input: one byte of flags, then for each companion the flags
// name, in the order -wal, -shm, -journal, its size in three bytes (least
// significant first) and its bytes; what remains is bus.db.
//   bit 0, 1, 2  a -wal, a -shm, a -journal (a hot journal, when it holds bytes)
//   bit 3        bus.db read-only
//   bit 4        the folder read-only
//   bit 5        the companions read-only
//   bit 6        the -shm not readable at all
//
// Checked after each read: bus.db never changes (but for a hot journal rolled
// back where the user may write bus.db); a log that holds a commit stays byte
// for byte; no file is left that was not there; every text the window would
// show is within its cut length.

#include "invariant.h"
#include "lookup/code_database.h"
#include "lookup/database_file.h"
#include "scratch_folder.h"
#include "wal_commits.h"
#include "window/display_text.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Short, so that a view over an endless query costs little; a query starved
// by a busy machine only fails, which breaks nothing here.
constexpr std::chrono::milliseconds kTimeLimit = 50ms;
constexpr std::size_t kManufacturersLookedUp = 4;
constexpr std::array<std::string_view, 3> kCodes = {"P0100", "P0300", "U0100"};

constexpr std::uint8_t kWal = 1, kShm = 2, kJournal = 4, kDatabaseReadOnly = 8,
                       kFolderReadOnly = 16, kCompanionsReadOnly = 32, kShmUnreadable = 64;

// The user the reading runs as, when the fuzzer runs as root.
struct User {
    uid_t uid;
    gid_t gid;
};
std::optional<User> gReader;

// The reading as another user: real and effective ids both, since access()
// answers for the real one; root stays the saved id, so that it can take them
// back to check the folder and to let libFuzzer write its files.
class RunningAs {
public:
    explicit RunningAs(const std::optional<User>& user) : user_(user) {
        if (user_) {
            Require(setresgid(user_->gid, user_->gid, 0) == 0 &&
                        setresuid(user_->uid, user_->uid, 0) == 0,
                    "becomes the reader");
        }
    }
    ~RunningAs() {
        if (user_) {
            Require(setresuid(0, 0, 0) == 0 && setresgid(0, 0, 0) == 0, "becomes root again");
        }
    }
    RunningAs(const RunningAs&) = delete;
    RunningAs& operator=(const RunningAs&) = delete;

private:
    std::optional<User> user_;
};

std::string_view TakeCompanion(std::string_view& rest) {
    if (rest.size() < 3) {
        rest = {};
        return {};
    }
    std::size_t size = 0;
    for (std::size_t i = 3; i-- > 0;) {
        size = size << 8 | static_cast<std::uint8_t>(rest[i]);
    }
    rest.remove_prefix(3);
    const std::string_view bytes = rest.substr(0, std::min(size, rest.size()));
    rest.remove_prefix(bytes.size());
    return bytes;
}

void Place(const fs::path& file, std::string_view bytes, mode_t mode) {
    WriteFile(file, bytes);
    if (gReader) {
        Require(chown(file.c_str(), gReader->uid, gReader->gid) == 0, "the file is the reader's");
    }
    Require(chmod(file.c_str(), mode) == 0, "the file takes its mode");
}

void RequireShownWhole(std::string_view text) {
    Require(DisplayText(text).size() <= kLongestShownText + 1,
            "a shown text is within the cut length and its ellipsis");
}

// The list, a few lookups, and the text the window would show of each answer.
void ReadAsTheWindowDoes(const fs::path& file) {
    const CodeDatabase database(file, kTimeLimit);
    const std::vector<std::string> manufacturers = database.Manufacturers();
    for (const std::string& manufacturer : manufacturers) {
        RequireShownWhole(manufacturer);
    }
    const std::size_t lookedUp = std::min(manufacturers.size(), kManufacturersLookedUp);
    for (std::size_t i = 0; i < lookedUp; ++i) {
        for (const std::string_view code : kCodes) {
            RequireShownWhole(database.Definition(manufacturers[i], code));
        }
    }
    if (manufacturers.empty()) {
        RequireShownWhole(database.Definition("GM", kCodes[0]));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        Require(nobody != nullptr, "the user nobody exists");
        gReader = User{nobody->pw_uid, nobody->pw_gid};
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t flags = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);

    ScratchFolder folder;
    const fs::path database = folder.Path() / "bus.db";
    const mode_t companionMode = (flags & kCompanionsReadOnly) != 0 ? 0444 : 0644;
    const bool writable = (flags & kDatabaseReadOnly) == 0;
    std::optional<std::string_view> log, journal;
    if ((flags & kWal) != 0) {
        log = TakeCompanion(rest);
        Place(Companion(database, "-wal"), *log, companionMode);
    }
    if ((flags & kShm) != 0) {
        const std::string_view index = TakeCompanion(rest);
        Place(Companion(database, "-shm"), index,
              (flags & kShmUnreadable) != 0 ? 0 : companionMode);
    }
    if ((flags & kJournal) != 0) {
        journal = TakeCompanion(rest);
        Place(Companion(database, "-journal"), *journal, companionMode);
    }
    Place(database, rest, writable ? 0644 : 0444);
    if (gReader) {
        Require(chown(folder.Path().c_str(), gReader->uid, gReader->gid) == 0,
                "the folder is the reader's");
    }
    Require(chmod(folder.Path().c_str(), (flags & kFolderReadOnly) != 0 ? 0555 : 0755) == 0,
            "the folder takes its mode");
    const FolderContents before = ContentsOf(folder.Path());

    {
        const RunningAs reader(gReader);
        ReadAsTheWindowDoes(database);
    }

    const FolderContents after = ContentsOf(folder.Path());
    for (const auto& [name, bytes] : after) {
        Require(before.contains(name), "no file is left that was not there: " + name);
    }
    const bool mayRollBack = journal && writable;
    Require(after.contains("bus.db"), "bus.db stays");
    Require(after.at("bus.db") == before.at("bus.db") || mayRollBack, "bus.db never changes");
    if (log) {
        const auto kept = after.find("bus.db-wal");
        if (LogHoldsACommit(*log)) {
            Require(kept != after.end() && kept->second == *log,
                    "a log that holds a commit stays byte for byte");
        } else {
            Require(kept == after.end() || kept->second == *log,
                    "a log without a commit stays as it was, or goes");
        }
    }
    if (journal && !mayRollBack) {
        const auto kept = after.find("bus.db-journal");
        Require(kept != after.end() && kept->second == *journal,
                "a journal the user cannot roll back stays as it was");
    }
    return 0;
}

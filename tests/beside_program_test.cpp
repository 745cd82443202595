#include "support/fixture_files.h"
#include "support/named_case.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using ::PrintTo;

// Runs the shell command and returns what it printed; fails the test unless it
// ends with 0.
std::string RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return output;
    }
    std::array<char, 256> buffer{};
    while (const std::size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), read);
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

// Runs the probe from another working folder and returns what it printed.
std::string RunFrom(const fs::path& workingFolder, const fs::path& program) {
    return RunCommand("cd '" + workingFolder.string() + "' && '" + program.string() + "'");
}

class BesideProgramTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(programFolder_);
        fs::create_directories(elsewhere_);
        fs::copy_file(VANTREL_PROBE, program_);
    }

    TempFolder folder_;
    fs::path programFolder_ = folder_ / "Prüfstand – Werkstatt";
    fs::path program_ = programFolder_ / "probe";
    fs::path elsewhere_ = folder_ / "elsewhere";
};

TEST_F(BesideProgramTest, FindsTheFileBesideTheExecutableThroughALink) {
    MakeDatabase(programFolder_ / "bus.db",
                 "create table dtc(Bus, ErrId, ErrInfo); insert into dtc values ('Ford','P1','x');");
    MakeDatabase(elsewhere_ / "bus.db",
                 "create table dtc(Bus, ErrId, ErrInfo); insert into dtc values ('Decoy','P1','x');");
    fs::create_symlink(program_, elsewhere_ / "link");

    EXPECT_EQ(RunFrom(elsewhere_, program_), "Ford\n");
    EXPECT_EQ(RunFrom(elsewhere_, elsewhere_ / "link"), "Ford\n");
}

TEST_F(BesideProgramTest, MissingFileIsCreatedEmptyBesideTheExecutable) {
    EXPECT_EQ(RunFrom(elsewhere_, program_), "");
    ASSERT_TRUE(fs::is_regular_file(programFolder_ / "bus.db"));
    EXPECT_EQ(fs::file_size(programFolder_ / "bus.db"), 0u);
    EXPECT_FALSE(fs::exists(elsewhere_ / "bus.db"));
}

// The program installed by root in a folder that the user running it cannot
// write: SQLite can create nothing there, and opens bus.db read-only.
struct UnwritableFolderCase {
    const char* name;
    const char* sql;      // makes bus.db; none when null
    const char* printed;  // by the probe, on both of its streams
};

class UnwritableFolderTest : public testing::TestWithParam<UnwritableFolderCase> {
protected:
    void SetUp() override {
        if (geteuid() != 0) {
            GTEST_SKIP() << "needs root, to run the probe as nobody";
        }
        // Root owns every folder on the way, and lets others in but not write.
        fs::permissions(folder_.path(), fs::perms(0755));
        fs::create_directory(programFolder_);
        fs::permissions(programFolder_, fs::perms(0755));
        fs::copy_file(VANTREL_PROBE, programFolder_ / "probe");
    }

    TempFolder folder_;
    fs::path programFolder_ = folder_ / "program";
    fs::path file_ = programFolder_ / "bus.db";
};

TEST_P(UnwritableFolderTest, ProbeRunsQuietlyAndLeavesTheFolder) {
    if (GetParam().sql != nullptr) {
        MakeDatabase(file_, GetParam().sql);
    }
    const std::string before = GetParam().sql != nullptr ? ReadBytes(file_) : "";

    EXPECT_EQ(RunCommand("cd / && setpriv --reuid=nobody --regid=nogroup --clear-groups '" +
                  (programFolder_ / "probe").string() + "' 2>&1"),
              GetParam().printed);

    const auto left = std::distance(fs::directory_iterator(programFolder_), fs::directory_iterator());
    EXPECT_EQ(left, GetParam().sql != nullptr ? 2 : 1) << "only the probe and its own bus.db";
    if (GetParam().sql != nullptr) {
        EXPECT_EQ(ReadBytes(file_), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableFolderTest,
    testing::Values(UnwritableFolderCase{"MissingFileIsNotCreated", nullptr, ""},
                    UnwritableFolderCase{"ReadOnlyFileIsRead",
                                         "create table dtc(Bus, ErrId, ErrInfo);"
                                         "insert into dtc values ('Ford','P0420','x');",
                                         "Ford\n"}),
    kCaseName);

}  // namespace

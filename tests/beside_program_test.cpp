#include "support/fixture_files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

namespace fs = std::filesystem;

namespace {

// Runs the probe from another working folder and returns what it printed.
std::string RunFrom(const fs::path& workingFolder, const fs::path& program) {
    const std::string command = "cd '" + workingFolder.string() + "' && '" + program.string() + "'";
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

}  // namespace

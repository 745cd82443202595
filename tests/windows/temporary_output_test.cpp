// The importer's output on Windows (import/platform/temporary_output_windows.cpp),
// run under Wine: the finished file takes OUTPUT's name only as asked, and a
// move that Windows refuses is reported with Windows' own reason.

#include "import/common/import_error.h"
#include "import/platform/temporary_output.h"
#include "support/fixture_files.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

namespace fs = std::filesystem;

namespace {

// What an import does with the file, given its bytes.
void Write(TemporaryOutput& output, std::string_view bytes) {
    WriteBytes(output.Path(), bytes);
}

TEST(TemporaryOutput, ReplacesOutputOnlyWhenAsked) {
    TempFolder folder;
    WriteBytes(folder / "bus.db", "old");
    {
        TemporaryOutput output(folder / "bus.db", true);
        Write(output, "new");
        output.Commit();
        EXPECT_EQ(output.Size(), 3u);
    }
    EXPECT_EQ(ReadBytes(folder / "bus.db"), "new");

    // Another program made OUTPUT while the import ran.
    TemporaryOutput output(folder / "new.db", false);
    Write(output, "ours");
    WriteBytes(folder / "new.db", "theirs");
    try {
        output.Commit();
        ADD_FAILURE() << "a file another program made was replaced";
    } catch (const ImportError& error) {
        EXPECT_EQ(std::string(error.what()), (folder / "new.db").string() +
                                                 ": exists; add --force to replace it");
    }
    EXPECT_EQ(ReadBytes(folder / "new.db"), "theirs");
}

// What Windows says of an error, as a message shows it: without the line end
// and full stop.
std::string SystemText(DWORD error) {
    wchar_t text[512];
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, text, 512, nullptr);
    std::wstring reason(text, length);
    while (!reason.empty() && std::wstring(L"\r\n .").find(reason.back()) != std::wstring::npos) {
        reason.pop_back();
    }
    const std::u8string utf8 = fs::path(reason).u8string();
    return {utf8.begin(), utf8.end()};
}

struct CloseWindowsHandle {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

// A program that holds OUTPUT open without letting others delete it: Windows
// refuses the move, with a sharing violation (Wine says access denied), and
// the message gives Windows' own words for it, where it once always said
// "Permission denied".
TEST(TemporaryOutput, SaysWhyWindowsRefusedTheMove) {
    TempFolder folder;
    WriteBytes(folder / "bus.db", "old");
    const std::unique_ptr<void, CloseWindowsHandle> held(
        CreateFileW((folder / "bus.db").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_NE(held.get(), INVALID_HANDLE_VALUE);
    {
        TemporaryOutput output(folder / "bus.db", true);
        Write(output, "new");
        try {
            output.Commit();
            ADD_FAILURE() << "the move went through";
        } catch (const ImportError& error) {
            const std::string prefix =
                (folder / "bus.db").string() + ": cannot put the new file in place: ";
            const std::string message = error.what();
            EXPECT_TRUE(message == prefix + SystemText(ERROR_SHARING_VIOLATION) ||
                        message == prefix + SystemText(ERROR_ACCESS_DENIED))
                << message;
        }
    }
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path())) {
        ++files;
    }
    EXPECT_EQ(files, 1u) << "the unfinished file is removed";
}

}  // namespace

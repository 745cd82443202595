#include "bad_databases.h"

#include "fixture_files.h"
#include "run_program.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

FolderState StateBeside(const fs::path& file) {
    return StateOf(file.parent_path());
}

bool Run(sqlite3* connection, const std::string& sql) {
    return sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The child's part of WithHotJournal: starts the transaction, says whether it
// did, and waits to be killed.
[[noreturn]] void WriteUntilKilled(const fs::path& file, const std::string& sql, int report) {
    sqlite3* connection = nullptr;
    // A one-page cache makes SQLite write the transaction's pages into the
    // file long before it commits.
    const bool started = sqlite3_open(file.c_str(), &connection) == SQLITE_OK &&
                         Run(connection, "pragma cache_size = 1; begin;" + sql);
    const char answer = started ? 'y' : 'n';
    [[maybe_unused]] const auto written = write(report, &answer, 1);
    for (;;) {
        pause();
    }
}

}  // namespace

DatabaseMaker FromSql(std::string sql) {
    return [sql](const fs::path& file) {
        MakeDatabase(file, sql);
        return StateBeside(file);
    };
}

DatabaseMaker ImportedThen(std::string csv, std::string sql) {
    return [csv, sql](const fs::path& file) {
        const TempFolder input;
        WriteBytes(input / "in.csv", csv);
        const ProgramRun run =
            RunProgram({VANTREL_IMPORT, "--quiet", file.string(), (input / "in.csv").string()});
        EXPECT_EQ(run.status, 0) << run.error;
        MakeDatabase(file, sql);
        return StateBeside(file);
    };
}

DatabaseMaker FromBytes(std::string bytes) {
    return [bytes](const fs::path& file) {
        WriteBytes(file, bytes);
        return StateBeside(file);
    };
}

DatabaseMaker FolderInItsPlace() {
    return [](const fs::path& file) {
        fs::create_directory(file);
        return StateBeside(file);
    };
}

DatabaseMaker FifoInItsPlace() {
    return [](const fs::path& file) {
        EXPECT_EQ(mkfifo(file.c_str(), 0644), 0);
        return StateBeside(file);
    };
}

DatabaseMaker DanglingLink(std::string target) {
    return [target](const fs::path& file) {
        fs::create_symlink(target, file);
        return StateBeside(file);
    };
}

DatabaseMaker LinkTo(std::string target, std::string sql) {
    return [target, sql](const fs::path& file) {
        MakeDatabase(file.parent_path() / target, sql);
        fs::create_symlink(target, file);
        return StateBeside(file);
    };
}

DatabaseMaker WithPageOverwritten(std::string sql, int page) {
    return [sql, page](const fs::path& file) {
        MakeDatabase(file, sql);
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection, "pragma page_size", -1, &statement, nullptr);
        sqlite3_step(statement);
        const int pageSize = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        sqlite3_close(connection);
        EXPECT_LT(static_cast<std::uintmax_t>(page) * pageSize, fs::file_size(file))
            << "the database has no page " << page;

        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(static_cast<std::streamoff>(page - 1) * pageSize);
        const std::string damage(static_cast<std::size_t>(pageSize), '\xA5');
        out.write(damage.data(), static_cast<std::streamsize>(damage.size()));
        out.close();
        return StateBeside(file);
    };
}

DatabaseMaker WithCommitsInTheLog(std::string sql, std::string loggedSql) {
    return [sql, loggedSql](const fs::path& file) {
        sqlite3* connection = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
        EXPECT_TRUE(Run(connection, "pragma journal_mode = wal;" + sql));
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        EXPECT_TRUE(Run(connection, loggedSql));
        sqlite3_close(connection);
        EXPECT_GT(fs::file_size(fs::path(file) += "-wal"), 0u) << "nothing was left in the log";
        return StateBeside(file);
    };
}

DatabaseMaker WithEmptyLog(std::string sql) {
    return [sql](const fs::path& file) {
        sqlite3* connection = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
        EXPECT_TRUE(Run(connection, "pragma journal_mode = wal;" + sql +
                                        ";pragma wal_checkpoint(truncate);"));
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(connection);
        EXPECT_EQ(fs::file_size(fs::path(file) += "-wal"), 0u) << "the log still holds pages";
        return StateBeside(file);
    };
}

DatabaseMaker Without(DatabaseMaker maker, std::string suffix) {
    return [maker, suffix](const fs::path& file) {
        maker(file);
        EXPECT_TRUE(fs::remove(fs::path(file) += suffix)) << "no " << suffix << " to remove";
        return StateBeside(file);
    };
}

DatabaseMaker OwnerOnly(DatabaseMaker maker, std::string suffix) {
    return [maker, suffix](const fs::path& file) {
        const FolderState state = maker(file);
        fs::permissions(fs::path(file) += suffix, fs::perms::owner_read | fs::perms::owner_write);
        return state;
    };
}

DatabaseMaker ReadOnly(DatabaseMaker maker) {
    return [maker](const fs::path& file) {
        maker(file);
        fs::permissions(file,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        return StateBeside(file);
    };
}

DatabaseMaker ReadOnlyBeside(DatabaseMaker maker, std::string suffix) {
    return [maker, suffix](const fs::path& file) {
        maker(file);
        fs::permissions(fs::path(file) += suffix,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        return StateBeside(file);
    };
}

DatabaseMaker LinkedTo(std::string target, DatabaseMaker maker) {
    return [target, maker](const fs::path& file) {
        maker(file.parent_path() / target);
        fs::create_symlink(target, file);
        return StateBeside(file);
    };
}

DatabaseMaker Emptied(DatabaseMaker maker) {
    return [maker](const fs::path& file) {
        maker(file);
        fs::resize_file(file, 0);
        return StateBeside(file);
    };
}

DatabaseMaker WithByte(DatabaseMaker maker, std::size_t offset, char value) {
    return [maker, offset, value](const fs::path& file) {
        maker(file);
        std::string bytes = ReadBytes(file);
        EXPECT_LT(offset, bytes.size()) << "the file has no byte " << offset;
        if (offset < bytes.size()) {
            bytes[offset] = value;
            WriteBytes(file, bytes);
        }
        return StateBeside(file);
    };
}

DatabaseMaker WithLog(DatabaseMaker maker, std::string bytes) {
    return [maker, bytes](const fs::path& file) {
        maker(file);
        WriteBytes(fs::path(file) += "-wal", bytes);
        return StateBeside(file);
    };
}

DatabaseMaker WithIndex(DatabaseMaker maker, std::string bytes) {
    return [maker, bytes](const fs::path& file) {
        maker(file);
        WriteBytes(fs::path(file) += "-shm", bytes);
        return StateBeside(file);
    };
}

DatabaseMaker WithHotJournal(std::string sql, std::string unfinishedSql) {
    return [sql, unfinishedSql](const fs::path& file) {
        MakeDatabase(file, sql);
        const FolderState committed = StateBeside(file);
        const std::string committedBytes = ReadBytes(file);

        int report[2];
        if (pipe(report) != 0) {
            ADD_FAILURE() << "no pipe to the writer";
            return committed;
        }
        const pid_t writer = fork();
        if (writer == 0) {
            WriteUntilKilled(file, unfinishedSql, report[1]);
        }
        close(report[1]);
        char answer = 'n';
        EXPECT_EQ(read(report[0], &answer, 1), 1);
        close(report[0]);
        if (writer > 0) {
            kill(writer, SIGKILL);
            waitpid(writer, nullptr, 0);
        }
        EXPECT_EQ(answer, 'y') << "the writer did not start its transaction";
        EXPECT_TRUE(fs::exists(fs::path(file) += "-journal")) << "no journal was left";
        EXPECT_NE(ReadBytes(file), committedBytes) << "the unfinished pages never reached the file";
        return committed;
    };
}

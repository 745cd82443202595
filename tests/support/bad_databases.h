#pragma once

// Makers of bad bus.db files, the kind other people's tools and crashes leave
// behind. Each maker writes the file (and whatever lies beside it) and returns
// the state in which the program must leave the folder.

#include "folder_state.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

using DatabaseMaker = std::function<FolderState(const std::filesystem::path& file)>;

// A database made by running the SQL.
DatabaseMaker FromSql(std::string sql);
// The file vantrel-import writes of the CSV text in its default layout, then
// changed by the SQL, as someone's hand might.
DatabaseMaker ImportedThen(std::string csv, std::string sql);
// A file holding exactly these bytes.
DatabaseMaker FromBytes(std::string bytes);
// An empty folder where the file should be.
DatabaseMaker FolderInItsPlace();
// A FIFO, which no reader should wait on, where the file should be.
DatabaseMaker FifoInItsPlace();
// A symbolic link to a file of that name beside it that does not exist.
DatabaseMaker DanglingLink(std::string target);
// The database made by the SQL under another name beside it, and a symbolic
// link to it in the file's place.
DatabaseMaker LinkTo(std::string target, std::string sql);
// The database made by the SQL, with one page (counted from 1, as SQLite
// counts) overwritten by bytes that are no page of any kind.
DatabaseMaker WithPageOverwritten(std::string sql, int page);
// A WAL database made by the SQL whose later commits, by loggedSql, are still
// only in its log: a writer ended without the checkpoint SQLite makes on close.
DatabaseMaker WithCommitsInTheLog(std::string sql, std::string loggedSql);
// A WAL database made by the SQL whose writer ended without the checkpoint
// that removes its files: the log is empty, and it and the index are left.
DatabaseMaker WithEmptyLog(std::string sql);
// What the maker makes, then without the file of that suffix ("-wal", "-shm")
// beside it, or with that file readable by its owner only.
DatabaseMaker Without(DatabaseMaker maker, std::string suffix);
DatabaseMaker OwnerOnly(DatabaseMaker maker, std::string suffix);
// What the maker makes, then with bus.db readable by all and writable by none.
DatabaseMaker ReadOnly(DatabaseMaker maker);
// What the maker makes, then with the file of that suffix beside it readable by
// all and writable by none.
DatabaseMaker ReadOnlyBeside(DatabaseMaker maker, std::string suffix);
// What the maker makes under the target's name beside the file, and a
// symbolic link to it in the file's place.
DatabaseMaker LinkedTo(std::string target, DatabaseMaker maker);
// What the maker makes, then bus.db cut to no bytes, as a failed copy leaves it.
DatabaseMaker Emptied(DatabaseMaker maker);
// What the maker makes, then with one byte of bus.db set to the value.
DatabaseMaker WithByte(DatabaseMaker maker, std::size_t offset, char value);
// What the maker makes, then with a log ("-wal") of exactly these bytes beside it.
DatabaseMaker WithLog(DatabaseMaker maker, std::string bytes);
// What the maker makes, then with an index ("-shm") of exactly these bytes beside it.
DatabaseMaker WithIndex(DatabaseMaker maker, std::string bytes);
// The database made by the SQL, then a writer killed in the middle of the
// unfinished transaction: its pages already in the file, the committed ones in
// a hot journal beside it. The program may, as SQLite does, roll the journal
// back: the returned state is the one after the commit.
DatabaseMaker WithHotJournal(std::string sql, std::string unfinishedSql);

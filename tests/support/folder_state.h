#pragma once

// What a folder holds, to show that the program left it as it found it: each
// entry's name beside the size and a checksum of its bytes.

#include <filesystem>
#include <map>
#include <string>

// Name relative to the folder → "folder", "link to <target>", "special file"
// (a FIFO, socket or device), or "<size> bytes #<checksum>".
using FolderState = std::map<std::string, std::string>;

// SQLite's shared-memory index ("-shm") is rewritten by every reader of a WAL
// database, so only its presence is recorded.
FolderState StateOf(const std::filesystem::path& folder);

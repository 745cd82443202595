#pragma once

// Whether a -wal file holds a commit as SQLite reads its log: a valid header
// and, from the first frame on, an unbroken chain of frames with the header's
// salts and running checksums, one of which ends a transaction. Such a log
// holds data that bus.db does not; one without is a leftover SQLite removes.

#include <string_view>

bool LogHoldsACommit(std::string_view log);

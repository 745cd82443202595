#pragma once

// The compact layout's SQL (file_layout.h): its three tables, and the view
// and triggers that make them read and edit as dtc. CompactTable
// (compact_table.h) numbers manufacturers, codes and definitions in memory
// and fills the tables.

// Before the first row.
extern const char* const kCompactTables;
// Once the tables are filled: dtc as the window reads it.
extern const char* const kCompactView;

#pragma once

// The two ways an import can lay out table dtc in the file it writes, as the
// SQL that builds each. The window reads either through the same two queries.
//
// Compact (the default): dtc is a view over three tables that hold each
// manufacturer name and each distinct definition once, and a row per
// manufacturer and code that points at them:
//
//   dtc_make(id, Bus)                        one row per manufacturer, unique
//   dtc_text(id, ErrInfo)                    one row per definition
//   dtc_entry(MakeId, ErrId, n, TextId)      keyed on (MakeId, ErrId, n), without rowid;
//                                            n counts the rows of one code from 0, in input order
//   dtc(Bus, ErrId, ErrInfo)                 the view, with INSTEAD OF triggers so that plain
//                                            INSERT, UPDATE and DELETE on dtc work
//
// The list of manufacturers walks dtc_make's index on Bus and, for each, its
// range of dtc_entry, never reading a text: the definition is a correlated
// subquery, which SQLite evaluates only when the column is read. A lookup is
// two searches by key and one by rowid.
//
// Flat: dtc is a plain table with an index on (Bus, ErrId), every row and every
// generic copy stored in full.
//
// Each is written by an implementation of CodeTable (code_table.h):
// CompactTable (compact_table.h, its SQL in compact_schema.h) and FlatTable
// (flat_table.h).

enum class Layout { Compact, Flat };

#!/usr/bin/env python3
"""Makes the fuzz targets' seed corpora, fuzz/corpus/import and fuzz/corpus/reader.

    python3 fuzz/make_seeds.py BUILD_FUZZ_DIR VANTREL_IMPORT [IMPORT_FOUND READER_FOUND]

Writes the named seeds below in place of each corpus folder's contents, every
one of them kept: SQLite is not built for coverage, so seeds that read
different files through the same code of ours would look alike to libFuzzer.
Then, when given, the inputs a fuzzing run found (its corpus folders) of up
to 16 KiB are merged in with libFuzzer's -merge=1, which adds only those that
reach code the corpus does not yet. The input layouts are described at the top of
fuzz/import_fuzzer.cpp and fuzz/reader_fuzzer.cpp.
"""

import os
import shutil
import sqlite3
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# Options byte of the importer's inputs.
COMMA, SEMICOLON, TAB = 1, 2, 3
TWO_INPUTS, GENERIC, OUTPUT_EXISTS, FORCE, FLAT, CHECK = 4, 8, 16, 32, 64, 128

# Flags byte of the reader's inputs.
WAL, SHM, JOURNAL = 1, 2, 4
DATABASE_READ_ONLY, FOLDER_READ_ONLY, COMPANIONS_READ_ONLY, SHM_UNREADABLE = 8, 16, 32, 64

TABLE = "create table dtc(Bus text, ErrId text, ErrInfo text);"
ROWS = [
    ("Ford", "P0100", "Mass or Volume Air Flow Circuit Malfunction"),
    ("Ford", "P0300", "Random/Multiple Cylinder Misfire Detected"),
    ("GM", "P0100", "Mass Air Flow Circuit"),
    ("GM", "U0100", "Lost Communication With ECM/PCM"),
    ("Toyota", "P0300", "Misfire \u00e9\u00e8 \u2014 detected"),
]


def import_seeds():
    csv = b"Bus,ErrId,ErrInfo\n" + b"".join(
        f"{bus},{code},{text}\n".encode() for bus, code, text in ROWS if "," not in text
    )
    return {
        "plain": bytes([0]) + csv,
        "plain-flat": bytes([FLAT]) + csv,
        "comma-given": bytes([COMMA]) + csv,
        "semicolon": bytes([0])
        + b"make;code;description\r\nFord;P0100;Air flow\r\nGM;p0300;Misfire\r\n",
        "semicolon-given": bytes([SEMICOLON]) + b"Bus;ErrId;ErrInfo\nFord;P0100;Air\n",
        "tab": bytes([TAB]) + b"brand\tdtc\tmeaning\nFord\tP0100\tAir\n",
        "quoted": bytes([0])
        + b'Bus,ErrId,ErrInfo\n"Ford","P0100","Line one\nline two, ""quoted"""\nGM,P0101,"a,b"\n',
        "byte-order-mark-crlf": bytes([0])
        + b"\xef\xbb\xbfBus,ErrId,ErrInfo\r\nFord,P0100,Air\r\n",
        "skipped-rows": bytes([0])
        + b"Bus,ErrId,ErrInfo\n,P0100,no maker\nFord,,no code\nFord\n  Ford , p0100 ,kept\n",
        "not-utf8": bytes([0]) + b"Bus,ErrId,ErrInfo\nCitro\xebn,P0100,D\xe9bit d'air\n",
        "columns-out-of-order": bytes([0]) + b"Note,ErrInfo,ErrId,Bus\nx,Air,P0100,Ford\n",
        "duplicates": bytes([0]) + b"Bus,ErrId,ErrInfo\nFord,P0100,first\nFord,P0100,second\n",
        "two-inputs": bytes([TWO_INPUTS])
        + b"Bus,ErrId,ErrInfo\nFord,P0100,Air\n\fcode;make;meaning\nP0300;GM;Misfire\n",
        "generic": bytes([GENERIC])
        + b"Generic\nBus,ErrId,ErrInfo\nGeneric,P0100,Air\nGeneric,P0300,Misfire\n"
        + b"Ford,P0100,Ford air\nGM,U0100,Lost\n",
        "generic-flat": bytes([GENERIC | FLAT])
        + b"Generic\nBus,ErrId,ErrInfo\nGeneric,P0100,Air\nFord,P0300,Misfire\nFord,P0100,Own\n",
        "duplicates-flat": bytes([FLAT])
        + b"Bus,ErrId,ErrInfo\nFord,P0100,first\nFord,P0100,second\n",
        "generic-absent": bytes([GENERIC]) + b"Nobody\nBus,ErrId,ErrInfo\nFord,P0100,Air\n",
        "output-exists": bytes([OUTPUT_EXISTS]) + csv,
        "output-replaced": bytes([OUTPUT_EXISTS | FORCE]) + csv,
        "missing-column": bytes([0]) + b"Bus,Code\nFord,P0100\n",
        "unterminated-quote": bytes([0])
        + b'Bus,ErrId,ErrInfo\nFord,P0100,"never ends\nGM,P0100,x\n',
        "stray-quote": bytes([0]) + b'Bus,ErrId,ErrInfo\nFord,P0"100,x\n',
        "empty": bytes([0]),
        "only-line-ends": bytes([TWO_INPUTS]) + b"Bus,ErrId,ErrInfo\n\f\r\n\r\n",
        "header-only": bytes([0]) + b"Bus,ErrId,ErrInfo",
        # --check and --explain with the target's groups and decisions.
        "check": bytes([CHECK]) + CHECKED_ROWS,
        "check-two-inputs": bytes([CHECK | TWO_INPUTS]) + CHECKED_ROWS + b"\f" + BROKEN_ROWS,
        "check-generic": bytes([CHECK | GENERIC])
        + b"Generic\nBus,ErrId,ErrInfo\nGeneric,P1030,Ignition Coil Circuit\n"
        + b"Generic,P0D74,Module InternalTemperature Sensor\nDodge,P1031,Other text\n"
        + b"Chrysler,P1031,Own text\nChrysler,P1032,Own too\nDodge,P1032,Other too\n",
        "check-unreadable": bytes([CHECK]) + b'Bus,ErrId,ErrInfo\nFord,P0100,"never ends\n',
    }


# Rows for --check that each kind of finding and each decision has a row of.
CHECKED_ROWS = (
    b"Bus,ErrId,ErrInfo\n"
    b"Chevrolet,P1137,HO2S Bank 1 Sensor 2 Lean Or Low Voltage\n"
    b"Chrysler,P1137,HO2S Bank 1 Sensor 2 Lean System or Low Voltage\n"
    b"Dodge,P1030,Ignition coil 2 secondary circuit low\n"
    b"Chrysler,P1031,Own text one\nChrysler,P1032,Own text two\n"
    b"Dodge,P1031,Other text one\nDodge,P1032,Other text two\n"
    b"Dodge,P1600,Theft Deterrent Fuel Enable\n"
    b"Ford,P1000,H02S Heater Circuit\n"
    b"Jeep,P1690,SKIM no response:\n"
    b"Family,P1391,Intermittent Loss of CMP or CKP\n"
    b"Buick,P1694,Tachometer Circuit High Voltag\n"
    b"Chevrolet,P1694,Tachometer Circuit High Voltage\n"
    b"Ford,U1000,Circuit Circuit fault\n"
    b"Ford,P1400,Electrical faultof the sensor\n"
    b"Ford,P1401,ost a leading letter\n"
)
BROKEN_ROWS = (
    b"Bus,ErrId,ErrInfo\n"
    b"Chrysler,P1260,Last Test Failed SCC ENTER:More Info.\n"
    b"Dodge,P1809,Transmission 4-Wheel Drive Low Indicator Open 42\n"
    b"Jeep,P1809,Transmission 4-Wheel Drive Low Indicator Open\n"
    b"Citroen,P1703,Value received incorrect906 P1727 Fault\n"
    b"Toyota,P1633,ECM\nLexus,P1633,ECM Malfunction\n"
    b"BMW,P3401,Cylinder 1 Deactivation/lntake Valve\n"
    b"Generic,P1682,P1684\n"
)


def make_database(path, sql, *, page_size=1024, wal=False):
    connection = sqlite3.connect(path, isolation_level=None)
    connection.execute(f"pragma page_size = {page_size}")
    if wal:
        connection.execute("pragma journal_mode = wal")
    connection.executescript(sql)
    connection.close()


def table_sql(rows=ROWS):
    return TABLE + insert_sql(rows)


def insert_sql(rows):
    values = ",".join("({}, {}, {})".format(*(sqlite_text(v) for v in row)) for row in rows)
    return f"insert into dtc values {values};"


def sqlite_text(value):
    return "'" + value.replace("'", "''") + "'"


def read(path):
    with open(path, "rb") as f:
        return f.read()


def reader_seed(flags, database, wal=None, shm=None, journal=None):
    seed = bytes([flags])
    for present, part in ((WAL, wal), (SHM, shm), (JOURNAL, journal)):
        if flags & present:
            seed += struct.pack("<I", len(part))[:3] + part
    return seed + database


def plain_database(scratch, name, sql, **options):
    path = os.path.join(scratch, name + ".db")
    make_database(path, sql, **options)
    return read(path)


def wal_with_commits(scratch):
    """bus.db, its -wal and -shm as another program leaves them while it has them open."""
    path = os.path.join(scratch, "wal.db")
    connection = sqlite3.connect(path, isolation_level=None)
    connection.execute("pragma page_size = 1024")
    connection.execute("pragma journal_mode = wal")
    connection.execute("pragma wal_autocheckpoint = 0")
    connection.executescript(table_sql(ROWS[:2]))
    connection.execute("pragma wal_checkpoint(truncate)")
    connection.executescript(insert_sql(ROWS[2:]))
    parts = read(path), read(path + "-wal"), read(path + "-shm")
    connection.close()
    return parts


def hot_journal(scratch):
    """bus.db and its -journal as a writer that crashed mid-transaction leaves them:
    some changed pages already in bus.db, their old contents in the journal."""
    path = os.path.join(scratch, "hot.db")
    rows = [("Ford", f"P{n:04d}", "definition " * 8) for n in range(200)]
    make_database(path, table_sql(rows))
    connection = sqlite3.connect(path, isolation_level=None)
    connection.execute("pragma cache_size = 2")  # spill changed pages into bus.db early
    connection.execute("begin")
    connection.execute("update dtc set ErrInfo = 'uncommitted ' || ErrId")
    parts = read(path), read(path + "-journal")
    connection.execute("rollback")
    connection.close()
    return parts


def reader_seeds(scratch, vantrel_import):
    plain = plain_database(scratch, "plain", table_sql())
    wal_database, wal_log, wal_index = wal_with_commits(scratch)
    checkpointed = plain_database(scratch, "walempty", table_sql(), wal=True)
    hot_database, hot_log = hot_journal(scratch)
    view = plain_database(
        scratch, "view",
        "create table codes(maker text, code text, text text);"
        "insert into codes values ('Ford', 'P0100', 'Air'), ('GM', 'P0300', 'Misfire');"
        "create view dtc(Bus, ErrId, ErrInfo) as select maker, code, text from codes;")
    endless = plain_database(
        scratch, "endless",
        "create view dtc(Bus, ErrId, ErrInfo) as with recursive n(i) as "
        "(select 1 union all select i + 1 from n) select 'Ford', 'P0100', i from n;")
    endless_empty = plain_database(
        scratch, "endlessempty",
        "create view dtc(Bus, ErrId, ErrInfo) as with recursive n(i) as "
        "(select 1 union all select i + 1 from n) select 'Ford', 'P0100', i from n where i < 0;")
    huge = plain_database(
        scratch, "huge",
        table_sql([("Ford", "P0100", "A" * 20000), ("M" * 17000, "P0300", "\u0301" * 9000)])
        + "insert into dtc values ('Citro' || x'eb' || 'n', 'P0100', x'44e9626974');",
        page_size=512)

    csv = os.path.join(scratch, "codes.csv")
    with open(csv, "w") as f:
        f.write("Bus,ErrId,ErrInfo\nFord,P0100,Air\nGM,P0300,Misfire\nGeneric,U0100,Lost\n")
    imported = {}
    for layout in ("compact", "flat"):
        path = os.path.join(scratch, f"imported-{layout}.db")
        subprocess.run([vantrel_import, "--quiet", "--layout", layout, "--generic", "Generic",
                        path, csv], check=True)
        imported[layout] = read(path)

    # A header that says WAL in byte 19 alone, and one cut after its write version.
    half_wal = bytearray(plain)
    half_wal[18], half_wal[19] = 1, 2
    short_wal = b"SQLite format 3\x00\x02\x00\x02\x02"

    return {
        "plain": reader_seed(0, plain),
        "plain-read-only": reader_seed(DATABASE_READ_ONLY, plain),
        "plain-read-only-folder": reader_seed(FOLDER_READ_ONLY, plain),
        "empty": reader_seed(0, b""),
        "wal-commits": reader_seed(WAL | SHM, wal_database, wal_log, wal_index),
        "wal-commits-no-index": reader_seed(WAL, wal_database, wal_log),
        "wal-commits-read-only": reader_seed(WAL | SHM | DATABASE_READ_ONLY | COMPANIONS_READ_ONLY,
                                             wal_database, wal_log, wal_index),
        "wal-commits-read-only-folder": reader_seed(WAL | FOLDER_READ_ONLY, wal_database, wal_log),
        "wal-commits-unreadable-index": reader_seed(WAL | SHM | SHM_UNREADABLE,
                                                    wal_database, wal_log, wal_index),
        "wal-empty-log": reader_seed(WAL | SHM, checkpointed, b"", b""),
        "wal-read-only-empty-log": reader_seed(WAL | COMPANIONS_READ_ONLY, checkpointed, b""),
        "wal-no-log-read-only": reader_seed(DATABASE_READ_ONLY, checkpointed),
        "rollback-with-log": reader_seed(WAL, plain, wal_log),
        "empty-with-log": reader_seed(WAL, b"", wal_log),
        "read-only-index-beside-other-bytes": reader_seed(WAL | SHM | COMPANIONS_READ_ONLY, plain,
                                                          b"L" * 64, b""),
        "read-only-stray-log": reader_seed(WAL | DATABASE_READ_ONLY, plain, b"\x00"),
        "half-wal-header": reader_seed(DATABASE_READ_ONLY, bytes(half_wal)),
        "short-wal-header": reader_seed(WAL | DATABASE_READ_ONLY, short_wal, b""),
        "hot-journal": reader_seed(JOURNAL, hot_database, journal=hot_log),
        "hot-journal-read-only": reader_seed(JOURNAL | DATABASE_READ_ONLY, hot_database,
                                             journal=hot_log),
        "view-named-dtc": reader_seed(0, view),
        "view-endless": reader_seed(DATABASE_READ_ONLY, endless),
        "view-endless-no-rows": reader_seed(0, endless_empty),
        "huge-text": reader_seed(0, huge),
        "imported": reader_seed(0, imported["compact"]),
        "imported-flat": reader_seed(0, imported["flat"]),
    }


# Found inputs larger than this are left out of the merge, to keep the corpora
# small: most are seeds with a few bytes changed.
LARGEST_MERGED = 16384


def write_and_merge(seeds, fuzzer, corpus, found, scratch):
    shutil.rmtree(corpus, ignore_errors=True)
    os.makedirs(corpus)
    for name, seed in seeds.items():
        with open(os.path.join(corpus, name), "wb") as f:
            f.write(seed)
    if found:
        small = os.path.join(scratch, os.path.basename(corpus) + "-found")
        os.makedirs(small)
        for name in os.listdir(found):
            if os.path.getsize(os.path.join(found, name)) <= LARGEST_MERGED:
                shutil.copy(os.path.join(found, name), small)
        subprocess.run([fuzzer, "-merge=1", corpus, small], check=True,
                       stderr=subprocess.DEVNULL)


def main():
    if len(sys.argv) not in (3, 5):
        sys.exit(__doc__)
    build, vantrel_import = sys.argv[1:3]
    import_found, reader_found = sys.argv[3:5] if len(sys.argv) == 5 else (None, None)
    with tempfile.TemporaryDirectory() as scratch:
        write_and_merge(import_seeds(), os.path.join(build, "fuzz", "import_fuzzer"),
                        os.path.join(HERE, "corpus", "import"), import_found, scratch)
        write_and_merge(reader_seeds(scratch, vantrel_import),
                        os.path.join(build, "fuzz", "reader_fuzzer"),
                        os.path.join(HERE, "corpus", "reader"), reader_found, scratch)


if __name__ == "__main__":
    main()

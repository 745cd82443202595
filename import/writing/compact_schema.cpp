#include "import/writing/compact_schema.h"

const char* const kCompactTables =
    "create table dtc_make(id integer primary key, Bus text unique);"
    "create table dtc_text(id integer primary key, ErrInfo text);"
    "create table dtc_entry(MakeId integer, ErrId text, n integer, TextId integer,"
    "  primary key (MakeId, ErrId, n)) without rowid";

// The view's cross join keeps dtc_make the outer loop, so the manufacturer
// list comes in the order of its index on Bus without sorting. The triggers
// find a row of the view by its three values; of several equal rows they take
// the first. A text no row points at any more stays until the next import.
const char* const kCompactView =
    "create view dtc(Bus, ErrId, ErrInfo) as"
    "  select m.Bus, e.ErrId, (select ErrInfo from dtc_text where id = e.TextId)"
    "  from dtc_make as m cross join dtc_entry as e on e.MakeId = m.id;"
    "create trigger dtc_insert instead of insert on dtc begin"
    "  insert into dtc_make(Bus) select new.Bus"
    "    where not exists (select 1 from dtc_make where Bus is new.Bus);"
    "  insert into dtc_text(ErrInfo) values (new.ErrInfo);"
    "  insert into dtc_entry(MakeId, ErrId, n, TextId)"
    "    select m.id, new.ErrId,"
    "      coalesce((select max(e.n) + 1 from dtc_entry as e"
    "                where e.MakeId = m.id and e.ErrId = new.ErrId), 0),"
    "      (select max(id) from dtc_text)"
    "    from dtc_make as m where m.Bus is new.Bus;"
    "end;"
    "create trigger dtc_delete instead of delete on dtc begin"
    "  delete from dtc_entry where (MakeId, ErrId, n) = ("
    "    select e.MakeId, e.ErrId, e.n from dtc_make as m join dtc_entry as e on e.MakeId = m.id"
    "    where m.Bus is old.Bus and e.ErrId = old.ErrId"
    "      and (select ErrInfo from dtc_text where id = e.TextId) is old.ErrInfo"
    "    order by e.n limit 1);"
    "end;"
    // A row keeps its place among the rows of its code when only its text
    // changes, and becomes the last of its new code when it moves.
    "create trigger dtc_update instead of update on dtc begin"
    "  insert into dtc_make(Bus) select new.Bus"
    "    where not exists (select 1 from dtc_make where Bus is new.Bus);"
    "  insert into dtc_text(ErrInfo) select new.ErrInfo where new.ErrInfo is not old.ErrInfo;"
    "  update dtc_entry set"
    "    TextId = case when new.ErrInfo is old.ErrInfo then TextId"
    "             else (select max(id) from dtc_text) end,"
    "    n = case when new.Bus is old.Bus and new.ErrId is old.ErrId then n"
    "        else coalesce((select max(e.n) + 1 from dtc_make as m"
    "                       join dtc_entry as e on e.MakeId = m.id"
    "                       where m.Bus is new.Bus and e.ErrId = new.ErrId), 0) end,"
    "    MakeId = (select id from dtc_make where Bus is new.Bus),"
    "    ErrId = new.ErrId"
    "  where (MakeId, ErrId, n) = ("
    "    select e.MakeId, e.ErrId, e.n from dtc_make as m join dtc_entry as e on e.MakeId = m.id"
    "    where m.Bus is old.Bus and e.ErrId = old.ErrId"
    "      and (select ErrInfo from dtc_text where id = e.TextId) is old.ErrInfo"
    "    order by e.n limit 1);"
    "end";

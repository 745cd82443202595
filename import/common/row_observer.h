#pragma once

// What the steps of an import do to its rows, for a caller that follows them:
// --explain keeps what touched its pair; an import follows none. Each step
// reports as it goes:
//
//   read       every row, as read and normalised
//   decisions  each row a decision leaves out, mends or makes (give, fill),
//              the decision named by its place in the decisions file's list,
//              and what one says of a manufacturer and code beyond its rows
//              (a fill refused); then the rows they leave
//   write      every row as it goes into the file, in order
//   generic    each copy of the generic manufacturer's text for a code

#include "import/common/source_row.h"

#include <cstddef>
#include <string_view>
#include <vector>

class RowObserver {
public:
    virtual ~RowObserver() = default;

    virtual void Read(const SourceRow& row) = 0;
    virtual void LeftOut(std::size_t decision, const SourceRow& row) = 0;
    // The row with its new text.
    virtual void Mended(std::size_t decision, const SourceRow& row) = 0;
    virtual void Made(std::size_t decision, const SourceRow& row) = 0;
    // A decision's word on MAKE's CODE where it changes no row (a fill refused).
    virtual void Noted(std::size_t decision, std::string_view make, std::string_view code,
                       std::string_view what) = 0;
    // Every row the decisions keep, in order, when they are done.
    virtual void Decided(const std::vector<SourceRow>& rows) = 0;
    virtual void Written(const SourceRow& row) = 0;
    virtual void GenericCopied(std::string_view make, std::string_view code,
                               std::string_view text) = 0;
};

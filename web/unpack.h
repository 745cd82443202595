#pragma once

// The page's data comes compressed in the .xz format; liblzma's decoder
// unpacks it, in the page's core.

#include <span>

// Whether the stream decodes whole to exactly `into.size()` bytes, written
// there, and its own check holds; false for a stream cut short, damaged, or
// of another size.
bool UnpackXz(std::span<const unsigned char> packed, std::span<unsigned char> into);

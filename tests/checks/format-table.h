// The numbers that the runtime's printf is checked on: format_table.cpp
// prints them on each platform, and stdio-host.cpp on this machine, under
// the sanitizers.
#pragma once

namespace format_table {

// Each printed as "%d|". At namespace scope, so that no compiler copies
// them onto the stack with a call of memcpy, which the runtime does not
// have (gcc does so for a local array on powerpc).
constexpr int values[] = {0, 1, -1, 9, -9, 10, -10, 12, 13, 32767, -32768, 2147483647, -2147483647 - 1};

// Then "<%d %d>" of i * step and i, for i from sweep_from up to sweep_to:
// enough output to fill a buffer several times over, mid-call included.
constexpr int sweep_from = -200;
constexpr int sweep_to = 200;
constexpr int step = 7919;

}  // namespace format_table

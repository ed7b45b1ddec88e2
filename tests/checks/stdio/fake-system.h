// A fake of the runtime's system (runtime/system.h) on this machine, for
// stdio-host.cpp, which sees only the runtime's headers: it records what the
// runtime's stdio hands it, and fails a write when told. Beside it, what the
// scenarios need of this machine, whose C library they cannot include.
#pragma once

namespace fake {

// The write of that number, counted from 1, fails and takes nothing. A write
// after the close fails too, as it would on a closed descriptor.
void fail_write(unsigned number);

unsigned writes();  // the calls of system_write so far
// The bytes of the writes that went through, in order.
const char* written();
unsigned written_size();
unsigned closes();  // the calls of system_close so far

// What system_exit does: it ends the process, with 0 where check, given the
// status, holds. Unset, system_exit fails the scenario.
void on_exit(bool (*check)(int status));

// Says that a scenario failed, and why, with what was written so far.
void report(const char* what);

// Runs the scenario in a process of its own, started as the runtime's
// start-up starts main, as the stream is one per process; says how it
// went. True where it passed.
bool run_alone(const char* name, bool (*scenario)());

}  // namespace fake

// This machine's C library's snprintf; extern "C", a C function of printf's
// kind, without printf's own name, which the runtime's takes over here.
extern "C" int reference_format(char* out, unsigned long size, const char* format, ...);

// In place of a board's call.h, for a build of the shared back end on this
// machine: the semihosting call goes to the tests' own host, fake-host.cpp.
#pragma once

namespace semihosting {

long call(unsigned long operation, const void* block);

}  // namespace semihosting

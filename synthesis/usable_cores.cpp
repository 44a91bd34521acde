#include "synthesis/usable_cores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace fourbar {

unsigned UsableCores() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  // A machine of more than CPU_SETSIZE (1,024) CPUs does not fit the set:
  // the call fails and the machine's count is taken.
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    const int count = CPU_COUNT(&allowed);
    if (count > 0) return static_cast<unsigned>(count);
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace fourbar

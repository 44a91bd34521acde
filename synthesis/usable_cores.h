// How many threads a search that uses every core should start.
#pragma once

namespace fourbar {

// The cores this process may run on: those of its CPU affinity, which a
// taskset, a container's cpuset or a batch system may make fewer than the
// machine's (std::thread::hardware_concurrency counts the machine's). At
// least 1.
unsigned UsableCores();

}  // namespace fourbar

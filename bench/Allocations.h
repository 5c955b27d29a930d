// Every operator new of the process is counted, so that a benchmark can say it allocated nothing.
#pragma once

#include <cstddef>

namespace bench {

[[nodiscard]] std::size_t allocationCount();

}  // namespace bench

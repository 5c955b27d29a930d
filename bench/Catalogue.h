// Every scene of the catalogue as the benches visit it: "NAME", or "NAME:N" at a representative number.
#pragma once

#include <string>
#include <vector>

namespace bench {

[[nodiscard]] std::vector<std::string> everyScene();

}  // namespace bench

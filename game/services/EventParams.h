#pragma once

#include <string>
#include <utility>
#include <vector>

namespace flankfist {

// An analytics event's parameters, names and values as text, in the order they were added; each
// name appears once.
using EventParams = std::vector<std::pair<std::string, std::string>>;

}  // namespace flankfist

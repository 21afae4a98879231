#pragma once

#include <functional>
#include <string>

namespace services {

// Whether an app with this package name is installed on the device. On the
// desktop nothing is, unless a test says otherwise.
using AppProbe = std::function<bool(const std::string& package)>;

}  // namespace services

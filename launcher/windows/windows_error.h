// Windows error codes (GetLastError) as std::system_error, with the system's own text for each.
#pragma once

#include <system_error>

namespace kalvr {

const std::error_category& WindowsCategory();

}  // namespace kalvr

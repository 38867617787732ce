// Whole files as bytes, for tests and the fuzz target alike (no test framework here).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace testing_support {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace testing_support

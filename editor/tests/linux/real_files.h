// Real-file cases on POSIX: a runner that acts as another user (root passes permission checks) or
// without a free descriptor.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "edited_car.h"

namespace testing_support {

constexpr uid_t Nobody = 65534;

// Where a real-file case runs: root passes permission checks on folders and unreadable files.
enum class Where { InProcess, AsNobody, NoFreeDescriptor };

// The sanitizers' own checks open pipes, so a process without a free descriptor trips them first.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
constexpr bool Sanitized = __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer);
#else
constexpr bool Sanitized = false;
#endif
constexpr const char* SanitizerSkip = "the sanitizers need descriptors of their own";

// The message box and a check on the editor's state, as seen in the process the case ran in.
struct Outcome {
  std::string caption, text;
  int icon = -1;
  bool kept = false;
  std::string failure;  // why the child could not report, if it could not
};

void GiveToNobody(const std::filesystem::path& path);

// The car lives in "cars", a folder anyone may enter and write, so only the case's arrangement refuses.
class RealFileTest : public EditedCarTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs act where asked and reports what it showed; kept is asked in the same process.
  Outcome Run(Where where, const std::function<void()>& act, const std::function<bool()>& kept);

 private:
  [[noreturn]] void RunChild(Where where, int out, const std::function<void()>& act, const std::function<bool()>& kept);
};

}  // namespace testing_support

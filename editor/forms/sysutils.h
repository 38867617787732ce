// The error kinds the editor raises and shows, and the integer conversions that raise them.
#pragma once

#include <stdexcept>
#include <string>

namespace forms {

// Base of every error a handler may leave to the message loop.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A failed file step; the message is chosen by the system error code.
class EInOutError : public Exception {
 public:
  explicit EInOutError(int errorCode);
  int ErrorCode() const { return errorCode_; }

 private:
  int errorCode_;
};

// A text that is no whole number.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

class EInvalidCast : public Exception {
 public:
  EInvalidCast() : Exception("Invalid class typecast") {}
};

// The message of an I/O error code: 2 "File not found", ..., otherwise "I/O error N".
std::string IoErrorMessage(int errorCode);

// Reads a signed 32-bit decimal number (leading blanks and a sign allowed);
// raises EConvertError "'text' is not a valid integer value" otherwise.
int StrToInt(const std::string& text);

// Like StrToInt, but gives fallback instead of raising.
int StrToIntDef(const std::string& text, int fallback);

std::string IntToStr(long long value);

}  // namespace forms

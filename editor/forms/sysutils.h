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

// A failed file step. It carries its number apart from its message: a system error with no code of its
// own keeps its number, and its message must not become that of the code the number happens to equal.
class EInOutError : public Exception {
 public:
  // The message that IoErrorMessage gives the code.
  explicit EInOutError(int errorCode);
  EInOutError(int errorCode, const std::string& message);
  // "I/O error N", whatever N means as a code.
  static EInOutError Unnamed(int errorCode);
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

// The program runs in a normal window that gets the focus; nothing waits for it.
#include "windows/windows_program_start.h"

#include <windows.h>

#include <system_error>

#include "windows/command_line_encoding.h"
#include "windows/windows_error.h"
#include "windows/windows_text.h"

namespace kalvr {

std::string WindowsProgramStart::ProgramPath(const std::string& quakeFolder) const {
  return quakeFolder + "\\quake2.exe";
}

void WindowsProgramStart::Start(const forms::ProgramCommand& command) {
  std::wstring program = Utf16(command.program);
  // CreateProcessW may write into the line, so it gets a copy of its own.
  std::wstring line = Utf16(EncodeCommandLine(command.program, command.arguments));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started)) {
    throw std::system_error(static_cast<int>(GetLastError()), WindowsCategory(), command.program);
  }
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
}

}  // namespace kalvr

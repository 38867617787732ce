// A stand-in for quake2.exe in the tests. It writes the arguments that its C run time split from
// its command line into "arguments" beside itself, one a line in UTF-8, and the line as it came
// into "command line". Each file appears whole or not at all.
#include <windows.h>

#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(length, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), length, nullptr, nullptr);
  return utf8;
}

bool WriteWhole(const std::wstring& path, const std::string& bytes) {
  std::wstring part = path + L".part";
  HANDLE file = CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
  CloseHandle(file);
  return ok && MoveFileExW(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::wstring folder(MAX_PATH, L'\0');
  folder.resize(GetModuleFileNameW(nullptr, folder.data(), MAX_PATH));
  folder.erase(folder.find_last_of(L'\\') + 1);

  std::string arguments;
  for (int i = 1; i < argc; ++i) arguments += Utf8(argv[i]) + "\n";
  bool ok = WriteWhole(folder + L"command line", Utf8(GetCommandLineW()));
  ok = WriteWhole(folder + L"arguments", arguments) && ok;
  return ok ? 0 : 1;
}

// The real file service on POSIX: car files are read directly and written through a scratch file.
#pragma once

#include <map>
#include <string>

#include "forms/files.h"

namespace view {

class PosixFileService : public forms::FileService {
 public:
  ~PosixFileService() override;

  bool FileExists(const std::string& name) override;
  forms::FileHandle OpenRead(const std::string& name) override;
  std::size_t Read(forms::FileHandle file, std::uint8_t* buffer, std::size_t count) override;
  void Close(forms::FileHandle file) override;

  forms::FileHandle CreateScratch(const std::string& target) override;
  void Write(forms::FileHandle file, const std::uint8_t* data, std::size_t count) override;
  void Flush(forms::FileHandle file) override;
  void Replace(forms::FileHandle file, const std::string& target) override;
  void Discard(forms::FileHandle file) noexcept override;

  // The I/O error code an errno value stands for.
  static int IoCodeOf(int error);

 private:
  struct Scratch {
    std::string path;
    bool open = true;
  };
  // Scratch files not yet replaced or discarded, by handle.
  std::map<forms::FileHandle, Scratch> scratches_;
};

}  // namespace view

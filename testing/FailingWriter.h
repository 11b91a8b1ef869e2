#pragma once
// Test support: a FileWriter that breaks the way a full disk does.
#include <cerrno>
#include <cstddef>
#include <limits>
#include <memory>

#include "common/TextFile.h"

namespace kalmora {

// Writes through to the disk until `bytesBeforeFailure` bytes have gone out, then fails with
// ENOSPC; with `failingOpen` n > 0 the n-th Open (counted from 1) fails instead and all writes pass.
class FailingWriter : public FileWriter {
 public:
  explicit FailingWriter(std::size_t bytesBeforeFailure = 0, int failingOpen = 0)
      : limit_(failingOpen > 0 ? std::numeric_limits<std::size_t>::max() : bytesBeforeFailure),
        failingOpen_(failingOpen),
        disk_(MakeDiskWriter()) {}

  bool Open(const fs::path& path) override {
    opened = path;
    if (++opens_ == failingOpen_) {
      errno = ENOSPC;
      return false;
    }
    return disk_->Open(path);
  }
  bool Write(std::string_view bytes) override {
    if (bytes.size() <= limit_) {
      limit_ -= bytes.size();
      return disk_->Write(bytes);
    }
    disk_->Write(bytes.substr(0, limit_));
    limit_ = 0;
    errno = ENOSPC;
    return false;
  }
  bool Finish() override { return disk_->Finish(); }
  void Abort() override { disk_->Abort(); }

  fs::path opened;  // the temporary file of the last Open

 private:
  std::size_t limit_;
  int failingOpen_;
  int opens_ = 0;
  std::unique_ptr<FileWriter> disk_;
};

}  // namespace kalmora

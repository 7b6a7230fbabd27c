/*
 * Tests reading a whole file and reading only its start, both under a size limit. Each test makes
 * its files in a folder of its own process, which TearDown removes. A refused read converts to
 * false, gives a reason and holds no bytes.
 */
#include "engine/file_reading.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class FileReading : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart.
    dir_ = fs::temp_directory_path() / ("file_reading_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path write(const std::string& name, const std::string& bytes) {
    // The temporary stream closes here, so the bytes are on file when the path is returned.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return dir_ / name;
  }

  fs::path dir_;
};

TEST_F(FileReading, ReadsARegularFileWithinItsLimitWhole) {
  const std::string bytes("a\0b\nc", 5);
  // The file is exactly 5 bytes long, so the limit itself is still allowed.
  const engine::FileContents read = engine::readRegularFile(write("plain", bytes), 5);
  ASSERT_TRUE(read) << read.refusal;
  EXPECT_EQ(read.bytes, bytes);
}

TEST_F(FileReading, RefusesWhatIsNotARegularFileOfItsSizeWithoutWaiting) {
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink(dir_ / "missing", dir_ / "dangling");
  struct Case {
    fs::path path;
    std::size_t limit;
    std::string refusal;
  };
  for (const Case& c : {Case{fifo, 100, "is not a regular file"},
                        Case{"/dev/zero", 100, "is not a regular file"},
                        Case{dir_, 100, "is not a regular file"},
                        Case{write("long", "123456"), 5, "is larger than 5 bytes"},
                        Case{dir_ / "dangling", 100, "No such file or directory"}}) {
    // Both functions must refuse alike: the 6 byte file is over the limit of 5 even when only 2
    // bytes are wanted.
    for (const engine::FileContents& read :
         {engine::readRegularFile(c.path, c.limit), engine::readRegularFileStart(c.path, c.limit, 2)}) {
      EXPECT_FALSE(read) << c.path;
      EXPECT_EQ(read.refusal, c.refusal) << c.path;
      EXPECT_TRUE(read.bytes.empty()) << c.path;
    }
  }
}

TEST_F(FileReading, ReadsTheStartOfAFileAndTellsItsWholeSize) {
  const fs::path path = write("sound", "RIFF....WAVEfmt ");
  const engine::FileContents start = engine::readRegularFileStart(path, 100, 4);
  ASSERT_TRUE(start) << start.refusal;
  EXPECT_EQ(start.bytes, "RIFF");
  EXPECT_EQ(start.fileSize, 16u);
  // Asking for more than the file holds returns its 16 bytes and is no error.
  const engine::FileContents shorter = engine::readRegularFileStart(path, 100, 4096);
  EXPECT_EQ(shorter.bytes, "RIFF....WAVEfmt ");
  EXPECT_EQ(shorter.fileSize, 16u);
}

}  // namespace

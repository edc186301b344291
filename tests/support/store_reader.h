#pragma once

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <thread>

// Another program that reads a store, as a backup or a sync tool does: it holds its shared lock from the start of its
// read to the end.
class StoreReader {
 public:
  explicit StoreReader(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &connection_);
    sqlite3_exec(connection_, "BEGIN; SELECT count(*) FROM prefs", nullptr, nullptr, nullptr);
  }
  StoreReader(const StoreReader&) = delete;
  StoreReader& operator=(const StoreReader&) = delete;
  ~StoreReader() {
    if (letting_go_.joinable()) letting_go_.join();
    sqlite3_close(connection_);
  }

  void let_go_after(std::chrono::milliseconds delay) {
    letting_go_ = std::thread([this, delay] {
      std::this_thread::sleep_for(delay);
      sqlite3_exec(connection_, "COMMIT", nullptr, nullptr, nullptr);
    });
  }

 private:
  sqlite3* connection_ = nullptr;
  std::thread letting_go_;
};

// One thread of its own that does file work in the order it was handed over, so that a slow
// disk never holds up the loop's thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace qx::platform {

class FileWorker {
 public:
  FileWorker() = default;
  // Finishes every job handed over so far, then ends the thread: a quit never cuts a write
  // short.
  ~FileWorker();
  FileWorker(const FileWorker&) = delete;
  FileWorker& operator=(const FileWorker&) = delete;

  // Queues a job; jobs run one at a time, in order, on the worker's thread (started with the
  // first job).
  void run(std::function<void()> job);

 private:
  void loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace qx::platform

// The element data file's arrival: split into `table` once, for the whole run.
#include "platform/services/device.h"
#include "shell/quantorix.h"

namespace qx::shell {

void Quantorix::onload(platform::Event&) {
  periodic::ElementData data = periodic::splitElementFile(myLoader->data());
  table = std::move(data.table);
  nbElements = data.nbElements;
  // Only now: the screen reads `table` whenever `loaded` is true.
  loaded = true;
  if (!services_.log) return;
  // What the file held; the completion of a short file is reported apart.
  services_.log->debug("elements.csv loaded: " + std::to_string(data.linesRead) +
                       " elements read");
  if (data.repaired) services_.log->debug("elements.csv: bytes outside UTF-8 replaced by U+FFFD");
  if (data.linesAdded > 0 || data.linesPadded > 0) {
    services_.log->debug("elements.csv incomplete: " + std::to_string(data.linesAdded) +
                         " lines added, " + std::to_string(data.linesPadded) +
                         " lines padded");
  }
}

void Quantorix::ioError(platform::Event& e) {
  if (services_.log) services_.log->debug("elements.csv: load failed: " + e.text);
}

}  // namespace qx::shell

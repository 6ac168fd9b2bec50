// Parses a settings document text into what the merge reads.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "settings/settings_document.h"

namespace qx::platform {
class Log;
}

namespace qx::settings {

// Settings documents are a few kilobytes; a text far beyond that is no settings document. The
// writing side stores none larger, so that whatever the app wrote, its next start reads.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{16} << 20;

// The document, or nothing when the text is not well-formed XML (or larger than
// kMaxDocumentBytes). Bytes that are not UTF-8 read as U+FFFD, and so does each character
// reference to a character that XML 1.0 cannot hold (see xml_chars). The root element may have
// any name; elements the document does not define are passed over.
std::optional<SettingsDocument> parse_document(std::string_view text, platform::Log& log);

}  // namespace qx::settings

// How a failing check shows a tool: by its name, and a kept document text as written.
#pragma once

#include <ostream>

#include "settings/tool.h"

namespace qx::settings {

inline void PrintTo(Tool tool, std::ostream* os) { *os << "Tool::" << toolName(tool); }

inline void PrintTo(const ToolSetting& setting, std::ostream* os) {
  *os << "Tool::" << toolName(setting.tool()) << " (\"" << setting.documentText() << "\")";
}

}  // namespace qx::settings

// The preloader's user-visible texts in one table, each beside the part of the scene that
// shows it: the captions it is drawn with and what the preloader writes while it loads.
#pragma once

#include <string_view>

namespace qx::shell::preloader_texts {

// `titre`: the name and the line under it.
inline constexpr std::string_view kTitle = "Quantorix";
inline constexpr std::string_view kTagline = "Units, constants and elements";

// `ecureuil.caisse.pc`: the percentage, a whole number followed by this sign ("42%"); the
// display progress of the main object shows without it.
inline constexpr std::string_view kPercent = "%";
inline constexpr std::string_view kNoProgress = "0%";  // as drawn

// `ecureuil.loading.legende`: as drawn, then once more than half has arrived.
inline constexpr std::string_view kLoading = "loading...";
inline constexpr std::string_view kRendering = "rendering...";

}  // namespace qx::shell::preloader_texts

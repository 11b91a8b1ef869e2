#include "common/Maskierung.h"

#include <array>
#include <utility>

#include "common/Separators.h"

namespace kalmora {

namespace {

// Character -> token. "{" first: the tokens themselves begin with it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kTokens{{
    {"{", "{{GKA}}"},
    {"}", "{{GKZ}}"},
    {"[", "{{KLA}}"},
    {"]", "{{KLZ}}"},
    {"|", "{{STR}}"},
    {"@", "{{AT}}"},
    {";", "{{SEM}}"},
    {kSepBF, "{{FZU}}"},
}};

}  // namespace

bool BrauchtMaskierung(std::string_view text) {
  for (const auto& [zeichen, token] : kTokens)
    if (text.find(zeichen) != std::string_view::npos) return true;
  return false;
}

std::string MaskiereText(std::string_view text) {
  if (!BrauchtMaskierung(text)) return std::string(text);
  std::string aus;
  aus.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size();) {
    bool ersetzt = false;
    for (const auto& [zeichen, token] : kTokens) {
      if (text.compare(i, zeichen.size(), zeichen) == 0) {
        aus += token;
        i += zeichen.size();
        ersetzt = true;
        break;
      }
    }
    if (!ersetzt) aus += text[i++];
  }
  return aus;
}

std::string MaskiereTokenbeginn(std::string_view text) {
  const auto& [zeichen, token] = kTokens[0];
  std::string aus;
  aus.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, zeichen.size(), zeichen) == 0)
      aus += token;
    else
      aus += text[i];
  }
  return aus;
}

std::string DemaskiereText(std::string_view text) {
  if (text.find("{{") == std::string_view::npos) return std::string(text);
  std::string aus;
  aus.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    bool ersetzt = false;
    if (text.compare(i, 2, "{{") == 0) {
      for (const auto& [zeichen, token] : kTokens) {
        if (text.compare(i, token.size(), token) == 0) {
          aus += zeichen;
          i += token.size();
          ersetzt = true;
          break;
        }
      }
    }
    if (!ersetzt) aus += text[i++];
  }
  return aus;
}

}  // namespace kalmora

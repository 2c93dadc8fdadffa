#pragma once

#include "core/CoolerTypes.h"

#include <array>
#include <optional>

// The language buttons of the print setup, in the order the dialog holds them. Every button
// carries its language and can be checked by a stored report language; the user is offered
// those the edition's window offers (EditionOffersLanguage).
struct TPrintLanguageButton {
    const char* Name; // the control's name
    TLanguageType Language;
    const char* CaptionKey; // Page_5
};
constexpr int PrintLanguageButtonCount = 12;

const std::array<TPrintLanguageButton, PrintLanguageButtonCount>& PrintLanguageButtons();

// The button of a language; none for the two English variants the dialog has no button for.
std::optional<int> PrintLanguageButtonOf(int LanguageOrdinal);

// Page_5
namespace PrintSetupTextKey {
inline constexpr const char* LanguageGroup = "1";
inline constexpr const char* FormatGroup = "14";
inline constexpr const char* OdfFormat = "15";
inline constexpr const char* PdfFormat = "16";
inline constexpr const char* SaveAs = "17";
} // namespace PrintSetupTextKey

// The window's language: its own texts and the toolkit's (a field's context
// menu, dialog buttons).
#pragma once

#include <optional>
#include <string_view>

namespace fourbar {

enum class Language {
  TraditionalChinese,  // the texts as the program holds them
  English,
};

// The language a name chooses: "zh_TW" or "zh" Traditional Chinese, "en"
// English; nothing for any other name.
std::optional<Language> LanguageNamed(std::string_view name);

// The language chosen, Traditional Chinese until SetLanguage chooses another.
// The system's locale never chooses it.
Language CurrentLanguage();

// Chooses the language of the windows made from now on and installs its
// translators, removing those of the language chosen before: for Traditional
// Chinese Qt's own zh_TW translations (the program's texts are Chinese
// already), for English the program's English translations (Qt's own texts
// are English already). Loads nothing else. False when a translation is not
// installed; its texts then stay as they are.
bool SetLanguage(Language language);

// Installs the translators of the current language unless they are
// installed already; once per program, for the first window.
bool InstallToolkitTranslations();

}  // namespace fourbar

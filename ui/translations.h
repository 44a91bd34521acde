// The toolkit's own texts (a field's context menu, dialog buttons) in the
// window's language.
#pragma once

namespace fourbar {

// Loads Qt's own Traditional Chinese translations, whatever the system's
// locale, since the window itself is Chinese. Once per program; false when
// they are not installed (the texts then stay English).
bool InstallToolkitTranslations();

}  // namespace fourbar

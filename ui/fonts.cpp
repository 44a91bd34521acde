#include "ui/fonts.h"

#include <QFont>
#include <QStringList>

namespace fourbar {

void InstallFontSubstitutes() {
  // Every named face gets a stand-in with Chinese glyphs, so that no text
  // falls back to a face without them.
  // A Ming face whose Greek (δ, α, θ, β in the captions) is upright: AR PL
  // UMing TW draws its own Greek slanted, and a face's own glyphs come
  // before any fallback, so it stands only behind Noto Serif CJK TC, which
  // also has a true bold.
  QFont::insertSubstitutions(QStringLiteral("新細明體"),
                             QStringList{QStringLiteral("Noto Serif CJK TC"), QStringLiteral("AR PL UMing TW")});
  QFont::insertSubstitution(QStringLiteral("標楷體"), QStringLiteral("AR PL UKai TW"));
  QFont::insertSubstitution(QStringLiteral("微軟正黑體"), QStringLiteral("Noto Sans CJK TC"));
  QFont::insertSubstitution(QStringLiteral("Kozuka Gothic Pro H"), QStringLiteral("Noto Sans CJK TC"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

}  // namespace fourbar

#include "ui/fonts.h"

#include <QFont>

namespace fourbar {

void InstallFontSubstitutes() {
  // Every named face gets a stand-in with Chinese glyphs, so that no text
  // falls back to a face without them.
  QFont::insertSubstitution(QStringLiteral("新細明體"), QStringLiteral("AR PL UMing TW"));
  QFont::insertSubstitution(QStringLiteral("標楷體"), QStringLiteral("AR PL UKai TW"));
  QFont::insertSubstitution(QStringLiteral("微軟正黑體"), QStringLiteral("Noto Sans CJK TC"));
  QFont::insertSubstitution(QStringLiteral("Kozuka Gothic Pro H"), QStringLiteral("Noto Sans CJK TC"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

}  // namespace fourbar

#include "loadout/TorpedoTypes.h"

namespace brakvell {

const QStringList& torpedoNames() {
  static const QStringList names = {
      QStringLiteral("T I (g7a)"),   QStringLiteral("T I Fat I"),   QStringLiteral("T II (g7e)"),
      QStringLiteral("T III (g7e)"), QStringLiteral("T III FatII"), QStringLiteral("T IV (g7es)"),
      QStringLiteral("T V (g7es)"),  QStringLiteral("T I wT I"),    QStringLiteral("T III wT II"),
      QStringLiteral("T XI (g7es)"),
  };
  return names;
}

QString torpedoName(const QString& code) {
  // Some settings files store code 0 with this comment.
  if (code == QStringLiteral("0 ;T1")) return torpedoNames()[0];
  // Exact texts only: no trimming, no leading zeros, no comments.
  for (int position = 0; position < torpedoNames().size(); ++position)
    if (code == typeCode(position)) return torpedoNames()[position];
  return {};
}

QString typeCode(int position) { return QString::number(position); }

}  // namespace brakvell

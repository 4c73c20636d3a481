// Replaces a career's pair as the editor does and stops dead at a named step of it, with no
// cleanup at all, as a crash or a kill would: the kill tests then start a fresh editor on
// what is left.
//
//   pair_kill_probe STEP save RECORD CAREERS PATROLS
//     one reaction writes Renown=4321 in [CAREER 000] and PromotionsNb=9 in [PATROL 000]
//   pair_kill_probe STEP restore RECORD CAREERS PATROLS FROM_CAREERS FROM_PATROLS
//     the two files get the bytes of the two others, as a restore from a backup
//
// Exits with 3 at STEP, 0 when the replacement ended without reaching it, 1 on a failure.
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "profile/ProfileStore.h"

namespace {

constexpr int kStopped = 3;

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) return 1;
  const QString step = QString::fromLocal8Bit(argv[1]), mode = QString::fromLocal8Bit(argv[2]);
  const QString record = QString::fromLocal8Bit(argv[3]);
  const QString careers = QString::fromLocal8Bit(argv[4]),
                patrols = QString::fromLocal8Bit(argv[5]);
  brakvell::ProfileStore store;
  store.setStepSeam([&](const QString& reached) {
    if (reached == step) std::_Exit(kStopped);
  });
  if (mode == u"save") {
    store.beginReaction();
    store.writeValue(QStringLiteral("CAREER 000"), QStringLiteral("Renown"), QStringLiteral("4321"),
                     careers);
    store.writeValue(QStringLiteral("PATROL 000"), QStringLiteral("PromotionsNb"),
                     QStringLiteral("9"), patrols);
    const bool whole = store.commitTogether(record);
    return whole && store.endReaction().empty() ? 0 : 1;
  }
  if (mode == u"restore" && argc == 8) {
    const auto failure = store.writeFiles({{careers, bytesOf(QString::fromLocal8Bit(argv[6]))},
                                           {patrols, bytesOf(QString::fromLocal8Bit(argv[7]))}},
                                          record);
    return failure ? 1 : 0;
  }
  return 1;
}

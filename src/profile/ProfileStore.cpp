#include "profile/ProfileStore.h"

#include "profile/ProfileDocument.h"
#include "profile/ProfileFile.h"
#include "profile/ProfilePath.h"
#include "profile/ProfileText.h"
#include "profile/ReplacementRecord.h"
#include "profile/SystemPath.h"
#include "profile/VirtualStorePlacement.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QVarLengthArray>

namespace brakvell {

namespace {

QStringView trimmedBlanks(QStringView text) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && (text[begin] == u' ' || text[begin] == u'\t')) ++begin;
  while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t')) --end;
  return text.sliced(begin, end - begin);
}

bool holdsLineBreak(const QString& text) {
  return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar(0));
}

// Callers pass the same path string again and again: shared text needs no comparison.
bool sameSpelling(const QString& a, const QString& b) {
  return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// A section and key name as a file spells them; false when code page 936 cannot hold one.
bool encodedNames(const QString& section, const QString& key, NameBytes& sectionBytes,
                  NameBytes& keyBytes) {
  return toCodePage(trimmedBlanks(section), sectionBytes) &&
         toCodePage(trimmedBlanks(key), keyBytes);
}

std::optional<QByteArrayView> valueIn(const ProfileDocument& document, const NameBytes& section,
                                      const NameBytes& key) {
  return document.value(QByteArrayView(section.data(), section.size()),
                        QByteArrayView(key.data(), key.size()));
}

// What readValue reads: the key's value, or empty.
QString decoded(std::optional<QByteArrayView> value) {
  return value ? fromCodePage(*value) : QString();
}

// A file's new bytes where it is resolved, and its bytes before (none: it was not there).
struct NewBytes {
  QString resolved;
  QByteArray bytes;
  std::optional<QByteArray> before;
};

WriteFailure toWriteFailure(const QString& file, const FileFailure& failure) {
  return {file, failure.reason, failure.permissionDenied, failure.busy, false, failure.changed};
}

// What a replacement may put its new bytes over: the file as it was read.
AsRead asRead(const NewBytes& file) {
  return file.before ? AsRead{false, *file.before} : AsRead{true, {}};
}

}  // namespace

// One file as one reaction sees it: read once, written once.
struct Edit {
  QString spelled;   // the first spelling, for failures
  QString resolved;  // reported to the replace observer
  QString key;       // shared by every spelling of the file (only inside a reaction)
  bool exists = false;
  bool folder = false;     // a folder where the file should be
  FileFailure unreadable;  // a file that exists but could not be read is never written
  QByteArray original;
  ProfileDocument document;
  bool dirty = false;
  // The keys written, each once with its value before, for the change observer.
  struct Written {
    QByteArray section, key;
    std::optional<QByteArray> before;
  };
  std::vector<Written> written;
  QSet<QByteArray> writtenNames;  // their names, letter case folded
  bool placeChecked = false;      // a write found nothing in the way of the file

  Edit(const QString& file, const QString& resolvedPath, const QString& fileKey, FileRead read)
      : spelled(file), resolved(resolvedPath), key(fileKey) {
    switch (read.kind) {
      case FileRead::Kind::Read:
        exists = true;
        original = std::move(read.bytes);
        break;
      case FileRead::Kind::Unreadable:
        unreadable = {read.error, read.permissionDenied, false, read.busy};
        break;
      case FileRead::Kind::Folder:
        folder = true;
        break;
      case FileRead::Kind::Missing:
        break;
    }
    document = ProfileDocument(original);
  }

  // Keeps the key's value before the reaction's first write to it.
  void noteWrite(const QByteArray& section, const QByteArray& key) {
    const QByteArray name = (section + '\n' + key).toLower();
    if (writtenNames.contains(name)) return;
    writtenNames.insert(name);
    const auto value = document.value(section, key);
    written.push_back({section, key, value ? std::optional(value->toByteArray()) : std::nullopt});
  }
  void forgetWritten() {
    written.clear();
    writtenNames.clear();
  }

  // Why no write to this file can land, or nothing. Its place is looked at by the first
  // write of a reaction only (a fatigue switch writes sixty keys): the replacement looks
  // again before it writes a byte.
  std::optional<FileFailure> blocked() {
    if (!unreadable.reason.isEmpty()) return unreadable;
    if (document.isUtf16())
      return FileFailure{
          QStringLiteral("the file is in UTF-16, which this program does not write")};
    if (placeChecked) return std::nullopt;
    if (const QString why = whyUnwritable(resolved); !why.isEmpty()) return FileFailure{why};
    placeChecked = true;
    return std::nullopt;
  }
};

struct ProfileStore::Impl {
  int depth = 0;
  std::vector<std::unique_ptr<Edit>> edits;  // of the running reaction
  // Each spelling the running reaction has used, resolved once: a reaction reads many keys.
  // A reaction uses a handful: a list, whose storage is kept from reaction to reaction.
  std::vector<std::pair<QString, Edit*>> bySpelling;
  QString lastSpelling;  // and the one used last, with its edit
  Edit* lastEdit = nullptr;
  std::vector<WriteFailure> reactionFailures;
  std::vector<WriteFailure> outsideFailures;
  std::function<void(const QString&)> observer;
  std::function<void(const QString&, const std::vector<KeyChange>&, const QByteArray&)>
      changeObserver;
  quint64 replacements = 0;
  std::function<QString(const QString&)> folderSync = syncFolder;
  std::function<void(const QString&)> steps;
  VirtualStorePlacement placement;
  // Where each placed spelling was last found in another letter case, from reaction to
  // reaction; a handful of files, bounded all the same.
  QHash<QString, QString> foundBefore;
  static constexpr qsizetype kMostRemembered = 64;

  std::pair<QString, FileRead> readSpelled(const QString& file) {
    const QString placed = placement.placed(file);
    const QString before = foundBefore.value(placed);
    auto found = readSpelledProfileFile(placed, before);
    // Found where it was found before (the settings file at every reaction): known already.
    if (found.second.kind != FileRead::Kind::Missing && found.first != placed &&
        found.first != before) {
      if (foundBefore.size() >= kMostRemembered && !foundBefore.contains(placed))
        foundBefore.clear();
      foundBefore.insert(placed, found.first);
    }
    return found;
  }
  QStringList encodedList;  // encodedSections()'s
  QByteArray encodedBytes;
  std::vector<QByteArrayView> encodedViews;

  void step(const QString& name) const {
    if (steps) steps(name);
  }

  std::vector<WriteFailure>& failures() { return depth > 0 ? reactionFailures : outsideFailures; }

  void fail(const QString& file, const FileFailure& failure) {
    failures().push_back(toWriteFailure(file, failure));
  }

  // The running reaction's edit of `file`, without reading it.
  Edit* findEdit(const QString& resolved, const QString& key, bool knownToExist = false) {
    for (auto& edit : edits)
      if (edit->key == key) return edit.get();
    // A file this reaction creates, spelled another way.
    if (knownToExist || QFileInfo::exists(resolved)) return nullptr;
    const QFileInfo info(key);
    for (auto& edit : edits) {
      const QFileInfo other(edit->key);
      if (!edit->exists && other.path() == info.path() &&
          other.fileName().compare(info.fileName(), Qt::CaseInsensitive) == 0)
        return edit.get();
    }
    return nullptr;
  }

  // Runs `use` on the edit of `file`: the reaction's, or a fresh one outside a reaction.
  template <typename Use>
  auto withEdit(const QString& file, Use use) {
    if (depth == 0) {
      auto [resolved, read] = readSpelled(file);
      Edit edit(file, resolved, {}, std::move(read));
      return use(edit);
    }
    if (lastEdit && sameSpelling(file, lastSpelling)) return use(*lastEdit);
    if (Edit* known = spelledBefore(file)) return use(remember(file, known));
    auto [resolved, read] = readSpelled(file);
    const bool wasRead = read.kind == FileRead::Kind::Read;
    const QString key = wasRead ? read.key : profileFileKey(resolved);
    Edit* edit = findEdit(resolved, key, wasRead);
    if (!edit) {
      edits.push_back(std::make_unique<Edit>(file, resolved, key, std::move(read)));
      edit = edits.back().get();
    }
    bySpelling.emplace_back(file, edit);
    return use(remember(file, edit));
  }

  // The bytes of section names, up to the first that code page 936 cannot hold (which is in
  // no file). Callers count the same list again and again (a career's record sections): its
  // bytes are kept with a copy of the list, which keeps its storage from changing.
  const std::vector<QByteArrayView>& encodedSections(const QStringList& sections) {
    if (encodedList.constData() == sections.constData() && encodedList.size() == sections.size())
      return encodedViews;
    encodedList = sections;
    encodedBytes.clear();
    std::vector<qsizetype> ends;
    NameBytes name;
    for (const QString& section : sections) {
      if (!toCodePage(trimmedBlanks(section), name)) break;
      encodedBytes.append(name.data(), name.size());
      ends.push_back(encodedBytes.size());
    }
    encodedViews.clear();
    for (qsizetype begin = 0; const qsizetype end : ends) {
      encodedViews.push_back(QByteArrayView(encodedBytes).sliced(begin, end - begin));
      begin = end;
    }
    return encodedViews;
  }

  Edit* spelledBefore(const QString& file) const {
    for (const auto& [spelling, edit] : bySpelling)
      if (sameSpelling(file, spelling)) return edit;
    return nullptr;
  }

  // Most reads of a reaction follow one another in one file.
  Edit& remember(const QString& file, Edit* edit) {
    lastSpelling = file;
    lastEdit = edit;
    return *edit;
  }

  void forgetEdits() {
    lastEdit = nullptr;
    bySpelling.clear();
    edits.clear();
  }

  void dropEdit(const Edit* edit) {
    if (!edit) return;
    if (edit == lastEdit) lastEdit = nullptr;
    std::erase_if(bySpelling, [edit](const auto& entry) { return entry.second == edit; });
    std::erase_if(edits, [edit](const auto& owned) { return owned.get() == edit; });
  }

  // Writes every edit whose bytes changed. A reaction's writes land whole or not at all: a
  // write the reaction already failed, or a file that cannot be written, stops them all;
  // then no file changes, and later reads see the files as they are. With a `record`, the
  // files are replaced together (placeAll()); a file another program changed meanwhile sets
  // `changedMeanwhile`, where given, instead of being kept as a failure.
  bool commit(const std::vector<Edit*>& candidates, const QString& record = {},
              bool* changedMeanwhile = nullptr) {
    std::vector<Edit*> changed;
    for (Edit* edit : candidates) {
      if (!edit->dirty) continue;
      edit->dirty = false;
      if (!edit->exists || edit->document.bytes() != edit->original)
        changed.push_back(edit);
      else
        edit->forgetWritten();  // written back as it was
    }
    const auto keepOriginals = [&](size_t from) {
      for (size_t i = from; i < changed.size(); ++i)
        changed[i]->document = ProfileDocument(changed[i]->original);
      for (Edit* edit : changed) edit->forgetWritten();
    };
    if (depth > 0 && !reactionFailures.empty()) {
      keepOriginals(0);
      return false;
    }
    if (changed.empty()) return true;
    std::vector<NewBytes> files;
    for (const Edit* edit : changed)
      files.push_back({edit->resolved, edit->document.bytes(),
                       edit->exists ? std::optional(edit->original) : std::nullopt});
    const Placed placed = placeAll(files, record);
    if (placed.failedAt && !placed.failure.inPlace) {
      const size_t at = *placed.failedAt;
      if (placed.failure.changed && changedMeanwhile)
        *changedMeanwhile = true;
      else
        fail(changed[at]->spelled, placed.failure);
      keepOriginals(placed.placed);
      putBackEdits({changed.begin(), changed.begin() + std::ptrdiff_t(placed.placed)},
                   {files.begin(), files.begin() + std::ptrdiff_t(placed.placed)});
      dropRecord(placed, record);
      // Later reads see what the other program wrote, not the reaction's first read.
      if (placed.failure.changed)
        for (const Edit* edit : changed) dropEdit(edit);
      return false;
    }
    // Later reads see the files as they are, also when a folder could not be synced. The
    // changes are told only now that every file is in place: none is put back after this.
    struct Report {
      QString file;
      std::vector<KeyChange> changes;
      QByteArray bytes;
    };
    std::vector<Report> reports;
    for (Edit* edit : changed) {
      if (changeObserver && !edit->written.empty())
        reports.push_back({edit->spelled, changesOf(*edit), edit->document.bytes()});
      edit->forgetWritten();
      edit->original = edit->document.bytes();
      replacedNow(*edit);
    }
    dropRecord(placed, record);
    for (const Report& report : reports)
      if (!report.changes.empty()) changeObserver(report.file, report.changes, report.bytes);
    if (!placed.failedAt) return true;
    fail(changed[*placed.failedAt]->spelled, placed.failure);
    return false;
  }

  // How placeAll() ended.
  struct Placed {
    size_t placed = 0;               // files put in place, the first ones
    std::optional<size_t> failedAt;  // the file that failed (when in place: its folder's sync)
    FileFailure failure;
    bool recorded = false;
  };

  // Prepares every file (written and synced), records them at `record` when there are two
  // or more, and puts each in place in turn while the files not yet in place still hold
  // what was read, then syncs each folder once. Stops at the first that fails.
  Placed placeAll(const std::vector<NewBytes>& files, const QString& record) {
    Placed out;
    std::vector<FileReplacement> prepared;
    if (auto refused = prepareAll(files, prepared)) {
      out.failedAt = refused->index;
      out.failure = std::move(refused->failure);
      return out;
    }
    step(QStringLiteral("written"));
    if (!record.isEmpty() && files.size() > 1) {
      if (auto failure = writeRecord(files, prepared, record)) {
        out.failedAt = 0;
        out.failure = std::move(*failure);
        return out;
      }
      out.recorded = true;
      step(QStringLiteral("recorded"));
    }
    QStringList folders;
    for (size_t i = 0; i < files.size(); ++i) {
      // Right before each move: the game may have saved since the reaction read the files.
      const auto check = [&files, i]() -> std::optional<FileFailure> {
        for (size_t j = i; j < files.size(); ++j)
          if (auto changed = changedSince(files[j].resolved, asRead(files[j]))) return changed;
        return std::nullopt;
      };
      if (auto failure = prepared[i].putInPlace(check)) {
        out.failedAt = i;
        out.failure = std::move(*failure);
        return out;
      }
      ++out.placed;
      notifyReplaced(files[i].resolved);
      step(QStringLiteral("in place %1").arg(i + 1));
      if (!folders.contains(prepared[i].folder())) folders.append(prepared[i].folder());
    }
    for (const QString& folder : folders) {
      auto failure = FileReplacement::syncPlacedFolder(folder, folderSync);
      if (!failure || out.failedAt) continue;
      for (size_t i = 0; i < files.size() && !out.failedAt; ++i)
        if (prepared[i].folder() == folder) out.failedAt = i;
      out.failure = std::move(*failure);
    }
    step(QStringLiteral("synced"));
    return out;
  }

  // The record of files replaced together, durable before the first is put in place.
  std::optional<FileFailure> writeRecord(const std::vector<NewBytes>& files,
                                         const std::vector<FileReplacement>& prepared,
                                         const QString& record) const {
    std::vector<RecordedReplacement> entries;
    for (size_t i = 0; i < files.size(); ++i)
      entries.push_back(
          {prepared[i].target(), prepared[i].temporaryPath(), recordHash(files[i].bytes),
           files[i].before ? std::optional(recordHash(*files[i].before)) : std::nullopt});
    const QString folder = QFileInfo(record).absolutePath();
    std::optional<FileFailure> failure;
    if (!QFileInfo(folder).isDir() && !makeFolders(folder))
      failure = FileFailure{QStringLiteral("the folder %1 could not be made").arg(folder)};
    else
      failure = replaceFile(record, recordBytes(entries), folderSync);
    if (!failure) return std::nullopt;
    // A record whose folder could not be synced may not survive a crash.
    if (failure->inPlace) removeProfileFile(record);
    failure->reason = QStringLiteral("the record of the replacement could not be written: %1")
                          .arg(failure->reason);
    failure->inPlace = false;
    return failure;
  }

  // Done with: a stale record names files that are new already, which a start passes over.
  static void dropRecord(const Placed& placed, const QString& record) {
    if (placed.recorded) removeProfileFile(record);
  }

  // The keys written in `edit` whose values now differ from those before, each once, with
  // the value the edit holds.
  static std::vector<KeyChange> changesOf(const Edit& edit) {
    std::vector<KeyChange> changes;
    for (const Edit::Written& written : edit.written) {
      const auto now = edit.document.value(written.section, written.key);
      if (now.has_value() == written.before.has_value() && (!now || *now == *written.before))
        continue;
      changes.push_back({fromCodePage(written.section), fromCodePage(written.key), decoded(now)});
    }
    return changes;
  }

  void replacedNow(Edit& edit) const {
    // A replaced file is a new inode.
    if (depth > 0) edit.key = profileFileKey(edit.resolved);
    edit.exists = true;
  }

  void notifyReplaced(const QString& resolved) {
    ++replacements;
    if (observer) observer(absoluteProfilePath(resolved));
  }

  // Prepares the replacement of every file before any is put in place: the first that
  // cannot be prepared, and why (then the prepared ones go with `prepared`).
  struct Refused {
    size_t index;
    FileFailure failure;
  };
  static std::optional<Refused> prepareAll(const std::vector<NewBytes>& files,
                                           std::vector<FileReplacement>& prepared) {
    prepared.resize(files.size());
    for (size_t i = 0; i < files.size(); ++i)
      if (auto failure = prepared[i].prepare(files[i].resolved, files[i].bytes))
        return Refused{i, std::move(*failure)};
    return std::nullopt;
  }

  // Gives a file that a failed write put in place its earlier bytes back; a file that was
  // not there goes again. False when it keeps its new bytes. Bytes put back whose folder
  // only could not be synced are back, as later reads see them.
  bool putBack(const NewBytes& file) {
    // What another program (the game) wrote over the new bytes since is its own: it stays.
    if (const auto now = changedSince(file.resolved, {false, file.bytes}); now && now->changed)
      return true;
    if (!file.before) return removeProfileFile(file.resolved);
    if (const auto failure = replaceFile(file.resolved, *file.before, folderSync);
        failure && !failure->inPlace)
      return false;
    notifyReplaced(file.resolved);
    return true;
  }

  // The edits of a failed commit that were put in place (`files`, in their order) get their
  // earlier bytes back; one that keeps its new bytes is kept as a failure, the pair torn.
  void putBackEdits(const std::vector<Edit*>& edits, const std::vector<NewBytes>& files) {
    for (size_t i = 0; i < edits.size(); ++i) {
      Edit& edit = *edits[i];
      if (!putBack(files[i])) {
        failures().push_back({edit.spelled,
                              QStringLiteral("its earlier bytes could not be put back"), false,
                              false, true});
      } else if (!files[i].before) {
        edit.exists = false;
        edit.original.clear();
        edit.document = ProfileDocument();
      } else {
        edit.original = *files[i].before;
        edit.document = ProfileDocument(edit.original);
        replacedNow(edit);
      }
    }
  }

  // Writes whole files, all of them or none (writeFiles()): once every replacement is
  // prepared, each is put in place in turn; when one cannot be, those before it (and all,
  // when only a folder could not be synced) are put back.
  std::optional<FilesWriteFailure> replaceAll(const std::vector<WholeFile>& wholeFiles,
                                              const std::vector<NewBytes>& files,
                                              const QString& record) {
    const Placed placed = placeAll(files, record);
    if (!placed.failedAt) {
      dropRecord(placed, record);
      return std::nullopt;
    }
    FilesWriteFailure failed{toWriteFailure(wholeFiles[*placed.failedAt].path, placed.failure), {}};
    for (size_t j = 0; j < placed.placed; ++j)
      if (!putBack(files[j])) failed.notPutBack.append(wholeFiles[j].path);
    dropRecord(placed, record);
    return failed;
  }

  std::vector<Edit*> allEdits() {
    std::vector<Edit*> out;
    for (auto& edit : edits) out.push_back(edit.get());
    return out;
  }
};

ProfileStore::ProfileStore() : d(std::make_unique<Impl>()) {}
ProfileStore::~ProfileStore() = default;

QString ProfileStore::readValue(const QString& section, const QString& key, const QString& file) {
  NameBytes sectionBytes, keyBytes;
  if (!encodedNames(section, key, sectionBytes, keyBytes)) return {};
  return d->withEdit(
      file, [&](Edit& edit) { return decoded(valueIn(edit.document, sectionBytes, keyBytes)); });
}

bool ProfileStore::holdsValue(const QString& section, const QString& key, const QString& file) {
  NameBytes sectionBytes, keyBytes;
  if (!encodedNames(section, key, sectionBytes, keyBytes)) return false;
  return d->withEdit(file, [&](Edit& edit) {
    const auto value = valueIn(edit.document, sectionBytes, keyBytes);
    return value && !value->isEmpty();
  });
}

qsizetype ProfileStore::leadingValues(const QStringList& sections, const QString& key,
                                      const QString& file) {
  NameBytes keyBytes;
  if (!toCodePage(trimmedBlanks(key), keyBytes)) return 0;
  const std::vector<QByteArrayView>& names = d->encodedSections(sections);
  return d->withEdit(file, [&](Edit& edit) {
    return edit.document.leadingValues(names, QByteArrayView(keyBytes.data(), keyBytes.size()));
  });
}

bool ProfileStore::holdsSection(const QString& section, const QString& file) {
  NameBytes sectionBytes;
  if (!toCodePage(trimmedBlanks(section), sectionBytes)) return false;
  return d->withEdit(file, [&](Edit& edit) { return edit.document.holdsSection(sectionBytes); });
}

QStringList ProfileStore::readValues(const QString& section, const QStringList& keys,
                                     const QString& file) {
  QStringList values(keys.size());
  NameBytes sectionBytes;
  if (!toCodePage(trimmedBlanks(section), sectionBytes)) return values;
  // The keys' bytes one after another (a record's keys fit on the stack); a key code page 936
  // cannot hold is in no file.
  QVarLengthArray<char, 256> keyBytes;
  QVarLengthArray<std::pair<qsizetype, qsizetype>, 16> spans;  // in keyBytes; -1: none
  NameBytes name;
  for (const QString& key : keys) {
    const bool held = toCodePage(trimmedBlanks(key), name);
    spans.append({held ? keyBytes.size() : -1, name.size()});
    if (held) keyBytes.append(name.data(), name.size());
  }
  QVarLengthArray<QByteArrayView, 16> names;
  QVarLengthArray<qsizetype, 16> asked;  // the index in `keys` of each of `names`
  for (qsizetype i = 0; i < keys.size(); ++i) {
    if (spans[i].first < 0) continue;
    names.append(QByteArrayView(keyBytes.data() + spans[i].first, spans[i].second));
    asked.append(i);
  }
  d->withEdit(file, [&](Edit& edit) {
    const auto found =
        edit.document.values(QByteArrayView(sectionBytes.data(), sectionBytes.size()),
                             std::span<const QByteArrayView>(names.data(), size_t(names.size())));
    for (size_t i = 0; i < found.size(); ++i) values[asked[qsizetype(i)]] = decoded(found[i]);
    return true;
  });
  return values;
}

QList<std::pair<QString, QString>> ProfileStore::heldValues(const QString& section,
                                                            const QString& file,
                                                            const QString& namePrefix) {
  QList<std::pair<QString, QString>> held;
  NameBytes sectionBytes, prefixBytes;
  if (!toCodePage(trimmedBlanks(section), sectionBytes) || !toCodePage(namePrefix, prefixBytes))
    return held;
  d->withEdit(file, [&](Edit& edit) {
    // Only the keys asked for are decoded.
    const auto found =
        edit.document.heldValues(QByteArrayView(sectionBytes.data(), sectionBytes.size()),
                                 QByteArrayView(prefixBytes.data(), prefixBytes.size()));
    held.reserve(qsizetype(found.size()));
    for (const auto& [name, value] : found)
      held.emplace_back(fromCodePage(name), fromCodePage(value));
    return true;
  });
  return held;
}

bool ProfileStore::writeValue(const QString& section, const QString& key, const QString& value,
                              const QString& file) {
  auto refuse = [&](const QString& reason) {
    d->fail(file, {reason, false});
    return false;
  };
  if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value))
    return refuse(QStringLiteral("a section, key or value holds a line break or a NUL"));
  const QStringView sectionName = trimmedBlanks(section), keyName = trimmedBlanks(key);
  if (sectionName.isEmpty() || keyName.isEmpty())
    return refuse(QStringLiteral("the section or key name is empty"));
  if (sectionName.contains(u']') || keyName.contains(u'=') || keyName.startsWith(u';') ||
      keyName.startsWith(u'['))
    return refuse(QStringLiteral("the name \"%1\" / \"%2\" could not be read back from the file")
                      .arg(sectionName, keyName));
  const auto sectionBytes = toCodePage(sectionName);
  const auto keyBytes = toCodePage(keyName);
  const auto valueBytes = toCodePage(value);
  if (!sectionBytes || !keyBytes || !valueBytes)
    return refuse(QStringLiteral("a character cannot be written in code page 936"));

  return d->withEdit(file, [&](Edit& edit) {
    if (const auto blocked = edit.blocked()) {
      d->fail(file, *blocked);
      return false;
    }
    if (d->changeObserver) edit.noteWrite(*sectionBytes, *keyBytes);
    if (edit.document.setValue(*sectionBytes, *keyBytes, *valueBytes)) edit.dirty = true;
    return d->depth > 0 || d->commit({&edit});
  });
}

bool ProfileStore::requireReadable(const QString& file) {
  return d->withEdit(file, [&](Edit& edit) {
    if (edit.unreadable.reason.isEmpty()) return true;
    d->fail(file, edit.unreadable);
    return false;
  });
}

QString ProfileStore::whyUnreadable(const QString& file) {
  return d->withEdit(file, [](const Edit& edit) {
    if (edit.folder) return QStringLiteral("a folder is in the way");
    return edit.unreadable.reason;
  });
}

// A copy is the file the game reads, whatever its attributes, as a backup of any attributes
// is the backup.
bool ProfileStore::isPlainFile(const QString& path) const {
  const QString place = d->placement.resolvedPlace(path);
  return d->placement.usesCopy(path) ? fileExistsAt(place) : isPlainFileAt(place);
}

bool ProfileStore::fileExists(const QString& path) const {
  return fileExistsAt(d->placement.resolvedPlace(path));
}

bool ProfileStore::copyFile(const QString& from, const QString& to, QString* reason, bool* busy) {
  if (d->depth > 0) d->commit(d->allEdits());
  auto failed = [&](const FileFailure& failure) {
    if (reason) *reason = failure.reason;
    if (busy) *busy = failure.busy;
    return false;
  };
  // The source as the reaction reads it: a reaction that goes on to edit it (a career's
  // first save, after its backup) reads it once.
  return d->withEdit(from, [&](Edit& source) {
    if (!source.unreadable.reason.isEmpty()) return failed(source.unreadable);
    if (!source.exists) return failed({QStringLiteral("%1 is not a file").arg(from)});
    return writeFile(d->placement.copyTarget(from, to), source.original, reason, busy);
  });
}

FileRead ProfileStore::readFile(const QString& file) {
  return d->withEdit(file, [](const Edit& edit) {
    FileRead read;
    if (edit.exists) {
      read.kind = FileRead::Kind::Read;
      read.bytes = edit.original;
    } else if (edit.folder) {
      read = FileRead::folder();
    } else if (!edit.unreadable.reason.isEmpty()) {
      read.kind = FileRead::Kind::Unreadable;
      read.error = edit.unreadable.reason;
      read.permissionDenied = edit.unreadable.permissionDenied;
      read.busy = edit.unreadable.busy;
    }
    return read;
  });
}

std::optional<FilesWriteFailure> ProfileStore::writeFiles(const std::vector<WholeFile>& files,
                                                          const QString& record) {
  if (d->depth > 0) d->commit(d->allEdits());
  std::vector<NewBytes> targets;
  std::vector<Edit*> edits;  // the reaction's, dropped once the files are written
  for (const WholeFile& file : files) {
    const QString resolved = d->placement.resolvedPlace(file.path);
    const FileRead before = readFile(file.path);
    if (before.kind == FileRead::Kind::Unreadable)
      return FilesWriteFailure{{file.path, before.error, before.permissionDenied, before.busy}, {}};
    if (d->depth > 0) edits.push_back(d->findEdit(resolved, profileFileKey(resolved)));
    targets.push_back(
        {resolved, file.bytes,
         before.kind == FileRead::Kind::Read ? std::optional(before.bytes) : std::nullopt});
  }
  auto failure = d->replaceAll(files, targets, record);
  for (const Edit* edit : edits) d->dropEdit(edit);
  return failure;
}

bool ProfileStore::writeFile(const QString& path, const QByteArray& bytes, QString* reason,
                             bool* busy) {
  const QString target = d->placement.resolvedPlace(path);
  Edit* edit = d->depth > 0 ? d->findEdit(target, profileFileKey(target)) : nullptr;
  const auto failure = replaceFile(target, bytes, d->folderSync);
  if (failure && reason) *reason = failure->reason;
  if (failure && busy) *busy = failure->busy;
  if (failure && !failure->inPlace) return false;
  // Later reads of this reaction see the new bytes (or the copy).
  d->dropEdit(edit);
  d->notifyReplaced(target);
  return !failure;
}

void ProfileStore::removeLeftovers(const QString& file) {
  removeLeftoverTemporaryFiles(d->placement.resolvedPlace(file));
}

void ProfileStore::setCopiesFolder(const QString& copies) { d->placement.setCopiesFolder(copies); }

bool ProfileStore::usesCopy(const QString& file) const { return d->placement.usesCopy(file); }

void ProfileStore::beginReaction() { ++d->depth; }

bool ProfileStore::inReaction() const { return d->depth > 0; }

std::vector<WriteFailure> ProfileStore::endReaction() {
  if (d->depth > 1) {
    --d->depth;
    return {};
  }
  if (d->depth == 1) {
    commit();
    d->forgetEdits();
    d->depth = 0;
  }
  return std::exchange(d->reactionFailures, {});
}

void ProfileStore::commit() {
  if (d->depth == 0) return;
  d->commit(d->allEdits());
}

bool ProfileStore::commitTogether(const QString& record) {
  if (d->depth == 0) return true;
  bool changed = false;
  d->commit(d->allEdits(), record, &changed);
  return !changed;
}

LeftReplacement ProfileStore::completeLeftReplacement(const QString& record,
                                                      const QStringList& files) {
  QStringList resolved;
  for (const QString& file : files) resolved.append(d->placement.resolvedPlace(file));
  return brakvell::completeLeftReplacement(record, resolved, d->folderSync);
}

std::vector<WriteFailure> ProfileStore::takeFailures() {
  return std::exchange(d->outsideFailures, {});
}

void ProfileStore::setFolderSync(std::function<QString(const QString& folder)> sync) {
  d->folderSync = std::move(sync);
}

QString ProfileStore::shownPath(const QString& path) const {
  const QString place = absoluteProfilePath(d->placement.resolvedPlace(path));
  QString shown = resolvedSystemPath(place);
  if (shown.isEmpty()) {
    const QFileInfo file(place);
    const QString folder = resolvedSystemPath(file.path());
    shown = folder.isEmpty() ? place : folder + u'/' + file.fileName();
  }
  return QDir::toNativeSeparators(shown);
}

quint64 ProfileStore::replacementCount() const { return d->replacements; }

void ProfileStore::setStepSeam(std::function<void(const QString&)> seam) {
  d->steps = std::move(seam);
}

void ProfileStore::setChangeObserver(
    std::function<void(const QString&, const std::vector<KeyChange>&, const QByteArray&)>
        observer) {
  d->changeObserver = std::move(observer);
}

void ProfileStore::setReplaceObserver(std::function<void(const QString&)> observer) {
  d->observer = std::move(observer);
}

}  // namespace brakvell

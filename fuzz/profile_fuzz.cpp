// Fuzzes the profile reader and writer: random files, random writes, and the invariants
// every write must keep (the value reads back, reparsing agrees, nothing else changes).
#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "profile/ProfileDocument.h"

namespace {

using brakvell::ProfileDocument;

// What the failing write was, for the report.
QByteArray context;

void check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "invariant broken: %s\n%s\n", what, context.constData());
  std::abort();
}

QByteArray trimmed(QByteArray text) {
  while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t')) text.remove(0, 1);
  while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t')) text.chop(1);
  return text;
}

// Names as the program passes them: valid code page 936 text (random ones are kept to
// ASCII), trimmed, one line, and unable to change the file's structure (no ']' in a
// section, no '=' in a key, a key not starting like a header or a comment).
QByteArray name(FuzzedDataProvider& in, bool section) {
  static const char* const common[] = {"A", "a", "SUBMARINE_AMMO3", "ForeTube12",
                                       "\xC9\xF9\xC4\xC9"};
  QByteArray text;
  if (in.ConsumeBool()) {
    text = common[in.ConsumeIntegralInRange(0, 4)];
  } else {
    text = QByteArray::fromStdString(in.ConsumeRandomLengthString(6));
    for (char& c : text) c &= 0x7F;
  }
  text.replace('\r', "").replace('\n', "").replace('\0', "");
  text.replace(section ? ']' : '=', "");
  text = trimmed(text);
  while (!section && !text.isEmpty() && (text.front() == '[' || text.front() == ';'))
    text = trimmed(text.mid(1));
  return text;
}

// The value a write of `value` reads back: trimmed, without enclosing quotation marks.
QByteArray readBack(const QByteArray& value) {
  QByteArray text = trimmed(value);
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
      text.back() == text.front())
    text = text.mid(1, text.size() - 2);
  return text;
}

QByteArray value(FuzzedDataProvider& in) {
  QByteArray text = QByteArray::fromStdString(in.ConsumeRandomLengthString(12));
  return text.replace('\r', "").replace('\n', "").replace('\0', "");
}

std::vector<QByteArray> lines(const QByteArray& bytes) {
  std::vector<QByteArray> out;
  qsizetype start = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
      out.push_back(bytes.mid(start, i + 1 - start));
      start = i + 1;
    }
  }
  if (start < bytes.size()) out.push_back(bytes.mid(start));
  return out;
}

// The lines that differ between two versions, once the common head and tail are taken off.
std::pair<size_t, size_t> changedLines(const QByteArray& before, const QByteArray& after) {
  const auto a = lines(before), b = lines(after);
  size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head &&
         a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
    ++tail;
  return {a.size() - head - tail, b.size() - head - tail};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  struct Write {
    QByteArray section, key, value;
  };
  std::vector<Write> writes(in.ConsumeIntegralInRange(0, 6));
  for (Write& w : writes) {
    w.section = name(in, true);
    w.key = name(in, false);
    w.value = value(in);
  }
  const std::string rest = in.ConsumeRemainingBytesAsString();
  ProfileDocument document(QByteArray::fromStdString(rest));
  if (document.isUtf16()) return 0;

  // Every probe reads the same before and after a write to another key.
  std::vector<std::pair<QByteArray, QByteArray>> probes;
  for (const Write& w : writes) probes.emplace_back(w.section, w.key);
  probes.emplace_back("A", "a");

  for (const Write& w : writes) {
    std::vector<std::optional<QByteArray>> seen;
    for (const auto& [s, k] : probes) {
      const auto v = document.value(s, k);
      seen.push_back(v ? std::optional(v->toByteArray()) : std::nullopt);
    }
    const QByteArray before = document.bytes();
    document.setValue(w.section, w.key, w.value);
    const QByteArray after = document.bytes();
    context = "section " + w.section.toHex() + " key " + w.key.toHex() + " value " +
              w.value.toHex() + "\nbefore " + before.toHex() + "\nafter  " + after.toHex();

    const auto read = document.value(w.section, w.key);
    check(read && *read == readBack(w.value), "a read after a write returns the value");
    const ProfileDocument reparsed(after);
    const auto again = reparsed.value(w.section, w.key);
    check(again && *again == readBack(w.value), "the written bytes read back the value");
    check(reparsed.bytes() == after, "reparsing keeps every byte");
    const auto [removed, added] = changedLines(before, after);
    check(removed <= 1 && added <= 3, "a write changes one line or inserts a few");

    for (size_t i = 0; i < probes.size(); ++i) {
      const auto& [s, k] = probes[i];
      if (s.compare(w.section, Qt::CaseInsensitive) == 0 &&
          k.compare(w.key, Qt::CaseInsensitive) == 0)
        continue;
      const auto v = document.value(s, k);
      check((v ? std::optional(v->toByteArray()) : std::nullopt) == seen[i],
            "other keys keep their values");
    }
  }
  return 0;
}

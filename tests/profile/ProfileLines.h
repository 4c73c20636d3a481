// Test helper: a file's lines as bytes, and the check that a write touched one line only.
#pragma once

#include <QByteArray>
#include <QList>

#include <string>

namespace brakvell::test {

struct FileLine {
  QByteArray text;
  QByteArray ending;  // "", "\n", "\r\n" or "\r"
  bool operator==(const FileLine&) const = default;
};

inline QList<FileLine> splitLines(const QByteArray& bytes) {
  QList<FileLine> lines;
  qsizetype pos = 0;
  while (pos < bytes.size()) {
    qsizetype end = pos;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    qsizetype next = end;
    if (next < bytes.size()) next += bytes.mid(next, 2) == "\r\n" ? 2 : 1;
    lines.append({bytes.mid(pos, end - pos), bytes.mid(end, next - end)});
    pos = next;
  }
  return lines;
}

// Empty when `after` is `before` with one line changed or one or two lines inserted (a
// line that had no ending before an insertion may gain one); else what else changed.
// `touched` receives the changed or inserted lines.
inline std::string otherLinesChanged(const QByteArray& before, const QByteArray& after,
                                     QList<QByteArray>* touched = nullptr) {
  const QByteArray bom = "\xEF\xBB\xBF";
  if (before.startsWith(bom) != after.startsWith(bom)) return "the byte-order mark changed";
  const qsizetype skip = before.startsWith(bom) ? bom.size() : 0;
  const QList<FileLine> old = splitLines(before.sliced(skip)), now = splitLines(after.sliced(skip));
  const qsizetype added = now.size() - old.size();
  if (added < 0 || added > 2)
    return "line count went from " + std::to_string(old.size()) + " to " +
           std::to_string(now.size());
  qsizetype head = 0;
  while (head < old.size() && head < now.size() && old[head] == now[head]) ++head;
  // The line before an insertion may have gained the ending it lacked.
  if (added > 0 && head < old.size() && old[head].ending.isEmpty() &&
      old[head].text == now[head].text)
    ++head;
  qsizetype tail = 0;
  while (tail < old.size() - head && old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
    ++tail;
  const qsizetype changedOld = old.size() - head - tail;
  if ((added == 0 && changedOld != 1) || (added > 0 && changedOld != 0))
    return std::to_string(changedOld) + " lines changed besides the write, from line " +
           std::to_string(head);
  if (touched) {
    touched->clear();
    for (qsizetype i = head; i < now.size() - tail; ++i) touched->append(now[i].text);
  }
  return {};
}

}  // namespace brakvell::test

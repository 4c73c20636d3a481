// The window's static contents: the tab pages and every control on them, in one table.
#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

#include "app/Language.h"

namespace brakvell {

enum class ControlKind {
  Label,
  Frame,
  TextBox,
  PureList,      // drop-down list without free text
  EditableList,  // text field with a drop-down list
  ListBox,
  CheckBox,
  Button,
  Picture,
  Line,
};

enum class ControlFont {
  Default,        // the window's font
  Song10Regular,  // 宋体 10.5 pt
  Song9Bold,      // 宋体 9 pt bold
  FangSong18Bold  // 仿宋_GB2312 18 pt bold
};

// A list's entries as source texts: the window's own (windowText()'s) unless they come
// from an editor's table that translates them in a context of its own.
struct ListEntries {
  ListEntries() = default;
  // Not explicit: most rows give a plain list.
  ListEntries(QStringList sources, const char* sourcesContext = nullptr,
              const char* disambiguation = nullptr)
      : texts(std::move(sources)), context(sourcesContext), comment(disambiguation) {}

  QStringList texts;
  const char* context = nullptr;  // none for the window's own context
  const char* comment = nullptr;  // the texts' disambiguation
};

struct ControlSpec {
  QString name;
  ControlKind kind;
  int page;       // the tab page the control belongs to
  QString frame;  // the frame that holds it; empty when it lies on the page itself
  QString text;   // caption or initial text; a source text of windowText()'s
  ListEntries entries;
  // In twips from the container's corner; for the page's own controls, from the tab
  // control's corner. A line runs from (left, top) to (left + width, top + height).
  int left, top, width, height;
  int tabIndex;  // -1 when the control has none
  bool enabled = true;
  bool visible = true;
  ControlFont font = ControlFont::Default;
  bool red = false;
};

constexpr int kTwipsPerPixel = 15;
// The page of a control that lies in the tab row, beside the language switch, on every
// page: placed from the tab control's corner.
constexpr int kTabRow = -1;

const QStringList& pageCaptions();
const std::vector<ControlSpec>& windowContents();
// The table as the window in `language` places its controls: the English words of a few
// labels need more room than the Chinese ones, and the gun date's 年 and 月 have no English
// word between the lists. The Chinese window is the table itself.
const std::vector<ControlSpec>& windowContents(Language language);

// A caption, entry or page caption of the tables in the window's language; the names that
// are not the program's own (torpedoes, guns, years) have no translation and stay as they are.
QString windowText(const QString& source);
// One of the row's list entries in the window's language.
QString entryText(const ControlSpec& row, int entry);

}  // namespace brakvell

// Values typed on a page and not saved yet are never dropped without a word: before a
// choice, a switch of the tab page or the window's close would drop them, the player is
// asked whether to save them.
#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <vector>

class QAbstractButton;
class QTabWidget;
class QWidget;

namespace brakvell {

class Messages;

class UnsavedChanges {
  Q_DECLARE_TR_FUNCTIONS(UnsavedChanges)

 public:
  // What a page that saves on a button tells.
  struct Page {
    const QWidget* control;              // one of its controls; the tab page holding it is its page
    std::function<bool()> pending;       // values typed over those read, and a place to save them
    std::function<QStringList()> typed;  // what its boxes show now
    QAbstractButton* save;               // its own save, run as a press of it
    std::function<void()> discard;       // its boxes back to the values read
  };

  explicit UnsavedChanges(Messages& messages);
  UnsavedChanges(const UnsavedChanges&) = delete;
  UnsavedChanges& operator=(const UnsavedChanges&) = delete;

  void add(Page page);

  // True when a page registered with `area` as its control, or within `area`, has values
  // pending.
  bool pending(const QWidget* area) const;

  // Before those pages' values are dropped: asks for each with values pending and saves or
  // drops them as answered. True when the caller may go on; false when the player stays (取消,
  // or a save that its checks refused or whose write failed: the values are still typed).
  bool settle(const QWidget* area);

  // For a choice in a list of the page registered with `control`, which the list already
  // shows: while the player is asked, and when the player stays, the list shows the entry
  // the values belong to again (`showBefore`, with no reaction); when the choice goes on,
  // the chosen entry (`showChosen`). True when the choice may go on.
  bool settleChoice(const QWidget* control, const std::function<void()>& showBefore,
                    const std::function<void()>& showChosen);

  // Before the window closes: every page, the one shown first. True when it may close.
  bool settleAll();

  // A switch to another page of `tabs` first settles the page left; while the player is
  // asked, and when the player stays, that page is shown again.
  void watchPages(QTabWidget* tabs);

 private:
  bool settlePage(const Page& page);
  void pageSwitched(int chosen);
  int tabOf(const QWidget* control) const;
  void showPageQuietly(int page);

  Messages& messages_;
  std::vector<Page> pages_;
  QTabWidget* tabs_ = nullptr;
  int shownPage_ = -1;  // the page the player was on before the switch being handled
};

}  // namespace brakvell

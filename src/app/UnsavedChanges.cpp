#include "app/UnsavedChanges.h"

#include <QAbstractButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QWidget>

#include <utility>

#include "app/Messages.h"

namespace brakvell {

namespace {

bool within(const QWidget* area, const QWidget* control) {
  return area == control || area->isAncestorOf(control);
}

}  // namespace

UnsavedChanges::UnsavedChanges(Messages& messages) : messages_(messages) {}

void UnsavedChanges::add(Page page) { pages_.push_back(std::move(page)); }

bool UnsavedChanges::pending(const QWidget* area) const {
  for (const Page& page : pages_)
    if (within(area, page.control) && page.pending()) return true;
  return false;
}

bool UnsavedChanges::settle(const QWidget* area) {
  for (const Page& page : pages_)
    if (within(area, page.control) && !settlePage(page)) return false;
  return true;
}

bool UnsavedChanges::settlePage(const Page& page) {
  if (!page.pending()) return true;
  switch (messages_.askToSave(tr("提示"), tr("有未保存的修改。是否保存？"))) {
    case SaveAnswer::Save: {
      const QStringList typed = page.typed();
      page.save->click();
      // A save that its checks refused, or whose write failed, leaves the values pending; one
      // refused for a change on disk shows the values read afresh instead of those typed.
      return !page.pending() && page.typed() == typed;
    }
    case SaveAnswer::Discard:
      page.discard();
      return true;
    case SaveAnswer::Cancel:
      break;
  }
  return false;
}

bool UnsavedChanges::settleChoice(const QWidget* control, const std::function<void()>& showBefore,
                                  const std::function<void()>& showChosen) {
  if (!pending(control)) return true;
  // The save writes to the entry the values belong to, as the page's own button would.
  showBefore();
  if (!settle(control)) return false;
  showChosen();
  return true;
}

bool UnsavedChanges::settleAll() {
  const int shown = tabs_ ? tabs_->currentIndex() : -1;
  for (const bool onShownPage : {true, false}) {
    for (const Page& page : pages_) {
      const int tab = tabOf(page.control);
      if ((tab == shown) != onShownPage || !page.pending()) continue;
      // The player sees the values asked about; only the page shown can hold any after a
      // switch of pages has settled them.
      if (tabs_ && tab >= 0) tabs_->setCurrentIndex(tab);
      if (!settlePage(page)) return false;
    }
  }
  return true;
}

void UnsavedChanges::watchPages(QTabWidget* tabs) {
  tabs_ = tabs;
  shownPage_ = tabs->currentIndex();
  QObject::connect(tabs, &QTabWidget::currentChanged, tabs,
                   [this](int chosen) { pageSwitched(chosen); });
}

// The switch has happened when the tab control tells it: the page left is shown again while
// the player is asked, without telling the switch back to anyone.
void UnsavedChanges::pageSwitched(int chosen) {
  const int left = std::exchange(shownPage_, chosen);
  if (left < 0 || left == chosen || left >= tabs_->count()) return;
  QWidget* leftPage = tabs_->widget(left);
  if (!pending(leftPage)) return;
  showPageQuietly(left);
  shownPage_ = left;
  if (!settle(leftPage)) return;
  tabs_->setCurrentIndex(chosen);  // now nothing is pending there: it goes on
}

void UnsavedChanges::showPageQuietly(int page) {
  const QSignalBlocker quiet(tabs_);
  tabs_->setCurrentIndex(page);
}

int UnsavedChanges::tabOf(const QWidget* control) const {
  if (!tabs_) return -1;
  for (int tab = 0; tab < tabs_->count(); ++tab)
    if (within(tabs_->widget(tab), control)) return tab;
  return -1;
}

}  // namespace brakvell
